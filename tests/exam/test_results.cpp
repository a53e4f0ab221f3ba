// The results window's answer display: a click on a verdict number shows that question of the
// current paper set with its correct answer.
#include "support/testsupport.h"

#include "exam/keytextlines.h"
#include "exam/paperplaces.h"
#include "exam/windows.h"
#include "forms/vb.h"
#include "papers/paper.h"

#include <QMenu>
#include <QWindow>

using namespace vb;
using testing::click;
using testing::find;

namespace {

const QString results = QStringLiteral("Form13");

// The text of the results window's answer box; none, with the test failed at the caller's line,
// where the box is not found.
std::optional<QString> answerText(std::source_location at = std::source_location::current())
{
    return testing::shown(results, QStringLiteral("Text18"), at);
}
// Items run from 1 to 50: 1 to 35 are the multiple-choice numbers, and 36 to 50 are the blanks [1]
// to [15], so blank b is item 35 + b.
[[nodiscard]] bool clickItem(int i)
{
    return click(results, paperplaces::verdictName(i));
}
// Writes the text straight into the chooser's box instead of picking an entry, so that a test can
// leave a text there that names no set.
[[nodiscard]] bool setPaperSet(const QString &text)
{
    return testing::passed([&] {
        FIND(ComboBox, sets, QStringLiteral("Form10"), QStringLiteral("Combo1"));
        sets->setText(text);
    });
}

// Presses the left button on the number of item `from` and lets go on that of item `to`
// (testing::drag); item 0 stands for a place of the judgement frame where no control lies.
[[nodiscard]] bool drag(int from, int to)
{
    return testing::passed([&] {
        FIND(QWidget, frame, results, QStringLiteral("Frame3"));
        QWidget *ends[2] = {nullptr, nullptr};
        // An end given as item 0 skips the lookup and leaves its pointer null, and testing::drag
        // is handed the frame for that end. drag(4, 0) therefore presses on number 4 and lets go
        // on bare frame.
        for (int k : {0, 1})
            if (const int item = k ? to : from) {
                FIND(Label, label, results, paperplaces::verdictName(item));
                ends[k] = label;
            }
        QVERIFY(testing::drag(ends[0], ends[1], frame));
    });
}

// Walks the windows as a user would: main menu, chooser, paper, hand-in. Nothing is answered and
// the chooser is left as it opens, so the tests that follow rely on set 1 being the one it offers
// first. Events are settled before the results window is looked up.
[[nodiscard]] bool handInSet1()
{
    return testing::passed([] {
        Forms::show(QStringLiteral("Form59"));
        QVERIFY(click(QStringLiteral("Form59"), QStringLiteral("Command4")));
        QVERIFY(click(QStringLiteral("Form10"), QStringLiteral("Command2")));
        QVERIFY(click(QStringLiteral("Form11"), QStringLiteral("Command2")));
        testing::settle();
        FIND_WINDOW(resultsWindow, results);
        QVERIFY(resultsWindow->isVisible());
    });
}

} // namespace

