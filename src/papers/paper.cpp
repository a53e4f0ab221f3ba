#include "papers/paper.h"

#include "content/content.h"

#include <QFile>

namespace papers {

namespace {

QString paperResource(int s)
{
    return QStringLiteral(":/papers/set%1.json").arg(s, 2, 10, QLatin1Char('0'));
}

QString answersResource(int s)
{
    return QStringLiteral(":/papers/answers%1.json").arg(s, 2, 10, QLatin1Char('0'));
}


[[noreturn]] void malformed(int s, const char *what)
{
    qFatal("paper set %d: %s", s, what);
}

// The results window's data: key letters, answer texts, and where its texts depart from the paper.
void readAnswers(int s, PaperSet &p)
{
    const QJsonObject o = content::object(answersResource(s));
    const QString letters = o.value(QLatin1String("letters")).toString();
    const QStringList answers = content::strings(o.value(QLatin1String("answers")));
    if (o.value(QLatin1String("set")).toInt() != s || letters.size() != 35 || answers.size() != 15)
        malformed(s, "the answers need 35 key letters and 15 answer texts");
    for (int n = 1; n <= 35; ++n) {
        const QChar key = letters.at(n - 1);
        if (key < QLatin1Char('A') || key > QLatin1Char('D'))
            malformed(s, "a key is not one of A to D");
        ChoiceQuestion q;
        q.number = n;
        q.key = key;
        p.choices.push_back(q);
    }
    for (int b = 1; b <= 15; ++b) {
        Blank blank;
        blank.number = b;
        blank.answer = answers.at(b - 1);
        if (blank.answer.isEmpty())
            malformed(s, "an answer text is empty");
        p.blanks.push_back(blank);
    }
    for (const QJsonValue &v : o.value(QLatin1String("departures")).toArray()) {
        const QJsonObject d = v.toObject();
        KeyTextDeparture dep;
        dep.item = d.value(QLatin1String("item")).toInt();
        const QJsonObject lines = d.value(QLatin1String("lines")).toObject();
        for (auto it = lines.begin(); it != lines.end(); ++it)
            dep.lines[it.key().toInt()] = it.value().toString();
        dep.questionLines = content::strings(d.value(QLatin1String("questionLines")));
        if (dep.item < 1 || dep.item > 50 || (dep.lines.empty() == dep.questionLines.isEmpty()))
            malformed(s, "a departure names no item or gives no lines");
        for (const auto &[line, text] : dep.lines)
            if (line < 1 || text.isEmpty())
                malformed(s, "a departure names no line");
        p.departures.push_back(dep);
    }
}

// The paper itself: window places, answer card, question texts and the texts the hand-in accepts.
void readPaper(int s, PaperSet &p)
{
    const QJsonObject o = content::object(paperResource(s));
    p.form = o.value(QLatin1String("form")).toString();
    if (o.contains(QLatin1String("firstRightColour")))
        p.firstRightColour = content::parseColour(o.value(QLatin1String("firstRightColour")).toString());
    p.window = o.value(QLatin1String("window")).toObject();
    p.choiceCard = o.value(QLatin1String("choiceCard")).toObject();
    p.fillInCard = o.value(QLatin1String("fillInCard")).toArray();
    p.keyboard = content::strings(o.value(QLatin1String("keyboard")));
    p.headingLabel = o.value(QLatin1String("headingLabel")).toString(QStringLiteral("Label3"));
    const QJsonObject more = o.value(QLatin1String("moreNumberClicks")).toObject();
    for (auto it = more.begin(); it != more.end(); ++it)
        p.moreNumberClicks[it.key()] = it.value().toInt();
    p.choiceHeading = o.value(QLatin1String("choiceHeading")).toString();
    p.fillInHeading = o.value(QLatin1String("fillInHeading")).toString();
    p.startHint = o.value(QLatin1String("startHint")).toString();
    p.endHint = o.value(QLatin1String("endHint")).toString();
    const QJsonArray choices = o.value(QLatin1String("choices")).toArray();
    if (o.value(QLatin1String("set")).toInt() != s || p.form != formName(s) || choices.size() != 35)
        malformed(s, "the paper needs its set, its window and 35 questions");
    for (int n = 1; n <= 35; ++n) {
        const QJsonObject c = choices.at(n - 1).toObject();
        ChoiceQuestion &q = p.choices.at(n - 1);
        q.lines = content::strings(c.value(QLatin1String("lines")));
        q.stepLines = content::strings(c.value(QLatin1String("stepLines")));
        q.clickHeading = c.value(QLatin1String("clickHeading")).toString();
        if (c.value(QLatin1String("n")).toInt() != n || q.lines.isEmpty())
            malformed(s, "the multiple-choice questions are not 1 to 35 with their lines");
    }
    for (const QJsonValue &v : o.value(QLatin1String("fillIns")).toArray()) {
        const QJsonObject f = v.toObject();
        FillInQuestion q;
        q.number = f.value(QLatin1String("k")).toInt();
        q.label = f.value(QLatin1String("label")).toString();
        for (const QJsonValue &b : f.value(QLatin1String("blanks")).toArray())
            q.blanks.push_back(b.toInt());
        q.lines = content::strings(f.value(QLatin1String("lines")));
        q.stepLines = content::strings(f.value(QLatin1String("stepLines")));
        q.clickHeading = f.value(QLatin1String("clickHeading")).toString();
        if (q.number != int(p.fillIns.size()) + 1 || q.lines.isEmpty() || q.blanks.empty() || q.label.isEmpty())
            malformed(s, "the fill-in questions are not numbered in order with label, blanks and lines");
        p.fillIns.push_back(q);
    }
    const QJsonArray blanks = o.value(QLatin1String("blanks")).toArray();
    if (blanks.size() != 15)
        malformed(s, "the paper needs the accepted texts of 15 blanks");
    for (int b = 1; b <= 15; ++b) {
        const QJsonObject x = blanks.at(b - 1).toObject();
        p.blanks.at(b - 1).accepted = content::strings(x.value(QLatin1String("accepted")));
        if (x.value(QLatin1String("n")).toInt() != b || p.blanks.at(b - 1).accepted.isEmpty())
            malformed(s, "the blanks are not 1 to 15 with accepted texts");
    }
    // The groups follow one another and cover [1] to [15] once each.
    int next = 1;
    for (const FillInQuestion &f : p.fillIns)
        for (int b : f.blanks)
            if (b != next++)
                malformed(s, "the fill-in groups do not run through the blanks in order");
    if (next != 16)
        malformed(s, "the fill-in groups do not cover the 15 blanks");
    for (const auto &[label, n] : p.moreNumberClicks)
        if (n < 1 || n > p.lastQuestion())
            malformed(s, "a further number click names no question");
}

PaperSet read(int s)
{
    PaperSet p;
    p.set = s;
    readAnswers(s, p);
    if (hasPaperSet(s))
        readPaper(s, p);
    return p;
}

} // namespace

QString PaperSet::questionText(int n, bool step) const
{
    const bool choice = n <= 35;
    const QStringList &lines = choice ? choices.at(n - 1).lines : fillIns.at(n - 36).lines;
    const QStringList &stepped = choice ? choices.at(n - 1).stepLines : fillIns.at(n - 36).stepLines;
    return (step && !stepped.isEmpty() ? stepped : lines).join(QLatin1String("\r\n"));
}

const FillInQuestion &PaperSet::fillInOfBlank(int b) const
{
    for (const FillInQuestion &f : fillIns)
        for (int x : f.blanks)
            if (x == b)
                return f;
    qFatal("paper set %d has no blank %d", set, b);
}

QString PaperSet::keyText(int i) const
{
    QStringList lines = i <= 35 ? choices.at(i - 1).lines : fillInOfBlank(i - 35).lines;
    for (const KeyTextDeparture &d : departures) {
        if (d.item != i)
            continue;
        if (!d.questionLines.isEmpty())
            lines = d.questionLines;
        for (const auto &[line, text] : d.lines)
            if (line <= lines.size())
                lines[line - 1] = text;
    }
    if (i <= 35)
        lines << QStringLiteral("正确答案：") + choices.at(i - 1).key;
    else
        lines << QStringLiteral("[%1]题正确答案：").arg(i - 35) + blanks.at(i - 36).answer;
    return lines.join(QLatin1String("\r\n"));
}

namespace {

// A set's entry in sets.json.
struct SetEntry {
    QString name;     // in the chooser's list
    QString window;   // the paper window's form name
};

const std::vector<SetEntry> &setEntries()
{
    static const std::vector<SetEntry> entries = [] {
        std::vector<SetEntry> out;
        QStringList names, windows;
        for (const QJsonValue &v : content::object(QStringLiteral(":/papers/sets.json")).value(QLatin1String("sets")).toArray()) {
            const QJsonObject o = v.toObject();
            SetEntry e{o.value(QLatin1String("name")).toString(), o.value(QLatin1String("window")).toString()};
            if (e.name.isEmpty() || e.window.isEmpty() || names.contains(e.name) || windows.contains(e.window))
                qFatal("papers/sets.json: a set needs a name and a window of its own");
            names << e.name;
            windows << e.window;
            out.push_back(e);
        }
        if (out.empty())
            qFatal("papers/sets.json lists no set");
        return out;
    }();
    return entries;
}

} // namespace

int setCount()
{
    return int(setEntries().size());
}

QString setName(int s)
{
    return setEntries().at(s - 1).name;
}

std::optional<int> setNumber(const QString &name)
{
    const std::vector<SetEntry> &entries = setEntries();
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (entries[i].name == name)
            return int(i) + 1;
    return std::nullopt;
}

QString formName(int s)
{
    return setEntries().at(s - 1).window;
}

bool hasPaperSet(int s)
{
    return s >= 1 && s <= setCount() && QFile::exists(paperResource(s));
}

const PaperSet &paperSet(int s)
{
    static std::map<int, PaperSet> sets;
    auto it = sets.find(s);
    if (it == sets.end())
        it = sets.emplace(s, read(s)).first;
    return it->second;
}

} // namespace papers
