// The written paper window of set 1, from the chooser to the scored results, driven through its
// controls.
#include "support/testsupport.h"

#include "app/start.h"
#include "exam/paperplaces.h"
#include "exam/rules.h"
#include "exam/windows.h"
#include "forms/vb.h"
#include "papers/paper.h"
#include "program/question.h"

#include <QApplication>
#include <QMenu>
#include <QPointer>
#include <QWindow>

using namespace vb;
using program::CurrentQuestion;
using exam::PaperWindow;
using testing::click;
using testing::find;

namespace {

const QString paperForm = QStringLiteral("Form11");
const QString results = QStringLiteral("Form13");

// Differs from designHeading by one mark: after 正确的 stands a full stop here and a comma there. The
// tests tell by it whether the heading is still the one the window opened with or has since been
// set by a step or a click.
const QString choiceHeading = QStringLiteral(
    "一．选择题（每小题2分，共70分）下列各题（A）、（B）、（C）、（D）四个选项中，只有一个选项是正确的。请将正确选项填涂在答题卡相应位置上，答在试卷上不得分。");
const QString designHeading = QStringLiteral(
    "一．选择题（每小题2分，共70分）下列各题（A）、（B）、（C）、（D）四个选项中，只有一个选项是正确的，请将正确选项填涂在答题卡相应位置上，答在试卷上不得分。");
const QString fillInHeading = QStringLiteral(
    "二`填空题（每空2分，共30分） 请将答案分别写在答题卡中序号为[1]至[15]的横线上，答在试卷上不得分。");
const QString startHint = QStringLiteral("请单击“下一题”按钮");
const QString endHint = QStringLiteral("考题到此全部完毕！请单击“交卷”按钮查看自己的考试结果。");

// Looked up afresh at each call, not kept: hand-in and return unload the window and the chooser
// opens it again, so a kept pointer could outlive its window.
PaperWindow *paper() { return Forms::get<PaperWindow>(paperForm); }
// The paper's heading; none, with the test failed at the caller's line, where its label is not
// found.
std::optional<QString> heading(std::source_location at = std::source_location::current())
{
    return testing::shown(paper(), QStringLiteral("Label3"), at);
}
// The number label of question n and the option label i of question q, where the paper places
// them; null, with the test failed at the caller's line, where the window has no such label.
Label *numberLabel(int n, std::source_location at = std::source_location::current())
{
    return paperplaces::number(paper(), 1, n, at);
}
Label *optionLabel(int q, int i, std::source_location at = std::source_location::current())
{
    return paperplaces::option(paper(), 1, q, i, at);
}
// A colour no label shows, for a label that is not there.
constexpr Colour Missing = 0xFFFFFFFF;
// A label that is not found has already failed the test in numberLabel; Missing then gives the
// caller a value that matches no expected colour, in place of a null dereference.
Colour numberColour(int n, std::source_location at = std::source_location::current())
{
    Label *label = numberLabel(n, at);
    return label ? label->backColor() : Missing;
}
Colour optionColour(int q, int i, std::source_location at = std::source_location::current())
{
    Label *label = optionLabel(q, i, at);
    return label ? label->backColor() : Missing;
}

// Clicks the number of question n, or option i of question q, where the paper places it, through
// the paper window.
[[nodiscard]] bool clickNumber(int n, std::source_location at = std::source_location::current())
{
    Label *label = numberLabel(n, at);
    // The empty arguments are spelled out to reach `at`, so that a failed click is reported at the
    // caller's line and not here.
    return label && click(label, Qt::LeftButton, {}, {}, at);
}
[[nodiscard]] bool clickOption(int q, int i, std::source_location at = std::source_location::current())
{
    Label *label = optionLabel(q, i, at);
    return label && click(label, Qt::LeftButton, {}, {}, at);
}
// The number has to come first: an option takes a click while its own question is on show, and
// clicking the number is what puts it there. If the number click fails, the option is not tried.
[[nodiscard]] bool choose(int q, int i, std::source_location at = std::source_location::current())
{
    return clickNumber(q, at) && clickOption(q, i, at);
}
// Puts `text` into the box of blank b as a learner does.
[[nodiscard]] bool typeBlank(int b, const QString &text, std::source_location at = std::source_location::current())
{
    // The box is written to directly, with no number clicked first: unlike an option, a blank
    // takes its text whichever question is on show.
    TextBox *box = paperplaces::box(paper(), 1, b, at);
    return box && testing::replaceText(box, text, at);
}
// The two buttons are one control array: index 0 is "上一题", index 1 "下一题".
[[nodiscard]] bool previous() { return click(paperForm, QStringLiteral("Command1(0)")); }
[[nodiscard]] bool next() { return click(paperForm, QStringLiteral("Command1(1)")); }

// The text of the hint window on show, empty where it is not on show; none, with the test failed
// at the caller's line, where its label is not found.
std::optional<QString> hintText(std::source_location at = std::source_location::current())
{
    Form *hint = Forms::find(QStringLiteral("Form19"));
    // A hint window that is loaded but hidden counts as not on show. The empty string is thus a
    // normal answer, to be told apart from nullopt, which means that the label was missing.
    if (!hint || !hint->isVisible())
        return QString();
    return testing::shown(hint, QStringLiteral("Label1"), at);
}
[[nodiscard]] bool closeHint()
{
    // With no hint window loaded there is nothing to close, and that counts as success.
    return !Forms::isLoaded(QStringLiteral("Form19")) || click(QStringLiteral("Form19"), QStringLiteral("Command1"));
}

// Whether a label's caption is drawn in the middle of it: as much room left of the ink as right of
// it, give or take a few pixels.
bool drawnCentred(QWidget *label)
{
    const QImage image = label->grab().toImage();
    // The corner pixel stands for the background, so the check relies on the caption leaving that
    // corner free.
    const QRgb back = image.pixel(0, 0);
    // These start values are the reverse of any real span. A label with no ink leaves right at -1,
    // below left, and the last line then answers false and not "centred".
    int left = image.width(), right = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != back) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    // Compares the two margins. In an image 200 wide with ink from column 60 to 138, they are 60
    // and 200 - 1 - 138 = 61, one apart, so it passes; ink from 2 to 80 gives 2 and 119 and fails.
    return right >= left && std::abs(left - (image.width() - 1 - right)) <= 3;
}

