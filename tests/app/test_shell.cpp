// The application shell: main menu, paper chooser, hint windows, reference-program and
// commentary windows, driven through their controls.
#include "support/testsupport.h"

#include "app/start.h"
#include "app/windows.h"
#include "forms/msgbox.h"
#include "forms/vb.h"
#include "papers/paper.h"
#include "program/maker.h"
#include "study/chapters.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QScopeGuard>

using namespace vb;
using testing::click;
using testing::find;

namespace {
const QString menuForm = QStringLiteral("Form59");
const QString chooser = QStringLiteral("Form10");
// The one ticket number the login of the computer-based exam accepts.
const QString ticket = QStringLiteral("530846125836");

// Puts any text into the chooser's set box, including text that its list doesn't offer. FIND and
// QVERIFY leave the lambda on failure, so the bool from testing::passed() is what tells the
// caller, who must verify it.
[[nodiscard]] bool typeSet(const QString &text)
{
    return testing::passed([&] {
        FIND(ComboBox, combo, chooser, QStringLiteral("Combo1"));
        QVERIFY(testing::replaceText(combo, text));
    });
}

// Counts through Qt's own list of top-level widgets and not through Forms, so a second window of
// the same name would show up here even if Forms knew of only one. Hidden windows are left out.
int topLevelsNamed(const QString &name)
{
    int n = 0;
    for (QWidget *w : QApplication::topLevelWidgets())
        n += w->objectName() == name && !w->isHidden();
    return n;
}

// One step of the learner's way to a window: a click on a control, an item chosen in a combo box's
// list, a row clicked in a list box, a text typed into a box clicked first, or an item chosen from
// a menu of the window's menu bar (`control` names the menu).
struct Step {
    // Apart from these two, a step sets at most one field. take() looks at typed, menuItem, row
    // and choice in that order, and treats a step with none of them set as a plain click.
    QString form, control;
    QString choice;
    // Row 0 is a valid choice, so -1 has to stand for "no row".
    int row = -1;
    QString typed;
    QString menuItem;
};
using Route = QList<Step>;
// This and the next four helpers fill Step by position, so a change to the order of its fields
// must be made in each of them too.
Step tap(const QString &form, const QString &control)
{
    return {form, control, {}, -1, {}, {}};
}
// The item must not be empty: take() would then see no choice and click the combo box instead.
Step pick(const QString &form, const QString &combo, const QString &item)
{
    return {form, combo, item, -1, {}, {}};
}
// Rows count from 0, so k = 2 clicks the third row. A negative k would turn the step into a plain
// click on the list.
Step row(const QString &form, const QString &list, int k)
{
    return {form, list, {}, k, {}, {}};
}
Step typeInto(const QString &form, const QString &box, const QString &text)
{
    return {form, box, {}, -1, text, {}};
}
Step fromMenu(const QString &form, const QString &menu, const QString &item)
{
    return {form, menu, {}, -1, {}, item};
}

// Carries out one step and reports whether it worked. The branches test which field is filled, so
// their order matters only for a step with more than one set, which the helpers above never build.
[[nodiscard]] bool take(const Step &s)
{
    return testing::passed([&] {
        if (!s.typed.isEmpty()) {
            FIND(QWidget, box, s.form, s.control);
            QVERIFY(click(box));
            QVERIFY(testing::typeText(box, s.typed));
        } else if (!s.menuItem.isEmpty()) {
            FIND_WINDOW(window, s.form);
            QVERIFY(testing::chooseFromMenuBar(window, s.control, s.menuItem));
        } else if (s.row >= 0) {
            FIND(ListBox, list, s.form, s.control);
            QVERIFY(testing::clickRow(list, s.row));
        } else if (!s.choice.isEmpty()) {
            FIND(ComboBox, combo, s.form, s.control);
            QVERIFY(testing::chooseInList(combo, s.choice));
        } else {
            QVERIFY(click(s.form, s.control));
        }
        // Reached only when the step succeeded, since a failed QVERIFY leaves the lambda first.
        // Pending work gets its chance here, before the next step looks for its window.
        testing::settle();
    });
}
} // namespace

// Test data columns of type Route need this declaration. The macro specializes a Qt template, so
// it has to stand outside the unnamed namespace and before the first addColumn<Route>.
Q_DECLARE_METATYPE(Route)

