#pragma once
// The rules of a written paper, apart from any window: countdown, option rows, stepping through
// the questions and the hand-in.
#include "content/content.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace exam {

// Answer card colours.
constexpr content::Colour CardCurrent = 0x0000FF00;
constexpr content::Colour CardAnswered = 0x00FFFFFF;
constexpr content::Colour CardUnanswered = 0x00FF80FF;
constexpr content::Colour OptionChosen = 0x00000000;
constexpr content::Colour OptionNotChosen = 0x00FF80FF;
// Verdict colours of the results window.
constexpr content::Colour VerdictRight = 0x000000FF;
constexpr content::Colour VerdictWrong = 0x0000FFFF;
constexpr content::Colour VerdictNotDone = 0x00FF80FF;

// The 90-minute countdown: two counters that two timers drive independently.
struct Countdown {
    enum class Event { None, Warning, TimeUp };
    std::int16_t minutes = 89;
    std::int16_t seconds = 60;
    // Every 63 seconds; at 4 the warning, at 0 time-up (after which both timers stop).
    Event minuteTick();
    // Every second; 0 becomes 60 first.
    void secondTick();
};

// A click on option `index` (1..4) of the row of question q: the four colours to write, in
// order, or nothing when q is not the question on show or the index is out of range.
std::optional<std::array<content::Colour, 4>> optionClick(std::int16_t current, int q, int index);

using OptionRow = std::array<content::Colour, 4>;
// A row counts as answered when any of its options shows the chosen colour.
bool rowAnswered(const OptionRow &row);
// A group of blanks counts as answered when any box holds any text at all.
bool groupAnswered(const QStringList &boxes);

// One press of "上一题" (index 0) or "下一题" (index 1).
struct Step {
    enum class Hint { None, Start, End };
    Hint hintBeforeHeading = Hint::None;   // shown right after the step
    bool choiceHeading = true;             // which heading to write
    int show = 0;                          // question to show, 0 for none
    Hint hintAfterHeading = Hint::None;
    std::int16_t current = 0;              // the question number afterwards
};
Step step(std::int16_t current, int index, int lastQuestion);

// The hand-in's judgement of one paper.
struct Judgement {
    std::array<content::Colour, 50> verdicts{};  // (1)..(35), then [1]..[15]
    int right = 0, wrong = 0, notDone = 0, score = 0;
};
struct Keys {
    std::array<int, 35> choice{};               // 1..4
    std::array<QStringList, 15> blank;          // accepted texts
    content::Colour firstRight = VerdictRight;  // colour of a right answer to question (1)
};
Judgement judge(const std::array<OptionRow, 35> &rows, const std::array<QString, 15> &boxes, const Keys &keys);

} // namespace exam
