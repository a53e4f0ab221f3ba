// The computer-based exam simulation, from the chooser's "上机" through login, notice, task pages,
// hints and the exam bar.
#include "support/testsupport.h"

#include "forms/caption.h"
#include "forms/desktop.h"
#include "forms/msgbox.h"
#include "papers/paper.h"
#include "practical/taskpages.h"
#include "practical/windows.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>

using namespace vb;
using practical::TaskWindow;
using testing::click;
using testing::find;

namespace {

QList<MsgRequest> boxes;
QList<MsgAnswer> answers;

void answerBoxes(QList<MsgAnswer> given)
{
    boxes.clear();
    answers = given;
    setMessageBoxResponder([](const MsgRequest &r) {
        boxes << r;
        return answers.isEmpty() ? MsgAnswer::Ok : answers.takeFirst();
    });
}

[[nodiscard]] bool typeTicket(const QString &text)
{
    return testing::passed([&] {
        FIND(TextBox, box, QStringLiteral("Form14"), QStringLiteral("Text1"));
        QVERIFY(testing::replaceText(box, text));
    });
}

[[nodiscard]] bool openChooser(const QString &set)
{
    return testing::passed([&] {
        Forms::show(QStringLiteral("Form59"));
        QVERIFY(click(QStringLiteral("Form59"), QStringLiteral("Command4")));
        FIND(ComboBox, sets, QStringLiteral("Form10"), QStringLiteral("Combo1"));
        QVERIFY(testing::chooseInList(sets, set));
        FIND(QWidget, computerBased, QStringLiteral("Form10"), QStringLiteral("Option2"));
        QVERIFY(click(computerBased));
        QVERIFY(click(QStringLiteral("Form10"), QStringLiteral("Command2")));
    });
}

// From the chooser to the task window with the exam bar.
[[nodiscard]] bool startExam(const QString &set)
{
    return testing::passed([&] {
        QVERIFY(openChooser(set));
        QVERIFY(click(QStringLiteral("Form12"), QStringLiteral("Command2")));
        QVERIFY(typeTicket(QStringLiteral("530846125836")));
        answerBoxes({MsgAnswer::Yes});
        QVERIFY(click(QStringLiteral("Form14"), QStringLiteral("Command1")));
        QVERIFY(click(QStringLiteral("Form15"), QStringLiteral("Command1")));
        testing::settle();
    });
}

// The login window of set 1 with the ticket typed, its message boxes real ones.
[[nodiscard]] bool loginWithRealBoxes(const QString &typed)
{
    return testing::passed([&] {
        setMessageBoxResponder(nullptr);
        QVERIFY(openChooser(QStringLiteral("第一套")));
        QVERIFY(click(QStringLiteral("Form12"), QStringLiteral("Command2")));
        QVERIFY(typeTicket(typed));
    });
}

QStringList lines(const QString &text) { return text.split(QStringLiteral("\r\n")); }
TaskWindow *task() { return Forms::get<TaskWindow>(QStringLiteral("Form16")); }

// The lines a multi-line box shows, as the learner reads them.
QStringList shownLines(const TextArea *box)
{
    QString shown = box->toPlainText();
    shown.remove(vb::breakAfterBlank);
    return shown.split(QLatin1Char('\n'));
}

bool matches(const QString &line, const taskpages::Line &expected)
{
    const QString text = QString::fromUtf8(expected.text);
    const bool start = expected.how == taskpages::Match::Whole    ? line == text
                       : expected.how == taskpages::Match::Begins ? line.startsWith(text)
                                                                  : line.contains(text);
    return start && (!expected.alsoHolds || line.contains(QString::fromUtf8(expected.alsoHolds)));
}

// Page `page` of set `set` as the exam gives it; the notice's copy of page 1 where `notice`.
const taskpages::Page &expectedPage(int set, int page, bool notice)
{
    for (const taskpages::Page &p : taskpages::pages)
        if (p.set == set && p.page == page && p.notice == notice)
            return p;
    qFatal("no page %d of set %d", page, set);
}

// The task window's page box shows `page`, line by line, and holds the same lines joined with
// CR LF.
[[nodiscard]] bool pageReads(const TextArea *box, const taskpages::Page &page, const QString &where)
{
    return testing::passed([&] {
        const QStringList shown = shownLines(box);
        QCOMPARE(box->text(), shown.join(QStringLiteral("\r\n")));
        QVERIFY2(
            shown.size() == int(page.lines.size()),
            qPrintable(QStringLiteral("%1: %2 lines, not %3").arg(where).arg(shown.size()).arg(page.lines.size())));
        for (int i = 0; i < shown.size(); ++i) {
            const taskpages::Line &expected = page.lines.at(i);
            QVERIFY2(
                matches(shown.at(i), expected),
                qPrintable(QStringLiteral("%1, line %2: \"%3\", not %4 \"%5\"%6")
                               .arg(where)
                               .arg(i + 1)
                               .arg(shown.at(i),
                                    expected.how == taskpages::Match::Whole ? QStringLiteral("the line")
                                                                            : QStringLiteral("a line that begins"),
                                    QString::fromUtf8(expected.text),
                                    expected.alsoHolds
                                        ? QStringLiteral(" and holds \"%1\"").arg(QString::fromUtf8(expected.alsoHolds))
                                        : QString())));
        }
    });
}

// Escape pressed on the message box that waits, where the keyboard is in it; the box closes.
[[nodiscard]] bool escapeTheBox()
{
    return testing::passed([] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(box);
        QVERIFY(testing::key(box->focusWidget() ? box->focusWidget() : box, Qt::Key_Escape));
        QVERIFY2(!box->isVisible(), "Escape left the box open");
    });
}

} // namespace