class TestShell : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { testing::prepareProgram(); }
    // Qt Test calls init() and cleanup() around each data row as well as each plain test, so every
    // row starts from a newly started program and no row depends on the windows left by another.
    void init() { app::start(); }
    void cleanup() { testing::resetProgram(); }

    void startShowsOnlyTheMainMenuInItsDesign()
    {
        // The whole list is compared, so a further window loaded at start fails the test even if
        // it is hidden.
        QCOMPARE(Forms::loaded(), QStringList{menuForm});
        FIND_WINDOW(menu, menuForm);
        QVERIFY(menu->isVisible());
        QCOMPARE(menu->windowTitle(), QStringLiteral("Soralin信息技术教育软件系列"));
        QCOMPARE(menu->geometry(), QRect(236, 155, 482, 438));
        FIND(Button, study, menuForm, QStringLiteral("Command1"));
        QCOMPARE(study->text(), QStringLiteral("同步训练"));
        FIND(Button, quizzes, menuForm, QStringLiteral("Command2"));
        QCOMPARE(quizzes->text(), QStringLiteral("测验评析"));
        FIND(Button, exams, menuForm, QStringLiteral("Command4"));
        QCOMPARE(exams->text(), QStringLiteral("模拟考试"));
        FIND(Button, quit, menuForm, QStringLiteral("Command3"));
        QCOMPARE(quit->text(), QStringLiteral("退出"));
        FIND(Label, web, menuForm, QStringLiteral("Label2"));
        QCOMPARE(web->caption(), QStringLiteral("Soralin网址：") + maker::webAddress);
        COMPARE_SHOWN(menuForm, QStringLiteral("Label5"), QStringLiteral("联系邮箱：") + maker::mailAddress);
        QCOMPARE(web->backColor(), 0x0080C0FFu);
    }

    void enterRightAfterStartEndsTheProgram()
    {
        FIND_WINDOW(menu, menuForm);
        // Qt reports a focus widget only while one of the program's windows is active. Without
        // this wait the focus check below could find none.
        QVERIFY(QTest::qWaitForWindowActive(menu));
        FIND(QWidget, quit, menuForm, QStringLiteral("Command3"));
        QCOMPARE(QApplication::focusWidget(), quit);
        QVERIFY(testing::key(quit, Qt::Key_Return));
        QVERIFY(Forms::programEnded());
        QVERIFY(Forms::loaded().isEmpty());
    }

    void closeBoxOfTheMenuEndsTheProgram()
    {
        FIND_WINDOW(menu, menuForm);
        // QWidget::close() sends the window the same close event as its close box does. The menu
        // pointer is not used after this, as the window is expected to be unloaded.
        menu->close();
        QVERIFY(Forms::programEnded());
        QVERIFY(Forms::loaded().isEmpty());
    }

    void linksOpenTheMakersAddressesEachClick()
    {
        QVERIFY(click(menuForm, QStringLiteral("Label2")));
        QVERIFY(click(menuForm, QStringLiteral("Label2")));
        QVERIFY(click(menuForm, QStringLiteral("Label5")));
        // Three clicks must give three entries in the order clicked, with the web address twice: a
        // second click on the same label is not swallowed.
        QCOMPARE(testing::openedAddresses(),
                 (QList<QUrl>{QUrl(QStringLiteral("http://") + maker::webAddress),
                              QUrl(QStringLiteral("http://") + maker::webAddress),
                              QUrl(QStringLiteral("mailto:") + maker::mailAddress)}));
        QCOMPARE(Forms::loaded(), QStringList{menuForm});
    }

    void activitiesLeadToTheirWindows_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("opens");
        QTest::newRow("同步训练") << "Command1" << "Form2";
        QTest::newRow("测验评析") << "Command2" << "Form4";
    }
    void activitiesLeadToTheirWindows()
    {
        QFETCH(QString, button);
        QFETCH(QString, opens);
        // A QPointer turns null when its object is deleted. The last check therefore shows that
        // the menu was destroyed and not merely hidden, and it comes after settle() to leave time
        // for a deletion that is put off to the event loop.
        QPointer<Form> menu = Forms::find(menuForm);
        QVERIFY(click(menuForm, button));
        testing::settle();
        QCOMPARE(Forms::loaded(), QStringList{opens});
        FIND_WINDOW(opened, opens);
        QVERIFY(opened->isVisible());
        QVERIFY(!menu);
    }

    // "返回" of every window that has one, reached as the learner reaches it and pressed with the
    // mouse: the window it leads to, the exact windows on show afterwards (the activity and the
    // small windows that stay beside it), the windows that stay loaded, hidden, and those it
    // unloads. A window that was loaded before comes back as it was left, not as a new one. No
    // "返回" asks anything first. The "返回" of the sample windows is part of a picture of a
    // program and does nothing.
    void everyReturnLeadsBack_data()
    {
        QTest::addColumn<Route>("route");
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("back");
        QTest::addColumn<QString>("leadsTo");
        QTest::addColumn<QStringList>("beside"); // small windows still on show
        QTest::addColumn<QStringList>("hidden"); // loaded, not on show
        QTest::addColumn<QStringList>("unloaded");
        // Builds the five steps from the main menu into the exercises of a section: enter(3, 2)
        // clicks "Optton(3)" and then the third row of the list. The last step closes the Form58
        // notice, which would otherwise count among the windows on show in each row that uses this
        // route.
        const auto enter = [](int chapter, int section) {
            return Route{tap(menuForm, "Command1"), tap("Form2", QStringLiteral("Optton(%1)").arg(chapter)),
                         row("Form2", "List1", section), tap("Form2", "Command1"), tap("Form58", "Command1")};
        };
        const Route functions = enter(3, 2);       // 常用函数: multiple choice, fill-in, operation
        const Route buttons = enter(5, 1);         // 按钮控件和选择控件: multiple choice, fill-in, application
        const Route windowsSection = enter(12, 0); // 多重窗体应用程序: three sample windows
        // Indexes into chapters() count from 0, so this is the ninth chapter. The two quiz routes
        // differ only in the caption they pick, yet the public-basics one goes on in Form48 and
        // keeps Form4 loaded, hidden.
        const QString vbChapter = study::chapters().at(8).caption;
        const QString basicsChapter = study::chapters().at(study::publicBasicsFirst()).caption;
        const Route vbQuiz{tap(menuForm, "Command2"), pick("Form4", "Combo1", vbChapter)};
        const Route basicsQuiz{tap(menuForm, "Command2"), pick("Form4", "Combo1", basicsChapter)};
        // The list arguments come in the order beside, hidden, unloaded. The window in leadsTo
        // need not be repeated in beside, since the test adds it itself. The plain strings are
        // read as Latin-1, so a caption in Chinese can't be passed through them.
        const auto add = [](const char *name, const Route &route, const char *form, const char *back,
                            const char *leadsTo, QStringList beside, QStringList hidden, QStringList unloaded) {
            QTest::newRow(name) << route << QString::fromLatin1(form) << QString::fromLatin1(back)
                                << QString::fromLatin1(leadsTo) << beside << hidden << unloaded;
        };
        add("Form2 chapter window", {tap(menuForm, "Command1")}, "Form2", "Command3", "Form59", {}, {}, {"Form2"});
        add("Form6 multiple choice", functions + Route{tap("Form6", "cmd(1)")}, "Form6", "Command5", "Form2", {}, {},
            {"Form6"});
        // No chapter or section is picked on this route: the choice that Form2 starts with is what
        // leads to Form47 instead of Form6.
        add("Form47 public-basics multiple choice, its commentary stays",
            {tap(menuForm, "Command1"), tap("Form2", "Command1"), tap("Form58", "Command1"), tap("Form47", "cmd(1)"),
             tap("Form47", "Command1")},
            "Form47", "Command5", "Form2", {"Form9"}, {}, {"Form47"});
        add("Form5 fill-in, the multiple-choice window stays hidden",
            functions + Route{pick("Form6", "Combo3", study::kinds::FillIn), tap("Form5", "Command1(1)")}, "Form5",
            "Command3", "Form2", {}, {"Form6", "Form38"}, {"Form5"}); // a step loads the notice window
        add("Form7 operation, its hint stays",
            functions + Route{pick("Form6", "Combo3", study::kinds::Operation), tap("Form7", "Command1(0)")}, "Form7",
            "Command8", "Form2", {"Form30"}, {"Form6"}, {"Form7"});
        // Form6 is expected to be gone here, while the fill-in and operation rows above expect it
        // to stay loaded and hidden. The lists have to be kept apart for each kind of exercise.
        add("Form8 application, its sample stays",
            buttons + Route{pick("Form6", "Combo3", study::kinds::Application), tap("Form8", "Command3")}, "Form8",
            "Command5", "Form2", {"Form39"}, {}, {"Form6", "Form8"});
        // The route goes through two exercise windows: Form6 to Form5, then Form5 to Form8. Only
        // the middle one survives the return, hidden.
        add("Form8 application entered from the fill-in window, which stays hidden",
            buttons + Route{pick("Form6", "Combo3", study::kinds::FillIn),
                            pick("Form5", "Combo3", study::kinds::Application)},
            "Form8", "Command5", "Form2", {}, {"Form5"}, {"Form6", "Form8"});
        const Route samples =
            windowsSection + Route{pick("Form6", "Combo3", study::kinds::Application), tap("Form8", "Command3")};
        // This button does nothing, so leadsTo names the window that is already on show beside the
        // samples, and nothing is listed as unloaded. Form2 and Form6 stay hidden from the way in.
        add("Form55 sample window", samples, "Form55", "Command1", "Form8", {"Form34", "Form35", "Form55"},
            {"Form2", "Form6"}, {});
        add("Form35 sample window", samples, "Form35", "Command1", "Form8", {"Form34", "Form35", "Form55"},
            {"Form2", "Form6"}, {});
        // The route visits the review and returns from it, so Form3 is loaded but hidden when the
        // quiz is left. Leaving must unload both, not just the visible one.
        add("Form4 quiz, with the review loaded", vbQuiz + Route{tap("Form4", "Command1"), tap("Form3", "Command5")},
            "Form4", "Command2", "Form59", {}, {}, {"Form3", "Form4"});
        add("Form48 public-basics quiz, with the review loaded",
            basicsQuiz + Route{tap("Form48", "Command1"), tap("Form3", "Command5")}, "Form48", "Command2", "Form59", {},
            {"Form4"}, {"Form3", "Form48"});
        // Leaving the review only hides it, in contrast to leaving the quiz in the rows above, so
        // Form3 appears under hidden and not under unloaded.
        add("Form3 review of a Visual Basic chapter", vbQuiz + Route{tap("Form4", "Command1")}, "Form3", "Command5",
            "Form4", {}, {"Form3"}, {});
        add("Form3 review of a public-basics chapter", basicsQuiz + Route{tap("Form48", "Command1")}, "Form3",
            "Command5", "Form48", {}, {"Form3", "Form4"}, {});
        add("Form10 paper chooser", {tap(menuForm, "Command4")}, "Form10", "Command1", "Form59", {}, {}, {"Form10"});
        // No set is picked, so the chooser's initial choice, the first set, opens Form11.
        // Returning from the results skips the paper: both windows are unloaded and the chooser
        // comes back.
        add("Form13 results",
            {tap(menuForm, "Command4"), tap(chooser, "Command2"), tap("Form11", "Command1(1)"),
             tap("Form11", "Command2")},
            "Form13", "Command1", "Form10", {}, {}, {"Form11", "Form13"});
        // Sets count from 1 here. Each gets its own row, named after its form and set, so the
        // number of rows follows papers::setCount() and a failure says which paper it came from.
        for (int s = 1; s <= papers::setCount(); ++s) {
            const QString paper = papers::formName(s);
            QTest::newRow(qPrintable(paper + QStringLiteral(" paper of ") + papers::setName(s)))
                << Route{tap(menuForm, "Command4"), pick(chooser, "Combo1", papers::setName(s)),
                         tap(chooser, "Command2"), tap(paper, "Command1(1)")}
                << paper << QStringLiteral("Command3") << chooser << QStringList() << QStringList()
                << QStringList{paper};
        }
    }
    void everyReturnLeadsBack()
    {
        QFETCH(Route, route);
        QFETCH(QString, form);
        QFETCH(QString, back);
        QFETCH(QString, leadsTo);
        QFETCH(QStringList, beside);
        QFETCH(QStringList, hidden);
        QFETCH(QStringList, unloaded);
        for (const Step &step : route)
            QVERIFY(take(step));
        FIND_WINDOW(window, form);
        QVERIFY(window->isVisible());
        const QPointer<Form> before = Forms::find(leadsTo);
        // Only a window that was loaded before the click can come back as the same object. From
        // Form3 to Form4 the hidden quiz is found, so its identity is checked; from Form2 to
        // Form59 the menu has been unloaded, `before` is null and a new window is right.
        const bool sameWindow = before && leadsTo != form;
        QList<MsgRequest> boxes;
        // The responder keeps a reference to the local list `boxes`, so it must not stay installed
        // after this function returns.
        setMessageBoxResponder([&boxes](const MsgRequest &r) {
            boxes << r;
            return MsgAnswer::Ok;
        });
        // The result is only stored here and verified after the responder is replaced. QVERIFY
        // returns from the function on failure, and a failed click would otherwise leave behind a
        // responder that refers to a dead list.
        const bool clicked = click(form, back);
        setMessageBoxResponder([](const MsgRequest &) { return MsgAnswer::Ok; });
        QVERIFY(clicked);
        testing::settle();

        const QString where = form + QStringLiteral(" \"返回\"");
        QVERIFY2(boxes.isEmpty(), qPrintable(where + QStringLiteral(" asked: ") + boxes.value(0).text));
        QStringList expectedOnShow = beside;
        expectedOnShow << leadsTo;
        expectedOnShow.removeDuplicates();
        // This is a plain string sort: for the Form55 row it gives Form34, Form35, Form55, Form8,
        // with Form8 last because '8' follows '5'. The comparison relies on windowsOnShow()
        // returning its names in the same order.
        expectedOnShow.sort();
        // Joined strings make a failure print both lists whole, where comparing the lists
        // themselves would report only the first difference.
        QCOMPARE(testing::windowsOnShow().join(QStringLiteral(", ")), expectedOnShow.join(QStringLiteral(", ")));
        // Windows on show and hidden ones must together make up everything loaded. For the fill-in
        // row that is Form2, Form38 and Form6, and any other loaded window fails the test.
        QStringList expectedLoaded = expectedOnShow + hidden;
        expectedLoaded.sort();
        QStringList loaded = Forms::loaded();
        loaded.sort();
        QCOMPARE(loaded.join(QStringLiteral(", ")), expectedLoaded.join(QStringLiteral(", ")));
        // The comparison above already rejects windows that no list mentions. This loop also
        // catches a row that contradicts itself by naming a window both as hidden and as unloaded.
        for (const QString &name : unloaded)
            QVERIFY2(!Forms::isLoaded(name),
                     qPrintable(where + QStringLiteral(" left ") + name + QStringLiteral(" loaded")));
        // `before` is a QPointer, so if the old window was deleted it reads as null. A raw pointer
        // could match by chance if the new window were placed at the same address.
        if (sameWindow)
            QVERIFY2(Forms::find(leadsTo) == before.data(), qPrintable(where + QStringLiteral(" showed a new ") +
                                                                       leadsTo + QStringLiteral(", not the one left")));
    }

    // Every hint window, the commentary and the reference program are shown modeless, as the
    // learner meets them: the window under one still takes the learner's next click while it is on
    // show. The paper's countdown warns at 4 minutes left and tells the time is up at 0, counting
    // down from 89 once a tick.
    void smallWindowsLeaveTheWindowUnderThemInReach_data()
    {
        QTest::addColumn<Route>("route");
        // 0 means that the countdown plays no part in the row.
        QTest::addColumn<int>("minuteTicks"); // of the paper of set 1, after the route
        QTest::addColumn<QString>("beside");
        QTest::addColumn<Route>("next"); // the click on the window under it
        const QString paper = papers::formName(1);
        const Route toPaper{tap(menuForm, "Command4"), tap(chooser, "Command2")};
        // This route stops while Form58 is still open, because one row below tests that very
        // notice. The others append the click that closes it.
        const Route intoExercises{tap(menuForm, "Command1"), tap("Form2", "Optton(3)"), row("Form2", "List1", 2),
                                  tap("Form2", "Command1")};
        const Route toOperations =
            intoExercises + Route{tap("Form58", "Command1"), pick("Form6", "Combo3", study::kinds::Operation)};
        // 按钮控件和选择控件, its second section, has application exercises.
        const Route toApplications{tap(menuForm, "Command1"), tap("Form2", "Optton(5)"),
                                   row("Form2", "List1", 1),  tap("Form2", "Command1"),
                                   tap("Form58", "Command1"), pick("Form6", "Combo3", study::kinds::Application)};
        // The way into the computer-based exam: its option in the chooser, then Form12, the login
        // in Form14 with the ticket, and Form15. The login asks a yes/no question on the way,
        // which the test's own responder has to answer with Yes.
        const Route toTask{tap(menuForm, "Command4"),
                           tap(chooser, "Option2"),
                           tap(chooser, "Command2"),
                           tap("Form12", "Command2"),
                           typeInto("Form14", "Text1", ticket),
                           tap("Form14", "Command1"),
                           tap("Form15", "Command1")};
        // 89 - 4 = 85 ticks bring the counter from 89 down to 4, where the warning appears. The
        // next row takes all 89 ticks, so it passes through this warning before it reaches 0.
        QTest::newRow("Form17, five minutes left") << toPaper << 89 - 4 << "Form17" << Route{tap(paper, "Command1(1)")};
        QTest::newRow("Form18, the time is up: 交卷 still answers")
            << toPaper << 89 << "Form18" << Route{tap(paper, "Command2")};
        QTest::newRow("Form19, the paper's 上一题 on no question")
            << toPaper + Route{tap(paper, "Command1(0)")} << 0 << "Form19" << Route{tap(paper, "Command1(1)")};
        QTest::newRow("Form29, a review asked for before a chapter")
            << Route{tap(menuForm, "Command2"), tap("Form4", "Command1")} << 0 << "Form29"
            << Route{pick("Form4", "Combo1", study::chapters().at(8).caption)};
        QTest::newRow("Form30, an operation exercise's hint")
            << toOperations + Route{tap("Form7", "Command1(0)")} << 0 << "Form30" << Route{tap("Form7", "Command1(1)")};
        QTest::newRow("Form38, the exercise's 上一题 on no question")
            << intoExercises + Route{tap("Form58", "Command1"), tap("Form6", "cmd(0)")} << 0 << "Form38"
            << Route{tap("Form6", "cmd(1)")};
        QTest::newRow("Form58, the way into the exercises")
            << intoExercises << 0 << "Form58" << Route{tap("Form6", "cmd(1)")};
        QTest::newRow("Form46, the computer-based exam's about")
            << toTask + Route{fromMenu("Form16", "HELP", "KSGY")} << 0 << "Form46" << Route{tap("Form16", "Command2")};
        QTest::newRow("Form9, the commentary of an exercise")
            << intoExercises + Route{tap("Form58", "Command1"), tap("Form6", "cmd(1)"), tap("Form6", "Command1")} << 0
            << "Form9" << Route{tap("Form6", "cmd(1)")};
        QTest::newRow("Form51, the reference program of an application exercise")
            << toApplications + Route{tap("Form8", "Command1")} << 0 << "Form51" << Route{tap("Form8", "Command3")};
    }
    void smallWindowsLeaveTheWindowUnderThemInReach()
    {
        QFETCH(Route, route);
        QFETCH(int, minuteTicks);
        QFETCH(QString, beside);
        QFETCH(Route, next);
        // The login's question whether the ticket is right: yes.
        setMessageBoxResponder(
            [](const MsgRequest &r) { return r.buttons == MsgButtons::YesNo ? MsgAnswer::Yes : MsgAnswer::Ok; });
        // A guard is needed because a failing QVERIFY or FIND returns early. The plain Ok
        // responder is put back on every way out, so the Yes answer does not outlast this
        // function.
        const auto answerOk =
            qScopeGuard([] { setMessageBoxResponder([](const MsgRequest &) { return MsgAnswer::Ok; }); });
        for (const Step &step : route)
            QVERIFY(take(step));
        // Calling tick() directly replaces 85 or 89 real timer intervals. The timer is looked up
        // only when ticks are wanted, since on the routes that never open the paper FIND would
        // fail.
        if (minuteTicks) {
            FIND(Timer, minutes, papers::formName(1), QStringLiteral("Timer1"));
            for (int t = 0; t < minuteTicks; ++t)
                minutes->tick();
        }
        FIND_WINDOW(shown, beside);
        QVERIFY(shown->isVisible());
        // This step is the real check. While a modal window is open Qt blocks input to the other
        // windows, so the click gets through only if the small window is modeless.
        for (const Step &step : next)
            QVERIFY(take(step));
    }

    void chooserOpensInItsDesignAndLeadsBack()
    {
        QPointer<Form> oldMenu = Forms::find(menuForm);
        QVERIFY(click(menuForm, QStringLiteral("Command4")));
        QCOMPARE(Forms::loaded(), QStringList{chooser});
        FIND_WINDOW(form, chooser);
        QVERIFY(form->isVisible());
        QCOMPARE(form->windowTitle(), QStringLiteral("全国计算机等级考试全真模拟"));
        FIND(Label, about, chooser, QStringLiteral("Label2"));
        const QString text = about->caption();
        // Four line feeds separate five paragraphs. Together with the check for '\r' this makes
        // sure that the text uses bare line feeds, which the split below depends on.
        QCOMPARE(text.count(QLatin1Char('\n')), 4);
        QVERIFY(!text.contains(QLatin1Char('\r')));
        QVERIFY(text.startsWith(QStringLiteral("    全国计算机等级考试采用由全国统一命题")));
        QVERIFY(text.endsWith(QStringLiteral("也可供用人部门录用和考核工作人员时参考。")));
        // Each paragraph is indented by exactly four blanks: startsWith() asks for at least four,
        // and the fifth character rules out more.
        for (const QString &paragraph : text.split(QLatin1Char('\n')))
            QVERIFY(paragraph.startsWith(QStringLiteral("    ")) && paragraph.at(4) != QLatin1Char(' '));
        FIND(ComboBox, combo, chooser, QStringLiteral("Combo1"));
        QCOMPARE(combo->count(), papers::setCount());
        QCOMPARE(combo->itemText(0), QStringLiteral("第一套"));
        QCOMPARE(combo->itemText(9), QStringLiteral("第十套"));
        QCOMPARE(combo->text(), QStringLiteral("第一套"));
        FIND(OptionButton, written, chooser, QStringLiteral("Option1"));
        QVERIFY(written->isChecked());
        FIND(OptionButton, computerBased, chooser, QStringLiteral("Option2"));
        QVERIFY(!computerBased->isChecked());
        QVERIFY(QTest::qWaitForWindowActive(form));
        FIND(QWidget, back, chooser, QStringLiteral("Command1"));
        QCOMPARE(QApplication::focusWidget(), back);

        // Each set chosen in the list opens its own paper, whose "返回" comes back to the chooser.
        const QStringList papersBySet{QStringLiteral("Form11"), QStringLiteral("Form20"), QStringLiteral("Form21"),
                                      QStringLiteral("Form22"), QStringLiteral("Form23"), QStringLiteral("Form24"),
                                      QStringLiteral("Form25"), QStringLiteral("Form26"), QStringLiteral("Form27"),
                                      QStringLiteral("Form28")};
        // This comparison keeps at(k - 1) in range: if a set were added without its form in the
        // list, the test would stop here. The list is written out instead of being taken from
        // papers::formName(), so it checks the names independently.
        QCOMPARE(papers::setCount(), papersBySet.size());
        for (int k = 1; k <= papers::setCount(); ++k) {
            const QString paper = papersBySet.at(k - 1);
            QVERIFY(testing::chooseInList(combo, combo->itemText(k - 1)));
            QVERIFY(click(chooser, QStringLiteral("Command2")));
            // The order counts in this comparison: the chooser was loaded first and stays loaded
            // while the paper is open.
            QCOMPARE(Forms::loaded(), (QStringList{chooser, paper}));
            FIND_WINDOW(paperWindow, paper);
            QVERIFY(paperWindow->isVisible());
            QVERIFY(form->isHidden());
            QVERIFY(click(paper, QStringLiteral("Command3")));
            testing::settle();
            QCOMPARE(Forms::loaded(), QStringList{chooser});
            QVERIFY(form->isVisible());
            // The set is still selected because the chooser was only hidden behind the paper. A
            // newly loaded chooser would show the first set again, which would go unnoticed for k
            // = 1 but not for k = 2 and up.
            QCOMPARE(combo->text(), combo->itemText(k - 1));
        }

        QVERIFY(click(chooser, QStringLiteral("Command1")));
        testing::settle();
        QCOMPARE(Forms::loaded(), QStringList{menuForm});
        FIND_WINDOW(newMenu, menuForm);
        QVERIFY(newMenu->isVisible());
        QVERIFY(!oldMenu);   // the menu was unloaded, and a new one loaded
        FIND(Button, quit, menuForm, QStringLiteral("Command3"));
        QCOMPARE(quit->text(), QStringLiteral("退出"));
    }

    void chooserCloseBoxActsAsReturn()
    {
        QVERIFY(click(menuForm, QStringLiteral("Command4")));
        FIND_WINDOW(form, chooser);
        // Closing the chooser leads back to the menu, unlike closing the menu itself, which ends
        // the program.
        form->close();
        QCOMPARE(Forms::loaded(), QStringList{menuForm});
        FIND_WINDOW(menu, menuForm);
        QVERIFY(menu->isVisible());
    }

    void chooserOpensTheChosenWindowByExactName_data()
    {
        QTest::addColumn<QString>("set");
        QTest::addColumn<bool>("written");
        // An empty name means that no window opens and the chooser stays on show.
        QTest::addColumn<QString>("opens");
        QTest::newRow("first set") << "第一套" << true << "Form11";
        QTest::newRow("second set") << "第二套" << true << "Form20";
        QTest::newRow("typed third set") << "第三套" << true << "Form21";
        QTest::newRow("tenth set") << "第十套" << true << "Form28";
        // These four rows are near misses of a set name. The text is matched as it stands, without
        // trimming blanks or reading "3" as "三", so none of them opens a paper.
        QTest::newRow("leading blank") << " 第三套" << true << "";
        QTest::newRow("trailing blank") << "第三套 " << true << "";
        QTest::newRow("arabic digit") << "第3套" << true << "";
        QTest::newRow("empty written") << "" << true << "";
        // With the computer-based option the set plays no part: an empty text, a real set and a
        // text that names no set all open Form12.
        QTest::newRow("computer-based, empty set") << "" << false << "Form12";
        QTest::newRow("computer-based, a set") << "第一套" << false << "Form12";
        QTest::newRow("computer-based, no set") << "Combo1" << false << "Form12";
    }
    // The stand-ins stay defined for the rest of the run: the tests that go into the real paper
    // windows or the computer-based exam come before this one.
    void chooserOpensTheChosenWindowByExactName()
    {
        QFETCH(QString, set);
        QFETCH(bool, written);
        QFETCH(QString, opens);
        for (int k = 1; k <= papers::setCount(); ++k)
            testing::defineStandIn(papers::formName(k));
        testing::defineStandIn(QStringLiteral("Form12"));

        QVERIFY(click(menuForm, QStringLiteral("Command4")));
        QVERIFY(typeSet(set));
        // The option is clicked in both cases, even though the written one is already selected at
        // the start, so the test doesn't lean on the initial state.
        FIND(QWidget, kind, chooser, written ? QStringLiteral("Option1") : QStringLiteral("Option2"));
        QVERIFY(testing::click(kind));
        QVERIFY(click(chooser, QStringLiteral("Command2")));

        FIND_WINDOW(form, chooser);
        // Nothing is left to check for these rows after this, as there is no opened window to come
        // back from.
        if (opens.isEmpty()) {
            QCOMPARE(Forms::loaded(), QStringList{chooser});
            QVERIFY(form->isVisible());
            return;
        }
        QCOMPARE(Forms::loaded(), (QStringList{chooser, opens}));
        FIND_WINDOW(opened, opens);
        QVERIFY(opened->isVisible());
        QVERIFY(form->isHidden());

        // Coming back finds the choices as they were.
        Forms::unload(opens);
        // The chooser was hidden and not unloaded, so showing it again must bring back the same
        // text and option. The count at the end confirms that no second chooser was made for it.
        Forms::show(chooser);
        FIND(ComboBox, combo, chooser, QStringLiteral("Combo1"));
        QCOMPARE(combo->text(), set);
        QCOMPARE(combo->count(), papers::setCount());
        FIND(OptionButton, writtenOption, chooser, QStringLiteral("Option1"));
        QCOMPARE(writtenOption->isChecked(), written);
        QCOMPARE(topLevelsNamed(chooser), 1);
    }

    void chosenItemWorksLikeTypedText()
    {
        QVERIFY(click(menuForm, QStringLiteral("Command4")));
        FIND(ComboBox, combo, chooser, QStringLiteral("Combo1"));
        QVERIFY(testing::chooseInList(combo, combo->itemText(9)));
        QVERIFY(click(chooser, QStringLiteral("Command2")));
        QCOMPARE(Forms::loaded(), (QStringList{chooser, QStringLiteral("Form28")}));
    }

    void hintWindowsShowTheirDesign_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QRect>("place");
        QTest::newRow("Form17") << "Form17" << "报警" << "  考试时间还有最后5分钟！" << "关闭窗口" << vb::rect(1065, 1350, 3960, 1980);
        QTest::newRow("Form18") << "Form18" << "考试结束" << "考试时间已到，请交卷！" << "确定" << vb::rect(1065, 1350, 4035, 1920);
        QTest::newRow("Form19") << "Form19" << "提示" << "\u3000本部分测验完毕！请单击“评析”按钮查看自己的测验结果。" << "关闭" << vb::rect(4065, 6345, 6120, 1710);
        QTest::newRow("Form29") << "Form29" << "提示" << "你必须先选择测验章节！" << "关闭" << vb::rect(3060, 6345, 4785, 1275);
        // "Label1" is the text this window has before a caller sets one, so it is the right
        // expectation for a window opened directly. The same goes for Form46.
        QTest::newRow("Form30") << "Form30" << "提示窗口" << "Label1" << "关闭" << vb::rect(3540, 3825, 5205, 3195);
        // The message is a single ideographic space. It is written as an escape because the
        // character itself would look like an empty or blank string in the source.
        QTest::newRow("Form38") << "Form38" << "提示" << "\u3000" << "关闭" << vb::rect(2550, 2835, 5970, 1860);
        QTest::newRow("Form46") << "Form46" << "二级VB程序设计" << "Label1" << "确定" << vb::rect(3045, 3330, 6660, 1305);
        QTest::newRow("Form58") << "Form58" << "提示"
            << "\u3000您现在看到的是“选择题”训练界面，  单击相应的习题套数，可进行该套题的训练。本软件在强化训练部分提供了选择题、填空题、操作题、应用题四种训练类型，单击“习题类型”下拉三角按钮，可选择相应的训练类型。"
            << "关闭提示" << vb::rect(3060, 4350, 7545, 1785);
    }
    void hintWindowsShowTheirDesign()
    {
        QFETCH(QString, form);
        QFETCH(QString, caption);
        QFETCH(QString, message);
        QFETCH(QString, button);
        QFETCH(QRect, place);
        QVERIFY(Forms::show(form));
        auto *hint = Forms::get<app::HintWindow>(form);
        QCOMPARE(hint->windowTitle(), caption);
        QCOMPARE(hint->message(), message);
        QCOMPARE(hint->geometry(), place);
        FIND(Button, closeButton, form, QStringLiteral("Command1"));
        QCOMPARE(closeButton->text(), button);
        QVERIFY(QTest::qWaitForWindowActive(hint));
        QCOMPARE(QApplication::focusWidget(), closeButton);

        // A caller's text and alignment last only until the window is closed.
        hint->setMessage(QStringLiteral("已经是第一题！"));
        hint->setMessageAlignment(Align::Center);
        // The window is fetched anew to show that Forms returns the one already loaded, with the
        // text just set, and does not build another.
        QCOMPARE(Forms::get<app::HintWindow>(form)->message(), QStringLiteral("已经是第一题！"));
        QVERIFY(click(form, QStringLiteral("Command1")));
        QVERIFY(!Forms::isLoaded(form));
        // The click has unloaded the window, so the old pointer must not be used any more. get()
        // loads a new one, which has to start with the text of the design again.
        hint = Forms::get<app::HintWindow>(form);
        QCOMPARE(hint->message(), message);
        FIND(Label, messageLabel, form, QStringLiteral("Label1"));
        // Form29 and Form46 are centred by design, so the alignment set above makes no difference
        // to them. The other six rows are the ones that show it is dropped when the window is
        // unloaded.
        QCOMPARE(messageLabel->align(),
                 form == QLatin1String("Form29") || form == QLatin1String("Form46") ? Align::Center : Align::Left);

        // The close box does what the button does.
        hint->showWindow();
        hint->close();
        QVERIFY(!Forms::isLoaded(form));
        FIND_WINDOW(menu, menuForm);
        QVERIFY(menu->isVisible());
    }

    void referenceProgramWindowIsReadOnly()
    {
        Forms::show(QStringLiteral("Form51"));
        FIND(TextArea, box, QStringLiteral("Form51"), QStringLiteral("Text1"));
        QCOMPARE(box->text(), QStringLiteral("Text1"));
        FIND_WINDOW(window, QStringLiteral("Form51"));
        QCOMPARE(window->windowTitle(), QString());
        COMPARE_SHOWN(QStringLiteral("Form51"), QStringLiteral("Label1"), QStringLiteral("参考程序"));
        // The text has Windows line ends on purpose of the later comparison: box->text() must
        // return the "\r\n" unchanged, although Qt's text documents do not store line ends that
        // way.
        box->setText(QStringLiteral("Private Sub Command1_Click()\r\nEnd Sub"));
        FIND(QMenu, menu, window, QStringLiteral("popmenu"));
        QCOMPARE(menu->title(), QStringLiteral("快捷菜单"));
        // Mouse events of a Qt scroll area arrive at its viewport, so the press has to be sent
        // there and not to the box itself.
        QVERIFY(testing::rightPress(box->viewport()));
        QVERIFY(menu->isVisible());
        QCOMPARE(menu->actions().size(), 1);
        QCOMPARE(menu->actions().first()->text(), QStringLiteral("内容不可改动"));
        QVERIFY(testing::clickMenuItem(menu, menu->actions().first()));
        menu->hide();
        QCOMPARE(box->text(), QStringLiteral("Private Sub Command1_Click()\r\nEnd Sub"));
        // Both halves matter: a disabled box could not be edited either, but the learner could no
        // longer select text in it.
        QVERIFY(box->isReadOnly() && box->isEnabled());

        window->close();
        QVERIFY(!Forms::isLoaded(QStringLiteral("Form51")));
        Forms::show(QStringLiteral("Form51"));
        // Unloading drops the program text set earlier, so the window opened anew shows its
        // initial text and never that of a previous exercise.
        COMPARE_SHOWN(QStringLiteral("Form51"), QStringLiteral("Text1"), QStringLiteral("Text1"));
    }

    void commentaryWindowStartsEmpty()
    {
        // The window is opened directly, without an exercise behind it, so Label2 has received no
        // commentary and must be empty. Label1 is a fixed heading with the same words as the
        // title.
        Forms::show(QStringLiteral("Form9"));
        FIND_WINDOW(window, QStringLiteral("Form9"));
        QCOMPARE(window->windowTitle(), QStringLiteral("习题评析"));
        COMPARE_SHOWN(QStringLiteral("Form9"), QStringLiteral("Label2"), QString());
        COMPARE_SHOWN(QStringLiteral("Form9"), QStringLiteral("Label1"), QStringLiteral("习题评析"));
    }

    void noWindowEverExistsTwice()
    {
        // Each window is asked for twice in a different way: the chooser by the button and then
        // through Forms, Form19 twice through Forms. One widget of each must result. The menu
        // counts 0 because opening the chooser unloaded it.
        QVERIFY(click(menuForm, QStringLiteral("Command4")));
        Forms::show(chooser);
        Forms::show(QStringLiteral("Form19"));
        Forms::show(QStringLiteral("Form19"));
        QCOMPARE(topLevelsNamed(chooser), 1);
        QCOMPARE(topLevelsNamed(QStringLiteral("Form19")), 1);
        QCOMPARE(topLevelsNamed(menuForm), 0);
    }
};

QTEST_MAIN(TestShell)
#include "test_shell.moc"
