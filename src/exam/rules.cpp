#include "exam/rules.h"

#include <algorithm>

namespace exam {

Countdown::Event Countdown::minuteTick()
{
    minutes = std::int16_t(minutes - 1);
    if (minutes == 4)
        return Event::Warning;
    if (minutes == 0)
        return Event::TimeUp;
    return Event::None;
}

void Countdown::secondTick()
{
    if (seconds == 0)
        seconds = 60;
    seconds = std::int16_t(seconds - 1);
}

std::optional<std::array<content::Colour, 4>> optionClick(std::int16_t current, int q, int index)
{
    if (current != q || index < 1 || index > 4)
        return std::nullopt;
    std::array<content::Colour, 4> row;
    for (int i = 1; i <= 4; ++i)
        row[i - 1] = i == index ? OptionChosen : OptionNotChosen;
    return row;
}

bool rowAnswered(const OptionRow &row)
{
    return std::any_of(row.begin(), row.end(), [](content::Colour c) { return c == OptionChosen; });
}

bool groupAnswered(const QStringList &boxes)
{
    return std::any_of(boxes.begin(), boxes.end(), [](const QString &t) { return !t.isEmpty(); });
}

Step step(std::int16_t current, int index, int lastQuestion)
{
    Step s;
    if (index == 0) {
        if (current > 1)
            current = std::int16_t(current - 1);
        else
            s.hintBeforeHeading = Step::Hint::Start;
    } else {
        current = std::int16_t(current + 1);
    }
    s.choiceHeading = current < 36;
    if (current >= 1 && current <= lastQuestion) {
        s.show = current;
    } else if (current > lastQuestion) {
        s.hintAfterHeading = Step::Hint::End;
        current = std::int16_t(lastQuestion);
    }
    s.current = current;
    return s;
}

Judgement judge(const std::array<OptionRow, 35> &rows, const std::array<QString, 15> &boxes, const Keys &keys)
{
    Judgement j;
    for (int q = 0; q < 35; ++q) {
        const OptionRow &row = rows[q];
        if (row[keys.choice[q] - 1] == OptionChosen) {
            ++j.right;
            j.score += 2;
            j.verdicts[q] = q == 0 ? keys.firstRight : VerdictRight;
        } else if (std::all_of(row.begin(), row.end(), [](content::Colour c) { return c == OptionNotChosen; })) {
            ++j.notDone;
            j.verdicts[q] = VerdictNotDone;
        } else {
            ++j.wrong;
            j.verdicts[q] = VerdictWrong;
        }
    }
    for (int b = 0; b < 15; ++b) {
        if (keys.blank[b].contains(boxes[b])) {
            ++j.right;
            j.score += 2;
            j.verdicts[35 + b] = VerdictRight;
        } else if (boxes[b].isEmpty()) {
            ++j.notDone;
            j.verdicts[35 + b] = VerdictNotDone;
        } else {
            ++j.wrong;
            j.verdicts[35 + b] = VerdictWrong;
        }
    }
    return j;
}

} // namespace exam