// The previous/next hint window stands open, the one window of its name on show, and shows `text`
// centred, as it is set and as it is drawn.
[[nodiscard]] bool hintShows(const QString &text)
{
    // On failure the QtTest macros leave the enclosing function with a bare return, so they stand
    // in a void lambda; testing::passed turns the outcome into the bool that the caller wraps in
    // QVERIFY.
    return testing::passed([&] {
        const QString name = QStringLiteral("Form19");
        int open = 0;
        // Counts over the top-level widgets because a lookup by name yields a single window and
        // would hide a second hint open beside the first. Hidden ones are left out.
        for (const QWidget *top : QApplication::topLevelWidgets())
            open += top->isVisible() && top->objectName() == name;
        QCOMPARE(open, 1);
        COMPARE_SHOWN(name, QStringLiteral("Label1"), text);
        FIND(Label, label, name, QStringLiteral("Label1"));
        // The alignment property and the drawn pixels are checked apart: the property could be
        // right while the label still shows its caption off centre.
        QCOMPARE(label->align(), Align::Center);
        QVERIFY2(drawnCentred(label), qPrintable(text));
    });
}

// Number labels marked as the current question. The tests expect 0 before a question is shown and
// 1 afterwards; 2 would mean that a question left behind kept its mark.
int greenNumbers()
{
    int green = 0;
    for (int n = 1; n <= paperplaces::lastQuestion(1); ++n)
        green += numberColour(n) == exam::CardCurrent;
    return green;
}

// Presses the left button on `from` and lets go on `to` (testing::drag); a null widget stands for a
// place of the answer card where no control lies.
[[nodiscard]] bool drag(QWidget *from, QWidget *to)
{
    return testing::passed([&] {
        // The answer card gives testing::drag a widget to work on where `from` or `to` is null.
        FIND(QWidget, card, paperForm, QStringLiteral("Frame3"));
        QVERIFY(testing::drag(from, to, card));
    });
}

// Takes the learner's way: the main menu, then the chooser, then its button that opens the paper.
// No entry is picked in the chooser's list, so this opens the paper offered first, which the tests
// take to be set 1.
[[nodiscard]] bool openPaper()
{
    return testing::passed([] {
        Forms::show(QStringLiteral("Form59"));
        QVERIFY(click(QStringLiteral("Form59"), QStringLiteral("Command4")));
        QVERIFY(click(QStringLiteral("Form10"), QStringLiteral("Command2")));
        QVERIFY(Forms::isLoaded(paperForm));
    });
}

// Answers every question of set 1 with the paper's keys.
[[nodiscard]] bool answerAllRight()
{
    return testing::passed([] {
        // Goes through choose, so each question is on show when its option is clicked.
        for (int q = 1; q <= 35; ++q)
            QVERIFY(choose(q, paperplaces::keyIndex(1, q)));
        // A blank can accept several texts; the first of them is enough. With the 35 questions
        // this makes 50 right items of 2 points each, 100 in total.
        for (int b = 1; b <= 15; ++b)
            QVERIFY(typeBlank(b, paperplaces::blankKeys(1, b).first()));
    });
}

// The results window's verdict colours, and its counts; none, with the test failed at the
// caller's line, where a label is missing.
std::optional<QList<Colour>> verdicts(std::source_location at = std::source_location::current())
{
    QList<Colour> out;
    // 50 items, not the 48 numbers of the answer card: the results judge each blank by itself, so
    // items 36 to 50 are blanks [1] to [15]. Item i lands at index i - 1.
    for (int i = 1; i <= 50; ++i) {
        auto *verdict = find<Label>(results, paperplaces::verdictName(i), at);
        if (!verdict)
            return std::nullopt;
        out << verdict->backColor();
    }
    return out;
}

std::optional<QStringList> counts(std::source_location at = std::source_location::current())
{
    QStringList out;
    // The order is right, wrong, score, not done, which is not the order of the label numbers:
    // Label8 holds the score and Label6 the count of items not done. The expected lists in the
    // tests follow this order.
    for (const char *name : {"Label2", "Label4", "Label8", "Label6"}) {
        const std::optional<QString> count = testing::shown(results, QString::fromLatin1(name), at);
        if (!count)
            return std::nullopt;
        out << *count;
    }
    return out;
}

} // namespace

