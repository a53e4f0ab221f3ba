// Every paper set the program holds, from the chooser through a full hand-in to its results texts.
#include "support/testsupport.h"

#include "exam/keytextlines.h"
#include "exam/paperplaces.h"
#include "exam/rules.h"
#include "exam/windows.h"
#include "forms/vb.h"
#include "papers/paper.h"
#include "program/question.h"

#include <QRegularExpression>

using namespace vb;
using namespace paperplaces;
using program::CurrentQuestion;
using exam::PaperWindow;
using testing::click;
using testing::find;

namespace {

// The colour of a right answer on the results window: red, but for question (1) where the set's
// hand-in gives it a red of its own.
constexpr Colour Right = 0x000000FF;
Colour rightColour(int set, int item)
{
    return item == 1 ? keys(set).firstRight : Right;
}

// Blanks whose key as the paper gives it the program does not take, for it is no right answer
// there or asks for a blank that cannot be seen: each takes the one text given here instead, which
// is also the answer its results window names. Every other blank takes the paper's key.
struct MendedBlank {
    int set;
    int blank;
    const char *takes;
};
constexpr std::array<MendedBlank, 8> mendedBlanks{{
    {4, 8, "Interval"},
    {4, 14, "val(x)>=0"},
    {5, 15, "101+100"},
    {6, 10, "Input #1,"},
    {6, 14, "I+J 57.9"},
    {7, 10, "I+1 to 10"},
    {9, 10, "12"},
    {10, 8, "ShowColor"},
}};
const MendedBlank *mended(int set, int b)
{
    const auto found = std::ranges::find_if(mendedBlanks, [&](const MendedBlank &m) { return m.set == set && m.blank == b; });
    return found != mendedBlanks.end() ? &*found : nullptr;
}
// The text that makes blank b right: the paper's key, its i-th text where it gives two.
QString rightText(int set, int b, int i = 0)
{
    if (const MendedBlank *m = mended(set, b))
        return QString::fromUtf8(m->takes);
    const QStringList texts = blankKeys(set, b);
    return texts.at(std::min(i, int(texts.size()) - 1));
}

// The set's paper window, opened through the main menu and the chooser; nullptr, with the test
// failed, where that did not work.
PaperWindow *openSet(int s)
{
    const bool opened = testing::passed([s] {
        Forms::show(QStringLiteral("Form59"));
        QVERIFY(click(QStringLiteral("Form59"), QStringLiteral("Command4")));
        FIND(ComboBox, sets, QStringLiteral("Form10"), QStringLiteral("Combo1"));
        sets->setCurrentIndex(s - 1);
        QVERIFY(click(QStringLiteral("Form10"), QStringLiteral("Command2")));
        QVERIFY(Forms::find(form(s)));
    });
    return opened ? qobject_cast<PaperWindow *>(Forms::find(form(s))) : nullptr;
}

// Types into the box of blank b as the paper places it.
[[nodiscard]] bool typeBlank(PaperWindow *w, int b, const QString &text)
{
    return testing::passed([&] {
        FIND(TextBox, field, w, boxName(w->paper().set, b));
        QVERIFY(click(field));
        QVERIFY(testing::typeText(field, text));
        QCOMPARE(field->text(), text);
    });
}
// Clicks the number of question n, then option i of question q, each where the paper places it.
[[nodiscard]] bool clickNumber(PaperWindow *w, int n)
{
    return testing::passed([&] {
        Label *label = number(w, w->paper().set, n);
        QVERIFY(label);
        QVERIFY(click(label));
    });
}
[[nodiscard]] bool choose(PaperWindow *w, int q, int i)
{
    return testing::passed([&] {
        QVERIFY(clickNumber(w, q));
        Label *label = option(w, w->paper().set, q, i);
        QVERIFY(label);
        QVERIFY(click(label));
    });
}

void addSets()
{
    QTest::addColumn<int>("set");
    for (int s = 1; s <= int(papercards::sets.size()); ++s)
        QTest::addRow("set %d", s) << s;
}

// The answer card as drawn, a colour name per number: the colour that covers most of each number
// label where its frame draws it.
QStringList seenCard(PaperWindow *w)
{
    const int set = w->paper().set;
    QStringList seen;
    for (int n = 1; n <= lastQuestion(set); ++n) {
        Label *label = number(w, set, n);
        if (!label)
            return {};
        const QImage image = label->grab().toImage();
        std::map<QRgb, int> count;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                ++count[image.pixel(x, y)];
        const auto most = std::ranges::max_element(count, {}, &std::pair<const QRgb, int>::second);
        seen << QColor(most->first).name();
    }
    return seen;
}
QStringList colourNames(const QList<Colour> &card)
{
    QStringList names;
    for (Colour c : card)
        names << toQColor(c).name();
    return names;
}

// The answers a results text names: one, or two joined by "或" or put in brackets.
QStringList namedAnswers(const QString &answer)
{
    static const QRegularExpression joins(QStringLiteral("或|（|）"));
    return answer.split(joins, Qt::SkipEmptyParts);
}

// The results window's verdict colour of each item, (1) to (35), then [1] to [15].
std::optional<QList<Colour>> verdicts(std::source_location at = std::source_location::current())
{
    QList<Colour> out;
    for (int i = 1; i <= 50; ++i) {
        auto *verdict = find<Label>(QStringLiteral("Form13"), verdictName(i), at);
        if (!verdict)
            return std::nullopt;
        out << verdict->backColor();
    }
    return out;
}

// Opens the set, types into each blank what `typed` gives for it (nothing for an empty text) and
// hands in; then each blank's verdict colour and results text, by clicks in the results window.
struct BlankResults {
    QList<Colour> verdicts;
    QStringList texts;
};
[[nodiscard]] bool handInBlanks(int set, const std::function<QString(int)> &typed, BlankResults &r)
{
    const bool done = testing::passed([&] {
        PaperWindow *w = openSet(set);
        QVERIFY(w);
        for (int b = 1; b <= 15; ++b)
            if (const QString text = typed(b); !text.isEmpty())
                QVERIFY(typeBlank(w, b, text));
        QVERIFY(click(w->objectName(), QStringLiteral("Command2")));
        testing::settle();
        const QString results = QStringLiteral("Form13");
        for (int b = 1; b <= 15; ++b) {
            FIND(Label, verdict, results, verdictName(35 + b));
            r.verdicts << verdict->backColor();
            QVERIFY(click(results, verdictName(35 + b)));
            FIND(TextArea, answer, results, QStringLiteral("Text18"));
            r.texts << answer->text();
        }
    });
    testing::resetProgram();
    return done;
}

} // namespace

