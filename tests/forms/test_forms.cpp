// The window layer: registry, designer units, controls and the read-only text menu.
#include "support/testsupport.h"

#include "exam/papercards.h"
#include "quiz/quizcard.h"
#include "quiz/quizkeys.h"
#include "study/exercisekeys.h"

#include "content/content.h"
#include "forms/controls.h"
#include "forms/form.h"
#include "forms/registry.h"
#include "forms/vb.h"
#include "papers/paper.h"
#include "program/windows.h"
#include "quiz/bank.h"
#include "study/chapters.h"
#include "study/exercises.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleEditableTextInterface>
#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDirIterator>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QTimer>
#include <QWindow>

#include <QJsonArray>
#include <QMenu>
#include <QRegularExpression>
#include <algorithm>
#include <memory>
#include <span>
#include <tuple>

using namespace vb;

namespace {

// Counts the times a window is told it was minimised.
class MinimiseWatch : public QObject {
public:
    explicit MinimiseWatch(QWidget *w) : m_window(w) { w->installEventFilter(this); }
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (o == m_window && e->type() == QEvent::WindowStateChange && m_window->isMinimized())
            ++told;
        return false;
    }
    int told = 0;
private:
    QWidget *m_window;
};
QJsonObject design(const QString &name, const QJsonArray &controls)
{
    return QJsonObject{{QStringLiteral("name"), name},
                       {QStringLiteral("caption"), name},
                       {QStringLiteral("border"), QStringLiteral("sizable")},
                       {QStringLiteral("client"), QJsonArray{1500, 1500, 6000, 4500}},
                       {QStringLiteral("controls"), controls}};
}

// A test that shows the program stopping does what stops it in a second run of this test
// program, for one test function (and data row), where this variable is set.
const char *const secondRun = "VBTRAINER_SECOND_RUN";
struct SecondRun {
    bool stopped = false;
    QString output;
};
SecondRun runAgain(const QString &function)
{
    QProcess run;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QLatin1String(secondRun), QStringLiteral("1"));
    env.insert(QStringLiteral("QTEST_DISABLE_STACK_DUMP"), QStringLiteral("1"));
    run.setProcessEnvironment(env);
    run.setProcessChannelMode(QProcess::MergedChannels);
    run.start(QCoreApplication::applicationFilePath(), {function});
    const bool finished = run.waitForFinished(120000);
    return {finished && run.exitStatus() == QProcess::CrashExit, QString::fromLocal8Bit(run.readAll())};
}

// Windows that stay loaded and hidden behind another: the paper chooser behind set 5's paper and
// behind the simulation, the chapter window behind the exercises, the task window hidden from the
// exam bar.
void windowsBehindOthers()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<QString>("hidden");
    QTest::addColumn<QString>("onShow");
    QTest::newRow("chooser behind set 5") << "paper" << "Form10" << "Form23";
    QTest::newRow("chooser behind the simulation") << "simulation" << "Form10" << "Form12";
    QTest::newRow("chapter window behind the exercises") << "exercises" << "Form2" << "Form6";
    QTest::newRow("task window hidden from the exam bar") << "tasks" << "Form16" << "Form49";
}
[[nodiscard]] bool openBehind(const QString &way, const QString &hidden, const QString &onShow)
{
    return testing::passed([&] {
        Forms::show(QStringLiteral("Form59"));
        if (way == QLatin1String("tasks")) {
            Forms::unload(QStringLiteral("Form59"));
            Forms::show(QStringLiteral("Form16"));
            Forms::show(QStringLiteral("Form49"));
            QVERIFY(testing::click(QStringLiteral("Form49"), QStringLiteral("Label1")));
        } else if (way == QLatin1String("exercises")) {
            QVERIFY(testing::click(QStringLiteral("Form59"), QStringLiteral("Command1")));
            QVERIFY(testing::click(QStringLiteral("Form2"), QStringLiteral("Optton(8)")));
            QVERIFY(testing::click(QStringLiteral("Form2"), QStringLiteral("Command1")));
        } else {
            QVERIFY(testing::click(QStringLiteral("Form59"), QStringLiteral("Command4")));
            FIND(QComboBox, sets, QStringLiteral("Form10"), QStringLiteral("Combo1"));
            QVERIFY(testing::chooseInList(sets, QStringLiteral("第五套")));
            if (way == QLatin1String("simulation"))
                QVERIFY(testing::click(QStringLiteral("Form10"), QStringLiteral("Option2")));
            QVERIFY(testing::click(QStringLiteral("Form10"), QStringLiteral("Command2")));
        }
        FIND_WINDOW(behind, hidden);
        QVERIFY(behind->isHidden());
        FIND_WINDOW(front, onShow);
        QVERIFY(front->isVisible());
    });
}
// What a window's controls hold: texts, choices, the chosen list items.
QStringList stateOf(const QWidget *window)
{
    QStringList state;
    for (const QWidget *w : window->findChildren<QWidget *>()) {
        QString value;
        if (auto *combo = qobject_cast<const QComboBox *>(w))
            value = combo->currentText() + QLatin1Char('#') + QString::number(combo->currentIndex());
        else if (auto *line = qobject_cast<const QLineEdit *>(w))
            value = line->text();
        else if (auto *area = qobject_cast<const TextArea *>(w))
            value = area->text() + QLatin1Char('|') + area->toPlainText();
        else if (auto *button = qobject_cast<const QAbstractButton *>(w))
            value = QString::number(button->isChecked()) + QString::number(button->isDown());
        else if (auto *list = qobject_cast<const QListWidget *>(w)) {
            value = QString::number(list->currentRow());
            for (const QListWidgetItem *item : list->selectedItems())
                value += QLatin1Char(',') + QString::number(list->row(item));
        } else
            continue;
        state << w->objectName() + QLatin1Char('=') + value;
    }
    return state;
}
// The lists and menus open anywhere in the program: the popup that has the input, the drop-down
// list of any combo box, any menu.
QStringList openLists()
{
    QStringList open;
    if (const QWidget *popup = QApplication::activePopupWidget())
        open << QStringLiteral("popup ") + QString::fromLatin1(popup->metaObject()->className());
    for (const QWidget *w : QApplication::allWidgets()) {
        if (const auto *combo = qobject_cast<const QComboBox *>(w); combo && combo->view()->isVisible())
            open << QStringLiteral("list of ") + combo->window()->objectName() + QLatin1Char('.') + combo->objectName();
        else if (qobject_cast<const QMenu *>(w) && w->isVisible())
            open << QStringLiteral("menu ") + w->objectName();
    }
    return open;
}
// What a learner sees of a window: its controls' state, and every caption, text and list item.
QStringList seenIn(const QWidget *window)
{
    QStringList seen = stateOf(window);
    for (const QWidget *w : window->findChildren<QWidget *>()) {
        if (auto *label = qobject_cast<const Label *>(w))
            seen << w->objectName() + QLatin1Char(':') + label->caption();
        else if (auto *button = qobject_cast<const QAbstractButton *>(w))
            seen << w->objectName() + QLatin1Char(':') + button->text();
        else if (auto *list = qobject_cast<const QListWidget *>(w))
            for (int i = 0; i < list->count(); ++i)
                seen << w->objectName() + QLatin1Char(':') + list->item(i)->text();
    }
    return seen;
}

// Takes the keyboard into the group of options that `option` is in, as a learner does: the window
// made active (as a click into it makes it), then Tab until the keyboard is on one of the group's
// options. A group takes one stop of Tab, at the option the keyboard was on last.
[[nodiscard]] bool keyboardIntoGroup(QWidget *window, const QWidget *option)
{
    return testing::passed([&] {
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        const auto inGroup = [option](const QWidget *w) {
            return qobject_cast<const OptionButton *>(w) && w->parentWidget() == option->parentWidget();
        };
        for (int presses = 0; presses < 100 && !inGroup(QApplication::focusWidget()); ++presses)
            QVERIFY(testing::key(window, Qt::Key_Tab));
        QVERIFY2(inGroup(QApplication::focusWidget()), "Tab never reaches the options");
    });
}
// Moves the keyboard with the arrow keys from the option it is on to `target`, of the same group:
// up or down to an option above or below, left or right first to one in another column. Each
// option an arrow key lands on goes into `landedOn`, where given.
[[nodiscard]] bool arrowTo(const QWidget *target, QList<const QWidget *> *landedOn = nullptr)
{
    return testing::passed([&] {
        for (int presses = 0; presses < 40 && QApplication::focusWidget() != target; ++presses) {
            QWidget *at = QApplication::focusWidget();
            QVERIFY(at);
            const QRect from(at->mapToGlobal(QPoint()), at->size());
            const QRect to(target->mapToGlobal(QPoint()), target->size());
            const bool column = from.left() <= to.right() && to.left() <= from.right();
            QVERIFY(testing::key(at, column ? (to.center().y() < from.center().y() ? Qt::Key_Up : Qt::Key_Down)
                                            : (to.center().x() < from.center().x() ? Qt::Key_Left : Qt::Key_Right)));
            if (landedOn)
                *landedOn << QApplication::focusWidget();
        }
        QCOMPARE(QApplication::focusWidget(), target);
    });
}

// The slot of question q on the answer card of the quiz window `form`, as the course book names it.
QString cardSlot(const QString &form, int q)
{
    return QString::fromLatin1(form == QLatin1String("Form48") ? quizbook::basicsCardSlots[q - 1]
                                                               : quizbook::vbCardSlots[q - 1]);
}
// The key of question 1 (0 for (A)) as the course book gives it, in the window `form` opened by
// openWithOptions at the chapter `caption`: its quiz's, or its first section's exercise's.
int firstKey(const QString &form, const QString &caption)
{
    if (form == QLatin1String("Form4") || form == QLatin1String("Form48")) {
        for (const quizbook::QuizChapter &c : quizbook::quizChapters)
            if (QString::fromUtf16(c.name) == caption)
                return c.keys[0] - 'A';
    } else {
        using Bank = std::span<const exercisekeys::SectionKeys>;
        for (const Bank bank : {Bank(exercisekeys::vb), Bank(exercisekeys::basics)})
            for (const exercisekeys::SectionKeys &s : bank)
                if (QString::fromUtf8(s.chapter) == caption)
                    return s.keys[0] - 'A';
    }
    QTest::qFail(qPrintable(QStringLiteral("the course book has no chapter %1").arg(caption)), __FILE__, __LINE__);
    return -1;
}

