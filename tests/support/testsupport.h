#pragma once
// Helpers for driving the program's windows as a learner does.
#include "forms/form.h"
#include "forms/registry.h"

#include <QComboBox>
#include <QListWidget>
#include <QMenu>

#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>
#include <functional>
#include <optional>
#include <source_location>
#include <type_traits>

namespace testing {

// A failed check stops the test that calls the helper it is in. QtTest's macros return from the
// function they stand in, so a helper that checks returns [[nodiscard]] bool, false once the test
// has failed, and every call of it is a check of its own:
//     QVERIFY(testing::click(form, QStringLiteral("Command1")));
// A helper runs its steps through passed(): its QVERIFY and QCOMPARE end the steps, passed() tells
// the caller. A failure that came while the helper waited (in a box's whileOpen, a responder, a
// handler's check) counts too.
template <class Steps> [[nodiscard]] bool passed(Steps steps)
{
    steps();
    return !QTest::currentTestFailed();
}

// Prepares the program for a headless test: fonts, windows, no real-time timers, no desktop
// calls or started programs; message boxes stay real, modal boxes.
void prepareProgramWithRealBoxes();
// The same, and every message box is answered "OK" (or its first button) without a modal loop.
void prepareProgram();
// Unloads every window and deletes them, and sets the question number back to 0. Ends the waits
// for message boxes (answerNextBox): one whose box never came fails the running test.
void resetProgram();
// Addresses handed to the desktop since the last reset.
QList<QUrl> &openedAddresses();

// Fails the running test, at `at`, for a control that find() did not find: the window `form`
// (`formName`; null when it is not loaded) has no control `name` of the kind `kind`.
void notFound(const QString &formName, const vb::Form *form, const QString &name, const char *kind,
              const std::source_location &at);
// A window's control by its designer name, of any kind the window holds: widgets, vb::Timer, QMenu,
// QAction. A null window, or one without such a control of that kind, fails the running test,
// naming both, and the answer is null: the failure alone does not end the test, so a test checks
// the answer before it uses it, as FIND (below) does:
//     FIND(Timer, seconds, bar, QStringLiteral("Timer2"));
template <class T = QWidget>
T *find(const vb::Form *form, const QString &name, std::source_location at = std::source_location::current())
{
    T *control = form ? qobject_cast<T *>(form->object(name)) : nullptr;
    if (!control)
        notFound(form ? form->formName() : QString(), form, name, T::staticMetaObject.className(), at);
    return control;
}
// The same, in the window of that form name, which must be loaded:
//     FIND(TextBox, ticket, windows::Login, QStringLiteral("Text1"));
template <class T = QWidget>
T *find(const QString &form, const QString &name, std::source_location at = std::source_location::current())
{
    const vb::Form *f = vb::Forms::find(form);
    if (!f) {
        notFound(form, nullptr, name, T::staticMetaObject.className(), at);
        return nullptr;
    }
    return find<T>(f, name, at);
}
// A loaded window by its form name, without loading it. A window that is not loaded fails the
// running test, naming it, and the answer is null, to be checked before use, as FIND_WINDOW
// (below) does:
//     FIND_WINDOW(bar, windows::ExamBar);
// A test that means a window not to be loaded asks vb::Forms::isLoaded or vb::Forms::find.
vb::Form *window(const QString &form, std::source_location at = std::source_location::current());
// What the control `name` of `form` shows: the caption of a label, button, option button or frame,
// the text of a text box or combo box, the chosen item of a list box. A window or control it does
// not find, or one that shows no text, fails the running test at `at`, and the answer is empty.
std::optional<QString> shown(const vb::Form *form, const QString &name,
                             std::source_location at = std::source_location::current());
std::optional<QString> shown(const QString &form, const QString &name,
                             std::source_location at = std::source_location::current());
// Fails the running test unless the control `name` of `form` shows `expected`; the failure names
// `where` (the window, the section or chapter, the question or set) and both texts.
[[nodiscard]] bool showsThere(const QString &where, const QString &form, const QString &name, const QString &expected);
// Input as the window system delivers it: through the control's window (QTest on the QWindow), at
// a point of the control, so that whatever lies there takes it and a modal window blocks it. Each
// fails the running test, at the caller's line, when the control's window is not on show, when a
// modal window other than its own stands in the way, or when something else lies at the point.
//
// Clicks a control of a window with the mouse at its centre. A control it does not find fails the
// test at the caller's line.
[[nodiscard]] bool click(const QString &form, const QString &name,
                         std::source_location at = std::source_location::current());
// Clicks `w` with `button`, at `point` (in w's coordinates; its centre when not given).
[[nodiscard]] bool click(QWidget *w, Qt::MouseButton button = Qt::LeftButton, std::optional<QPoint> point = {},
                         Qt::KeyboardModifiers modifiers = {},
                         std::source_location at = std::source_location::current());
// Double-clicks `w` at its centre.
[[nodiscard]] bool doubleClick(QWidget *w, std::source_location at = std::source_location::current());
// Presses or lets go of a mouse button over `w`, at `point` (its centre when not given).
[[nodiscard]] bool press(QWidget *w, Qt::MouseButton button = Qt::LeftButton, std::optional<QPoint> point = {},
                         std::source_location at = std::source_location::current());
[[nodiscard]] bool release(QWidget *w, Qt::MouseButton button = Qt::LeftButton, std::optional<QPoint> point = {},
                           std::source_location at = std::source_location::current());
// A right-button press and release at the centre of `w`.
[[nodiscard]] bool rightPress(QWidget *w, std::source_location at = std::source_location::current());
// Presses a key (with its modifiers) where the keyboard is: the key goes to `w`'s window, which
// hands it to the control that has the keyboard in it; that must be `w` (or a part of it).
[[nodiscard]] bool key(QWidget *w, Qt::Key key, Qt::KeyboardModifiers modifiers = {},
                       std::source_location at = std::source_location::current());
// Types a text key by key, Chinese characters included (as an input method delivers them), into
// `w`, which must have the keyboard in its window.
[[nodiscard]] bool typeText(QWidget *w, const QString &text, std::source_location at = std::source_location::current());
// Puts `text` into the box `w` as a learner does: a click into it (into the text of a combo box),
// all it holds chosen with Ctrl+A and deleted, then `text` typed; an empty `text` leaves it empty.
[[nodiscard]] bool replaceText(QWidget *w, const QString &text,
                               std::source_location at = std::source_location::current());
// The window that blocks input to `w`'s window (an application-modal window, or a window-modal
// one over it), or null.
QWidget *modalInTheWay(const QWidget *w);
// Chooses row `row` of a list box with the mouse, as a learner does: the wheel turned over the
// list towards the row, a notch at a time, until it is in sight, then a click on it. A row the list does not
// have, or one the wheel never brings into sight, fails the test.
[[nodiscard]] bool clickRow(QListWidget *list, int row);
// Presses the left button on `from`, moves onto `to` and lets go there, as the mouse reaches the
// window: the widget pressed keeps the mouse until the button is let go. A null widget stands for
// a place of `area` where none of its controls lies.
[[nodiscard]] bool drag(QWidget *from, QWidget *to, QWidget *area);
// From the main menu into the application exercises of 多重窗体程序设计, its section
// 多重窗体应用程序, as a learner goes: "同步训练", the chapter, the section, the way in, then
// "应用题" in the type list. The first set is on show; its "图示" shows three sample windows, two
// of them without a taskbar entry.
[[nodiscard]] bool toMultiWindowApplications();
// A window that stands in for one the program has not built, so that the ways to it can be tried;
// it replaces the window's definition.
void defineStandIn(const QString &name);
// The names of the loaded windows on show, sorted.
QStringList windowsOnShow();
// Lets deferred deletions run.
void settle();
// Every control entry of a design, those inside frames included, in the design's order.
QList<QJsonObject> designEntries(const QJsonObject &design);

// What a learner saw of a real message box.
struct SeenBox {
    bool shown = false;
    QString title;
    QString text;
    QStringList buttons;   // captions as shown, mnemonic marks removed
    QString defaultButton;
    QRect frame;           // where the box stands, frame included
    QRect screen;          // the available area of the screen under the box's middle
    QList<QRect> buttonAreas;   // where its buttons stand on the screen
};
// Arms a timer that waits for the next real message box, records it, lets whileOpen act while
// the box is open (a second handler, a screen reader's press), then clicks the button captioned
// `answer` with the mouse if the box is still open. Pass an empty answer to leave the box alone
// (to whileOpen; a box it leaves open after a failed check is closed as cancelled).
// The wait belongs to the test function (and data row) that armed it: it never touches a box of
// another. resetProgram ends it, and a box that had not come by then fails the test; so does a box
// without a button captioned `answer`, which is then closed as cancelled.
void answerNextBox(const QString &answer, SeenBox *seen = nullptr, std::function<void()> whileOpen = {},
                   std::source_location armedAt = std::source_location::current());
// Presses a control as a screen reader does: through its accessible press action.
[[nodiscard]] bool accessiblePress(QWidget *w);
// Toggles an option button or a check box as a screen reader does: through its accessible toggle
// action, which checks it without a click.
[[nodiscard]] bool accessibleToggle(QWidget *w);

// Chooses the item that reads `text` from a combo box's drop-down list with the keyboard, as a
// learner does: F4 opens the list, Home and Down move in it, Enter chooses.
[[nodiscard]] bool chooseInList(QComboBox *combo, const QString &text);
// Chooses an item of a window's menu bar with the mouse: a click on the menu's title in the bar,
// then on the item in the menu that drops down. A menu or item it does not find fails the test at
// the caller's line.
[[nodiscard]] bool chooseFromMenuBar(vb::Form *form, const QString &menu, const QString &item,
                                     std::source_location at = std::source_location::current());
// Clicks an item of a menu that is on show.
[[nodiscard]] bool clickMenuItem(QMenu *menu, QAction *item);

} // namespace testing