class TestSets : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        testing::prepareProgram();
        QCOMPARE(papers::setCount(), int(papercards::sets.size()));
    }
    void cleanup() { testing::resetProgram(); }

    void everySet_data() { addSets(); }

    void everySet()
    {
        QFETCH(int, set);
        const papers::PaperSet &p = papers::paperSet(set);
        PaperWindow *w = openSet(set);
        QVERIFY(w && w->isVisible());
        COMPARE_SHOWN(w, QStringLiteral("Label133"), papers::setName(set));
        FIND(TextArea, box, w, QStringLiteral("Text18"));
        FIND(Label, heading, w, headingName(set));
        QCOMPARE(lastQuestion(set), p.lastQuestion());

        // Every number, where the paper places it, shows its caption and its own question, and is
        // the only green one.
        for (int n = 1; n <= lastQuestion(set); ++n) {
            FIND(Label, label, w, numberName(set, n));
            QCOMPARE(label->caption(), numberCaption(set, n));
            QVERIFY(click(label));
            QCOMPARE(CurrentQuestion, std::int16_t(n));
            QCOMPARE(box->text(), p.questionText(n, false));
            QCOMPARE(box->align(), Align::Left);
            QCOMPARE(box->font().pointSizeF(), 10.0);
            const QString &own = n <= 35 ? p.choices.at(n - 1).clickHeading : p.fillIns.at(n - 36).clickHeading;
            QCOMPARE(heading->caption(), !own.isEmpty() ? own : n <= 35 ? p.choiceHeading : p.fillInHeading);
            QList<Colour> card(lastQuestion(set), exam::CardUnanswered);
            card[n - 1] = exam::CardCurrent;
            QCOMPARE(seenCard(w), colourNames(card));
        }
        // The blanks' captions show their numbers; the one whose click shows a question does it
        // like its number, and the others do nothing.
        const papercards::Click more = card(set).moreClicks.front();
        for (int b = 1; b <= 15; ++b) {
            QVERIFY(clickNumber(w, 1));
            FIND(Label, caption, w, blankCaptionName(set, b));
            QCOMPARE(caption->caption(), QStringLiteral("[%1]").arg(b));
            QVERIFY(click(caption));
            const bool shows = more.label && caption->objectName() == QString::fromUtf8(more.label);
            const int n = shows ? more.question : 1;
            QCOMPARE(CurrentQuestion, std::int16_t(n));
            QCOMPARE(box->text(), p.questionText(n, false));
            QList<Colour> card(lastQuestion(set), exam::CardUnanswered);
            card[n - 1] = exam::CardCurrent;
            QCOMPARE(seenCard(w), colourNames(card));
        }
        // A walk from the first question to the last shows the step texts.
        QVERIFY(clickNumber(w, 1));
        for (int n = 2; n <= lastQuestion(set); ++n) {
            QVERIFY(click(form(set), QStringLiteral("Command1(1)")));
            QCOMPARE(CurrentQuestion, std::int16_t(n));
            QCOMPARE(box->text(), p.questionText(n, true));
            QCOMPARE(heading->caption(), n <= 35 ? p.choiceHeading : p.fillInHeading);
        }
        // The card's own captions are never overwritten by the walk or the clicks.
        for (int n = 1; n <= lastQuestion(set); ++n)
            COMPARE_SHOWN(w, numberName(set, n), numberCaption(set, n));

        // Every option of the paper's key chosen with the mouse and every blank typed with the text
        // the hand-in takes: full marks, and every item right.
        for (int q = 1; q <= 35; ++q) {
            QVERIFY(choose(w, q, keyIndex(set, q)));
            for (int i = 1; i <= 4; ++i) {
                FIND(Label, item, w, optionName(set, q, i));
                QCOMPARE(item->caption(), QStringLiteral("[%1]").arg(QChar(u'A' + i - 1)));
                QCOMPARE(item->backColor(), i == keyIndex(set, q) ? exam::OptionChosen : exam::OptionNotChosen);
            }
        }
        for (int b = 1; b <= 15; ++b)
            QVERIFY(typeBlank(w, b, rightText(set, b)));
        QVERIFY(click(form(set), QStringLiteral("Command2")));
        testing::settle();
        QVERIFY(!Forms::isLoaded(form(set)));
        const QString results = QStringLiteral("Form13");
        COMPARE_SHOWN(results, QStringLiteral("Label2"), QStringLiteral("50"));
        COMPARE_SHOWN(results, QStringLiteral("Label4"), QStringLiteral("0"));
        COMPARE_SHOWN(results, QStringLiteral("Label8"), QStringLiteral("100"));
        COMPARE_SHOWN(results, QStringLiteral("Label6"), QStringLiteral("0"));
        QList<Colour> right(50, Right);
        right[0] = rightColour(set, 1);
        COMPARE_FOUND(verdicts(), right);

        // Every results text has the stated number of lines and ends in its answer: the key by
        // which the hand-in judges the question.
        for (int i = 1; i <= 50; ++i) {
            QVERIFY(click(results, verdictName(i)));
            FIND(TextArea, answer, results, QStringLiteral("Text18"));
            const QString text = answer->text();
            QVERIFY2(text.split(QStringLiteral("\r\n")).size() == keyTextLines.at(set - 1).at(i - 1),
                     qPrintable(QStringLiteral("item %1: %2 lines").arg(i).arg(text.split(QStringLiteral("\r\n")).size())));
            // A mended blank's results text names the one text it takes.
            const MendedBlank *m = i > 35 ? mended(set, i - 35) : nullptr;
            QVERIFY(text.endsWith(i <= 35 ? QStringLiteral("正确答案：") + keyLetter(set, i)
                                  : m     ? QStringLiteral("题正确答案：") + QString::fromUtf8(m->takes)
                                          : QStringLiteral("题正确答案：") + p.blanks.at(i - 36).answer));
        }
    }

    // The multiple-choice card of every set as the papers draw it, in twips within its frame: (1) to
    // (9) in the first band at 240 x n, (10) to (29) after them at 2520 + 360 x (n - 10), (30) to
    // (35) in a second band at 360 + 360 x (n - 30); each option row a column under its number,
    // [A] at the top, 240 apart.
    void theChoiceCardStandsAsThePaperDrawsIt_data() { addSets(); }
    void theChoiceCardStandsAsThePaperDrawsIt()
    {
        QFETCH(int, set);
        PaperWindow *w = openSet(set);
        QVERIFY(w);
        FIND(Frame, choiceCard, w, QStringLiteral("Frame3"));
        const auto placed = [&](const QWidget *label, int left, int top) {
            const QString where = QStringLiteral("%1 at %2, %3 twips, not %4, %5")
                                      .arg(label->objectName())
                                      .arg(label->x() * 15)
                                      .arg(label->y() * 15)
                                      .arg(left)
                                      .arg(top);
            QVERIFY2(label->parentWidget() == choiceCard, qPrintable(label->objectName()));
            QVERIFY2(label->pos() == QPoint(left, top) / 15, qPrintable(where));
        };
        for (int n = 1; n <= 35; ++n) {
            const int left = n <= 9 ? 240 * n : n <= 29 ? 2520 + 360 * (n - 10) : 360 + 360 * (n - 30);
            const int top = n <= 29 ? 240 : 1440;
            Label *label = number(w, set, n);
            QVERIFY(label);
            placed(label, left, top);
            if (QTest::currentTestFailed())
                return;
            for (int i = 1; i <= 4; ++i) {
                Label *item = option(w, set, n, i);
                QVERIFY(item);
                placed(item, left, top + 240 * i);
                if (QTest::currentTestFailed())
                    return;
            }
        }
    }

    // The paper's key of a mended blank is the one text where the program departs from the
    // paper: it takes the answer its results window names there, and only there.
    void mendedBlanksDepartFromThePaper_data() { addSets(); }
    void mendedBlanksDepartFromThePaper()
    {
        QFETCH(int, set);
        BlankResults paper;
        QVERIFY(handInBlanks(
            set, [set](int b) { return blankKeys(set, b).first(); }, paper));
        for (int b = 1; b <= 15; ++b)
            QVERIFY2(paper.verdicts.at(b - 1) == (mended(set, b) ? exam::VerdictWrong : exam::VerdictRight),
                     qPrintable(QStringLiteral("[%1] typed \"%2\"").arg(b).arg(blankKeys(set, b).first())));
    }

    // A blank that takes either of two texts is right for each of them.
    void eitherTextOfABlankIsRight_data()
    {
        QTest::addColumn<int>("set");
        QTest::addColumn<int>("blank");
        for (int s = 1; s <= int(papercards::sets.size()); ++s)
            for (int b = 1; b <= 15; ++b)
                if (blankKeys(s, b).size() > 1)
                    QTest::addRow("set %d [%d]", s, b) << s << b;
    }
    void eitherTextOfABlankIsRight()
    {
        QFETCH(int, set);
        QFETCH(int, blank);
        for (int i : {0, 1}) {
            BlankResults r;
            QVERIFY(handInBlanks(
                set, [&](int b) { return b == blank ? rightText(set, b, i) : QString(); }, r));
            QList<Colour> expected(15, exam::VerdictNotDone);
            expected[blank - 1] = exam::VerdictRight;
            QCOMPARE(r.verdicts, expected);
        }
    }

    // "上一题" marks the question it shows and gives the number it leaves its answered or
    // unanswered colour again, in the multiple choice and in the fill-ins.
    void previousLeavesOnlyTheQuestionOnShowMarked_data() { addSets(); }
    void previousLeavesOnlyTheQuestionOnShowMarked()
    {
        QFETCH(int, set);
        const papers::PaperSet &p = papers::paperSet(set);
        PaperWindow *w = openSet(set);
        QVERIFY(w);
        FIND(TextArea, box, w, QStringLiteral("Text18"));
        QList<Colour> card(lastQuestion(set), exam::CardUnanswered);
        // "上一题" pressed: the question number afterwards and the text on show.
        const auto previous = [&] {
            if (!click(form(set), QStringLiteral("Command1(0)")))
                return std::pair{-1, QString()};
            return std::pair{int(CurrentQuestion), box->text()};
        };
        const auto shows = [&p](int n) { return std::pair{n, p.questionText(n, true)}; };

        QVERIFY(choose(w, 5, 2));
        QVERIFY(clickNumber(w, 7));
        card[5 - 1] = exam::CardAnswered;
        card[7 - 1] = exam::CardCurrent;
        QCOMPARE(seenCard(w), colourNames(card));
        QCOMPARE(previous(), shows(6));
        card[7 - 1] = exam::CardUnanswered;
        card[6 - 1] = exam::CardCurrent;
        QCOMPARE(seenCard(w), colourNames(card));
        QCOMPARE(previous(), shows(5));
        card[6 - 1] = exam::CardUnanswered;
        card[5 - 1] = exam::CardCurrent;
        QCOMPARE(seenCard(w), colourNames(card));
        QCOMPARE(previous(), shows(4));
        card[5 - 1] = exam::CardAnswered;
        card[4 - 1] = exam::CardCurrent;
        QCOMPARE(seenCard(w), colourNames(card));

        // Fill-in (2) answered in one of its blanks, then left for fill-in (1), then for (35).
        QVERIFY(typeBlank(w, blanksOf(set, 2).front(), QStringLiteral("x")));
        QVERIFY(clickNumber(w, 37));
        card[4 - 1] = exam::CardUnanswered;
        card[37 - 1] = exam::CardCurrent;
        QCOMPARE(seenCard(w), colourNames(card));
        QCOMPARE(previous(), shows(36));
        card[37 - 1] = exam::CardAnswered;
        card[36 - 1] = exam::CardCurrent;
        QCOMPARE(seenCard(w), colourNames(card));
        QCOMPARE(previous(), shows(35));
        card[36 - 1] = exam::CardUnanswered;
        card[35 - 1] = exam::CardCurrent;
        QCOMPARE(seenCard(w), colourNames(card));
    }

    // A walk with "下一题" from before the first question past the last, and back with "上一题"
    // past the first: at every step the question on show is the one green number, the two
    // numbers beside it show whether they are answered (by their own groups of blanks), and every
    // other number keeps what it showed; the question box is left-aligned at 10 points.
    void stepsRecolourTheNeighboursAsDrawn_data() { addSets(); }
    void stepsRecolourTheNeighboursAsDrawn()
    {
        QFETCH(int, set);
        const papers::PaperSet &p = papers::paperSet(set);
        const int last = lastQuestion(set);
        PaperWindow *w = openSet(set);
        QVERIFY(w);
        FIND(TextArea, box, w, QStringLiteral("Text18"));
        FIND(Label, heading, w, headingName(set));

        // Answered: (2) and (34), the first blank of fill-in (1) and the last blank of the last
        // fill-in question; then the number of (1) shows the whole card.
        QVERIFY(choose(w, 2, 1));
        QVERIFY(choose(w, 34, 4));
        QVERIFY(typeBlank(w, blanksOf(set, 1).front(), QStringLiteral(" ")));
        QVERIFY(typeBlank(w, 15, QStringLiteral("x")));
        const QList<int> answered{2, 34, 36, 35 + fillInOfBlank(set, 15)};
        const auto state = [&](int n) { return answered.contains(n) ? exam::CardAnswered : exam::CardUnanswered; };
        QList<Colour> card(last);
        for (int n = 1; n <= last; ++n)
            card[n - 1] = state(n);
        QVERIFY(clickNumber(w, 1));
        card[0] = exam::CardCurrent;
        QCOMPARE(seenCard(w), colourNames(card));
        // "上一题" on (1): the start hint, and (1) again.
        const auto hint = [](const QString &text) {
            return testing::passed([&] {
                COMPARE_SHOWN(QStringLiteral("Form19"), QStringLiteral("Label1"), text);
                QVERIFY(click(QStringLiteral("Form19"), QStringLiteral("Command1")));
            });
        };

        const auto step = [&](int index, int n) {
            return testing::passed([&] {
                QVERIFY(click(form(set), QStringLiteral("Command1(%1)").arg(index)));
                QCOMPARE(CurrentQuestion, std::int16_t(n));
                QCOMPARE(box->text(), p.questionText(n, true));
                QCOMPARE(box->align(), Align::Left);
                QCOMPARE(box->font().pointSizeF(), 10.0);
                QCOMPARE(heading->caption(), n <= 35 ? p.choiceHeading : p.fillInHeading);
                card[n - 1] = exam::CardCurrent;
                if (n > 1)
                    card[n - 2] = state(n - 1);
                if (n < last)
                    card[n] = state(n + 1);
                const QStringList seen = seenCard(w), expected = colourNames(card);
                QStringList wrong;
                for (int m = 0; m < std::min(seen.size(), expected.size()); ++m)
                    if (seen.at(m) != expected.at(m))
                        wrong << QStringLiteral("%1 shows %2, not %3").arg(m + 1).arg(seen.at(m), expected.at(m));
                QVERIFY2(seen == expected, qPrintable(QStringLiteral("%1 to %2: %3")
                                                          .arg(index ? "下一题" : "上一题")
                                                          .arg(n)
                                                          .arg(wrong.join(QStringLiteral(", ")))));
            });
        };
        QVERIFY(step(0, 1));
        QVERIFY(hint(p.startHint));
        for (int n = 2; n <= last; ++n)
            QVERIFY(step(1, n));
        // Past the last: the end hint, and nothing else changes.
        const QStringList atEnd = seenCard(w);
        const QString text = box->text();
        QVERIFY(click(form(set), QStringLiteral("Command1(1)")));
        QVERIFY(hint(p.endHint));
        QCOMPARE(CurrentQuestion, std::int16_t(last));
        QCOMPARE(box->text(), text);
        QCOMPARE(seenCard(w), atEnd);
        // Back to the first: the number left behind loses its green at every step, the last one
        // included.
        for (int n = last - 1; n >= 1; --n)
            QVERIFY(step(0, n));
        QVERIFY(step(0, 1));
        QVERIFY(hint(p.startHint));
    }

    // What the results window gives as a blank's answer is what the hand-in takes, and it stands
    // under the question that holds the blank; near misses of it are not taken.
    void resultsAnswersAreTheOnesTheHandInTakes_data() { addSets(); }
    void resultsAnswersAreTheOnesTheHandInTakes()
    {
        QFETCH(int, set);
        const papers::PaperSet &p = papers::paperSet(set);
        const auto named = [&p](int b, int i) {
            const QStringList answers = namedAnswers(p.blanks.at(b - 1).answer);
            return answers.at(std::min(i, int(answers.size()) - 1));
        };
        static const QRegularExpression marker(QStringLiteral("[\\[【](\\d+)[\\]】]"));
        for (int i : {0, 1}) {
            BlankResults right;
            QVERIFY(handInBlanks(set, [&](int b) { return named(b, i); }, right));
            QCOMPARE(right.verdicts, QList<Colour>(15, exam::VerdictRight));
            for (int b = 1; b <= 15; ++b) {
                QStringList lines = right.texts.at(b - 1).split(QStringLiteral("\r\n"));
                QCOMPARE(lines.takeLast(), QStringLiteral("[%1]题正确答案：").arg(b) + p.blanks.at(b - 1).answer);
                QStringList markers;
                for (const QRegularExpressionMatch &m : marker.globalMatch(lines.join(QLatin1Char('\n'))))
                    markers << m.captured(1);
                QVERIFY2(markers.contains(QString::number(b)), qPrintable(QStringLiteral("[%1]").arg(b)));
            }
        }
        BlankResults blankAfter, blankBefore;
        QVERIFY(handInBlanks(set, [&](int b) { return named(b, 0) + QLatin1Char(' '); }, blankAfter));
        QCOMPARE(blankAfter.verdicts, QList<Colour>(15, exam::VerdictWrong));
        QVERIFY(handInBlanks(set, [&](int b) { return QLatin1Char(' ') + named(b, 0); }, blankBefore));
        QCOMPARE(blankBefore.verdicts, QList<Colour>(15, exam::VerdictWrong));
        const auto otherCase = [&](int b) {
            QString text = named(b, 0);
            for (QChar &c : text)
                c = c.isUpper() ? c.toLower() : c.toUpper();
            return text == named(b, 0) ? QString() : text;
        };
        BlankResults cased;
        QVERIFY(handInBlanks(set, otherCase, cased));
        for (int b = 1; b <= 15; ++b)
            QCOMPARE(cased.verdicts.at(b - 1), otherCase(b).isEmpty() ? exam::VerdictNotDone : exam::VerdictWrong);
    }
};

QTEST_MAIN(TestSets)
#include "test_sets.moc"