// The window `form` that has options, opened as a learner opens it, at the first chapter of its
// group (`chapter`, an index of the chapter window's options): the chapter window from the main
// menu; an exercise window by the way in from the chapter window, then "下一题"; a quiz window
// by the chapter chosen in its list, then "下一题". Question 1 is on show.
[[nodiscard]] bool openWithOptions(const QString &form, int &chapter)
{
    return testing::passed([&] {
        const bool basics = form == QLatin1String("Form47") || form == QLatin1String("Form48");
        chapter = basics ? study::publicBasicsFirst() : 0;
        Forms::show(QStringLiteral("Form59"));
        if (form == QLatin1String("Form2")) {
            QVERIFY(testing::click(QStringLiteral("Form59"), QStringLiteral("Command1")));
            return;
        }
        if (form == QLatin1String("Form4") || form == QLatin1String("Form48")) {
            QVERIFY(testing::click(QStringLiteral("Form59"), QStringLiteral("Command2")));
            FIND(QComboBox, chapterList, QStringLiteral("Form4"), QStringLiteral("Combo1"));
            QVERIFY(testing::chooseInList(chapterList, study::chapters().at(chapter).caption));
        } else {
            QVERIFY(testing::click(QStringLiteral("Form59"), QStringLiteral("Command1")));
            QVERIFY(testing::click(QStringLiteral("Form2"), QStringLiteral("Optton(%1)").arg(chapter)));
            QVERIFY(testing::click(QStringLiteral("Form2"), QStringLiteral("Command1")));
        }
        QVERIFY(testing::click(form, QStringLiteral("cmd(1)")));
    });
}

// A window with a button that unloads the window from its own handler and then goes on
// touching the window.
class SelfUnloading : public Form {
    Q_OBJECT
public:
    SelfUnloading()
        : Form(design(QStringLiteral("TestForm1"),
                      QJsonArray{QJsonObject{{QStringLiteral("type"), QStringLiteral("button")},
                                             {QStringLiteral("name"), QStringLiteral("Command1")},
                                             {QStringLiteral("caption"), QStringLiteral("A&B")},
                                             {QStringLiteral("rect"), QJsonArray{0, 0, 1200, 375}}}}))
    {
        connect(button(QStringLiteral("Command1")), &QPushButton::clicked, this, [this] {
            unload();
            label = windowTitle();   // still safe: the window goes only when control returns
        });
    }
    void load() override { ++loads; }
    int loads = 0;
    static inline QString label;
};
// A window with a timer and a text box that counts how often it is made, loaded and destroyed.
class Counted : public Form {
    Q_OBJECT
public:
    Counted()
        : Form(design(QStringLiteral("TestForm2"),
                      QJsonArray{QJsonObject{{QStringLiteral("type"), QStringLiteral("timer")},
                                             {QStringLiteral("name"), QStringLiteral("Timer1")},
                                             {QStringLiteral("interval"), 1000}},
                                 QJsonObject{{QStringLiteral("type"), QStringLiteral("text")},
                                             {QStringLiteral("name"), QStringLiteral("Text1")},
                                             {QStringLiteral("rect"), QJsonArray{0, 0, 1200, 375}}}}))
    {
        ++made;
    }
    ~Counted() override { ++destroyed; }
    void load() override { ++loads; }
    int loads = 0;
    static inline int made = 0;
    static inline int destroyed = 0;
};

[[nodiscard]] bool waitForWindowsBuiltAhead()
{
    return testing::passed([] { QTRY_VERIFY(!Forms::buildingAhead()); });
}

// The columns of a picture that hold ink: in each row, a colour other than the background's, the
// colour most of the row has (a button's face shades from top to bottom).
struct Ink {
    int left = -1;
    int right = -1;
    bool any() const { return left >= 0; }
};
Ink inkIn(const QImage &picture, const QRect &area)
{
    Ink ink;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        QHash<QRgb, int> colours;
        for (int x = area.left(); x <= area.right(); ++x)
            ++colours[picture.pixel(x, y)];
        QRgb background = picture.pixel(area.left(), y);
        for (auto it = colours.cbegin(); it != colours.cend(); ++it)
            if (it.value() > colours.value(background))
                background = it.key();
        for (int x = area.left(); x <= area.right(); ++x) {
            if (picture.pixel(x, y) == background)
                continue;
            ink.left = ink.left < 0 ? x : std::min(ink.left, x);
            ink.right = std::max(ink.right, x);
        }
    }
    return ink;
}
// Where the ink of a caption stands in `area` of a control as it is drawn on screen: its room to the
// left and to the right, in pixels.
[[nodiscard]] bool inkStandsAt(QWidget *control, const QRect &area, Align align, const QString &what)
{
    return testing::passed([&] {
        const QImage picture = control->grab().toImage().scaled(control->size());
        const Ink ink = inkIn(picture, area);
        QVERIFY2(ink.any(), qPrintable(what + QStringLiteral(": nothing drawn")));
        const int before = ink.left - area.left(), after = area.right() - ink.right;
        const QString where =
            QStringLiteral("%1: %2 px free on the left, %3 on the right").arg(what).arg(before).arg(after);
        // The caption is a fraction of the room: where it stands is plain to see.
        QVERIFY2(ink.right - ink.left < area.width() / 2, qPrintable(where));
        switch (align) {
        case Align::Left: QVERIFY2(before <= 4 && after > area.width() / 2, qPrintable(where)); break;
        case Align::Right: QVERIFY2(after <= 4 && before > area.width() / 2, qPrintable(where)); break;
        case Align::Center: QVERIFY2(std::abs(before - after) <= 4, qPrintable(where)); break;
        }
    });
}

// Where the ink of a caption stands in the height of `area`: at its top, or in its middle.
enum class Height { Top, Middle };
[[nodiscard]] bool inkStandsAtHeight(QWidget *control, const QRect &area, Height place, const QString &what)
{
    return testing::passed([&] {
        const QImage picture = control->grab().toImage().scaled(control->size());
        int first = -1, last = -1;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            if (!inkIn(picture, QRect(area.left(), y, area.width(), 1)).any())
                continue;
            first = first < 0 ? y : first;
            last = y;
        }
        QVERIFY2(first >= 0, qPrintable(what + QStringLiteral(": nothing drawn")));
        const int above = first - area.top(), below = area.bottom() - last;
        const QString where = QStringLiteral("%1: %2 px free above, %3 below").arg(what).arg(above).arg(below);
        QVERIFY2(last - first < area.height() / 2, qPrintable(where));
        if (place == Height::Top)
            QVERIFY2(above <= 6 && below > area.height() / 2, qPrintable(where));
        else
            QVERIFY2(std::abs(above - below) <= 4, qPrintable(where));
    });
}

} // namespace