// A lookup and its check as one statement. Each ends the test function it stands in, which must
// return void, when the lookup fails: the failure is reported once, at the line of the macro,
// naming the window and the control.
//
// Declares `var`, the control `name` of kind `T` of `form` (a form name or a window):
//     FIND(Label, seconds, bar, QStringLiteral("Label3"));
#define FIND(T, var, form, name)                                                                    \
    T *var = testing::find<T>((form), (name));                                                      \
    if (!var)                                                                                       \
    return
// Declares `var`, the loaded window of that form name:
//     FIND_WINDOW(bar, QStringLiteral("Form49"));
#define FIND_WINDOW(var, form)                                                                      \
    vb::Form *var = testing::window(form);                                                          \
    if (!var)                                                                                       \
    return
// Declares `var`, the value a lookup found: `lookup` is a std::optional, empty when the lookup
// failed (and failed the test, at the caller's line):
//     FOUND(text, overview());
#define FOUND(var, lookup)                                                                          \
    const auto var##Found_ = (lookup);                                                              \
    if (!var##Found_)                                                                               \
        return;                                                                                     \
    const auto &var = *var##Found_
// Compares the value a lookup found (a std::optional, as for FOUND) with `expected`:
//     COMPARE_FOUND(hint(), QStringLiteral("请先选择测验章节！"));
#define COMPARE_FOUND(lookup, expected)                                                             \
    do {                                                                                            \
        const auto found_ = (lookup);                                                               \
        if (!found_)                                                                                \
            return;                                                                                 \
        QCOMPARE(*found_, std::remove_cvref_t<decltype(*found_)>(expected));                        \
    } while (false)
// Compares what a control shows (testing::shown) with `expected`:
//     COMPARE_SHOWN(bar, QStringLiteral("Label3"), QStringLiteral("59"));
#define COMPARE_SHOWN(form, name, expected) COMPARE_FOUND(testing::shown((form), (name)), QString(expected))