// Each test function, and each data row of one, runs between init and cleanup, so it starts with
// the paper of set 1 newly opened from the menu. A test that needs another start has to leave or
// reset that paper itself.
class TestPaper : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { testing::prepareProgram(); }
    // A failure here makes QtTest skip the test function, so the tests can rely on the paper being
    // open.
    void init() { QVERIFY(openPaper()); }
    // Needed between tests because windows and CurrentQuestion are program-wide: a hint left open
    // or a question number left standing would carry over into the next test.
    void cleanup() { testing::resetProgram(); }

    void opensFromTheChooserInItsDesignState()
    {
        PaperWindow *w = paper();
        QVERIFY(w->isVisible());
        FIND_WINDOW(chooser, QStringLiteral("Form10"));
        // The chooser is hidden and not unloaded: FIND_WINDOW above still has to find it.
        QVERIFY(chooser->isHidden());
        QCOMPARE(w->windowTitle(), QStringLiteral("笔试模拟"));
        QCOMPARE(w->geometry(), vb::rect(1560, 945, 10860, 9225));
        COMPARE_SHOWN(w, QStringLiteral("Label133"), QStringLiteral("第一套"));
        COMPARE_FOUND(heading(), designHeading);
        FIND(TextArea, box, paper(), QStringLiteral("Text18"));
        // The opening text is centred at 12 points. The first step or number click turns the box
        // to left-aligned 10 points, which later tests check.
        QCOMPARE(box->text(), QStringLiteral("请单击答题卡上的题号（或单击“上一题”、“下一题”按钮）开始做题！\r\n"));
        QCOMPARE(box->align(), Align::Center);
        QCOMPARE(box->font().pointSizeF(), 12.0);
        // The clock opens at 89 minutes and 60 seconds, that is, 90 minutes written with the last
        // minute already broken into seconds.
        COMPARE_SHOWN(w, QStringLiteral("Label129"), QStringLiteral("89"));
        COMPARE_SHOWN(w, QStringLiteral("Label131"), QStringLiteral("60"));
        QCOMPARE(greenNumbers(), 0);
        for (int q = 1; q <= 35; ++q)
            for (int i = 1; i <= 4; ++i)
                QCOMPARE(optionColour(q, i), exam::OptionNotChosen);
        COMPARE_SHOWN(w, QStringLiteral("Label38(3)"), QStringLiteral("[C]"));
        COMPARE_SHOWN(w, QStringLiteral("Label107(4)"), QStringLiteral("[D]"));
        // Here the window's own numbering is asked: after the 35 choice questions, 36 is fill-in
        // (1), and 48 is fill-in (13), since 48 - 35 = 13. The loop below checks the same labels
        // by the paper's names.
        QCOMPARE(w->numberLabel(36)->objectName(), QStringLiteral("Label67"));
        QCOMPARE(w->numberLabel(48)->caption(), QStringLiteral("[13]"));
        for (int n = 1; n <= paperplaces::lastQuestion(1); ++n)
            COMPARE_SHOWN(w, paperplaces::numberName(1, n), paperplaces::numberCaption(1, n));
        // QApplication::focusWidget is null while no window of the application is active, so the
        // focus check has to wait for activation.
        QVERIFY(QTest::qWaitForWindowActive(w));
        FIND(QWidget, previousButton, paperForm, QStringLiteral("Command1(0)"));
        QCOMPARE(QApplication::focusWidget(), previousButton);
        FIND(Timer, minuteTimer, w, QStringLiteral("Timer1"));
        QVERIFY(minuteTimer->isEnabled());
        // The interval is 63 seconds, not 60. The minutes run by this timer alone and take no
        // notice of the seconds passing 0, as countdownTickByTick shows.
        QCOMPARE(minuteTimer->interval(), 63000);
        FIND(Timer, secondTimer, w, QStringLiteral("Timer2"));
        QCOMPARE(secondTimer->interval(), 1000);
    }

    void everyNumberShowsItsQuestionAndMarksOnlyItself()
    {
        const papers::PaperSet &set = papers::paperSet(1);
        FIND(TextArea, box, paper(), QStringLiteral("Text18"));
        for (int n = 1; n <= paperplaces::lastQuestion(1); ++n) {
            QVERIFY(clickNumber(n));
            // The cast is needed because QCOMPARE wants both sides of the same type, and
            // CurrentQuestion is 16 bits wide.
            QCOMPARE(CurrentQuestion, std::int16_t(n));
            // One green number in total, together with the next line, proves that the mark has
            // left the number clicked before.
            QCOMPARE(greenNumbers(), 1);
            QCOMPARE(numberColour(n), exam::CardCurrent);
            QCOMPARE(box->align(), Align::Left);
            QCOMPARE(box->font().pointSizeF(), 10.0);
            const QString text = box->text();
            // The flag false asks for the text as a number click shows it. A question reached by
            // "下一题" is compared with the text for true in previousAndNextAtTheEnds.
            QCOMPARE(text, set.questionText(n, false));
            // The text carries no line break at either end, and the next check rules out empty
            // lines within it.
            QVERIFY(!text.endsWith(QLatin1Char('\n')) && !text.startsWith(QLatin1Char('\r')));
            QVERIFY(!text.contains(QLatin1String("\r\n\r\n")));
            // Line breaks are CR LF pairs; a break that has lost one half makes the two counts
            // differ.
            QCOMPARE(text.count(QLatin1Char('\r')), text.count(QLatin1Char('\n')));
            // The fill-in questions are numbered from 1 again: number 36 begins with "1." and
            // number 46 with "11.".
            const QString prefix = n <= 35 ? QStringLiteral("%1.").arg(n) : QStringLiteral("%1.").arg(n - 35);
            QVERIFY2(text.startsWith(prefix), qPrintable(text.left(10)));
            COMPARE_FOUND(heading(), n <= 35 ? choiceHeading : fillInHeading);
        }
    }

    void questionTextsHaveTheirShape_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("lines");
        // Index n - 1 holds the line count of question n; 0 means that the question gets no row,
        // as with 13 and 15 to 24.
        const int choiceLines[35] = {3, 3, 3, 3, 3, 3, 3, 5, 5, 3, 3, 3, 0, 7, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                     15, 8, 10, 3, 3, 11, 21, 9, 4, 9, 13};
        for (int n = 1; n <= 35; ++n)
            if (choiceLines[n - 1])
                QTest::addRow("(%d)", n) << n << choiceLines[n - 1];
        // The value is the card number, 35 + k, so fill-in (11) is 46.
        QTest::newRow("fill-in (1)") << 36 << 1;
        QTest::newRow("fill-in (11)") << 46 << 16;
        QTest::newRow("fill-in (12)") << 47 << 1;
    }
    void questionTextsHaveTheirShape()
    {
        QFETCH(int, n);
        QFETCH(int, lines);
        QVERIFY(clickNumber(n));
        FIND(TextArea, box, paper(), QStringLiteral("Text18"));
        // Splitting yields one part more than there are breaks: a text without a break counts as 1
        // line, and three lines hold two breaks.
        QCOMPARE(box->text().split(QStringLiteral("\r\n")).size(), lines);
    }

    void exactCharactersSurvive()
    {
        FIND(TextArea, box, paper(), QStringLiteral("Text18"));
        QVERIFY(clickNumber(12));
        // The wide gap is two plain spaces followed by four ideographic ones, written as escapes
        // because the two kinds look alike in an editor.
        QVERIFY(box->text().endsWith(QStringLiteral("(C) Return  \u3000\u3000\u3000\u3000(D) Resume")));
        QVERIFY(clickNumber(3));
        // The spacing is part of what is compared, down to the uneven gaps and the space that ends
        // the last line; trimming the text anywhere would fail here.
        QCOMPARE(
            box->text(),
            QStringLiteral(
                "3.在任意一棵二叉树中，度为0的结点总是比度为2的结点多（）个。\r\n(A) 1       (B)2 \r\n(C) 3    (D) 4 "));
        QVERIFY(clickNumber(41));
        QVERIFY(box->text().endsWith(QStringLiteral("______-。")));
        // Question 41 once more, now reached by "下一题" from 40. It ends differently from the text
        // that the number click showed just above, so the way a question is reached matters to its
        // text.
        QVERIFY(clickNumber(40));
        QVERIFY(next());
        QVERIFY(box->text().endsWith(QStringLiteral("____【6】______。")));
    }

    // A click is a press and a let-go on the same label: a press dragged off an option or a
    // number and let go elsewhere does nothing, nor does a press elsewhere let go on one, nor a
    // let-go that comes without its press.
    void aClickIsAPressAndALetGoOnTheSameLabel()
    {
        FIND(TextArea, box, paper(), QStringLiteral("Text18"));
        QVERIFY(clickNumber(5));
        // Kept to show later that the stray presses on other numbers did not replace the question
        // on show.
        const QString five = box->text();
        const QList<Colour> none(4, exam::OptionNotChosen);
        // Reads the four options of question 5 anew at each call, so it gives the colours after
        // the latest drag.
        const auto row = [] {
            return QList<Colour>{optionColour(5, 1), optionColour(5, 2), optionColour(5, 3), optionColour(5, 4)};
        };
        QVERIFY(drag(optionLabel(5, 1), optionLabel(5, 2)));
        QCOMPARE(row(), none);
        QVERIFY(drag(optionLabel(5, 3), nullptr));
        QCOMPARE(row(), none);
        QVERIFY(drag(optionLabel(5, 4), box->viewport()));
        QCOMPARE(row(), none);
        QVERIFY(drag(nullptr, optionLabel(5, 1)));
        QCOMPARE(row(), none);
        QVERIFY(drag(box->viewport(), optionLabel(5, 2)));
        QCOMPARE(row(), none);
        // A release with no press before it, sent straight to the label; it must not count as a
        // click.
        Label *third = optionLabel(5, 3);
        QVERIFY(third);
        QVERIFY(testing::release(third));
        QCOMPARE(row(), none);

        QVERIFY(drag(numberLabel(6), numberLabel(7)));
        QVERIFY(drag(numberLabel(8), nullptr));
        QVERIFY(drag(nullptr, numberLabel(9)));
        Label *ten = numberLabel(10);
        QVERIFY(ten);
        QVERIFY(testing::release(ten));
        // Numbers 6 to 10 have each had half a click by now, as press or as release, and question
        // 5 must still be the one on show in every respect.
        QCOMPARE(CurrentQuestion, std::int16_t(5));
        QCOMPARE(box->text(), five);
        QCOMPARE(greenNumbers(), 1);
        QCOMPARE(numberColour(5), exam::CardCurrent);

        // Pressed and let go on the same label, through the same window: a click.
        QVERIFY(drag(optionLabel(5, 2), optionLabel(5, 2)));
        // The counterpart that gives the checks above their worth: if drag delivered no events at
        // all, they would pass too, but this one would fail.
        QCOMPARE(row(), (QList<Colour>{exam::OptionNotChosen, exam::OptionChosen, exam::OptionNotChosen,
                                       exam::OptionNotChosen}));
        QVERIFY(drag(numberLabel(6), numberLabel(6)));
        QCOMPARE(CurrentQuestion, std::int16_t(6));
    }

    void optionsAnswerOnlyTheQuestionOnShow()
    {
        PaperWindow *w = paper();
        const auto row = [w](int q) {
            QList<Colour> r;
            for (int i = 1; i <= 4; ++i)
                r << optionColour(q, i);
            return r;
        };
        const QList<Colour> none(4, exam::OptionNotChosen);
        // In this state CurrentQuestion is 0, which matches no question, so the click has nothing
        // to answer.
        QVERIFY(clickOption(5, 1)); // nothing on show
        QCOMPARE(row(5), none);
        QVERIFY(clickNumber(6));
        QVERIFY(clickOption(5, 2)); // another question on show
        QCOMPARE(row(5), none);
        QVERIFY(clickNumber(36));
        QVERIFY(clickOption(1, 1)); // a fill-in question on show
        QCOMPARE(row(1), none);

        QVERIFY(clickNumber(5));
        QVERIFY(clickOption(5, 1));
        // The chosen colour is written here as the bare value 0, which is black, and not through
        // exam::OptionChosen, so a changed constant would show up.
        QCOMPARE(row(5), (QList<Colour>{0, exam::OptionNotChosen, exam::OptionNotChosen, exam::OptionNotChosen}));
        // Choosing another option moves the mark: option 1 must go back to unchosen, since a
        // question holds one answer at a time.
        QVERIFY(clickOption(5, 3));
        QCOMPARE(row(5), (QList<Colour>{exam::OptionNotChosen, exam::OptionNotChosen, 0, exam::OptionNotChosen}));
        // A second click on the chosen option keeps it chosen; it does not switch the answer off.
        QVERIFY(clickOption(5, 3));
        QCOMPARE(row(5), (QList<Colour>{exam::OptionNotChosen, exam::OptionNotChosen, 0, exam::OptionNotChosen}));
        // While the question is on show its number keeps the current colour, even though it is
        // answered. The answered colour appears once another number is clicked.
        QCOMPARE(numberColour(5), exam::CardCurrent);
        QVERIFY(clickNumber(6));
        QCOMPARE(numberColour(5), exam::CardAnswered);
    }

    void aNumberClickRefreshesTheWholeCardByOwnGroups()
    {
        FIND(TextArea, box, paper(), QStringLiteral("Text18"));
        QVERIFY(clickNumber(20));
        // A single space is enough for the blank to count as filled; the card does not look at
        // what the text says. Any one of the three blanks marks the whole of fill-in (9), number
        // 35 + 9 = 44.
        QVERIFY(typeBlank(11, QStringLiteral(" "))); // fill-in (9) holds [9], [10], [11]
        QVERIFY(typeBlank(13, QStringLiteral("x"))); // [13] is fill-in (11), number 46
        QVERIFY(clickOption(20, 2));
        // This click brings the card up to date. What was typed and chosen before it shows on
        // numbers far from the one clicked.
        QVERIFY(clickNumber(1));
        QCOMPARE(numberColour(20), exam::CardAnswered);
        QCOMPARE(numberColour(44), exam::CardAnswered);
        QCOMPARE(numberColour(46), exam::CardAnswered);
        QCOMPARE(numberColour(45), exam::CardUnanswered);
        // Number 48 bears the caption [13], yet the text in blank [13] must not mark it: captions
        // count fill-in questions, and blank [13] belongs to number 46.
        QCOMPARE(numberColour(48), exam::CardUnanswered);
        QCOMPARE(numberColour(2), exam::CardUnanswered);
    }

    void previousAndNextAtTheEnds()
    {
        // Nothing on show: "上一题" hints and leaves the card alone.
        QVERIFY(previous());
        COMPARE_FOUND(hintText(), startHint);
        FIND(Label, hint, QStringLiteral("Form19"), QStringLiteral("Label1"));
        QCOMPARE(hint->align(), Align::Center);
        QCOMPARE(CurrentQuestion, std::int16_t(0));
        // The press does leave a trace: the heading changes from the design's wording to the
        // choice wording, and the box turns left-aligned at 10 points, while the opening text
        // stays.
        COMPARE_FOUND(heading(), choiceHeading);
        FIND(TextArea, box, paper(), QStringLiteral("Text18"));
        QVERIFY(box->text().startsWith(QStringLiteral("请单击")));
        QCOMPARE(box->align(), Align::Left);
        QCOMPARE(box->font().pointSizeF(), 10.0);
        QCOMPARE(greenNumbers(), 0);
        QVERIFY(closeHint());

        // From 0, "下一题" goes to question 1, the same as any other step forward.
        QVERIFY(next());
        QCOMPARE(CurrentQuestion, std::int16_t(1));
        QCOMPARE(numberColour(1), exam::CardCurrent);
        QCOMPARE(box->text(), papers::paperSet(1).questionText(1, true));
        COMPARE_FOUND(hintText(), QString());

        QVERIFY(previous());   // on (1): the hint, and (1) again
        COMPARE_FOUND(hintText(), startHint);
        QCOMPARE(CurrentQuestion, std::int16_t(1));
        QCOMPARE(numberColour(1), exam::CardCurrent);
        QVERIFY(closeHint());

        // The border between the two parts: stepping over it in either direction has to change the
        // heading as well as the number.
        QVERIFY(clickNumber(35));
        QVERIFY(next());
        QCOMPARE(CurrentQuestion, std::int16_t(36));
        COMPARE_FOUND(heading(), fillInHeading);
        QCOMPARE(numberColour(36), exam::CardCurrent);
        QCOMPARE(numberColour(35), exam::CardUnanswered);
        QVERIFY(previous());
        QCOMPARE(CurrentQuestion, std::int16_t(35));
        COMPARE_FOUND(heading(), choiceHeading);

        // The last number of the card. "下一题" here gives the end hint and changes neither question,
        // heading, text nor mark.
        QVERIFY(clickNumber(48));
        const QString shown = box->text();
        QVERIFY(next());
        COMPARE_FOUND(hintText(), endHint);
        QCOMPARE(CurrentQuestion, std::int16_t(48));
        COMPARE_FOUND(heading(), fillInHeading);
        QCOMPARE(box->text(), shown);
        QCOMPARE(numberColour(48), exam::CardCurrent);
        // With the end hint open, "上一题" still steps back.
        QVERIFY(previous());
        QCOMPARE(CurrentQuestion, std::int16_t(47));
    }

    // A hint window over the paper leaves the paper working: while each stands open, a number
    // shows its question, an option answers it, a blank takes what is typed into it and "交卷"
    // hands in, all through the paper window.
    void theHintWindowsLeaveThePaperAnswering_data()
    {
        QTest::addColumn<QString>("hint");
        QTest::addColumn<int>("minutesLeft"); // the clock's minutes run down to this; -1: not at all
        QTest::addColumn<int>("press");       // 0 "上一题" before the first question, 1 "下一题" past the last
        // At 4 minutes the five-minute warning opens by itself, so this row presses no button.
        QTest::newRow("five minutes left") << QStringLiteral("Form17") << 4 << -1;
        QTest::newRow("time up") << QStringLiteral("Form18") << 0 << -1;
        QTest::newRow("before the first question") << QStringLiteral("Form19") << -1 << 0;
        QTest::newRow("past the last question") << QStringLiteral("Form19") << -1 << 1;
    }
    void theHintWindowsLeaveThePaperAnswering()
    {
        QFETCH(QString, hint);
        QFETCH(int, minutesLeft);
        QFETCH(int, press);
        FIND(Timer, minuteTimer, paper(), QStringLiteral("Timer1"));
        // m is the count after the tick. From 89 down to 4 that makes 85 ticks, and down to 0 it
        // makes 89. The second condition keeps the loop from running at all for -1, which m would
        // otherwise also reach.
        for (int m = 88; m >= minutesLeft && minutesLeft >= 0; --m) {
            minuteTimer->tick();
            // The warning closed as it comes, so that the time-up notice stands alone.
            if (m == 4 && minutesLeft < 4)
                QVERIFY(click(QStringLiteral("Form17"), QStringLiteral("Command1")));
        }
        if (minutesLeft >= 0)
            COMPARE_SHOWN(paper(), QStringLiteral("Label129"), QString::number(minutesLeft));
        // The end hint needs the last question on show first; the start hint comes straight from
        // the opening state.
        if (press == 1)
            QVERIFY(clickNumber(paperplaces::lastQuestion(1)));
        if (press >= 0)
            QVERIFY(click(paperForm, QStringLiteral("Command1(%1)").arg(press)));
        FIND_WINDOW(open, hint);
        QVERIFY(open->isVisible());
        // Asks for the same window object, still visible, so a hint that was closed and opened
        // again by the paper's work would not pass.
        const auto stillOpen = [&] { return Forms::find(hint) == open && open->isVisible(); };

        QVERIFY(clickNumber(7));
        QCOMPARE(CurrentQuestion, std::int16_t(7));
        QCOMPARE(numberColour(7), exam::CardCurrent);
        COMPARE_SHOWN(paper(), QStringLiteral("Text18"), papers::paperSet(1).questionText(7, false));
        QVERIFY(stillOpen());
        const int key = paperplaces::keyIndex(1, 7);
        QVERIFY(clickOption(7, key));
        for (int i = 1; i <= 4; ++i)
            QCOMPARE(optionColour(7, i), i == key ? exam::OptionChosen : exam::OptionNotChosen);
        QVERIFY(stillOpen());
        const QString blank = paperplaces::blankKeys(1, 3).first();
        QVERIFY(typeBlank(3, blank));
        COMPARE_SHOWN(paper(), paperplaces::boxName(1, 3), blank);
        QVERIFY(stillOpen());
        QVERIFY(click(paperForm, QStringLiteral("Command2")));
        QVERIFY(!Forms::isLoaded(paperForm));
        // Question 7 and blank [3] are right: 2 items, 2 × 2 = 4 points, and 50 - 2 = 48 not done.
        // The hint being open has changed nothing in the scoring.
        COMPARE_FOUND(counts(), (QStringList{"2", "0", "4", "48"}));
    }

    // A hint left open takes the next one in place: the start hint, left open through a walk to
    // the last question, gives way to the end hint past it, and that one, left open through the
    // walk back, to the start hint again; each centred, in the one hint window, which stays open
    // and shows the last hint all the way.
    void anOpenHintTakesTheNextHintInPlace()
    {
        QVERIFY(previous());
        QVERIFY(hintShows(startHint));
        FIND_WINDOW(hint, QStringLiteral("Form19"));
        // A QPointer turns null when its window is destroyed. The last check thus fails for a hint
        // that was replaced, even if a new window happened to get the old address.
        const QPointer<Form> first(hint);
        const int last = paperplaces::lastQuestion(1);
        // "上一题" with nothing on show left CurrentQuestion at 0, so the first "下一题" shows question
        // 1 and the loop ends on the last question.
        for (int n = 1; n <= last; ++n) {
            QVERIFY(next());
            QCOMPARE(CurrentQuestion, std::int16_t(n));
            // A successful step neither closes the open hint nor changes its text; a new text
            // comes with the next step that cannot be made.
            QVERIFY(hintShows(startHint));
        }
        QVERIFY(next());
        QCOMPARE(CurrentQuestion, std::int16_t(last));
        QVERIFY(hintShows(endHint));
        // Starts at last - 1 because the refused step above stayed on the last question.
        for (int n = last - 1; n >= 1; --n) {
            QVERIFY(previous());
            QCOMPARE(CurrentQuestion, std::int16_t(n));
            QVERIFY(hintShows(endHint));
        }
        QVERIFY(previous());
        QCOMPARE(CurrentQuestion, std::int16_t(1));
        QVERIFY(hintShows(startHint));
        QVERIFY(first && Forms::find(QStringLiteral("Form19")) == first);
    }

    // The quiz's end notice left open, in the hint window's own text and left alignment, when the
    // learner goes on to a paper: the paper's hint takes that window, centred.
    void aHintLeftOpenByAQuizTakesThePapersHint_data()
    {
        QTest::addColumn<bool>("pastTheLast");
        QTest::newRow("before the first question") << false;
        QTest::newRow("past the last question") << true;
    }
    void aHintLeftOpenByAQuizTakesThePapersHint()
    {
        QFETCH(bool, pastTheLast);
        // init has already opened the paper; this test has to begin at the menu, with the quiz
        // first.
        testing::resetProgram();
        Forms::show(QStringLiteral("Form59"));
        QVERIFY(click(QStringLiteral("Form59"), QStringLiteral("Command2")));
        FIND(ComboBox, chapters, QStringLiteral("Form4"), QStringLiteral("Combo1"));
        QVERIFY(chapters->count() > 0);
        QVERIFY(testing::chooseInList(chapters, chapters->itemText(0)));
        // The chapter's quiz is in this window or in its twin for the public basics.
        const Form *vbQuiz = Forms::find(QStringLiteral("Form4"));
        const QString quiz = vbQuiz && vbQuiz->isVisible() ? QStringLiteral("Form4") : QStringLiteral("Form48");
        const auto hintOpen = [] {
            const Form *hint = Forms::find(QStringLiteral("Form19"));
            return hint && hint->isVisible();
        };
        // The limit of 41 presses makes a hint that does not come fail at the check below, where
        // an open-ended loop would hang.
        for (int i = 0; i < 41 && !hintOpen(); ++i)
            QVERIFY(click(quiz, QStringLiteral("cmd(1)")));
        QVERIFY(hintOpen());
        FIND(Label, notice, QStringLiteral("Form19"), QStringLiteral("Label1"));
        // These two checks set the scene: the notice really is left-aligned, and drawnCentred can
        // tell it from a centred one. Without them, hintShows at the end could pass although the
        // paper had changed nothing.
        QCOMPARE(notice->align(), Align::Left);
        QVERIFY(!drawnCentred(notice));
        QVERIFY(click(quiz, QStringLiteral("Command2")));
        FIND_WINDOW(menu, QStringLiteral("Form59"));
        QVERIFY(menu->isVisible());
        QVERIFY(openPaper());
        // The quiz's notice has to survive the way back through the menu, or the paper would
        // simply open a hint window of its own and the case would go untested.
        QVERIFY(hintOpen());

        if (pastTheLast) {
            QVERIFY(clickNumber(paperplaces::lastQuestion(1)));
            QVERIFY(next());
        } else {
            QVERIFY(previous());
        }
        QVERIFY(hintShows(pastTheLast ? endHint : startHint));
    }

    // A number click refreshes the whole card, while "下一题" recolours the question now on show and
    // the ones next to it. Text typed into a blank farther off therefore leaves its number as it
    // was until a later refresh or a step nearby.
    void stepsRecolourOnlyTheNeighbours()
    {
        QVERIFY(clickNumber(20));
        QVERIFY(typeBlank(1, QStringLiteral("属性"))); // fill-in (1), not a neighbour of what follows
        QVERIFY(clickOption(20, 1));
        QVERIFY(clickNumber(10));                   // the card is refreshed: (20) and fill-in (1) answered
        QVERIFY(typeBlank(2, QStringLiteral("x"))); // fill-in (2) stays as the card showed it
        QVERIFY(clickOption(10, 4));
        QVERIFY(next());                      // (11) on show; (10) and (12) recoloured
        QCOMPARE(numberColour(11), exam::CardCurrent);
        QCOMPARE(numberColour(10), exam::CardAnswered);
        QCOMPARE(numberColour(12), exam::CardUnanswered);
        QCOMPARE(numberColour(37), exam::CardUnanswered);   // stale: not a neighbour

        QVERIFY(clickNumber(34));
        QVERIFY(clickOption(34, 2));
        QVERIFY(next());                      // (35): (34) by its row, fill-in (1) by Text3
        QCOMPARE(numberColour(34), exam::CardAnswered);
        QCOMPARE(numberColour(36), exam::CardAnswered);
        QVERIFY(next());                      // fill-in (1): (35) by Label107, fill-in (2) by Text4
        // Question 35 was passed without an answer, so leaving it turns its number back to
        // unanswered.
        QCOMPARE(numberColour(35), exam::CardUnanswered);
        QCOMPARE(numberColour(37), exam::CardAnswered);
    }

    void currentQuestionLeftByAnEarlierWindowCounts()
    {
        QVERIFY(click(paperForm, QStringLiteral("Command3")));
        // Lets the return finish before the next line: going back sets CurrentQuestion to 0, which
        // must not happen after the 7 has been written.
        testing::settle();
        CurrentQuestion = 7;
        QVERIFY(click(QStringLiteral("Form10"), QStringLiteral("Command2")));
        // No number has been clicked in this window. The option counts because opening the paper
        // leaves the shared CurrentQuestion alone, and "下一题" then goes on from 7 to 8.
        QVERIFY(clickOption(7, 2));
        QCOMPARE(optionColour(7, 2), exam::OptionChosen);
        QVERIFY(next());
        QCOMPARE(CurrentQuestion, std::int16_t(8));
    }

    void countdownTickByTick()
    {
        PaperWindow *w = paper();
        FIND(Label, minutes, w, QStringLiteral("Label129"));
        FIND(Label, seconds, w, QStringLiteral("Label131"));
        FIND(Timer, minuteTimer, w, QStringLiteral("Timer1"));
        FIND(Timer, secondTimer, w, QStringLiteral("Timer2"));
        // The ticks are given by hand, so the test runs through the whole countdown without
        // waiting for real time.
        secondTimer->tick();
        QCOMPARE(seconds->caption(), QStringLiteral("59"));
        for (int i = 2; i <= 51; ++i)
            secondTimer->tick();
        // After 51 ticks, 60 - 51 = 9, shown as one digit without a leading zero.
        QCOMPARE(seconds->caption(), QStringLiteral("9"));
        for (int i = 52; i <= 60; ++i)
            secondTimer->tick();
        QCOMPARE(seconds->caption(), QStringLiteral("0"));
        // Tick 61: after 0 comes 59, not the 60 of the opening state.
        secondTimer->tick();
        QCOMPARE(seconds->caption(), QStringLiteral("59"));

        for (int i = 1; i <= 84; ++i)
            minuteTimer->tick();
        // 89 - 84 = 5. The seconds have already passed 0 once above, and that took no minute away.
        QCOMPARE(minutes->caption(), QStringLiteral("5"));
        QVERIFY(!Forms::isLoaded(QStringLiteral("Form17")));
        // Tick 85 takes the count from 5 to 4, and the warning comes with this step, not on
        // reaching 5.
        minuteTimer->tick();
        QCOMPARE(minutes->caption(), QStringLiteral("4"));
        FIND_WINDOW(warning, QStringLiteral("Form17"));
        QVERIFY(warning->isVisible());
        COMPARE_SHOWN(warning, QStringLiteral("Label1"), QStringLiteral("  考试时间还有最后5分钟！"));
        QVERIFY(click(QStringLiteral("Form17"), QStringLiteral("Command1")));
        for (int i = 86; i <= 88; ++i)
            minuteTimer->tick();
        // Once closed, the warning does not come back while the count goes on from 4 to 1.
        QVERIFY(!Forms::isLoaded(QStringLiteral("Form17")));
        QCOMPARE(minutes->caption(), QStringLiteral("1"));
        QVERIFY(!Forms::isLoaded(QStringLiteral("Form18")));
        minuteTimer->tick();
        QCOMPARE(minutes->caption(), QStringLiteral("0"));
        FIND_WINDOW(timeUp, QStringLiteral("Form18"));
        QVERIFY(timeUp->isVisible());
        QVERIFY(!minuteTimer->isEnabled());
        QVERIFY(!secondTimer->isEnabled());
        // A tick that still arrives after time is up must change nothing: the count may not fall
        // below 0, nor the seconds move on from 59.
        minuteTimer->tick();
        secondTimer->tick();
        QCOMPARE(minutes->caption(), QStringLiteral("0"));
        QCOMPARE(seconds->caption(), QStringLiteral("59"));

        // Time-up hands nothing in: the paper still works.
        QVERIFY(choose(3, 1));
        QCOMPARE(optionColour(3, 1), exam::OptionChosen);
        QVERIFY(click(paperForm, QStringLiteral("Command2")));
        COMPARE_FOUND(counts(), (QStringList{"1", "0", "2", "49"}));
    }

    void handInScoresTheCard_data()
    {
        QTest::addColumn<QString>("answers");      // "q=i" options, "[b]=text" blanks
        QTest::addColumn<QString>("expected");     // right/wrong/score/notDone
        QTest::addColumn<QString>("colours");      // "i=R|W|N" for the items that are not pink
        // An empty answer list gives no parts to the loop below, so the paper is handed in
        // untouched and all 50 items count as not done.
        QTest::newRow("nothing") << "" << "0 0 0 50" << "";
        QTest::newRow("key of (1)") << "1=1" << "1 0 2 49" << "1=R";
        QTest::newRow("wrong (1)") << "1=2" << "0 1 0 49" << "1=W";
        // With the next row, this pins the option by which the hand-in judges question 32: C is
        // right and D is wrong.
        QTest::newRow("(32) by C") << "32=3" << "1 0 2 49" << "32=R";
        QTest::newRow("(32) by D") << "32=4" << "0 1 0 49" << "32=W";
        // Blank [10] is scored without its neighbours [9] and [11]: one right item, 2 points, at
        // item 35 + 10 = 45.
        QTest::newRow("group (9) in one box") << "[10]=String" << "1 0 2 49" << "45=R";
        // A blank that holds just a space counts as answered and wrong, not as not done.
        QTest::newRow("only a blank") << "[1]= " << "0 1 0 49" << "36=W";
        // The text is compared without trimming: one space after the key makes the answer wrong.
        QTest::newRow("key with a blank after") << "[1]=属性 " << "0 1 0 49" << "36=W";
        // Blank [2] accepts either of two texts, but each has to match as a whole; the row that
        // joins them is wrong.
        QTest::newRow("[2] physical") << "[2]=物理结构" << "1 0 2 49" << "37=R";
        QTest::newRow("[2] storage") << "[2]=存储结构" << "1 0 2 49" << "37=R";
        QTest::newRow("[2] both") << "[2]=物理结构（存储结构）" << "0 1 0 49" << "37=W";
        // Case counts, and so does character width in the row for [7]: the match is character for
        // character.
        QTest::newRow("[8] capital") << "[8]=True" << "0 1 0 49" << "43=W";
        QTest::newRow("[8] lower") << "[8]=true" << "1 0 2 49" << "43=R";
        QTest::newRow("[7] full-width digits") << "[7]=２５５" << "0 1 0 49" << "42=W";
        QTest::newRow("[11] capital V") << "[11]=Val()" << "0 1 0 49" << "46=W";
        QTest::newRow("[14] lower case") << "[14]=ctrl" << "0 1 0 49" << "49=W";
        QTest::newRow("[13] printed value") << "[13]=1.25,1" << "1 0 2 49" << "48=R";
    }
    void handInScoresTheCard()
    {
        QFETCH(QString, answers);
        QFETCH(QString, expected);
        QFETCH(QString, colours);
        for (const QString &a : answers.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            const int eq = a.indexOf(QLatin1Char('='));
            // For "[10]=String" eq is 4: mid(1, 2) gives the blank 10, and what follows the sign
            // is the text, spaces included. For "32=3" the parts on both sides are numbers, the
            // question and its option.
            if (a.startsWith(QLatin1Char('[')))
                QVERIFY(typeBlank(a.mid(1, eq - 2).toInt(), a.mid(eq + 1)));
            else
                QVERIFY(choose(a.left(eq).toInt(), a.mid(eq + 1).toInt()));
        }
        // The question last shown must outlast the hand-in; it goes back to 0 when the results
        // window is left, as resultsReturnToTheChooser shows.
        const std::int16_t before = CurrentQuestion;
        QVERIFY(click(paperForm, QStringLiteral("Command2")));
        testing::settle();
        QVERIFY(!Forms::isLoaded(paperForm));
        FIND_WINDOW(resultsWindow, results);
        QVERIFY(resultsWindow->isVisible());
        FIND_WINDOW(chooser, QStringLiteral("Form10"));
        QVERIFY(chooser->isHidden());
        QCOMPARE(CurrentQuestion, before);
        COMPARE_FOUND(counts(), expected.split(QLatin1Char(' ')));
        // Starts with every item not done, so a row names just the exceptions, and a verdict on
        // the wrong item fails as well. "45=R" sets index 44.
        QList<Colour> want(50, exam::VerdictNotDone);
        for (const QString &c : colours.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            const int i = c.section(QLatin1Char('='), 0, 0).toInt();
            const QString v = c.section(QLatin1Char('='), 1);
            want[i - 1] = v == QLatin1String("R") ? exam::VerdictRight : exam::VerdictWrong;
        }
        COMPARE_FOUND(verdicts(), want);
        COMPARE_SHOWN(results, QStringLiteral("Text18"), QStringLiteral("Text1"));
    }

    void handInWithEverythingRight()
    {
        QVERIFY(answerAllRight());
        QVERIFY(click(paperForm, QStringLiteral("Command2")));
        COMPARE_FOUND(counts(), (QStringList{"50", "0", "100", "0"}));
        COMPARE_FOUND(verdicts(), QList<Colour>(50, exam::VerdictRight));
    }

    void resultsReturnToTheChooser()
    {
        QVERIFY(clickNumber(9));
        QVERIFY(click(paperForm, QStringLiteral("Command2")));
        FIND_WINDOW(form, results);
        QCOMPARE(form->windowTitle(), QStringLiteral("笔试考试结果"));
        QCOMPARE(CurrentQuestion, std::int16_t(9));
        QVERIFY(click(results, QStringLiteral("Command1")));
        testing::settle();
        QCOMPARE(CurrentQuestion, std::int16_t(0));
        // The chooser is the sole window left: the results and the paper have to be unloaded, not
        // merely hidden.
        QCOMPARE(Forms::loaded(), QStringList{QStringLiteral("Form10")});
        FIND_WINDOW(chooser, QStringLiteral("Form10"));
        QVERIFY(chooser->isVisible());
        FIND(ComboBox, sets, QStringLiteral("Form10"), QStringLiteral("Combo1"));
        // The list must hold each set once after the return; a list filled a second time would
        // show a larger count.
        QCOMPARE(sets->count(), papers::setCount());

        // The close box does the same.
        QVERIFY(click(QStringLiteral("Form10"), QStringLiteral("Command2")));
        QVERIFY(clickNumber(3));
        QVERIFY(click(paperForm, QStringLiteral("Command2")));
        FIND_WINDOW(resultsAgain, results);
        resultsAgain->close();
        QCOMPARE(CurrentQuestion, std::int16_t(0));
        FIND_WINDOW(chooserAgain, QStringLiteral("Form10"));
        QVERIFY(chooserAgain->isVisible());
        QVERIFY(!Forms::isLoaded(results));
    }

    void returnDropsEverythingAndReopensFresh()
    {
        QVERIFY(choose(4, 2));
        QVERIFY(typeBlank(5, QStringLiteral("二维表")));
        FIND(Timer, secondTimer, paper(), QStringLiteral("Timer2"));
        // Moves the seconds off 60, so that the fresh value after reopening proves something.
        secondTimer->tick();
        QVERIFY(click(paperForm, QStringLiteral("Command3")));
        testing::settle();
        QCOMPARE(CurrentQuestion, std::int16_t(0));
        QVERIFY(!Forms::isLoaded(paperForm));
        FIND_WINDOW(chooser, QStringLiteral("Form10"));
        QVERIFY(chooser->isVisible());
        QVERIFY(click(QStringLiteral("Form10"), QStringLiteral("Command2")));
        // The chosen option, the typed blank, the clock and the heading are all back at their
        // opening state, so nothing of the first sitting is carried over.
        QCOMPARE(optionColour(4, 2), exam::OptionNotChosen);
        COMPARE_SHOWN(paper(), paperplaces::boxName(1, 5), QString());
        COMPARE_SHOWN(paper(), QStringLiteral("Label131"), QStringLiteral("60"));
        COMPARE_FOUND(heading(), designHeading);

        // The close box is the way back too.
        paper()->close();
        QVERIFY(!Forms::isLoaded(paperForm));
        FIND_WINDOW(chooserAgain, QStringLiteral("Form10"));
        QVERIFY(chooserAgain->isVisible());
    }

    void questionBoxOffersOnlyTheReadOnlyMenu()
    {
        QVERIFY(clickNumber(2));
        FIND(TextArea, box, paper(), QStringLiteral("Text18"));
        const QString text = box->text();
        // The press goes to the viewport because in a Qt scroll area that inner widget receives
        // the mouse over the text.
        QVERIFY(testing::rightPress(box->viewport()));
        FIND(QMenu, menu, paper(), QStringLiteral("popmenu"));
        QVERIFY(menu->isVisible());
        QCOMPARE(menu->actions().size(), 1);
        QCOMPARE(menu->actions().first()->text(), QStringLiteral("内容不可改动"));
        // An open popup menu takes the mouse and keyboard input, so it is put away before the test
        // goes on.
        menu->hide();
        QCOMPARE(box->text(), text);
        QVERIFY(box->isReadOnly());
    }
};

// Supplies main with a QApplication. The moc include after it is needed because a class with
// Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestPaper)
#include "test_paper.moc"