class TestForms : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        testing::prepareProgram();
        Forms::define(QStringLiteral("TestForm1"), [] { return new SelfUnloading; });
    }
    void cleanup() { testing::resetProgram(); }


    void registryKeepsOneInstanceAndUnloadsSafely()
    {
        QVERIFY(!Forms::isLoaded(QStringLiteral("TestForm1")));
        auto *first = Forms::get<SelfUnloading>(QStringLiteral("TestForm1"));
        QVERIFY(first);
        QCOMPARE(first->loads, 1);
        QCOMPARE(Forms::get(QStringLiteral("TestForm1")), first);
        QVERIFY(Forms::show(QStringLiteral("TestForm1")));
        QCOMPARE(first->loads, 1);
        FIND(Button, button, first, QStringLiteral("Command1"));
        QCOMPARE(button->text(), QStringLiteral("A&&B"));

        QPointer<SelfUnloading> guard(first);
        SelfUnloading::label.clear();
        QVERIFY(testing::click(QStringLiteral("TestForm1"), QStringLiteral("Command1")));
        QVERIFY(!Forms::isLoaded(QStringLiteral("TestForm1")));
        QVERIFY(!guard || guard->isHidden());
        QCOMPARE(SelfUnloading::label, QStringLiteral("TestForm1"));
        testing::settle();
        QVERIFY(!guard);

        auto *second = Forms::get<SelfUnloading>(QStringLiteral("TestForm1"));
        QCOMPARE(second->loads, 1);
        QVERIFY(!Forms::show(QStringLiteral("NoSuchForm")));
        QVERIFY(!Forms::get(QStringLiteral("NoSuchForm")));
    }

    void windowsBuiltAheadAreHandedOutFreshAndUnseen()
    {
        Forms::define(QStringLiteral("TestForm2"), [] { return new Counted; });
        Counted::made = Counted::destroyed = 0;
        Forms::buildAhead(QStringLiteral("TestForm2"));
        Forms::buildAhead(QStringLiteral("TestForm2"));
        QVERIFY(waitForWindowsBuiltAhead());
        QCOMPARE(Counted::made, 1);
        QVERIFY(!Forms::isLoaded(QStringLiteral("TestForm2")));
        for (QWidget *w : QApplication::topLevelWidgets())
            QVERIFY(!w->isVisible() || w->objectName() != QLatin1String("TestForm2"));

        // Handed out on first use, with its load run and its timer as designed.
        auto *w = Forms::get<Counted>(QStringLiteral("TestForm2"));
        QCOMPARE(Counted::made, 1);
        QCOMPARE(w->loads, 1);
        FIND(Timer, timer, w, QStringLiteral("Timer1"));
        QVERIFY(timer->isEnabled());
        // Nothing is built ahead for a loaded window.
        Forms::buildAhead(QStringLiteral("TestForm2"));
        QVERIFY(waitForWindowsBuiltAhead());
        QCOMPARE(Counted::made, 1);

        // Unloading still forgets what was typed: the next window built ahead is a new one.
        Forms::show(QStringLiteral("TestForm2"));
        FIND(TextBox, box, w, QStringLiteral("Text1"));
        QVERIFY(testing::click(box));
        QVERIFY(testing::typeText(box, QStringLiteral("typed")));
        Forms::unload(QStringLiteral("TestForm2"));
        testing::settle();
        Forms::buildAhead(QStringLiteral("TestForm2"));
        QVERIFY(waitForWindowsBuiltAhead());
        auto *again = Forms::get<Counted>(QStringLiteral("TestForm2"));
        QCOMPARE(Counted::made, 2);
        COMPARE_SHOWN(again, QStringLiteral("Text1"), QString());

        // A reset, and a replaced definition, drop what was built ahead.
        testing::resetProgram();
        Forms::buildAhead(QStringLiteral("TestForm2"));
        QVERIFY(waitForWindowsBuiltAhead());
        QCOMPARE(Counted::made, 3);
        testing::resetProgram();
        QCOMPARE(Counted::destroyed, 3);
        Forms::buildAhead(QStringLiteral("TestForm2"));
        QVERIFY(waitForWindowsBuiltAhead());
        Forms::replaceDefinition(QStringLiteral("TestForm2"), [] { return new Counted; });
        testing::settle();
        QCOMPARE(Counted::destroyed, 4);
        QCOMPARE(Counted::made, 4);

        // What a window asked for and did not use goes when that window is unloaded.
        Forms::show(QStringLiteral("TestForm1"));
        Forms::buildAhead(QStringLiteral("TestForm2"), QStringLiteral("TestForm1"));
        QVERIFY(waitForWindowsBuiltAhead());
        QCOMPARE(Counted::made, 5);
        Forms::unload(QStringLiteral("TestForm1"));
        testing::settle();
        QCOMPARE(Counted::destroyed, 5);
        Forms::buildAhead(QStringLiteral("TestForm2"), QStringLiteral("TestForm1"));
        Forms::show(QStringLiteral("TestForm1"));
        Forms::unload(QStringLiteral("TestForm1"));
        QVERIFY(waitForWindowsBuiltAhead());
        QCOMPARE(Counted::made, 5);
    }

    // A second window under a taken name would silently replace the first (as an eleventh paper
    // set named "Form29" would the quiz's hint window): the program stops instead, naming it.
    // The defining is tried in a second run of this test program.
    void aNameTakenStopsTheProgram()
    {
        if (qEnvironmentVariableIsSet(secondRun)) {
            Forms::define(windows::NoQuizChapter, [] { return new Counted; });
            return;
        }
        const SecondRun run = runAgain(QStringLiteral("aNameTakenStopsTheProgram"));
        QVERIFY2(run.stopped, qPrintable(run.output));
        QVERIFY2(run.output.contains(QStringLiteral("the window Form29 is defined twice")), qPrintable(run.output));
    }

    // A control asked for by a name its window does not have, or as a kind it is not, stops the
    // program with the window's and the control's names, in every build. So does a name in a
    // design's keyboard order (the chooser's design with one name more).
    void wrongControlNameStopsTheProgram_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("name");
        QTest::newRow("button") << "button" << "Command9";
        QTest::newRow("label asked for as a button") << "button" << "Label1";
        QTest::newRow("timer") << "timer" << "Timer9";
        QTest::newRow("menu") << "menu" << "mnuNone";
        QTest::newRow("menu item") << "menuItem" << "mnuNone";
        QTest::newRow("keyboard order") << "keyboard" << "Command9";
    }
    void wrongControlNameStopsTheProgram()
    {
        QFETCH(QString, kind);
        QFETCH(QString, name);
        if (qEnvironmentVariableIsSet(secondRun)) {
            if (kind == QLatin1String("keyboard")) {
                QJsonObject d = content::object(QLatin1String(":/") +
                                                windows::designFile(QStringLiteral("app"), windows::PaperChooser));
                QJsonArray order = d.value(QLatin1String("keyboard")).toArray();
                order.append(name);
                d.insert(QStringLiteral("keyboard"), order);
                Form chooser(d);
                qInfo("went on with %s", qPrintable(chooser.formName()));
                return;
            }
            Form *chooser = Forms::get(QStringLiteral("Form10"));
            const QObject *found = kind == QLatin1String("button") ? static_cast<QObject *>(chooser->button(name))
                                   : kind == QLatin1String("timer") ? static_cast<QObject *>(chooser->timer(name))
                                   : kind == QLatin1String("menu")  ? static_cast<QObject *>(chooser->menu(name))
                                                                    : static_cast<QObject *>(chooser->menuItem(name));
            qInfo("went on with %p", static_cast<const void *>(found));
            return;
        }
        const SecondRun run = runAgain(QStringLiteral("wrongControlNameStopsTheProgram:") +
                                       QString::fromUtf8(QTest::currentDataTag()));
        QVERIFY2(run.stopped, qPrintable(run.output));
        QVERIFY2(run.output.contains(QStringLiteral("the window Form10 has no control ") + name), qPrintable(run.output));
        QVERIFY2(!run.output.contains(QStringLiteral("went on")), qPrintable(run.output));
    }

    // The label over a list titles it only where the list stands beside it: a design whose title
    // names a control the window does not have, or one in another container, stops the program
    // with the window's, the label's and the control's names, as other faults of a design do
    // (the Visual Basic choice window's type-list title, given another control).
    void aTitleOfAControlElsewhereStopsTheProgram_data()
    {
        QTest::addColumn<QString>("buddy");
        QTest::addColumn<QString>("message");
        QTest::newRow("no such control") << "Combo9"
                                         << "the window Form6 has no control Combo9";
        QTest::newRow("in another container")
            << "Optbutton(0)"
            << "the window Form6 has the label Label2 titling Optbutton(0), which stands in another container";
    }
    void aTitleOfAControlElsewhereStopsTheProgram()
    {
        QFETCH(QString, buddy);
        QFETCH(QString, message);
        if (qEnvironmentVariableIsSet(secondRun)) {
            QJsonObject d =
                content::object(QLatin1String(":/") + windows::designFile(QStringLiteral("study"), windows::VbChoices));
            QJsonArray entries = d.value(QLatin1String("controls")).toArray();
            for (int i = 0; i < entries.size(); ++i) {
                QJsonObject e = entries.at(i).toObject();
                if (e.value(QLatin1String("name")).toString() == QLatin1String("Label2")) {
                    QCOMPARE(e.value(QLatin1String("buddy")).toString(), QStringLiteral("Combo3"));
                    e.insert(QStringLiteral("buddy"), buddy);
                    entries.replace(i, e);
                }
            }
            d.insert(QStringLiteral("controls"), entries);
            Form w(d);
            qInfo("went on with %s", qPrintable(w.formName()));
            return;
        }
        const SecondRun run = runAgain(QStringLiteral("aTitleOfAControlElsewhereStopsTheProgram:") +
                                       QString::fromUtf8(QTest::currentDataTag()));
        QVERIFY2(run.stopped, qPrintable(run.output));
        QVERIFY2(run.output.contains(message), qPrintable(run.output));
        QVERIFY2(!run.output.contains(QStringLiteral("went on")), qPrintable(run.output));
    }

    void closeBoxUnloadsByDefault()
    {
        Forms::show(QStringLiteral("TestForm1"));
        FIND_WINDOW(w, QStringLiteral("TestForm1"));
        w->close();
        QVERIFY(!Forms::isLoaded(QStringLiteral("TestForm1")));
    }

    // What a window tells the window manager: its title (blank where the design has no caption,
    // never the program's file name), whether it shows in the taskbar, and whether the design or
    // the window manager places it.
    void windowManagerHints_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("inTaskbar");
        QTest::addColumn<bool>("placedByDesign");
        QTest::newRow("start screen") << "Form12" << "" << true << true;
        QTest::newRow("reference program") << "Form51" << "" << true << true;
        QTest::newRow("chooser") << "Form10" << "全国计算机等级考试全真模拟" << true << true;
        QTest::newRow("notice") << "Form38" << "提示" << false << true;
        QTest::newRow("sample: cover") << "Form34" << "多重窗体程序演示" << false << true;
        QTest::newRow("sample: list") << "Form35" << "古诗目录" << false << true;
        QTest::newRow("sample: poem") << "Form55" << "望天门山" << true << false;
    }
    void windowManagerHints()
    {
        QFETCH(QString, form);
        QFETCH(QString, title);
        QFETCH(bool, inTaskbar);
        QFETCH(bool, placedByDesign);
        QVERIFY(Forms::show(form));
        FIND_WINDOW(w, form);
        QVERIFY(w->windowHandle());
        const QString shown = w->windowHandle()->title();
        if (title.isEmpty()) {
            QCOMPARE(w->windowTitle(), QString());
            QVERIFY(!shown.isEmpty() && shown.trimmed().isEmpty());
        } else {
            QCOMPARE(shown, title);
        }
        QCOMPARE(w->inTaskbar(), inTaskbar);
        QCOMPARE(w->testAttribute(Qt::WA_Moved), placedByDesign);
    }

    // A close request that reaches a window after it has hidden itself (the windows behind
    // others above). Nothing moves: the hidden window stays with its choice, the main menu stays
    // away, the window on show stays.
    void lateCloseRequestToAHiddenWindow_data() { windowsBehindOthers(); }
    void lateCloseRequestToAHiddenWindow()
    {
        QFETCH(QString, way);
        QFETCH(QString, hidden);
        QFETCH(QString, onShow);
        QVERIFY(openBehind(way, hidden, onShow));
        FIND_WINDOW(hiddenWindow, hidden);
        QPointer<Form> window = hiddenWindow;
        const QStringList before = stateOf(window);

        window->close();
        testing::settle();
        QVERIFY(window && Forms::find(hidden) == window && window->isHidden());
        FIND_WINDOW(front, onShow);
        QVERIFY(front->isVisible());
        QVERIFY(!Forms::isLoaded(QStringLiteral("Form59")));
        QCOMPARE(stateOf(window), before);
        if (hidden == QLatin1String("Form10")) {
            COMPARE_SHOWN(window, QStringLiteral("Combo1"), QStringLiteral("第五套"));
        } else if (hidden == QLatin1String("Form2")) {
            FIND(OptionButton, chapter, window, QStringLiteral("Optton(8)"));
            QCOMPARE(chapter->isChecked(), true);
        }
    }

    // A screen reader acts on any control it holds, shown or not: it presses the hidden window's
    // buttons (its "返回" among them), chooses its options, opens its lists and writes into its
    // text boxes (the chooser's set name). A window that is not on show takes none of it.
    void hiddenWindowTakesNoInput_data() { windowsBehindOthers(); }
    void hiddenWindowTakesNoInput()
    {
        QFETCH(QString, way);
        QFETCH(QString, hidden);
        QFETCH(QString, onShow);
        QVERIFY(openBehind(way, hidden, onShow));
        FIND_WINDOW(hiddenWindow, hidden);
        QPointer<Form> window = hiddenWindow;
        const QStringList before = stateOf(window);
        const QStringList onShowBefore = testing::windowsOnShow();

        int acted = 0;
        QStringList opened; // lists and menus that dropped down, if only until the next action
        std::function<void(QAccessibleInterface *)> actOn = [&](QAccessibleInterface *face) {
            if (!face || !window)
                return;
            if (QAccessibleEditableTextInterface *edit = face->editableTextInterface()) {
                const int length = face->textInterface() ? face->textInterface()->characterCount() : 0;
                edit->replaceText(0, length, QStringLiteral("第二套"));
                face->setText(QAccessible::Value, QStringLiteral("第二套"));
                ++acted;
            }
            // A screen reader may ask for an action the control listed while it was on show.
            if (QAccessibleActionInterface *actions = face->actionInterface()) {
                for (const QString &action :
                     actions->actionNames() +
                         QStringList{actions->pressAction(), actions->toggleAction(), actions->showMenuAction()}) {
                    actions->doAction(action);
                    for (const QString &open : openLists())
                        opened << action + QLatin1String(": ") + open;
                }
                ++acted;
            }
            for (int i = 0; i < face->childCount(); ++i)
                actOn(face->child(i));
        };
        actOn(QAccessible::queryAccessibleInterface(window));
        QVERIFY2(acted > 10, qPrintable(QString::number(acted)));
        // A press lands as a click 100 ms later.
        QTest::qWait(300);
        testing::settle();

        QVERIFY(window && Forms::find(hidden) == window && window->isHidden());
        QCOMPARE(testing::windowsOnShow(), onShowBefore);
        QVERIFY2(opened.isEmpty(), qPrintable(opened.join(QLatin1String("; "))));
        QVERIFY2(openLists().isEmpty(), qPrintable(openLists().join(QLatin1String("; "))));
        QVERIFY(!Forms::isLoaded(QStringLiteral("Form59")));
        QCOMPARE(stateOf(window), before);
        if (hidden == QLatin1String("Form10")) {
            COMPARE_SHOWN(window, QStringLiteral("Combo1"), QStringLiteral("第五套"));
        }
        // Back on show, the window takes the learner's input again.
        if (way == QLatin1String("paper")) {
            QVERIFY(testing::click(onShow, QStringLiteral("Command3")));
            QTRY_VERIFY(window->isVisible());
            // The keyboard is where the learner left it: on "确定".
            FIND(QWidget, ok, window, QStringLiteral("Command2"));
            QTRY_COMPARE(QApplication::focusWidget(), ok);
            QVERIFY(testing::click(hidden, QStringLiteral("Command1")));
            FIND_WINDOW(menu, QStringLiteral("Form59"));
            QVERIFY(menu->isVisible());
        }
    }

    // A screen reader's press clicks its button a moment later; presses and close requests that
    // come quicker than that land on a window the first has already hidden, which takes none of
    // them. One activity is on show afterwards, with the windows that belong to it.
    void quickPressesOpenOneActivity_data()
    {
        QTest::addColumn<QString>("start");   // the window the presses go to
        QTest::addColumn<QStringList>("steps");   // "press Control", or "close"
        QTest::addColumn<QStringList>("onShow");
        QTest::newRow("exercises, then back") << "Form2" << QStringList{"press Command1", "press Command3"}
                                              << QStringList{"Form58", "Form6"};
        QTest::newRow("back, then exercises") << "Form2" << QStringList{"press Command3", "press Command1"}
                                              << QStringList{"Form59"};
        QTest::newRow("exercises, then the close box") << "Form2" << QStringList{"press Command1", "close"}
                                                       << QStringList{"Form59"};
        QTest::newRow("the close box, then exercises") << "Form2" << QStringList{"close", "press Command1"}
                                                       << QStringList{"Form59"};
        QTest::newRow("chapter study, then quizzes") << "Form59" << QStringList{"press Command1", "press Command2"}
                                                     << QStringList{"Form2"};
        QTest::newRow("chooser, then back") << "Form10" << QStringList{"press Command2", "press Command1"}
                                            << QStringList{"Form11"};
        QTest::newRow("chooser, then the simulation") << "Form10" << QStringList{"press Command2", "press Option2"}
                                                      << QStringList{"Form11"};
    }
    void quickPressesOpenOneActivity()
    {
        QFETCH(QString, start);
        QFETCH(QStringList, steps);
        QFETCH(QStringList, onShow);
        Forms::show(QStringLiteral("Form59"));
        if (start == QLatin1String("Form2")) {
            QVERIFY(testing::click(QStringLiteral("Form59"), QStringLiteral("Command1")));
            QVERIFY(testing::click(QStringLiteral("Form2"), QStringLiteral("Optton(8)")));
        } else if (start == QLatin1String("Form10")) {
            QVERIFY(testing::click(QStringLiteral("Form59"), QStringLiteral("Command4")));
        }
        FIND_WINDOW(startWindow, start);
        QVERIFY(startWindow->isVisible());
        QPointer<Form> window = startWindow;
        const QStringList before = stateOf(window);
        for (const QString &step : steps) {
            if (step == QLatin1String("close"))
                window->close();
            else {
                FIND(QWidget, pressed, window, step.section(QLatin1Char(' '), 1));
                QVERIFY(testing::accessiblePress(pressed));
            }
        }
        QTest::qWait(300);
        testing::settle();
        QCOMPARE(testing::windowsOnShow(), onShow);
        // A window left behind keeps what it held.
        if (window && Forms::find(start) == window)
            QCOMPARE(stateOf(window), before);
    }

    // An option counts however the learner chooses it: with the mouse; with the keyboard, by the
    // arrow keys from the option chosen before, or by Space on the option the keyboard is on while
    // none is chosen; or by a screen reader's one action for it, Toggle, which checks the option
    // without a click. The window answers each as it answers a click on the same option after
    // another was chosen: a verdict, a recorded answer, a chapter's sections.
    // Each choice is one chosen() of the option chosen (an arrow key chooses each option it lands
    // on); an option turned off, by the choice of another or by a step that clears the options,
    // tells nothing.
    void anOptionCountsHoweverChosen_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<int>("options");
        QTest::newRow("choice exercise, Visual Basic") << "Form6" << 4;
        QTest::newRow("choice exercise, public basics") << "Form47" << 4;
        QTest::newRow("quiz, Visual Basic") << "Form4" << 4;
        QTest::newRow("quiz, public basics") << "Form48" << 4;
        QTest::newRow("chapter window") << "Form2" << int(study::chapters().size());
    }
    void anOptionCountsHoweverChosen()
    {
        QFETCH(QString, form);
        QFETCH(int, options);
        const bool chapters = form == QLatin1String("Form2");
        const bool quiz = form == QLatin1String("Form4") || form == QLatin1String("Form48");
        const QString option = chapters ? QStringLiteral("Optton(%1)") : QStringLiteral("Optbutton(%1)");
        enum class Way { Mouse, Toggle, Arrows, Space };
        for (int i = 0; i < options; ++i) {
            QStringList byMouse;
            for (const Way way : {Way::Mouse, Way::Toggle, Way::Arrows, Way::Space}) {
                // In the chapter window one chapter is always chosen: the keyboard chooses there
                // with the arrow keys.
                if (way == Way::Space && chapters)
                    continue;
                testing::resetProgram();
                int chapter = 0;
                QVERIFY(openWithOptions(form, chapter));
                const study::Chapter &c = study::chapters().at(chapter);
                FIND_WINDOW(w, form);
                FIND(OptionButton, chosen, w, option.arg(i));
                if (way != Way::Space)
                    QVERIFY(testing::click(form, option.arg((i + 1) % options)));
                // What each option tells of its choices, from here on.
                QList<const QWidget *> all;
                std::vector<std::unique_ptr<QSignalSpy>> told;
                for (int k = 0; k < options; ++k) {
                    FIND(OptionButton, each, w, option.arg(k));
                    all << each;
                    told.push_back(std::make_unique<QSignalSpy>(each, &OptionButton::chosen));
                }
                QList<const QWidget *> choices;
                switch (way) {
                case Way::Mouse:
                    QVERIFY(testing::click(chosen));
                    choices << chosen;
                    break;
                case Way::Toggle: {
                    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(chosen);
                    QVERIFY(face && face->actionInterface());
                    QVERIFY(face->actionInterface()->actionNames().contains(QAccessibleActionInterface::toggleAction()));
                    QVERIFY(!face->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
                    QVERIFY(testing::accessibleToggle(chosen));
                    choices << chosen;
                    break;
                }
                case Way::Arrows:
                    QVERIFY(keyboardIntoGroup(w, chosen));
                    QVERIFY(arrowTo(chosen, &choices));
                    break;
                case Way::Space:
                    QVERIFY(keyboardIntoGroup(w, chosen));
                    QVERIFY(arrowTo(chosen));
                    QVERIFY(!chosen->isChecked()); // the arrow keys only moved the keyboard
                    QVERIFY(testing::key(chosen, Qt::Key_Space));
                    choices << chosen;
                    break;
                }
                QVERIFY(chosen->isChecked());
                const QString what = QStringLiteral("option %1").arg(i);
                const auto tellings = [&told] {
                    QList<int> counts;
                    for (const auto &spy : told)
                        counts << int(spy->count());
                    return counts;
                };
                const auto listed = [](const QList<int> &counts) {
                    QStringList texts;
                    for (const int n : counts)
                        texts << QString::number(n);
                    return texts.join(QLatin1Char(' '));
                };
                QList<int> oncePerChoice;
                for (int k = 0; k < options; ++k)
                    oncePerChoice << int(choices.count(all.at(k)));
                QVERIFY2(tellings() == oncePerChoice,
                         qPrintable(what + QStringLiteral(": told %1, chosen %2").arg(listed(tellings()), listed(oncePerChoice))));
                if (chapters) {
                    FIND(ListBox, sections, w, QStringLiteral("List1"));
                    QCOMPARE(sections->count(), study::chapters().at(i).sections.size());
                    QVERIFY2(sections->item(0)->text() == study::chapters().at(i).sections.first(), qPrintable(what));
                } else if (quiz) {
                    COMPARE_SHOWN(w, cardSlot(form, 1), QString(QChar(u'A' + i)));
                } else {
                    const int key = firstKey(form, c.caption);
                    QVERIFY(key >= 0);
                    COMPARE_SHOWN(w, QStringLiteral("Text1"),
                                  i == key ? QStringLiteral("正确") : QStringLiteral("错误"));
                }
                const QStringList seen = seenIn(w) + testing::windowsOnShow();
                if (way == Way::Mouse)
                    byMouse = seen;
                else
                    QCOMPARE(seen, byMouse);
                // A step clears the options: the option chosen is turned off, and tells nothing.
                if (!chapters) {
                    QVERIFY(testing::click(form, QStringLiteral("cmd(1)")));
                    QVERIFY(!chosen->isChecked());
                    QVERIFY2(tellings() == oncePerChoice,
                             qPrintable(what + QStringLiteral(", cleared by a step: told %1, chosen %2")
                                                   .arg(listed(tellings()), listed(oncePerChoice))));
                }
            }
        }
    }

    // "上一题" and "下一题" turn every option off before they show a question, whichever option was
    // on, in the exercise windows and in the quiz windows. The verdict goes with it; the quiz's
    // card keeps the answer of the question left, and the question shown has none recorded.
    void aStepTurnsEveryOptionOff_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<int>("on");
        QTest::addColumn<bool>("forward");
        for (const char *form : {"Form6", "Form47", "Form4", "Form48"})
            for (int on = 0; on < 4; ++on)
                for (const bool forward : {false, true})
                    QTest::addRow("%s, (%c) on, %s", form, 'A' + on, forward ? "next" : "previous")
                        << QString::fromLatin1(form) << on << forward;
    }
    void aStepTurnsEveryOptionOff()
    {
        QFETCH(QString, form);
        QFETCH(int, on);
        QFETCH(bool, forward);
        const bool quiz = form == QLatin1String("Form4") || form == QLatin1String("Form48");
        int chapter = 0;
        QVERIFY(openWithOptions(form, chapter));
        QVERIFY(testing::click(form, QStringLiteral("cmd(1)")));
        FIND_WINDOW(w, form);
        FIND(OptionButton, chosen, w, QStringLiteral("Optbutton(%1)").arg(on));
        QVERIFY(testing::click(chosen));
        QVERIFY(chosen->isChecked());
        QVERIFY(testing::click(form, forward ? QStringLiteral("cmd(1)") : QStringLiteral("cmd(0)")));

        for (int k = 0; k < 4; ++k) {
            FIND(OptionButton, option, w, QStringLiteral("Optbutton(%1)").arg(k));
            QVERIFY2(!option->isChecked(), qPrintable(option->objectName()));
        }
        const int shown = forward ? 3 : 1;
        const study::Chapter &c = study::chapters().at(chapter);
        if (quiz) {
            const quiz::Bank *bank = quiz::findBank(c.group, c.caption);
            QVERIFY(bank && bank->questions.size() >= 3);
            COMPARE_SHOWN(w, QStringLiteral("Text1"), bank->questions.at(shown - 1).lines.join(QStringLiteral("\r\n")));
            for (int q = 1; q <= 3; ++q)
                COMPARE_SHOWN(w, cardSlot(form, q), q == 2 ? QString(QChar(u'A' + on)) : QString());
        } else {
            const std::vector<study::Exercise> *questions = study::exercises(c.group, c.caption, c.sections.at(0));
            QVERIFY(questions && questions->size() >= 3);
            COMPARE_SHOWN(w, form == QLatin1String("Form6") ? QStringLiteral("Text2") : QStringLiteral("Label1"),
                          questions->at(shown - 1).lines.join(QStringLiteral("\r\n")));
            COMPARE_SHOWN(w, QStringLiteral("Text1"), QString());
        }
    }

    // A window shown application-modal over another window of the program takes the input of the
    // window under it, as on a desktop: a click delivered through the main menu's window at its
    // "同步训练" clicks nothing while the modal window is on show, and the same click opens the
    // chapter window once the modal window is closed by its own button.
    void aModalWindowBlocksTheWindowUnderIt()
    {
        QVERIFY(Forms::show(windows::MainMenu));
        FIND_WINDOW(menu, windows::MainMenu);
        FIND(Button, study, menu, QStringLiteral("Command1"));
        QSignalSpy clicked(study, &QAbstractButton::clicked);
        Form *over = Forms::get(windows::About);
        QVERIFY(over);
        over->setWindowModality(Qt::ApplicationModal);
        QVERIFY(Forms::show(windows::About));
        QVERIFY(QTest::qWaitForWindowExposed(over));
        QCOMPARE(testing::modalInTheWay(study), over);
        QWindow *menuWindow = menu->windowHandle();
        QVERIFY(menuWindow);
        const QPoint at = study->mapTo(menu, study->rect().center());
        QCOMPARE(menu->childAt(at), study);
        QTest::mouseClick(menuWindow, Qt::LeftButton, {}, at);
        QCOMPARE(clicked.count(), 0);
        QCOMPARE(testing::windowsOnShow(), (QStringList{windows::About, windows::MainMenu}));

        QVERIFY(testing::click(windows::About, QStringLiteral("Command1")));
        testing::settle();
        QVERIFY(!Forms::isLoaded(windows::About));
        QCOMPARE(testing::modalInTheWay(study), nullptr);
        QTest::mouseClick(menuWindow, Qt::LeftButton, {}, at);
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(testing::windowsOnShow(), QStringList{windows::Chapters});
    }

    // The program turns an option on or off without choosing it; the learner's click chooses it
    // once, and turns the option that was on off without a word from it.
    void onlyTheLearnerChoosesAnOption()
    {
        const auto optionEntry = [](const char *name, int top) {
            return QJsonObject{{QStringLiteral("type"), QStringLiteral("option")},
                               {QStringLiteral("name"), QString::fromLatin1(name)},
                               {QStringLiteral("caption"), QString::fromLatin1(name)},
                               {QStringLiteral("rect"), QJsonArray{120, top, 2400, 375}}};
        };
        Form w(
            design(QStringLiteral("TestForm3"), QJsonArray{optionEntry("Option1", 120), optionEntry("Option2", 600)}));
        w.show();
        OptionButton *first = w.option(QStringLiteral("Option1"));
        OptionButton *second = w.option(QStringLiteral("Option2"));
        QSignalSpy firstTold(first, &OptionButton::chosen);
        QSignalSpy secondTold(second, &OptionButton::chosen);
        first->setValue(true);
        QVERIFY(first->isChecked());
        second->setValue(true);
        QVERIFY(second->isChecked() && !first->isChecked());
        second->setValue(false);
        QVERIFY(!second->isChecked());
        QCOMPARE(firstTold.count() + secondTold.count(), 0);

        second->setValue(true);
        QVERIFY(testing::click(first));
        QVERIFY(first->isChecked() && !second->isChecked());
        QCOMPARE(firstTold.count(), 1);
        QCOMPARE(secondTold.count(), 0);
    }

    // A screen reader's Toggle back to an option the learner clicked before, after a click on
    // another, is a choice like any other: the verdict, or the quiz's card, follows it. The option
    // chosen first is the key, so that the verdict changes with each choice.
    void aToggleBackToAnOptionClickedBeforeCounts_data()
    {
        QTest::addColumn<QString>("form");
        QTest::newRow("choice exercise, Visual Basic") << "Form6";
        QTest::newRow("choice exercise, public basics") << "Form47";
        QTest::newRow("quiz, Visual Basic") << "Form4";
        QTest::newRow("quiz, public basics") << "Form48";
    }
    void aToggleBackToAnOptionClickedBeforeCounts()
    {
        QFETCH(QString, form);
        const bool quiz = form == QLatin1String("Form4") || form == QLatin1String("Form48");
        int chapter = 0;
        QVERIFY(openWithOptions(form, chapter));
        const study::Chapter &c = study::chapters().at(chapter);
        const int key = firstKey(form, c.caption);
        QVERIFY(key >= 0);
        const int other = (key + 1) % 4;
        FIND_WINDOW(w, form);
        FIND(OptionButton, first, w, QStringLiteral("Optbutton(%1)").arg(key));
        FIND(OptionButton, second, w, QStringLiteral("Optbutton(%1)").arg(other));
        const auto follows = [&](int option) {
            if (quiz) {
                COMPARE_SHOWN(w, cardSlot(form, 1), QString(QChar(u'A' + option)));
            } else {
                COMPARE_SHOWN(w, QStringLiteral("Text1"),
                              option == key ? QStringLiteral("正确") : QStringLiteral("错误"));
            }
        };
        QVERIFY(testing::click(first));
        QVERIFY(testing::passed([&] { follows(key); }));
        QVERIFY(testing::click(second));
        QVERIFY(testing::passed([&] { follows(other); }));
        QSignalSpy told(first, &OptionButton::chosen);
        QVERIFY(testing::accessibleToggle(first));
        QVERIFY(first->isChecked() && !second->isChecked());
        QCOMPARE(told.count(), 1);
        QVERIFY(testing::passed([&] { follows(key); }));
        // And back to the other by the same way.
        QVERIFY(testing::accessibleToggle(second));
        QVERIFY(testing::passed([&] { follows(other); }));
    }

    // A screen reader hears each list that its design titles by that title, also while the list
    // holds text, which on Linux the toolkit reads as a combo box's name: the title is its name, or
    // it stands in the label the accessibility layer reports as the list's label.
    void everyListIsHeardByItsTitle()
    {
        QStringList unheard;
        int lists = 0;
        QDirIterator it(QStringLiteral(":/"), {QStringLiteral("Form*.json")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QJsonObject d = content::object(it.next());
            for (const QJsonObject &e : testing::designEntries(d)) {
                const QString title = e.value(QLatin1String("accessible")).toString();
                if (e.value(QLatin1String("type")).toString() != QLatin1String("combo") || title.isEmpty())
                    continue;
                ++lists;
                const QString form = d.value(QLatin1String("name")).toString();
                const QString name = e.value(QLatin1String("name")).toString();
                // Text typed over whatever the list holds, as a learner may type.
                Forms::show(form);
                FIND(ComboBox, list, form, name);
                QVERIFY(testing::click(list->lineEdit()));
                QVERIFY(testing::key(list, Qt::Key_A, Qt::ControlModifier));
                QVERIFY(testing::typeText(list, QStringLiteral("选择题")));
                QAccessibleInterface *face = QAccessible::queryAccessibleInterface(list);
                QVERIFY(face);
                QCOMPARE(face->text(QAccessible::Value), QStringLiteral("选择题"));
                QStringList heard{face->text(QAccessible::Name)};
                for (const auto &[label, relation] : face->relations(QAccessible::Label))
                    heard << label->text(QAccessible::Name);
                // The name itself is the title only where the toolkit does not read a box that
                // holds text by its text; on Linux it does, and the title comes from the label.
                const bool titled =
                    heard.first() == title || std::any_of(heard.begin() + 1, heard.end(),
                                                          [&title](const QString &h) { return h.contains(title); });
                if (!titled)
                    unheard << QStringLiteral("%1.%2 heard as %3, titled %4")
                                   .arg(form, name, heard.join(QLatin1String(" / ")), title);
                testing::resetProgram();
            }
        }
        QVERIFY(lists > 0);
        QVERIFY2(unheard.isEmpty(), qPrintable(unheard.join(QLatin1Char('\n'))));
    }

    // A window manager minimises a window the program shows again: the exam bar by itself (its own
    // way, or by showing the desktop), the task window the bar hides and shows, the notice of a
    // second "上一题", the samples of a second "图示". Each is back on show, not minimised; a window
    // the program shows again is in front, with the keyboard.
    void minimisedWindowComesBack_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<QStringList>("minimised");
        QTest::addColumn<QString>("active");
        QTest::newRow("exam bar") << "bar" << QStringList{"Form49"} << "Form16";
        QTest::newRow("exam bar, a burst of minimise requests") << "burst" << QStringList{"Form49"} << "Form16";
        QTest::newRow("task window from the bar") << "tasks" << QStringList{"Form16"} << "Form16";
        QTest::newRow("notice") << "notice" << QStringList{"Form38"} << "Form38";
        QTest::newRow("samples") << "samples" << QStringList{"Form34", "Form35"} << "Form34";
    }
    void minimisedWindowComesBack()
    {
        QFETCH(QString, way);
        QFETCH(QStringList, minimised);
        QFETCH(QString, active);
        const QString bar = QStringLiteral("Form49");
        // What brings the windows on show, once before they are minimised and once after.
        std::function<bool()> act;
        const bool barItself = way == QLatin1String("bar") || way == QLatin1String("burst");
        if (barItself || way == QLatin1String("tasks")) {
            Forms::show(QStringLiteral("Form16"));
            Forms::show(bar);
            Forms::show(QStringLiteral("Form16"));
            if (barItself)
                act = [] { return true; };
            else
                act = [=] {
                    return testing::click(bar, QStringLiteral("Label1")) &&
                           testing::click(bar, QStringLiteral("Label1"));
                };
        } else if (way == QLatin1String("notice")) {
            Forms::show(QStringLiteral("Form59"));
            QVERIFY(testing::click(QStringLiteral("Form59"), QStringLiteral("Command1")));
            QVERIFY(testing::click(QStringLiteral("Form2"), QStringLiteral("Optton(8)")));
            QVERIFY(testing::click(QStringLiteral("Form2"), QStringLiteral("Command1")));
            act = [] { return testing::click(QStringLiteral("Form6"), QStringLiteral("cmd(0)")); };
        } else {
            QVERIFY(testing::toMultiWindowApplications());
            act = [] { return testing::click(QStringLiteral("Form8"), QStringLiteral("Command3")); };
        }
        QVERIFY(act());
        for (const QString &name : minimised) {
            FIND_WINDOW(w, name);
            QVERIFY2(w->isVisible(), qPrintable(name));
            // Minimised as a window manager does it, once it has put the window on screen: the
            // window is told so once the platform has minimised it. The exam bar comes back from
            // that by itself.
            QVERIFY2(QTest::qWaitForWindowExposed(w), qPrintable(name));
            MinimiseWatch watch(w);
            const int requests = way == QLatin1String("burst") ? 10 : 1;
            for (int i = 0; i < requests; ++i) {
                w->windowHandle()->setWindowState(Qt::WindowMinimized);
                if (i % 3 == 1)
                    QCoreApplication::processEvents();
            }
            QTRY_VERIFY2(watch.told > 0, qPrintable(name));
        }
        QVERIFY(act());
        for (const QString &name : minimised) {
            FIND_WINDOW(w, name);
            QTRY_VERIFY2(w->isVisible() && !w->isMinimized() &&
                             !(w->windowHandle()->windowStates() & Qt::WindowMinimized),
                         qPrintable(name));
        }
        // The window with the keyboard, as the platform has it.
        FIND_WINDOW(activeWindow, active);
        QTRY_VERIFY2(activeWindow->windowHandle()->isActive(), qPrintable(active));
        if (barItself) {
            // A window manager offers a window it maps back the keyboard: the bar takes none.
            FIND_WINDOW(examBar, bar);
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("WindowDoesNotAcceptFocus")));
            examBar->windowHandle()->requestActivate();
            QCoreApplication::processEvents();
            QVERIFY(activeWindow->windowHandle()->isActive());
        }
        if (way == QLatin1String("tasks")) {
            COMPARE_SHOWN(bar, QStringLiteral("Label1"), QStringLiteral("隐藏窗口"));
        }
        if (barItself) {
            // Its clock goes on.
            FIND(Timer, seconds, bar, QStringLiteral("Timer2"));
            QVERIFY(seconds->isEnabled());
            seconds->tick();
            COMPARE_SHOWN(bar, QStringLiteral("Label3"), QStringLiteral("59"));
        }
    }

    // A window the program keeps, hidden by the program while the window manager held it
    // minimised (a screen reader works the controls of a minimised window), comes up restored when
    // the learner's way leads to it again.
    void hiddenWhileMinimisedComesBackRestored_data()
    {
        QTest::addColumn<QString>("kept");
        QTest::newRow("public-basics multiple-choice window, by the type lists") << "Form47";
        QTest::newRow("chapter window, by the exercises and their way back") << "Form2";
        QTest::newRow("quiz window, by the chapters of the other group") << "Form4";
        QTest::newRow("paper chooser, by a paper and its way back") << "Form10";
    }
    void hiddenWhileMinimisedComesBackRestored()
    {
        QFETCH(QString, kept);
        // What hides the kept window, and what shows it again.
        std::function<bool()> hide, showAgain;
        Forms::show(QStringLiteral("Form59"));
        if (kept == QLatin1String("Form47") || kept == QLatin1String("Form2")) {
            QVERIFY(testing::click(QStringLiteral("Form59"), QStringLiteral("Command1")));
            if (kept == QLatin1String("Form47")) {
                QVERIFY(testing::click(QStringLiteral("Form2"), QStringLiteral("Optton(15)")));
                QVERIFY(testing::click(QStringLiteral("Form2"), QStringLiteral("Command1")));
                hide = [] {
                    QComboBox *types = testing::find<QComboBox>(QStringLiteral("Form47"), QStringLiteral("Combo3"));
                    return types && testing::chooseInList(types, QStringLiteral("填空题"));
                };
                showAgain = [] {
                    QComboBox *types = testing::find<QComboBox>(QStringLiteral("Form5"), QStringLiteral("Combo3"));
                    return types && testing::chooseInList(types, QStringLiteral("选择题"));
                };
            } else {
                QVERIFY(testing::click(QStringLiteral("Form2"), QStringLiteral("Optton(3)")));
                hide = [] { return testing::click(QStringLiteral("Form2"), QStringLiteral("Command1")); };
                showAgain = [] { return testing::click(QStringLiteral("Form6"), QStringLiteral("Command5")); };
            }
        } else if (kept == QLatin1String("Form4")) {
            QVERIFY(testing::click(QStringLiteral("Form59"), QStringLiteral("Command2")));
            hide = [] {
                QComboBox *chapters = testing::find<QComboBox>(QStringLiteral("Form4"), QStringLiteral("Combo1"));
                return chapters &&
                       testing::chooseInList(chapters, quiz::banks(QStringLiteral("basics")).front().chapter);
            };
            showAgain = [] {
                QComboBox *chapters = testing::find<QComboBox>(QStringLiteral("Form48"), QStringLiteral("Combo1"));
                return chapters && testing::chooseInList(chapters, quiz::banks(QStringLiteral("vb")).front().chapter);
            };
        } else {
            QVERIFY(testing::click(QStringLiteral("Form59"), QStringLiteral("Command4")));
            hide = [] { return testing::click(QStringLiteral("Form10"), QStringLiteral("Command2")); };
            showAgain = [] { return testing::click(QStringLiteral("Form11"), QStringLiteral("Command3")); };
        }
        const QPointer<Form> w = Forms::find(kept);
        QVERIFY2(w && w->isVisible(), qPrintable(kept));
        {
            // Minimised as a learner does it: on a window the window manager has put on screen.
            QVERIFY2(QTest::qWaitForWindowExposed(w), qPrintable(kept));
            MinimiseWatch watch(w);
            w->windowHandle()->setWindowState(Qt::WindowMinimized);
            QTRY_VERIFY2(watch.told > 0, qPrintable(kept));
        }
        QVERIFY(hide());
        QVERIFY2(w && w->isHidden(), qPrintable(kept));
        QVERIFY(showAgain());
        testing::settle();
        QVERIFY2(w && Forms::find(kept) == w, qPrintable(kept));
        QTRY_VERIFY2(w->isVisible() && !w->isMinimized() && !(w->windowHandle()->windowStates() & Qt::WindowMinimized),
                     qPrintable(kept));
    }

    void designerColours_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("red") << "&H000000FF" << QColor(255, 0, 0);
        QTest::newRow("pink") << "&H00FF80FF" << QColor(255, 128, 255);
        QTest::newRow("amber") << "&H0080C0FF" << QColor(255, 192, 128);
        QTest::newRow("decimal black") << "0" << QColor(0, 0, 0);
        // The desktop's colours: the top bit set, the colour's number in the low byte, each as
        // the classic scheme paints it.
        QTest::newRow("button face") << "&H8000000F&" << QColor(0xD4, 0xD0, 0xC8);
        QTest::newRow("button face, no closing mark") << "&H8000000F" << QColor(0xD4, 0xD0, 0xC8);
        QTest::newRow("window background") << "&H80000005&" << QColor(0xFF, 0xFF, 0xFF);
        QTest::newRow("window text") << "&H80000008&" << QColor(0, 0, 0);
        QTest::newRow("caption text") << "&H80000009&" << QColor(0xFF, 0xFF, 0xFF);
        QTest::newRow("inactive border") << "&H8000000B&" << QColor(0xD4, 0xD0, 0xC8);
        QTest::newRow("highlighted text") << "&H8000000E&" << QColor(0xFF, 0xFF, 0xFF);
        QTest::newRow("button text") << "&H80000012&" << QColor(0, 0, 0);
        QTest::newRow("tooltip background") << "&H80000018&" << QColor(0xFF, 0xFF, 0xE1);
    }
    void designerColours()
    {
        QFETCH(QString, text);
        QFETCH(QColor, colour);
        bool ok = false;
        QCOMPARE(toQColor(content::parseColour(text, &ok)), colour);
        QVERIFY(ok);
    }
    void twipsConvert()
    {
        QCOMPARE(twips(15), 1);
        QCOMPARE(twips(7230), 482);
        QCOMPARE(twips(195), 13);
        QCOMPARE(vb::rect(3540, 2325, 7230, 6570), QRect(236, 155, 482, 438));
    }

    void labelsShowPlainText()
    {
        Label l;
        l.setCaption(QStringLiteral("<b>x</b> & y"));
        QCOMPARE(l.textFormat(), Qt::PlainText);
        QCOMPARE(l.caption(), QStringLiteral("<b>x</b> & y"));
    }

    void captionsWrapInLinesOneEmHigh()
    {
        // The designer's fonts are one em per line: 14.25 pt is 19 pixels at 96 dots per inch.
        QCOMPARE(CaptionLayout(QStringLiteral("结论"), font(QStringLiteral("楷体_GB2312"), 14.25), 100).lineHeight(), 19);
        QCOMPARE(CaptionLayout(QStringLiteral("试题"), font(QStringLiteral("黑体"), 10.5), 100).lineHeight(), 14);
        const QFont song20 = font(QStringLiteral("宋体"), 20);
        const QString note = QStringLiteral("说明：单击题号可查看该题的试题评析！");
        const struct {
            QString text;
            int width;
            int lines;
        } cases[] = {
            {QStringLiteral("第一行\r\n第二行\n第三行\r第四行"), 1000, 4},
            {note, 529, 1},
            // Leading ideographic blanks take room and wrap like the characters after them.
            {QString(22, QChar(0x3000)) + note, 529, 3},
            {QStringLiteral("Visual Basic程序开发环境"), 200, 2},
        };
        for (const auto &c : cases)
            QCOMPARE(CaptionLayout(c.text, song20, c.width).lineCount(), c.lines);
    }

    void optionButtonsAndLabelsWrapTheirCaptionsAtTheirWidth()
    {
        OptionButton option;
        option.setFont(font(QStringLiteral("宋体"), 9, true));
        option.setCaption(QStringLiteral("Visual Basic程序开发环境"));
        option.resize(140, 31);   // two lines
        QCOMPARE(captionMisfit(&option), QString());
        option.resize(140, 20);
        QVERIFY(!captionMisfit(&option).isEmpty());

        Label label;
        label.setFont(font(QStringLiteral("楷体_GB2312"), 14.25, true));
        label.setCaption(QStringLiteral("测验结果"));
        label.resize(50, 38);
        QCOMPARE(captionMisfit(&label), QString());
        label.resize(50, 30);
        QVERIFY(captionMisfit(&label).contains(QLatin1String("2 line(s) of 19 px")));
    }

    void frameDrawsItsCaptionOnItsBorderLine()
    {
        QWidget window;
        window.resize(300, 200);
        paint(&window, 0x000000FF, std::nullopt);   // red
        Frame frame(&window);
        frame.setFont(font(QStringLiteral("宋体"), 9));
        frame.setTitle(QStringLiteral("选择题"));
        frame.setGeometry(10, 10, 200, 100);
        window.show();
        const QImage picture = frame.grab().toImage();
        const QColor background = picture.pixelColor(150, 2);
        // Opaque: the button face, not the window's red behind it.
        QCOMPARE(picture.pixelColor(100, 50), toQColor(0x8000000F));
        QCOMPARE(background, toQColor(0x8000000F));
        // Half the caption's line down: the border, broken where the caption stands.
        QVERIFY(picture.pixelColor(150, 6) != background);
        QVERIFY(picture.pixelColor(0, 50) != background);
        const QRect caption = frame.captionRect();
        QCOMPARE(caption.top(), 0);
        QCOMPARE(caption.height(), 12);
        QVERIFY(caption.left() > 0 && caption.right() < 150);
        int inked = 0;
        for (int x = caption.left(); x <= caption.right(); ++x)
            inked += picture.pixelColor(x, 6) != picture.pixelColor(150, 6);
        QVERIFY(inked > 0);
    }

    // A caption is drawn where its alignment puts it: labels left, centred and right, a button's
    // caption centred, an option's beside its mark, a text box's and a multi-line box's text as
    // aligned.
    void captionsAreDrawnWhereTheirAlignmentSays()
    {
        QWidget window;
        window.resize(600, 400);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QFont song = font(QStringLiteral("宋体"), 12);
        const QString caption = QStringLiteral("考试");
        for (Align align : {Align::Left, Align::Center, Align::Right}) {
            Label label(&window);
            label.setFont(song);
            label.setCaption(caption);
            label.setAlign(align);
            label.setGeometry(10, 10, 240, 30);
            label.show();
            QVERIFY(inkStandsAt(&label, label.contentsRect(), align, QStringLiteral("label %1").arg(int(align))));
            // With a border the text stands inside it.
            label.setSingleBorder(true);
            QVERIFY(
                inkStandsAt(&label, label.contentsRect(), align, QStringLiteral("bordered label %1").arg(int(align))));

            TextArea area(&window);
            area.setFont(song);
            area.setText(caption);
            area.setAlign(align);
            area.setGeometry(10, 50, 300, 100);
            area.show();
            QVERIFY(inkStandsAt(area.viewport(), area.viewport()->rect().adjusted(0, 0, 0, -70), align,
                                QStringLiteral("multi-line box %1").arg(int(align))));

            TextBox box(&window);
            box.setFont(song);
            box.setText(caption);
            box.setAlignment(align == Align::Left    ? Qt::AlignLeft
                             : align == Align::Right ? Qt::AlignRight
                                                     : Qt::AlignHCenter);
            box.setGeometry(10, 160, 240, 30);
            box.show();
            QVERIFY(inkStandsAt(&box, box.rect().adjusted(3, 3, -3, -3), align,
                                QStringLiteral("text box %1").arg(int(align))));
        }
        Button button(&window);
        button.setFont(song);
        button.setCaption(caption);
        button.setGeometry(10, 200, 240, 40);
        button.show();
        QVERIFY(inkStandsAt(&button, button.rect().adjusted(5, 5, -5, -5), Align::Center, QStringLiteral("button")));
        OptionButton option(&window);
        option.setFont(song);
        option.setCaption(caption);
        option.setGeometry(10, 250, 240, 30);
        option.show();
        QVERIFY(inkStandsAt(&option, option.captionRect(), Align::Left, QStringLiteral("option")));
        QVERIFY(inkIn(option.grab().toImage().scaled(option.size()),
                      option.rect().adjusted(0, 0, option.captionRect().left() - option.width(), 0))
                    .any());
        // In a taller control a label's caption stays at its top, a button's and an option's stand
        // in the middle.
        for (int height : {90, 150}) {
            Label tall(&window);
            tall.setFont(song);
            tall.setCaption(caption);
            tall.setGeometry(260, 10, 240, height);
            tall.show();
            QVERIFY(inkStandsAtHeight(&tall, tall.contentsRect(), Height::Top, QStringLiteral("label")));
            button.setGeometry(260, 10, 240, height);
            QVERIFY(inkStandsAtHeight(&button, button.rect().adjusted(5, 5, -5, -5), Height::Middle,
                                      QStringLiteral("button")));
            option.setGeometry(260, 10, 240, height);
            QVERIFY(inkStandsAtHeight(&option, option.captionRect(), Height::Middle, QStringLiteral("option")));
        }
    }

    // Tab leaves a text box for the next control of the window's keyboard order, and Shift+Tab
    // for the one before it; neither types into the box. Single-line boxes (the login's ticket, a
    // paper's blank, the fill-in exercise's answer), multi-line ones the learner can type in (the
    // chapter's overview, the review's question) and read-only ones (the task page, the results'
    // commentary).
    void tabLeavesATextBox_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("design"); // empty: a paper set's window
        QTest::addColumn<QString>("box");
        QTest::newRow("login's ticket") << "Form14"
                                        << "practical"
                                        << "Text1";
        QTest::newRow("paper's blank") << papers::formName(1) << ""
                                       << "Text3";
        QTest::newRow("paper's last blank before 交卷") << papers::formName(1) << ""
                                                        << "Text12";
        QTest::newRow("fill-in answer") << "Form5"
                                        << "study"
                                        << "Text1";
        QTest::newRow("chapter overview") << "Form2"
                                          << "study"
                                          << "Text1";
        QTest::newRow("review question") << "Form3"
                                         << "quiz"
                                         << "Text1";
        QTest::newRow("task page") << "Form16"
                                   << "practical"
                                   << "Text1";
        QTest::newRow("paper's question") << papers::formName(1) << ""
                                          << "Text18";
    }
    void tabLeavesATextBox()
    {
        QFETCH(QString, form);
        QFETCH(QString, design);
        QFETCH(QString, box);
        const QStringList order =
            design.isEmpty()
                ? papers::paperSet(1).keyboard
                : content::strings(content::object(QStringLiteral(":/") + windows::designFile(design, form))
                                       .value(QLatin1String("keyboard")));
        QVERIFY(order.contains(box));
        QVERIFY(Forms::show(form));
        FIND_WINDOW(w, form);
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        const auto takesTab = [&](const QString &name) {
            const QWidget *c = w->control(name);
            return c && c->isVisible() && c->isEnabled() && (c->focusPolicy() & Qt::TabFocus);
        };
        // The controls of the keyboard order that take the keyboard, after the box and before it.
        const int at = order.indexOf(box);
        QString next, previous;
        for (int i = 1; i < order.size() && (next.isEmpty() || previous.isEmpty()); ++i) {
            if (next.isEmpty() && takesTab(order.at((at + i) % order.size())))
                next = order.at((at + i) % order.size());
            if (previous.isEmpty() && takesTab(order.at((at - i + order.size()) % order.size())))
                previous = order.at((at - i + order.size()) % order.size());
        }
        QVERIFY(!next.isEmpty() && !previous.isEmpty());
        QWidget *control = w->control(box);
        QVERIFY(control && takesTab(box));
        auto *area = qobject_cast<TextArea *>(control);
        auto *line = qobject_cast<TextBox *>(control);
        QVERIFY(area || line);
        const auto text = [&] { return area ? area->text() + QLatin1Char('|') + area->toPlainText() : line->text(); };
        QWidget *clickable = area ? area->viewport() : control;
        for (const auto &[key, modifiers, to] : {std::tuple{Qt::Key_Tab, Qt::NoModifier, next},
                                                 std::tuple{Qt::Key_Backtab, Qt::ShiftModifier, previous}}) {
            const QString pressed = key == Qt::Key_Tab ? QStringLiteral("Tab") : QStringLiteral("Shift+Tab");
            QVERIFY(testing::click(clickable, Qt::LeftButton, QPoint(10, 10)));
            QTRY_COMPARE(QApplication::focusWidget(), control);
            if (area ? !area->isReadOnly() : !line->isReadOnly())
                QVERIFY(testing::typeText(control, QStringLiteral("ab")));
            const QString before = text();
            QVERIFY(testing::key(control, key, modifiers));
            QVERIFY2(!text().contains(QLatin1Char('\t')), qPrintable(pressed + QStringLiteral(" typed: ") + text()));
            QCOMPARE(text(), before);
            QVERIFY2(QApplication::focusWidget() == w->control(to),
                     qPrintable(QStringLiteral("%1 went to %2, not %3")
                                    .arg(pressed,
                                         QApplication::focusWidget() ? QApplication::focusWidget()->objectName()
                                                                     : QStringLiteral("nothing"),
                                         to)));
        }
    }

    // The keyboard starts where the window's design puts it and Tab goes round the controls in the
    // design's keyboard order, Shift+Tab the other way: the main menu's buttons ("退出" first), the
    // chooser's "返回", exam kind (one stop, the chosen kind), set list and "确定", a hint window's
    // one button, and every paper set's controls that take the keyboard ("上一题" first).
    void keyboardGoesRoundInTheDesignsOrder_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<int>("set"); // the paper set the chooser opens, 0 for a window shown alone
        QTest::addColumn<QStringList>("order");
        QTest::newRow("main menu") << "Form59" << 0 << QStringList{"Command3", "Command1", "Command2", "Command4"};
        QTest::newRow("paper chooser") << "Form10" << 0 << QStringList{"Command1", "Option1", "Combo1", "Command2"};
        for (const char *hint : {"Form17", "Form18", "Form19", "Form29", "Form30", "Form38", "Form46", "Form58"})
            QTest::addRow("hint window %s", hint) << hint << 0 << QStringList{"Command1"};
        QStringList paper{"Command1(0)", "Command1(1)", "Text1", "Text2"};
        for (int b = 1; b <= 10; ++b)
            paper << QStringLiteral("Text%1").arg(b + 2);
        paper += {"Command2", "Command3"};
        for (int b = 11; b <= 15; ++b)
            paper << QStringLiteral("Text%1").arg(b + 2);
        paper << "Text18";
        for (int s = 1; s <= int(papercards::sets.size()); ++s)
            QTest::addRow("paper set %d", s) << QString::fromUtf8(papercards::sets.at(s - 1).form) << s << paper;
    }
    void keyboardGoesRoundInTheDesignsOrder()
    {
        QFETCH(QString, form);
        QFETCH(int, set);
        QFETCH(QStringList, order);
        if (set) {
            QVERIFY(Forms::show(QStringLiteral("Form10")));
            FIND(ComboBox, sets, QStringLiteral("Form10"), QStringLiteral("Combo1"));
            QVERIFY(testing::chooseInList(sets, sets->itemText(set - 1)));
            QVERIFY(testing::click(QStringLiteral("Form10"), QStringLiteral("Command2")));
        } else {
            QVERIFY(Forms::show(form));
        }
        FIND_WINDOW(w, form);
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        // The control of the window that has the keyboard: an editable list's text box is its list's.
        const auto onControl = [&]() -> QString {
            for (QWidget *c = QApplication::focusWidget(); c && c != w; c = c->parentWidget())
                if (!c->objectName().isEmpty() && w->control(c->objectName()) == c)
                    return c->objectName();
            return QStringLiteral("nothing");
        };
        QCOMPARE(onControl(), order.first());
        QStringList forward, back;
        for (int i = 0; i < order.size(); ++i) {
            QVERIFY(testing::key(w, Qt::Key_Tab));
            forward << onControl();
        }
        QCOMPARE(forward, order.mid(1) + order.mid(0, 1));
        for (int i = 0; i < order.size(); ++i) {
            QVERIFY(testing::key(w, Qt::Key_Backtab, Qt::ShiftModifier));
            back << onControl();
        }
        QStringList reversed(order.rbegin(), order.rend());
        QCOMPARE(back, reversed);
    }

    void textAreaKeepsCrLfAndOffersOnlyTheReadOnlyMenu()
    {
        QWidget window;
        QMenu menu(QStringLiteral("快捷菜单"), &window);
        menu.addAction(QStringLiteral("内容不可改动"));
        TextArea box(&window);
        box.setReadOnlyMenu(&menu);
        box.setLocked(true);
        const QString text = QStringLiteral("第一行 \r\n第二行\u3000\r\n");
        box.setText(text);
        box.resize(240, 120);
        window.resize(box.size());
        window.show();
        QCOMPARE(box.text(), text);
        // A keyboard copy gives the lines as shown, with LF.
        QVERIFY(testing::click(box.viewport()));
        QVERIFY(testing::key(&box, Qt::Key_A, Qt::ControlModifier));
        QVERIFY(testing::key(&box, Qt::Key_C, Qt::ControlModifier));
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("第一行 \n第二行\u3000\n"));

        QSignalSpy shown(&box, &TextArea::rightButtonMenuShown);
        QVERIFY(testing::press(box.viewport(), Qt::LeftButton, QPoint(5, 5)));
        QVERIFY(testing::release(box.viewport(), Qt::LeftButton, QPoint(5, 5)));
        QCOMPARE(shown.count(), 0);
        QVERIFY(!menu.isVisible());

        QVERIFY(testing::rightPress(box.viewport()));
        QCOMPARE(shown.count(), 1);
        QVERIFY(menu.isVisible());
        QCOMPARE(menu.actions().size(), 1);
        QCOMPARE(menu.actions().first()->text(), QStringLiteral("内容不可改动"));
        QVERIFY(box.isEnabled());
        QVERIFY(box.isReadOnly());
        QCOMPARE(box.text(), text);
        QCOMPARE(box.contextMenuPolicy(), Qt::PreventContextMenu);
        menu.hide();

        // Alignment changes keep the text.
        box.setAlign(Align::Center);
        QCOMPARE(box.text(), text);
    }

    void unlockedTextAreaReadsBackTypedLinesWithCrLf()
    {
        TextArea box;
        box.show();
        QVERIFY(testing::click(box.viewport()));
        QVERIFY(testing::typeText(&box, QStringLiteral("ab")));
        QVERIFY(testing::key(&box, Qt::Key_Return));
        QVERIFY(testing::typeText(&box, QStringLiteral("c")));
        QCOMPARE(box.text(), QStringLiteral("ab\r\nc"));
    }

    void timersTickOnlyWhileEnabled()
    {
        Timer t;
        int ticks = 0;
        t.onTick([&ticks] { ++ticks; });
        t.setInterval(1000);
        t.tick();
        QCOMPARE(ticks, 0);
        t.setEnabled(true);
        t.tick();
        t.tick();
        QCOMPARE(ticks, 2);
        t.setEnabled(false);
        t.tick();
        QCOMPARE(ticks, 2);
    }

    void everyContentFileLoads()
    {
        int files = 0;
        QDirIterator it(QStringLiteral(":/"), {QStringLiteral("*.json")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QJsonObject o = content::object(it.next());
            QVERIFY2(!o.isEmpty(), qPrintable(it.filePath()));
            ++files;
        }
        QVERIFY(files >= 13);
    }

    // Qt's own menus speak Chinese: the edit menu of a text box.
    void standardEditMenuIsChinese()
    {
        TextBox box;
        box.setText(QStringLiteral("abc"));
        std::unique_ptr<QMenu> menu(box.createStandardContextMenu());
        QStringList items;
        for (QAction *a : menu->actions())
            if (!a->isSeparator())
                items << a->text().section(QLatin1Char('('), 0, 0).remove(QLatin1Char('&'));
        QVERIFY2(items.contains(QStringLiteral("复制")) && items.contains(QStringLiteral("粘贴")), qPrintable(items.join(u' ')));
    }

    // Marks in the designer's system colours stay apart: the raised page button and the others.
    void systemColoursAreTheClassicScheme()
    {
        QVERIFY(toQColor(0x80000013) != toQColor(0x80000014));
        QCOMPARE(toQColor(0x8000000F), QApplication::palette().color(QPalette::Button));
        QCOMPARE(toQColor(0x80000005), QApplication::palette().color(QPalette::Base));
        QCOMPARE(toQColor(0x80000018), QColor(0xFF, 0xFF, 0xE1));
    }

    // Bold 宋体 is drawn in a real bold serif face where one is installed.
    void boldSongtiUsesARealBoldFace()
    {
        if (!QFontDatabase::styles(QStringLiteral("Noto Serif CJK SC")).contains(QStringLiteral("Bold")))
            QSKIP("no bold CJK serif face on this machine");
        const QFontInfo bold(vb::font(QStringLiteral("宋体"), 12, true));
        QCOMPARE(bold.family(), QStringLiteral("Noto Serif CJK SC"));
        QCOMPARE(bold.styleName(), QStringLiteral("Bold"));
        const QFontInfo regular(vb::font(QStringLiteral("宋体"), 12));
        QVERIFY(regular.family() != QStringLiteral("Noto Serif CJK SC") || !regular.bold());
    }
};

QTEST_MAIN(TestForms)
#include "test_forms.moc"