class TestPractical : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { testing::prepareProgram(); }
    void cleanup()
    {
        testing::resetProgram();
        setMessageBoxResponder([](const MsgRequest &) { return MsgAnswer::Ok; });
    }

    void startScreenLeadsToLoginOrBack()
    {
        QVERIFY(openChooser(QStringLiteral("第一套")));
        QCOMPARE(Forms::loaded(), (QStringList{QStringLiteral("Form10"), QStringLiteral("Form12")}));
        FIND_WINDOW(chooser, QStringLiteral("Form10"));
        QVERIFY(chooser->isHidden());
        FIND(Label, maker, QStringLiteral("Form12"), QStringLiteral("Label4"));
        QVERIFY(maker->caption().startsWith(QStringLiteral("研制单位：")));
        QVERIFY(click(QStringLiteral("Form12"), QStringLiteral("Command1")));
        testing::settle();
        QCOMPARE(Forms::loaded(), QStringList{QStringLiteral("Form10")});
        FIND_WINDOW(chooserAgain, QStringLiteral("Form10"));
        QVERIFY(chooserAgain->isVisible());
    }

    void loginChecksTheTicketExactly_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("answer");        // the learner's answer to the box
        QTest::addColumn<QString>("prompt");
        QTest::addColumn<QString>("next");      // the window on show afterwards
        QTest::newRow("empty") << "" << int(MsgAnswer::Ok) << "准考证号不能为空，请重新登录！" << "Form14";
        QTest::newRow("wrong, stay") << "123" << int(MsgAnswer::No) << "准考证号：123不存在，退出登录系统吗？" << "Form14";
        QTest::newRow("wrong, leave") << "123" << int(MsgAnswer::Yes) << "准考证号：123不存在，退出登录系统吗？" << "Form10";
        QTest::newRow("leading blank") << " 530846125836" << int(MsgAnswer::No) << "准考证号： 530846125836不存在，退出登录系统吗？" << "Form14";
        QTest::newRow("trailing blank") << "530846125836 " << int(MsgAnswer::No) << "准考证号：530846125836 不存在，退出登录系统吗？" << "Form14";
        QTest::newRow("one digit more") << "5308461258360" << int(MsgAnswer::No) << "准考证号：5308461258360不存在，退出登录系统吗？" << "Form14";
        // The ticket in full-width digits (each digit U+FEE0 higher) is another text.
        QTest::newRow("full-width digits") << "５３０８４６１２５８３６" << int(MsgAnswer::No)
                                           << "准考证号：５３０８４６１２５８３６不存在，退出登录系统吗？"
                                           << "Form14";
        QTest::newRow("right, no") << "530846125836" << int(MsgAnswer::No)
            << "您输入的准考证号是：530846125836\n您的姓名是：考生甲\n您的身份证号是：123456200001011234\n请问是否正确？" << "Form14";
        QTest::newRow("right, yes") << "530846125836" << int(MsgAnswer::Yes)
            << "您输入的准考证号是：530846125836\n您的姓名是：考生甲\n您的身份证号是：123456200001011234\n请问是否正确？" << "Form15";
    }
    void loginChecksTheTicketExactly()
    {
        QFETCH(QString, typed);
        QFETCH(int, answer);
        QFETCH(QString, prompt);
        QFETCH(QString, next);
        QVERIFY(openChooser(QStringLiteral("第一套")));
        QVERIFY(click(QStringLiteral("Form12"), QStringLiteral("Command2")));
        QVERIFY(typeTicket(typed));
        answerBoxes({MsgAnswer(answer)});
        QVERIFY(click(QStringLiteral("Form14"), QStringLiteral("Command1")));
        testing::settle();
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes.first().text, prompt);
        QCOMPARE(boxes.first().icon, MsgIcon::Warning);
        QCOMPARE(boxes.first().secondIsDefault, prompt.endsWith(QStringLiteral("退出登录系统吗？")));
        FIND_WINDOW(nextWindow, next);
        QVERIFY(nextWindow->isVisible());
        if (next == QLatin1String("Form14")) {
            COMPARE_SHOWN(next, QStringLiteral("Text1"), typed);
        } else {
            QVERIFY(!Forms::isLoaded(QStringLiteral("Form14")));
        }
    }

    void startingTheExamShowsPageOneAndTheBar()
    {
        QVERIFY(startExam(QStringLiteral("第一套")));
        QVERIFY(!Forms::isLoaded(QStringLiteral("Form15")));
        FIND_WINDOW(bar, QStringLiteral("Form49"));
        QVERIFY(bar->isVisible());
        QVERIFY(bar->windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(task()->isVisible());
        FIND(Button, pageOne, task(), QStringLiteral("Command1"));
        QCOMPARE(pageOne->backColor(), Colour(0x80000014));
        FIND(Button, pageTwo, task(), QStringLiteral("Command2"));
        QCOMPARE(pageTwo->backColor(), Colour(0x80000013));
        COMPARE_SHOWN(task(), QStringLiteral("Label1"), QStringLiteral("C:\\WEXAM\\53085836"));
        FIND(TextArea, pageBox, task(), QStringLiteral("Text1"));
        const QStringList page = lines(pageBox->text());
        QCOMPARE(page.size(), 10);
        QCOMPARE(page.at(0), QStringLiteral("一、基本操作题（2小题，每小题15分，共30分）"));
        QCOMPARE(page.at(1), QStringLiteral("注意下面出现的“考生文件夹”均为C：\\WEXAM\\53085836（自己可在C盘上建立）"));
        QCOMPARE(page.at(3), QString());
        QCOMPARE(page.at(5), QStringLiteral("*注意:"));
        QVERIFY(page.at(4).contains(QStringLiteral("TabIndex")));   // the notice's copy
        QVERIFY(click(QStringLiteral("Form16"), QStringLiteral("Command1")));
        QVERIFY(lines(pageBox->text()).at(4).contains(QStringLiteral("TabTndex")));
    }

    // The exam bar once the exam has started: a strip without border or title bar at the top edge
    // of the screen, its clock at 89:60 with the minute timer running every 63 s and the second
    // timer every second.
    void examBarStandsAtTheTopWithItsClockRunning()
    {
        constexpr int twipsPerPixel = 15;
        const QRect place(3750 / twipsPerPixel, 0 / twipsPerPixel, 6810 / twipsPerPixel, 675 / twipsPerPixel);
        QVERIFY(startExam(QStringLiteral("第一套")));
        FIND_WINDOW(bar, QStringLiteral("Form49"));
        QVERIFY(bar->isVisible());
        QVERIFY(bar->windowHandle());
        QVERIFY(bar->windowHandle()->flags() & Qt::FramelessWindowHint);
        QCOMPARE(bar->windowHandle()->geometry(), place);
        QCOMPARE(bar->frameGeometry(), place);
        QCOMPARE(place.top(), bar->screen()->geometry().top());
        COMPARE_SHOWN(bar, QStringLiteral("Label5"), QStringLiteral("89"));
        COMPARE_SHOWN(bar, QStringLiteral("Label4"), QStringLiteral(":"));
        COMPARE_SHOWN(bar, QStringLiteral("Label3"), QStringLiteral("60"));
        FIND(Timer, minutes, bar, QStringLiteral("Timer1"));
        QCOMPARE(minutes->interval(), 63000);
        QVERIFY(minutes->isEnabled());
        FIND(Timer, seconds, bar, QStringLiteral("Timer2"));
        QCOMPARE(seconds->interval(), 1000);
        QVERIFY(seconds->isEnabled());
    }

    // The one ticket the login takes is the one shown wherever the exam shows it: the login's
    // hint, the first line of the confirmation box, the notice, the exam bar, the task window's
    // candidate folder and the line of page 1 that names the folder, in the notice's copy of the
    // page and in the task window's.
    void everyWindowShowsTheTicketTheLoginTakes()
    {
        const QString ticket = QStringLiteral("530846125836");
        const QString digits = ticket.left(4) + ticket.right(4);
        QVERIFY(openChooser(QStringLiteral("第一套")));
        QVERIFY(click(QStringLiteral("Form12"), QStringLiteral("Command2")));
        COMPARE_SHOWN(QStringLiteral("Form14"), QStringLiteral("Label5"),
                      QStringLiteral("提示：你的准考证号假设为") + ticket + QStringLiteral("，请输入"));
        QVERIFY(typeTicket(ticket));
        setMessageBoxResponder(nullptr);
        testing::SeenBox seen;
        testing::answerNextBox(QStringLiteral("是"), &seen);
        QVERIFY(click(QStringLiteral("Form14"), QStringLiteral("Command1")));
        QVERIFY(seen.shown);
        QCOMPARE(seen.text.split(QLatin1Char('\n')).first(), QStringLiteral("您输入的准考证号是：") + ticket);
        COMPARE_SHOWN(QStringLiteral("Form15"), QStringLiteral("Label12"),
                      QStringLiteral("准考证号：") + ticket + QStringLiteral("  姓名：考生甲"));
        QVERIFY(click(QStringLiteral("Form15"), QStringLiteral("Command1")));
        COMPARE_SHOWN(QStringLiteral("Form49"), QStringLiteral("Label2"), ticket + QStringLiteral("｜模拟"));
        COMPARE_SHOWN(QStringLiteral("Form16"), QStringLiteral("Label1"), QStringLiteral("C:\\WEXAM\\") + digits);
        const QString folderNote = QStringLiteral("注意下面出现的“考生文件夹”均为C：\\WEXAM\\") + digits +
                                   QStringLiteral("（自己可在C盘上建立）");
        FIND(TextArea, pageBox, task(), QStringLiteral("Text1"));
        QCOMPARE(shownLines(pageBox).value(1), folderNote);
        QVERIFY(click(QStringLiteral("Form16"), QStringLiteral("Command1")));
        QCOMPARE(shownLines(pageBox).value(1), folderNote);
    }

    void pagesAndHintsFollowTheSetAndThePage()
    {
        QVERIFY(startExam(QStringLiteral("第三套")));
        QVERIFY(click(QStringLiteral("Form16"), QStringLiteral("Command2")));
        FIND(TextArea, pageBox, task(), QStringLiteral("Text1"));
        QStringList page = lines(pageBox->text());
        QCOMPARE(page.size(), 8);
        QCOMPARE(page.at(1), QStringLiteral("请根据以下各小题的要求设计Visaul Basic应用程序（包括界面和代码）。"));
        QVERIFY(!page.at(2).isEmpty());
        FIND(Button, pageTwo, task(), QStringLiteral("Command2"));
        QCOMPARE(pageTwo->backColor(), Colour(0x80000014));

        QVERIFY(testing::chooseFromMenuBar(task(), QStringLiteral("HELP"), QStringLiteral("TS")));
        FIND(TextArea, hint, QStringLiteral("Form51"), QStringLiteral("Text1"));
        QStringList shown = lines(hint->text());
        QCOMPARE(shown.size(), 86);
        QCOMPARE(shown.first(), QString());
        QCOMPARE(shown.at(1), QStringLiteral("(1)答案:"));
        QVERIFY(shown.last().isEmpty());
        QVERIFY(testing::chooseFromMenuBar(task(), QStringLiteral("HELP"), QStringLiteral("TS")));
        QCOMPARE(lines(hint->text()), shown);

        // A page change closes the hint.
        QVERIFY(click(QStringLiteral("Form16"), QStringLiteral("Command3")));
        QVERIFY(!Forms::isLoaded(QStringLiteral("Form51")));
        page = lines(pageBox->text());
        QCOMPARE(page.size(), 8);
        QCOMPARE(page.at(0), QStringLiteral("三、综合应用题（1小题，共计30分）"));
        QCOMPARE(page.at(5), QString());
        QCOMPARE(page.at(7), QString());

        // A set text that names no set: constant lines only, and an empty hint.
        FIND(ComboBox, sets, QStringLiteral("Form10"), QStringLiteral("Combo1"));
        sets->setText(QStringLiteral("第一套 "));
        QVERIFY(click(QStringLiteral("Form16"), QStringLiteral("Command1")));
        page = lines(pageBox->text());
        QCOMPARE(page.size(), 10);
        QCOMPARE(page.mid(3), QStringList(7));
        QVERIFY(testing::chooseFromMenuBar(task(), QStringLiteral("HELP"), QStringLiteral("TS")));
        COMPARE_SHOWN(QStringLiteral("Form51"), QStringLiteral("Text1"), QStringLiteral("\r\n").repeated(85));
    }

    // Every page of every set, line by line as the learner reads it: right after the start the
    // notice's copy of page 1, then each page button in turn, forward and back. After each step
    // the page's button alone is marked, the page keeps its designed look, the hint of the page
    // before is gone and the hint command shows the page's own.
    void everyPageReadsAsTheExamGivesIt_data()
    {
        QTest::addColumn<int>("set"); // 0: a set text that names no set
        for (int s = 1; s <= 10; ++s)
            QTest::addRow("%s", qPrintable(papers::setName(s))) << s;
        QTest::newRow("no set") << 0;
    }
    void everyPageReadsAsTheExamGivesIt()
    {
        QFETCH(int, set);
        QVERIFY(startExam(papers::setName(set ? set : 1)));
        FIND(TextArea, pageBox, task(), QStringLiteral("Text1"));
        const QFont designed = pageBox->font();
        QCOMPARE(designed.pointSizeF(), 14.25);
        QVERIFY(designed.bold());
        QVERIFY(pageReads(pageBox, expectedPage(set ? set : 1, 1, true), QStringLiteral("the start of the exam")));
        if (!set) {
            FIND(ComboBox, sets, QStringLiteral("Form10"), QStringLiteral("Combo1"));
            sets->setText(QStringLiteral("第十一套"));
        }
        int before = 1;
        for (int k : {1, 2, 3, 2, 1, 3, 1}) {
            QVERIFY(click(QStringLiteral("Form16"), QStringLiteral("Command%1").arg(k)));
            const QString where = QStringLiteral("set %1, page %2 after page %3").arg(set).arg(k).arg(before);
            QVERIFY2(!Forms::isLoaded(QStringLiteral("Form51")), qPrintable(where));
            QVERIFY(pageReads(pageBox, expectedPage(set, k, false), where));
            for (int b = 1; b <= 3; ++b) {
                FIND(Button, pageButton, task(), QStringLiteral("Command%1").arg(b));
                const Colour marked = b == k ? 0x80000014 : 0x80000013;
                QVERIFY2(pageButton->backColor() == marked &&
                             pageButton->palette().color(QPalette::Button) == toQColor(marked),
                         qPrintable(QStringLiteral("%1: button %2").arg(where).arg(b)));
            }
            QVERIFY2(pageBox->font() == designed, qPrintable(where));
            QVERIFY2(pageBox->document()->defaultTextOption().alignment() == Qt::AlignLeft, qPrintable(where));
            QVERIFY2(pageBox->isReadOnly(), qPrintable(where));

            QVERIFY(testing::chooseFromMenuBar(task(), QStringLiteral("HELP"), QStringLiteral("TS")));
            FIND(TextArea, hint, QStringLiteral("Form51"), QStringLiteral("Text1"));
            const QStringList shown = lines(hint->text());
            QCOMPARE(shown.size(), 86);
            QString first;
            for (const taskpages::HintShape &h : taskpages::hintShapes)
                if (h.set == set && h.page == k)
                    first = QString::fromUtf8(h.first);
            QVERIFY2(shown.at(1) == first, qPrintable(where));
            before = k;
        }
    }

    // Every hint as the exam gives it: its lines in their places, its first line and the heading
    // of its second answer, the titles of its tables in order, one commentary per answer, and the
    // lines given of it.
    void everyHintHasItsStatedShape_data()
    {
        QTest::addColumn<int>("row");
        for (int i = 0; i < int(taskpages::hintShapes.size()); ++i)
            QTest::addRow("set %d page %d", taskpages::hintShapes.at(i).set, taskpages::hintShapes.at(i).page) << i;
    }
    void everyHintHasItsStatedShape()
    {
        QFETCH(int, row);
        const taskpages::HintShape &shape = taskpages::hintShapes.at(row);
        const int set = shape.set, page = shape.page, count = shape.lines, secondAt = shape.secondAt;
        QVERIFY(startExam(papers::setName(set)));
        QVERIFY(click(QStringLiteral("Form16"), QStringLiteral("Command%1").arg(page)));
        QVERIFY(testing::chooseFromMenuBar(task(), QStringLiteral("HELP"), QStringLiteral("TS")));
        FIND(TextArea, hint, QStringLiteral("Form51"), QStringLiteral("Text1"));
        const QStringList shown = lines(hint->text());
        QCOMPARE(shown.size(), 86);
        QCOMPARE(shownLines(hint), shown);
        QCOMPARE(shown.at(0), QString());
        QCOMPARE(shown.at(1), QString::fromUtf8(shape.first));
        QVERIFY(shown.at(count + 1).isEmpty());
        for (int i = 1; i <= count; ++i)
            QVERIFY2(!shown.at(i).trimmed().isEmpty(), qPrintable(QStringLiteral("line %1").arg(i + 1)));
        for (int i = count + 1; i < 86; ++i)
            QVERIFY2(shown.at(i).isEmpty(), qPrintable(QStringLiteral("line %1").arg(i + 1)));
        if (secondAt)
            QCOMPARE(shown.at(secondAt - 1), QString::fromUtf8(shape.second));
        for (const taskpages::HintLine &given : taskpages::hintLines)
            if (given.set == set && given.page == page)
                QVERIFY2(matches(shown.at(given.line - 1), given.text),
                         qPrintable(QStringLiteral("line %1: \"%2\", given \"%3\"")
                                        .arg(given.line)
                                        .arg(shown.at(given.line - 1), QString::fromUtf8(given.text.text))));
        // A table's title is its number after 表, set apart by blanks; a commentary begins 分析.
        static const QRegularExpression title(QStringLiteral("^[ \u3000]*表(\\d+)[ \u3000]*$"));
        QList<int> tables;
        int commentaries = 0;
        for (const QString &line : shown) {
            if (const QRegularExpressionMatch m = title.match(line); m.hasMatch())
                tables << m.captured(1).toInt();
            commentaries += line.trimmed().startsWith(QStringLiteral("分析"));
        }
        QCOMPARE(tables, QList<int>(shape.tables.begin(), shape.tables.end()));
        QCOMPARE(commentaries, shape.answers);
        FIND(TextArea, pageBox, task(), QStringLiteral("Text1"));
        const QStringList text = lines(pageBox->text());
        for (int i = 2; i < text.size(); ++i)
            if (page != 1 || i != 3)
                QVERIFY2(page == 3 ? (i < 5 || text.at(i).isEmpty()) : !text.at(i).isEmpty(), qPrintable(QStringLiteral("page line %1").arg(i + 1)));
    }

    void menusStartTheEnvironmentAndShowTheAbout()
    {
        QStringList started;
        setProgramStarter([&started](const QString &p) { started << p; });
        QVERIFY(startExam(QStringLiteral("第二套")));
        QVERIFY(testing::chooseFromMenuBar(task(), QStringLiteral("KSXM"), QStringLiteral("DZYJ")));
        // The environment's fixed path is a Windows one: here nothing starts, and the exam goes on.
        QCOMPARE(practical::developmentEnvironment, QStringLiteral("c:\\program files\\microsoft Visual studio\\vb98\\vb6.exe"));
        QCOMPARE(started, QStringList());
        FIND_WINDOW(bar, QStringLiteral("Form49"));
        QVERIFY(task()->isVisible() && bar->isVisible());
        setProgramStarter(nullptr);
        QVERIFY(testing::chooseFromMenuBar(task(), QStringLiteral("HELP"), QStringLiteral("KSGY")));
        COMPARE_SHOWN(QStringLiteral("Form46"), QStringLiteral("Label1"),
                      QStringLiteral("本界面为二级VB上机考试模拟界面，目的使你熟悉上机考试环境！"));
        FIND(TextArea, pageBox, task(), QStringLiteral("Text1"));
        QVERIFY(testing::rightPress(pageBox->viewport()));
        FIND(QMenu, popup, task(), QStringLiteral("popmenu"));
        QVERIFY(popup->isVisible());
        popup->hide();
    }

    // The five-minute warning and the about window are hints, never in the way: while either is
    // open, the task window's page buttons and the bar's toggle and hand-in answer the mouse.
    void hintWindowsLeaveTheExamWorking_data()
    {
        QTest::addColumn<QString>("hint");
        QTest::newRow("five-minute warning") << "Form17";
        QTest::newRow("about") << "Form46";
    }
    void hintWindowsLeaveTheExamWorking()
    {
        QFETCH(QString, hint);
        QVERIFY(startExam(QStringLiteral("第一套")));
        FIND_WINDOW(bar, QStringLiteral("Form49"));
        if (hint == QLatin1String("Form17")) {
            FIND(Timer, minutes, bar, QStringLiteral("Timer1"));
            for (int i = 0; i < 85; ++i)
                minutes->tick();
            COMPARE_SHOWN(bar, QStringLiteral("Label5"), QStringLiteral("4"));
        } else {
            QVERIFY(testing::chooseFromMenuBar(task(), QStringLiteral("HELP"), QStringLiteral("KSGY")));
        }
        FIND_WINDOW(hintWindow, hint);
        QVERIFY(hintWindow->isVisible());

        QVERIFY(click(QStringLiteral("Form16"), QStringLiteral("Command2")));
        FIND(TextArea, pageBox, task(), QStringLiteral("Text1"));
        QVERIFY(pageReads(pageBox, expectedPage(1, 2, false), QStringLiteral("page 2 under ") + hint));
        QVERIFY(click(QStringLiteral("Form49"), QStringLiteral("Label1")));
        QVERIFY(task()->isHidden());
        QVERIFY(click(QStringLiteral("Form49"), QStringLiteral("Label1")));
        QVERIFY(task()->isVisible());
        answerBoxes({MsgAnswer::Cancel});
        QVERIFY(click(QStringLiteral("Form49"), QStringLiteral("Label6")));
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes.first().text, QStringLiteral("确认要交卷吗？若要交卷，则考生不能再次进入！"));
        QVERIFY(hintWindow->isVisible());
        QCOMPARE(testing::windowsOnShow(), (QStringList{QStringLiteral("Form16"), hint, QStringLiteral("Form49")}));
    }

    void onlyAnExecutableByItsFullPathStarts()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString program = dir.filePath(QStringLiteral("vb6"));
        const QString plain = dir.filePath(QStringLiteral("notes.txt"));
        for (const QString &path : {program, plain}) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("#!/bin/sh\n");
        }
        QVERIFY(QFile::setPermissions(program, QFile::permissions(program) | QFileDevice::ExeOwner));
        QStringList started;
        setProgramStarter([&started](const QString &p) { started << p; });
        for (const QString &path : {program, plain, dir.path(), QStringLiteral("sh"), QStringLiteral("bin/sh"),
                                    dir.filePath(QStringLiteral("missing")), QString()})
            startProgram(path);
        setProgramStarter(nullptr);
        QCOMPARE(started, QStringList{program});
    }

    void examBarCountsDownAndEndsTheExam()
    {
        QVERIFY(startExam(QStringLiteral("第一套")));
        FIND_WINDOW(bar, QStringLiteral("Form49"));
        FIND(Timer, minuteTimer, bar, QStringLiteral("Timer1"));
        FIND(Timer, secondTimer, bar, QStringLiteral("Timer2"));
        secondTimer->tick();
        COMPARE_SHOWN(bar, QStringLiteral("Label3"), QStringLiteral("59"));
        for (int i = 1; i <= 85; ++i)
            minuteTimer->tick();
        COMPARE_SHOWN(bar, QStringLiteral("Label5"), QStringLiteral("4"));
        FIND_WINDOW(warning, QStringLiteral("Form17"));
        QVERIFY(warning->isVisible());

        // The toggle hides and shows the task window.
        QVERIFY(click(QStringLiteral("Form49"), QStringLiteral("Label1")));
        QVERIFY(task()->isHidden());
        COMPARE_SHOWN(bar, QStringLiteral("Label1"), QStringLiteral("显示窗口"));
        QVERIFY(click(QStringLiteral("Form49"), QStringLiteral("Label1")));
        QVERIFY(task()->isVisible());

        // Hand-in, cancelled, changes nothing and the clock goes on.
        answerBoxes({MsgAnswer::Cancel});
        QVERIFY(click(QStringLiteral("Form49"), QStringLiteral("Label6")));
        QCOMPARE(boxes.first().title, QStringLiteral("全国计算机等级考试_信息提示"));
        QCOMPARE(boxes.first().buttons, MsgButtons::OkCancel);
        QCOMPARE(boxes.first().icon, MsgIcon::Question);
        QVERIFY(minuteTimer->isEnabled());

        // Time-up: the box, then the notice again.
        answerBoxes({MsgAnswer::Ok});
        for (int i = 86; i <= 89; ++i)
            minuteTimer->tick();
        testing::settle();
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes.first().text, QStringLiteral("时间已到，考试结束！"));
        QCOMPARE(boxes.first().icon, MsgIcon::None);
        QCOMPARE(boxes.first().buttons, MsgButtons::Ok);
        QCOMPARE(boxes.first().title, programTitle()); // no title of its own
        QVERIFY(!Forms::isLoaded(QStringLiteral("Form49")));
        QVERIFY(!Forms::isLoaded(QStringLiteral("Form16")));
        FIND_WINDOW(noticeWindow, QStringLiteral("Form15"));
        QVERIFY(noticeWindow->isVisible());
        COMPARE_SHOWN(QStringLiteral("Form15"), QStringLiteral("Label9"), QStringLiteral("注意："));

        // A new start begins the clock again; hand-in with OK returns to the chooser.
        QVERIFY(click(QStringLiteral("Form15"), QStringLiteral("Command1")));
        COMPARE_SHOWN(QStringLiteral("Form49"), QStringLiteral("Label5"), QStringLiteral("89"));
        answerBoxes({MsgAnswer::Ok});
        QVERIFY(click(QStringLiteral("Form49"), QStringLiteral("Label6")));
        testing::settle();
        QVERIFY(!Forms::isLoaded(QStringLiteral("Form49")));
        FIND_WINDOW(chooser, QStringLiteral("Form10"));
        QVERIFY(chooser->isVisible());
    }

    // Real boxes, answered with the mouse: Chinese buttons, the program's title on a box without
    // a caption of its own, and the default button the login asks for.
    void loginBoxesAreRealChineseBoxes_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QStringList>("buttons");
        QTest::addColumn<QString>("defaultButton");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("next");
        const QString program = programTitle();
        QTest::newRow("empty") << "" << "确定" << QStringList{"确定"} << "确定" << program << "Form14";
        QTest::newRow("wrong, stay") << "12" << "否" << QStringList{"是", "否"} << "否" << program << "Form14";
        QTest::newRow("wrong, leave") << "12" << "是" << QStringList{"是", "否"} << "否" << program << "Form10";
        QTest::newRow("right, yes") << "530846125836" << "是" << QStringList{"是", "否"} << "是" << "全国计算机等级考试" << "Form15";
    }
    void loginBoxesAreRealChineseBoxes()
    {
        QFETCH(QString, typed);
        QFETCH(QString, answer);
        QFETCH(QStringList, buttons);
        QFETCH(QString, defaultButton);
        QFETCH(QString, title);
        QFETCH(QString, next);
        QVERIFY(loginWithRealBoxes(typed));
        testing::SeenBox seen;
        testing::answerNextBox(answer, &seen);
        QVERIFY(click(QStringLiteral("Form14"), QStringLiteral("Command1")));
        testing::settle();
        QVERIFY(seen.shown);
        QCOMPARE(seen.buttons, buttons);
        QCOMPARE(seen.defaultButton, defaultButton);
        QCOMPARE(seen.title, title);
        QVERIFY(!seen.title.isEmpty() && seen.title != QCoreApplication::applicationName());
        FIND_WINDOW(nextWindow, next);
        QVERIFY(nextWindow->isVisible());
        QVERIFY(!QApplication::activeModalWidget());
    }

    // A screen reader's press reaches the window under its modal box: "返回" unloads the login
    // window while its own box waits. The box closes, the handler ends safely, the chooser shows.
    void loginUnloadedUnderItsOwnBox_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("empty") << "";
        QTest::newRow("wrong") << "12";
        QTest::newRow("confirmation") << "530846125836";
    }
    void loginUnloadedUnderItsOwnBox()
    {
        QFETCH(QString, typed);
        QVERIFY(loginWithRealBoxes(typed));
        QPointer<Form> login = Forms::find(QStringLiteral("Form14"));
        testing::SeenBox seen;
        testing::answerNextBox(QString(), &seen, [] {
            FIND(QWidget, leave, QStringLiteral("Form14"), QStringLiteral("Command2"));
            QVERIFY(testing::accessiblePress(leave));
        });
        QVERIFY(click(QStringLiteral("Form14"), QStringLiteral("Command1")));
        QVERIFY(seen.shown);
        QVERIFY(!QApplication::activeModalWidget());
        testing::settle();
        QVERIFY(!login);
        QCOMPARE(Forms::loaded(), QStringList{QStringLiteral("Form10")});
        FIND_WINDOW(chooser, QStringLiteral("Form10"));
        QVERIFY(chooser->isVisible());
    }

    // "考号验证" pressed again while its box waits (a screen reader's press reaches it): no
    // second box; the one answer decides.
    void loginShowsOneBoxAtATime_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("next");
        QTest::newRow("empty") << "" << "确定" << "Form14";
        QTest::newRow("wrong, stay") << "12" << "否" << "Form14";
        QTest::newRow("right, go on") << "530846125836" << "是" << "Form15";
    }
    void loginShowsOneBoxAtATime()
    {
        QFETCH(QString, typed);
        QFETCH(QString, answer);
        QFETCH(QString, next);
        QVERIFY(loginWithRealBoxes(typed));
        FIND(QAbstractButton, checkTicket, QStringLiteral("Form14"), QStringLiteral("Command1"));
        QList<QWidget *> boxesShown;
        testing::answerNextBox(answer, nullptr, [&] {
            QWidget *first = QApplication::activeModalWidget();
            boxesShown << first;
            // A second box would wait in a loop of its own: recorded and closed, so that the wait
            // below ends.
            QTimer second;
            second.callOnTimeout([&] {
                auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
                if (box && !boxesShown.contains(box)) {
                    boxesShown << box;
                    box->reject();
                }
            });
            second.start(5);
            // A screen reader's press lands a moment later, as an animated click: wait until it
            // has reached the button and its handler, while the first box is still open.
            QSignalSpy landed(checkTicket, &QAbstractButton::clicked);
            for (int i = 0; i < 2; ++i)
                QVERIFY(testing::accessiblePress(checkTicket));
            QTRY_VERIFY(!landed.isEmpty() && !checkTicket->isDown());
            QCOMPARE(QApplication::activeModalWidget(), first);
        });
        QVERIFY(click(QStringLiteral("Form14"), QStringLiteral("Command1")));
        testing::settle();
        QCOMPARE(boxesShown.size(), 1);
        QVERIFY(!QApplication::activeModalWidget());
        FIND_WINDOW(nextWindow, next);
        QVERIFY(nextWindow->isVisible());
    }

    // A ticket of 10,000 characters: the box shows it whole and keeps itself and its buttons on
    // the screen.
    void longTicketBoxStaysOnTheScreen()
    {
        setMessageBoxResponder(nullptr);
        QVERIFY(openChooser(QStringLiteral("第一套")));
        QVERIFY(click(QStringLiteral("Form12"), QStringLiteral("Command2")));
        // Typed in one go: pasted.
        const QString typed = QStringLiteral("1234567890").repeated(1000);
        FIND(TextBox, ticket, QStringLiteral("Form14"), QStringLiteral("Text1"));
        QVERIFY(click(ticket));
        QApplication::clipboard()->setText(typed);
        QVERIFY(testing::key(ticket, Qt::Key_V, Qt::ControlModifier));
        QCOMPARE(ticket->text(), typed);
        testing::SeenBox seen;
        testing::answerNextBox(QStringLiteral("否"), &seen);
        QVERIFY(click(QStringLiteral("Form14"), QStringLiteral("Command1")));
        QVERIFY(seen.shown);
        QCOMPARE(seen.text, QStringLiteral("准考证号：") + typed + QStringLiteral("不存在，退出登录系统吗？"));
        QVERIFY2(seen.screen.contains(seen.frame), qPrintable(QStringLiteral("%1x%2 at %3,%4").arg(seen.frame.width()).arg(seen.frame.height()).arg(seen.frame.x()).arg(seen.frame.y())));
        FIND_WINDOW(login, QStringLiteral("Form14"));
        QVERIFY(login->isVisible());
    }

    // The task window's menu bar stands at its height above the designed client area, and its
    // menus work with the mouse and with the keyboard.
    void taskMenuBarCanBeSeenAndUsed()
    {
        QVERIFY(startExam(QStringLiteral("第一套")));
        auto *bar = task()->findChild<QMenuBar *>();
        QVERIFY(bar && bar->isVisible());
        QVERIFY(bar->height() >= bar->fontMetrics().height());
        FIND(TextArea, page, task(), QStringLiteral("Text1"));
        QCOMPARE(page->mapTo(task(), QPoint(0, 0)).y(), bar->height() + page->y());
        QCOMPARE(task()->height(), bar->height() + twips(6030));
        FIND(QMenu, help, task(), QStringLiteral("HELP"));
        QVERIFY(bar->actionGeometry(help->menuAction()).width() > 0);

        QVERIFY(testing::chooseFromMenuBar(task(), QStringLiteral("HELP"), QStringLiteral("TS")));
        FIND_WINDOW(hint, QStringLiteral("Form51"));
        QVERIFY(hint->isVisible());
        Forms::unload(QStringLiteral("Form51"));

        // Alt+H drops the help menu; Down to "提示", Enter.
        FIND(QAction, hintItem, task(), QStringLiteral("TS"));
        task()->activateWindow();
        QVERIFY(testing::key(task(), Qt::Key_H, Qt::AltModifier));
        QTRY_VERIFY(help->isVisible());
        QVERIFY(testing::key(help, Qt::Key_Down));
        if (help->activeAction() != hintItem)
            QVERIFY(testing::key(help, Qt::Key_Down));
        QCOMPARE(help->activeAction(), hintItem);
        QVERIFY(testing::key(help, Qt::Key_Return));
        QTRY_VERIFY(Forms::isLoaded(QStringLiteral("Form51")) && Forms::find(QStringLiteral("Form51"))->isVisible());
    }

    // F10, like Alt alone, takes the keyboard to the menu bar: the first menu is marked, Down
    // drops it; Escape closes it and leaves the bar with the keyboard, a second Escape gives the
    // keyboard back to the page.
    void f10GoesToTheMenuBar_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("F10") << int(Qt::Key_F10);
        QTest::newRow("Alt") << int(Qt::Key_Alt);
    }
    void f10GoesToTheMenuBar()
    {
        QFETCH(int, key);
        QVERIFY(startExam(QStringLiteral("第一套")));
        task()->activateWindow();
        FIND(TextArea, page, task(), QStringLiteral("Text1"));
        QVERIFY(click(page));
        QTRY_VERIFY(page->hasFocus());
        auto *bar = task()->findChild<QMenuBar *>();
        FIND(QMenu, exam, task(), QStringLiteral("KSXM"));
        QVERIFY(testing::key(page, Qt::Key(key)));
        QTRY_VERIFY(bar->hasFocus());
        QCOMPARE(bar->activeAction(), exam->menuAction());
        // The title is drawn marked at once, before its menu drops down.
        const QRect title = bar->actionGeometry(bar->activeAction());
        const QImage drawn = bar->grab(title).toImage();
        const QRgb mark = bar->palette().color(QPalette::Highlight).rgb();
        int marked = 0;
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x)
                marked += drawn.pixel(x, y) == mark;
        QVERIFY2(marked > drawn.width() * drawn.height() / 2, qPrintable(QString::number(marked)));
        QVERIFY(testing::key(bar, Qt::Key_Down));
        QTRY_VERIFY(exam->isVisible());
        QVERIFY(testing::key(exam, Qt::Key_Escape));
        QTRY_VERIFY(!exam->isVisible());
        QVERIFY(bar->hasFocus());
        QCOMPARE(bar->activeAction(), exam->menuAction());
        QVERIFY(testing::key(bar, Qt::Key_Escape));
        QTRY_VERIFY(page->hasFocus());
        QCOMPARE(bar->activeAction(), nullptr);
    }

    // The page on show is marked by a colour that differs from the other pages' buttons.
    void pageOnShowIsMarkedVisibly()
    {
        QVERIFY(startExam(QStringLiteral("第一套")));
        QVERIFY(click(QStringLiteral("Form16"), QStringLiteral("Command2")));
        FIND(Button, pageTwo, task(), QStringLiteral("Command2"));
        const QColor onShow = pageTwo->palette().color(QPalette::Button);
        for (const char *other : {"Command1", "Command3"}) {
            FIND(Button, otherPage, task(), QLatin1String(other));
            QVERIFY(otherPage->palette().color(QPalette::Button) != onShow);
        }
        FIND_WINDOW(bar, QStringLiteral("Form49"));
        QVERIFY(!bar->inTaskbar());
    }

    // The hand-in box for real: Cancel goes on with the exam, OK ends it; the exam bar unloaded
    // under its box ends safely.
    void handInBoxForReal()
    {
        setMessageBoxResponder(nullptr);
        QVERIFY(startExam(QStringLiteral("第一套")));
        setMessageBoxResponder(nullptr);
        testing::SeenBox seen;
        testing::answerNextBox(QStringLiteral("取消"), &seen);
        QVERIFY(click(QStringLiteral("Form49"), QStringLiteral("Label6")));
        QCOMPARE(seen.buttons, (QStringList{QStringLiteral("确定"), QStringLiteral("取消")}));
        QCOMPARE(seen.title, QStringLiteral("全国计算机等级考试_信息提示"));
        FIND_WINDOW(examBar, QStringLiteral("Form49"));
        QVERIFY(examBar->isVisible());
        FIND(Timer, seconds, examBar, QStringLiteral("Timer2"));
        QVERIFY(seconds->isEnabled());

        QPointer<Form> bar = Forms::find(QStringLiteral("Form49"));
        testing::answerNextBox(QString(), nullptr, [&] {
            Forms::unload(QStringLiteral("Form49"));
            QVERIFY(bar && !seconds->isEnabled());   // the bar's own clock, still there with the bar
        });
        QVERIFY(click(QStringLiteral("Form49"), QStringLiteral("Label6")));
        QVERIFY(!QApplication::activeModalWidget());
        testing::settle();
        QVERIFY(!bar);

        QVERIFY(startExam(QStringLiteral("第一套")));
        setMessageBoxResponder(nullptr);
        testing::answerNextBox(QStringLiteral("确定"));
        QVERIFY(click(QStringLiteral("Form49"), QStringLiteral("Label6")));
        testing::settle();
        QVERIFY(!Forms::isLoaded(QStringLiteral("Form49")));
        FIND_WINDOW(chooser, QStringLiteral("Form10"));
        QVERIFY(chooser->isVisible());
    }

    // Escape answers a box with its safe button, as the desktop does: No in the login's two
    // questions, and the one OK of the empty ticket's box. The login stays with what was typed.
    void escapeAnswersTheLoginsBoxesSafely_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("buttons");
        QTest::newRow("confirmation") << "530846125836" << QStringList{"是", "否"};
        QTest::newRow("wrong ticket") << "12" << QStringList{"是", "否"};
        QTest::newRow("empty ticket") << "" << QStringList{"确定"};
    }
    void escapeAnswersTheLoginsBoxesSafely()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, buttons);
        QVERIFY(loginWithRealBoxes(typed));
        for (int round = 0; round < 2; ++round) {
            testing::SeenBox seen;
            testing::answerNextBox(QString(), &seen, [] { QVERIFY(escapeTheBox()); });
            QVERIFY(click(QStringLiteral("Form14"), QStringLiteral("Command1")));
            testing::settle();
            QVERIFY(seen.shown);
            QCOMPARE(seen.buttons, buttons);
            QVERIFY(!QApplication::activeModalWidget());
            QCOMPARE(testing::windowsOnShow(), QStringList{QStringLiteral("Form14")});
            QVERIFY(!Forms::isLoaded(QStringLiteral("Form15")));
            COMPARE_SHOWN(QStringLiteral("Form14"), QStringLiteral("Text1"), typed);
        }
    }

    // Escape on the hand-in question is Cancel: the exam goes on, its clock too. Escape on the
    // time-up box is its OK: the exam ends at the notice. The hand-in question asks with the
    // question mark under a title of its own; the time-up box has no icon and the program's title.
    void escapeAnswersTheExamBarsBoxesSafely_data()
    {
        QTest::addColumn<bool>("timeUp");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("icon");
        QTest::newRow("hand-in") << false << "全国计算机等级考试_信息提示" << int(QMessageBox::Question);
        QTest::newRow("time-up") << true << programTitle() << int(QMessageBox::NoIcon);
    }
    void escapeAnswersTheExamBarsBoxesSafely()
    {
        QFETCH(bool, timeUp);
        QFETCH(QString, title);
        QFETCH(int, icon);
        QVERIFY(!title.isEmpty());
        QVERIFY(startExam(QStringLiteral("第二套")));
        setMessageBoxResponder(nullptr);
        QVERIFY(click(QStringLiteral("Form16"), QStringLiteral("Command2")));
        FIND(TextArea, pageBox, task(), QStringLiteral("Text1"));
        const QString page = pageBox->text();
        FIND_WINDOW(bar, QStringLiteral("Form49"));
        FIND(Timer, minutes, bar, QStringLiteral("Timer1"));
        FIND(Timer, seconds, bar, QStringLiteral("Timer2"));
        testing::SeenBox seen;
        int shownIcon = -1;
        const auto escape = [&shownIcon] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            QVERIFY(box);
            shownIcon = int(box->icon());
            QVERIFY(escapeTheBox());
        };
        if (timeUp) {
            for (int i = 1; i < 89; ++i)
                minutes->tick();
            Forms::unload(QStringLiteral("Form17"));
            testing::answerNextBox(QString(), &seen, escape);
            minutes->tick();
            testing::settle();
            QVERIFY(seen.shown);
            QCOMPARE(seen.text, QStringLiteral("时间已到，考试结束！"));
            QCOMPARE(seen.title, title);
            QCOMPARE(shownIcon, icon);
            QCOMPARE(testing::windowsOnShow(), QStringList{QStringLiteral("Form15")});
            QVERIFY(!Forms::isLoaded(QStringLiteral("Form49")) && !Forms::isLoaded(QStringLiteral("Form16")));
            return;
        }
        testing::answerNextBox(QString(), &seen, escape);
        QVERIFY(click(QStringLiteral("Form49"), QStringLiteral("Label6")));
        testing::settle();
        QVERIFY(seen.shown);
        QCOMPARE(seen.buttons, (QStringList{QStringLiteral("确定"), QStringLiteral("取消")}));
        QCOMPARE(seen.title, title);
        QCOMPARE(shownIcon, icon);
        QVERIFY(!QApplication::activeModalWidget());
        QCOMPARE(testing::windowsOnShow(), (QStringList{QStringLiteral("Form16"), QStringLiteral("Form49")}));
        QCOMPARE(pageBox->text(), page);
        QVERIFY(minutes->isEnabled() && seconds->isEnabled());
        seconds->tick();
        COMPARE_SHOWN(bar, QStringLiteral("Label3"), QStringLiteral("59"));
    }

    // The clock neither stops nor starts over while the hand-in question waits; a time-up in that
    // while comes after the answer, and only when the answer keeps the exam going.
    void examBarClockRunsOnWhileTheHandInWaits_data()
    {
        QTest::addColumn<int>("minuteTicks");      // minute ticks while the question waits
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("minutesAfter");
        QTest::addColumn<QStringList>("boxes");     // the texts of every box, in order
        QTest::addColumn<QString>("onShow");         // the window on show at the end
        const QString handIn = QStringLiteral("确认要交卷吗？若要交卷，则考生不能再次进入！");
        QTest::newRow("cancel") << 1 << int(MsgAnswer::Cancel) << "87" << QStringList{handIn} << "Form49";
        QTest::newRow("time up, cancel") << 89 << int(MsgAnswer::Cancel) << "0"
                                         << QStringList{handIn, QStringLiteral("时间已到，考试结束！")} << "Form15";
        QTest::newRow("time up, hand in") << 89 << int(MsgAnswer::Ok) << "0" << QStringList{handIn} << "Form10";
    }
    void examBarClockRunsOnWhileTheHandInWaits()
    {
        QFETCH(int, minuteTicks);
        QFETCH(int, answer);
        QFETCH(QString, minutesAfter);
        QFETCH(QStringList, boxes);
        QFETCH(QString, onShow);
        QVERIFY(startExam(QStringLiteral("第一套")));
        FIND_WINDOW(bar, QStringLiteral("Form49"));
        FIND(Timer, minutes, bar, QStringLiteral("Timer1"));
        FIND(Timer, seconds, bar, QStringLiteral("Timer2"));
        FIND(Label, secondsLabel, bar, QStringLiteral("Label3"));
        FIND(Label, minutesLabel, bar, QStringLiteral("Label5"));
        for (int i = 0; i < 55; ++i)
            seconds->tick();
        if (minuteTicks < 89)
            minutes->tick();
        QStringList shown;
        QString minutesWhileWaiting;
        setMessageBoxResponder([&](const MsgRequest &r) {
            shown << r.text;
            if (shown.size() > 1)
                return MsgAnswer::Ok;
            for (int i = 0; i < 10; ++i)
                seconds->tick();
            for (int i = 0; i < minuteTicks; ++i)
                minutes->tick();
            minutesWhileWaiting = minutesLabel->caption();
            return MsgAnswer(answer);
        });
        QVERIFY(click(QStringLiteral("Form49"), QStringLiteral("Label6")));
        testing::settle();
        QCOMPARE(minutesWhileWaiting, minutesAfter);
        QCOMPARE(shown, boxes);
        FIND_WINDOW(shownWindow, onShow);
        QVERIFY(shownWindow->isVisible());
        if (onShow != QLatin1String("Form49")) {
            QVERIFY(!Forms::isLoaded(QStringLiteral("Form49")));
            return;
        }
        // The ticks that came while the box was open counted; the clock goes on from there.
        QCOMPARE(secondsLabel->caption(), QStringLiteral("55"));
        QCOMPARE(minutesLabel->caption(), QStringLiteral("87"));
        QVERIFY(minutes->isEnabled() && seconds->isEnabled());
        seconds->tick();
        minutes->tick();
        QCOMPARE(secondsLabel->caption(), QStringLiteral("54"));
        QCOMPARE(minutesLabel->caption(), QStringLiteral("86"));
    }
};

QTEST_MAIN(TestPractical)
#include "test_practical.moc"