// Checks what a click on a verdict number writes into the results window's answer box. Each test,
// and each data row, starts from a fresh hand-in of set 1 made by init() and ends with the program
// reset, so no text carries over from one to the next. The tests click through clickItem() or
// drag() and read the box back through answerText(). The set is looked up from the chooser's text
// at the moment of the click, which is why setPaperSet() can change the outcome after the hand-in.
class TestResults : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { testing::prepareProgram(); }
    // A failure here makes Qt Test skip the test function, so no test runs against a results
    // window that did not open or has no answer box.
    void init()
    {
        QVERIFY(handInSet1());
        FIND(TextArea, box, results, QStringLiteral("Text18"));
    }
    void cleanup() { testing::resetProgram(); }

    void workedExamples()
    {
        // "Text1" is the text the box holds before any click. Other tests use it too as the sign
        // that nothing has been written.
        COMPARE_FOUND(answerText(), QStringLiteral("Text1"));
        QVERIFY(clickItem(2));
        const QString two = QStringLiteral(
            "2.下列关于栈的叙述正确的是（）。\r\n"
            "(A)栈是非线性结构               (B)栈是一种树状结构\r\n"
            "(C)栈具有先进先出的特征      (D)栈具有后进先出的特征\r\n"
            "正确答案：D");
        COMPARE_FOUND(answerText(), two);
        QVERIFY(clickItem(36));
        COMPARE_FOUND(answerText(),
                      QStringLiteral(
                          "1.在关系数据模型中，二维表的列称为___[1]____，二维表的行称为元组。\r\n[1]题正确答案：属性"));
    }

    void everyNumberOfSetOneShowsItsQuestionAndAnswer_data()
    {
        QTest::addColumn<int>("item");
        // Rows are named as the window numbers its items: i = 35 gives "(35)" and i = 36 gives
        // "[1]".
        for (int i = 1; i <= 50; ++i)
            QTest::addRow("%s", qPrintable(i <= 35 ? QStringLiteral("(%1)").arg(i) : QStringLiteral("[%1]").arg(i - 35))) << i;
    }
    void everyNumberOfSetOneShowsItsQuestionAndAnswer()
    {
        QFETCH(int, item);
        const papers::PaperSet &set = papers::paperSet(1);
        FIND(TextArea, box, results, QStringLiteral("Text18"));
        // Font and alignment are taken before the click, since showing an answer may change the
        // text only.
        const QFont font = box->font();
        const Align align = box->align();
        QVERIFY(clickItem(item));
        FOUND(text, answerText());
        QCOMPARE(box->font(), font);
        QCOMPARE(box->align(), align);
        const QStringList lines = text.split(QStringLiteral("\r\n"));
        // The line counts are indexed from zero by set and then by item, and they include the
        // answer line.
        QCOMPARE(lines.size(), keyTextLines.at(0).at(item - 1));
        // An empty line is refused anywhere, which also rules out a line break after the answer.
        QVERIFY(!lines.contains(QString()));
        // Equal counts mean that every line feed belongs to a carriage return and line feed pair.
        QCOMPARE(text.count(QLatin1Char('\n')), text.count(QStringLiteral("\r\n")));
        if (item <= 35) {
            QCOMPARE(lines.last(), QStringLiteral("正确答案：") + paperplaces::keyLetter(1, item));
            QVERIFY(lines.first().startsWith(QStringLiteral("%1.").arg(item)));
        } else {
            QCOMPARE(lines.last(), QStringLiteral("[%1]题正确答案：%2").arg(item - 35).arg(set.blanks.at(item - 36).answer));
        }
        // The question lines are the paper window's, but where the results text departs.
        const bool departs = item == 18 || item == 41;
        // Several blanks can share one fill-in question, so a blank's item number is not its
        // question number. Blank [10] is item 45, but it belongs to fill-in 9, which is question
        // 35 + 9 = 44.
        const QString question =
            set.questionText(item <= 35 ? item : 35 + paperplaces::fillInOfBlank(1, item - 35), false);
        // The comparison works both ways: items 18 and 41 must differ from the paper window's
        // text, so a departure that gets lost fails here just as an unwanted one does.
        QCOMPARE(text.startsWith(question + QStringLiteral("\r\n")), !departs);
    }

    // Pins the exact texts at the places where set 1's results need a closer look. Items 41 and 37
    // are blanks [6] and [2].
    void departuresAndMendedKey()
    {
        QVERIFY(clickItem(32));
        FOUND(mended, answerText());
        QVERIFY(mended.endsWith(QStringLiteral("\r\n正确答案：C")));
        QVERIFY(clickItem(18));
        FOUND(departing, answerText());
        const QStringList lines = departing.split(QStringLiteral("\r\n"));
        QCOMPARE(lines.at(7), QStringLiteral("f = f + 2"));
        QCOMPARE(lines.at(9), QStringLiteral("f = f + 3"));
        QVERIFY(clickItem(41));
        FOUND(six, answerText());
        QVERIFY(six.startsWith(QStringLiteral("6.Visual Basic提供了列表框控件")));
        QVERIFY(six.contains(QStringLiteral("____【6】______。\r\n[6]题正确答案：滚动条")));
        QVERIFY(clickItem(37));
        FOUND(two, answerText());
        QVERIFY(two.endsWith(QStringLiteral("[2]题正确答案：存储结构（物理结构）")));
    }

    void aGroupRepeatsItsQuestionUnderEachAnswer()
    {
        QStringList questions;
        for (int b : {9, 10, 11}) {
            QVERIFY(clickItem(35 + b));
            FOUND(text, answerText());
            QStringList lines = text.split(QStringLiteral("\r\n"));
            // Taking off the answer line, the only part that names the blank, leaves the bare
            // question, so the three texts can be compared whole.
            QVERIFY(lines.takeLast().startsWith(QStringLiteral("[%1]题正确答案：").arg(b)));
            questions << lines.join(QLatin1Char('|'));
        }
        QCOMPARE(questions.at(0), questions.at(1));
        QCOMPARE(questions.at(1), questions.at(2));
        QVERIFY(questions.at(0).startsWith(QStringLiteral("9.在Visual Basic中，InputBox函数")));
    }

    // The set's name must match exactly: a blank at either end is not trimmed away, and an
    // eleventh set is not among the ten names.
    void aTextNamingNoSetWritesNothing_data()
    {
        QTest::addColumn<QString>("set");
        QTest::newRow("blank before") << " 第一套";
        QTest::newRow("blank after") << "第一套 ";
        QTest::newRow("eleventh") << "第十一套";
        QTest::newRow("empty") << "";
    }
    void aTextNamingNoSetWritesNothing()
    {
        QFETCH(QString, set);
        QVERIFY(setPaperSet(set));
        QVERIFY(clickItem(5));
        COMPARE_FOUND(answerText(), QStringLiteral("Text1"));
        // A valid name is put back so that the box holds item 5's answer. The click on item 6
        // under the bad name must then leave that answer standing, which tells writing nothing
        // apart from clearing the box.
        QVERIFY(setPaperSet(QStringLiteral("第一套")));
        QVERIFY(clickItem(5));
        FOUND(shown, answerText());
        QVERIFY(setPaperSet(set));
        QVERIFY(clickItem(6));
        COMPARE_FOUND(answerText(), shown);
    }

    // A number shows its answer on a press and a let-go on it: not on a press dragged off it
    // and let go elsewhere, nor on a press elsewhere let go on it, nor on a let-go alone.
    void aNumberAnswersOnlyAClickOnIt()
    {
        QVERIFY(drag(2, 3));
        QVERIFY(drag(4, 0));
        QVERIFY(drag(0, 5));
        FIND(Label, six, results, paperplaces::verdictName(6));
        QVERIFY(testing::release(six));
        COMPARE_FOUND(answerText(), QStringLiteral("Text1"));
        // The same drag helper with both ends on one number does show the answer, so the silence
        // above is not due to the helper failing to reach the labels.
        QVERIFY(drag(36, 36));
        FOUND(text, answerText());
        QVERIFY(text.startsWith(QStringLiteral("1.")));
    }

    void clicksReplaceAndNeverAppend()
    {
        QVERIFY(clickItem(3));
        // The second click on the same number would double the answer line if the text were
        // appended.
        QVERIFY(clickItem(3));
        FOUND(three, answerText());
        QCOMPARE(three.count(QStringLiteral("正确答案：")), 1);
        QVERIFY(clickItem(4));
        FOUND(four, answerText());
        QVERIFY(four.startsWith(QStringLiteral("4.")));
        QCOMPARE(four.count(QStringLiteral("正确答案：")), 1);
    }

    void answerBoxIsReadOnly()
    {
        FIND(TextArea, box, results, QStringLiteral("Text18"));
        QVERIFY(clickItem(1));
        const QString text = box->text();
        // The press goes to the viewport, the child widget in which a Qt scroll area receives its
        // mouse events.
        QVERIFY(testing::rightPress(box->viewport()));
        FIND(QMenu, menu, results, QStringLiteral("popmenu"));
        QVERIFY(menu->isVisible());
        QCOMPARE(menu->actions().size(), 1);
        QCOMPARE(menu->actions().first()->text(), QStringLiteral("内容不可改动"));
        QVERIFY(testing::clickMenuItem(menu, menu->actions().first()));
        menu->hide();
        QCOMPARE(box->text(), text);
        QVERIFY(box->isReadOnly());
    }

    void aNewHandInStartsFromTheDesignText()
    {
        QVERIFY(clickItem(7));
        FOUND(seven, answerText());
        // Makes sure the box has really left its first text; otherwise the last comparison would
        // pass without proving anything.
        QVERIFY(seven != QStringLiteral("Text1"));
        QVERIFY(click(results, QStringLiteral("Command1")));
        testing::settle();
        QVERIFY(click(QStringLiteral("Form10"), QStringLiteral("Command2")));
        QVERIFY(click(QStringLiteral("Form11"), QStringLiteral("Command2")));
        COMPARE_SHOWN(results, QStringLiteral("Text18"), QStringLiteral("Text1"));
    }

    void everySetHoldsItsAnswers_data()
    {
        QTest::addColumn<int>("set");
        for (int s = 1; s <= papers::setCount(); ++s)
            QTest::addRow("set %d", s) << s;
    }
    void everySetHoldsItsAnswers()
    {
        QFETCH(int, set);
        const papers::PaperSet &p = papers::paperSet(set);
        QCOMPARE(int(p.choices.size()), 35);
        QCOMPARE(int(p.blanks.size()), 15);
        for (const papers::Blank &b : p.blanks) {
            QVERIFY(!b.answer.isEmpty());
            QVERIFY(b.answer.trimmed() == b.answer);
        }
        for (const papers::KeyTextDeparture &d : p.departures) {
            // The stated count includes the answer line, so one is taken off to get the question's
            // own lines. A departure has to stay within those: with a count of 6, its line numbers
            // may go up to 5.
            const int questionLines = keyTextLines.at(set - 1).at(d.item - 1) - 1;
            if (!d.questionLines.isEmpty())
                QCOMPARE(int(d.questionLines.size()), questionLines);
            for (const auto &[line, text] : d.lines)
                QVERIFY2(line <= questionLines, qPrintable(QStringLiteral("item %1 line %2").arg(d.item).arg(line)));
        }
        // The names are matched by position, so a further set needs its name added to this list.
        QCOMPARE(papers::setName(set), (QStringList{"第一套", "第二套", "第三套", "第四套", "第五套", "第六套",
                                                    "第七套", "第八套", "第九套", "第十套"}).at(set - 1));
    }
};

QTEST_MAIN(TestResults)
#include "test_results.moc"
