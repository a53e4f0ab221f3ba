/*
 * Drives the program's windows with mouse, keyboard and screen reader actions for Qt tests, and
 * reads back what they show. A control is found by window and name, its point is turned into
 * window coordinates, and the event is sent to the QWindow once the checks for visibility, modal
 * windows and hit or focus have passed. A failed step is recorded with QTest and reported as
 * false, null or an empty optional, so callers must stop on it themselves. Two lists outlive a
 * single call, the opened addresses and the pending box waits, and resetProgram empties both. A
 * wait for a message box has to be armed before the action that opens the box.
 */
#include "support/testsupport.h"

#include "app/start.h"
#include "forms/desktop.h"
#include "forms/msgbox.h"
#include "program/question.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QGuiApplication>
#include <QJsonArray>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QRegularExpression>
#include <QScreen>
#include <QTimer>
#include <QWheelEvent>
#include <QWindow>
#include <utility>
#include <vector>

namespace testing {

QList<QUrl> &openedAddresses()
{
    static QList<QUrl> list;
    return list;
}

// Addresses the program opens end up in openedAddresses, and requests to start another program are
// dropped. No message box responder is set here, which leaves boxes for answerNextBox to find.
void prepareProgramWithRealBoxes()
{
    app::prepare();
    vb::Timer::setRealTime(false);
    vb::setDesktopOpener([](const QUrl &u) { openedAddresses() << u; });
    vb::setProgramStarter([](const QString &) {});
}

// Each message request gets Ok, whatever it asks, so a test that needs another answer has to start
// from prepareProgramWithRealBoxes.
void prepareProgram()
{
    prepareProgramWithRealBoxes();
    vb::setMessageBoxResponder([](const vb::MsgRequest &) { return vb::MsgAnswer::Ok; });
}

void settle()
{
    // Deferred deletions are sent by hand because processEvents does not deliver them when called
    // outside an event loop. Going first, they also remove dead objects before the remaining
    // events run.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

namespace {
// A wait of answerNextBox that has not ended; its timer runs until its box comes.
struct BoxWait {
    // Becomes null once the timer has deleted itself, so a finished wait can stay in the list
    // without dangling.
    QPointer<QTimer> poll;
    QString answer;
    // The place in the test that armed the wait, so that a failure points there and not into this
    // helper.
    std::source_location armedAt;
};

std::vector<BoxWait> &boxWaits()
{
    static std::vector<BoxWait> waits;
    return waits;
}

void endBoxWaits()
{
    // The exchange empties the shared list before the loop starts, so a second call finds nothing
    // to report twice.
    for (const BoxWait &wait : std::exchange(boxWaits(), {})) {
        if (!wait.poll)
            continue;
        // The poll stops its timer as soon as it meets a box, so one still running means that none
        // came. Only the first failure of a test is reported: with two waits pending, the second
        // finds the test already failed and is just stopped.
        if (wait.poll->isActive() && !QTest::currentTestFailed())
            QTest::qFail(qPrintable(QStringLiteral("no message box came to be answered \"%1\"").arg(wait.answer)),
                         wait.armedAt.file_name(), int(wait.armedAt.line()));
        wait.poll->stop();
        wait.poll->deleteLater();
    }
}
} // namespace

void resetProgram()
{
    // The waits must end before settle processes events, or a poll could still fire during the
    // reset. Their timers are then deleted by the same settle.
    endBoxWaits();
    vb::Forms::reset();
    settle();
    program::CurrentQuestion = 0;
    // Cleared after settle, so that an address opened by a late event does not leak into the next
    // test.
    openedAddresses().clear();
}

void notFound(const QString &formName, const vb::Form *form, const QString &name, const char *kind,
              const std::source_location &at)
{
    // Looks the name up once more just to word the failure: no window, no such object, or an
    // object of the wrong class. A label asked for as a QMenu gives "Form2.Label1 not found: it is
    // a ..., not a QMenu".
    const QObject *c = form ? form->object(name) : nullptr;
    const QString why = !form ? QStringLiteral("the window is not loaded")
                        : !c  ? QStringLiteral("the window has no such control")
                              : QStringLiteral("it is a %1, not a %2")
                                   .arg(QLatin1String(c->metaObject()->className()), QLatin1String(kind));
    const QString where = formName.isEmpty() ? QStringLiteral("(no window)") : formName;
    QTest::qFail(qPrintable(QStringLiteral("%1.%2 not found: %3").arg(where, name, why)), at.file_name(),
                 int(at.line()));
}

// Recording a failure does not leave the calling function, so the caller has to test the result
// for null before using it.
vb::Form *window(const QString &form, std::source_location at)
{
    vb::Form *f = vb::Forms::find(form);
    if (!f)
        QTest::qFail(qPrintable(QStringLiteral("window %1 not found: it is not loaded").arg(form)), at.file_name(),
                     int(at.line()));
    return f;
}

// An empty optional means that a control is missing or has no text to show; a control whose text
// is empty gives an empty string instead. The casts pick the property that holds the visible text
// of each kind of control.
std::optional<QString> shown(const vb::Form *form, const QString &name, std::source_location at)
{
    QWidget *w = find(form, name, at);
    if (!w)
        return std::nullopt;
    if (auto *l = qobject_cast<vb::Label *>(w))
        return l->caption();
    if (auto *b = qobject_cast<vb::Button *>(w))
        return b->caption();
    if (auto *o = qobject_cast<vb::OptionButton *>(w))
        return o->caption();
    if (auto *f = qobject_cast<vb::Frame *>(w))
        return f->title();
    if (auto *t = qobject_cast<vb::TextBox *>(w))
        return t->text();
    if (auto *t = qobject_cast<vb::TextArea *>(w))
        return t->text();
    if (auto *c = qobject_cast<vb::ComboBox *>(w))
        return c->text();
    if (auto *l = qobject_cast<vb::ListBox *>(w))
        return l->text();
    QTest::qFail(qPrintable(QStringLiteral("%1.%2 shows no text: it is a %3")
                                .arg(form->formName(), name, QLatin1String(w->metaObject()->className()))),
                 at.file_name(), int(at.line()));
    return std::nullopt;
}

std::optional<QString> shown(const QString &form, const QString &name, std::source_location at)
{
    const vb::Form *f = vb::Forms::find(form);
    if (!f) {
        // Passing a null window makes notFound choose the wording for a window that is not loaded.
        notFound(form, nullptr, name, "QWidget", at);
        return std::nullopt;
    }
    return shown(f, name, at);
}

// Needs a non-null widget. Hidden and non-modal windows are passed over, an application-modal one
// counts wherever it belongs, and a window-modal one counts for the windows above it in its parent
// chain.
QWidget *modalInTheWay(const QWidget *w)
{
    const QWidget *window = w->window();
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (top == window || !top->isVisible() || top->windowModality() == Qt::NonModal)
            continue;
        // A window that the modal one holds (its own box, a list it drops down) is not blocked by it.
        if (top->isAncestorOf(window))
            continue;
        if (top->windowModality() == Qt::ApplicationModal)
            return top;
        // Compares the window of each parent, not the parent itself, so a dialog whose parent is a
        // button inside the window blocks that window too.
        for (const QWidget *p = top->parentWidget(); p; p = p->parentWidget())
            if (p->window() == window)
                return top;
    }
    return nullptr;
}

namespace {
// Names a widget for failure messages: Command1 on Form2 becomes "Form2.Command1", and a window
// gives just its own name. Null is allowed, since a point may have no widget under it.
QString describe(const QWidget *w)
{
    if (!w)
        return QStringLiteral("nothing");
    const QWidget *window = w->window();
    const QString name = w->objectName().isEmpty() ? QLatin1String(w->metaObject()->className()) : w->objectName();
    return window == w ? name : QStringLiteral("%1.%2").arg(window->objectName(), name);
}

void failAt(const QString &why, const std::source_location &at)
{
    QTest::qFail(qPrintable(why), at.file_name(), int(at.line()));
}

// Where input to `w` at `point` goes in: its window, on show, with nothing modal in the way, and
// the point in the window's coordinates. Null after a failure.
QWindow *entry(QWidget *w, QPoint point, QPoint *inWindow, const std::source_location &at)
{
    if (!w) {
        failAt(QStringLiteral("no control to deliver the input to"), at);
        return nullptr;
    }
    // The native handle exists only after the window has been created on the platform, and events
    // are sent to that handle, so visibility alone is not enough. The point is written only when
    // all the checks have passed.
    QWidget *window = w->window();
    if (!window->isVisible() || !window->windowHandle()) {
        failAt(QStringLiteral("%1: its window is not on show").arg(describe(w)), at);
        return nullptr;
    }
    if (QWidget *modal = modalInTheWay(w)) {
        failAt(QStringLiteral("%1: the modal window %2 stands in the way").arg(describe(w), describe(modal)), at);
        return nullptr;
    }
    *inWindow = w->mapTo(window, point);
    return window->windowHandle();
}

// The same for the mouse, which must land on `w` or a part of it.
QWindow *mouseEntry(QWidget *w, const std::optional<QPoint> &point, QPoint *inWindow, const std::source_location &at)
{
    // The argument is evaluated before entry can turn a null widget away, hence the test here.
    // Without a point the centre is used: (49, 24) for a control of 100 by 50.
    QWindow *handle = entry(w, w ? point.value_or(w->rect().center()) : QPoint(), inWindow, at);
    if (!handle)
        return nullptr;
    QWidget *window = w->window();
    // childAt gives null both on the window's bare background and outside the window. The
    // rectangle test separates the two, so a window can itself be the target.
    QWidget *target = window->childAt(*inWindow);
    if (!target && window->rect().contains(*inWindow))
        target = window;
    // A hit on a child counts, as with the viewport of a list. A control covered by a sibling, or
    // a point outside the window, fails here instead of sending the click to something else.
    if (target != w && !w->isAncestorOf(target)) {
        failAt(QStringLiteral("%1 is not what lies there: %2").arg(describe(w), describe(target)), at);
        return nullptr;
    }
    return handle;
}

// The same for the keyboard, which `w` must have: a list or menu that has dropped down takes every
// key, else the window hands a key to the control that has the keyboard in it (to the window
// itself where none has).
QWindow *keyEntry(QWidget *w, const std::source_location &at)
{
    QPoint unused;
    QWindow *handle = entry(w, QPoint(), &unused, at);
    if (!handle)
        return nullptr;
    QWidget *popup = QApplication::activePopupWidget();
    QWidget *holder = popup ? popup : w->window();
    // focusWidget remembers which child holds the focus within that window, even while the window
    // is not the active one.
    if (holder->focusWidget())
        holder = holder->focusWidget();
    // A focus proxy passes the focus on to another widget, so either side of such a pair is
    // accepted as having the keyboard, as is a control with the focus on one of its parts.
    const bool has = holder == w || w->isAncestorOf(holder) || holder->focusProxy() == w || w->focusProxy() == holder;
    if (!has) {
        failAt(QStringLiteral("%1 does not have the keyboard: %2 has it").arg(describe(w), describe(holder)), at);
        return nullptr;
    }
    // A popup is a window of its own, so its keys go to its own handle and not to that of the
    // window below.
    return popup ? popup->windowHandle() : handle;
}
} // namespace

// One mouse action through `w`'s window at `point` of `w`.
static bool mouse(QTest::MouseAction action, QWidget *w, Qt::MouseButton button, const std::optional<QPoint> &point,
                  Qt::KeyboardModifiers modifiers, const std::source_location &at)
{
    QPoint p;
    QWindow *window = mouseEntry(w, point, &p, at);
    if (!window)
        return false;
    QTest::mouseEvent(action, window, button, modifiers, p);
    // The event is handled before mouseEvent returns, so a failure raised in a slot shows here. An
    // earlier failure in the same test gives false as well.
    return !QTest::currentTestFailed();
}

bool click(QWidget *w, Qt::MouseButton button, std::optional<QPoint> point, Qt::KeyboardModifiers modifiers,
           std::source_location at)
{
    return mouse(QTest::MouseClick, w, button, point, modifiers, at);
}

// Finds the control afresh by name on each call, so no pointer has to survive a window being
// reloaded between two clicks.
bool click(const QString &form, const QString &name, std::source_location at)
{
    QWidget *w = find(form, name, at);
    return w && click(w, Qt::LeftButton, {}, {}, at);
}

bool doubleClick(QWidget *w, std::source_location at)
{
    // The target is checked once, before the first press of the pair.
    return mouse(QTest::MouseDClick, w, Qt::LeftButton, {}, {}, at);
}

bool press(QWidget *w, Qt::MouseButton button, std::optional<QPoint> point, std::source_location at)
{
    return mouse(QTest::MousePress, w, button, point, {}, at);
}

bool release(QWidget *w, Qt::MouseButton button, std::optional<QPoint> point, std::source_location at)
{
    return mouse(QTest::MouseRelease, w, button, point, {}, at);
}

bool rightPress(QWidget *w, std::source_location at)
{
    // The release is checked separately from the press, so a modal window that the press brings up
    // makes the release fail. A failed press sends no release.
    return press(w, Qt::RightButton, {}, at) && release(w, Qt::RightButton, {}, at);
}

bool key(QWidget *w, Qt::Key k, Qt::KeyboardModifiers modifiers, std::source_location at)
{
    QWindow *window = keyEntry(w, at);
    if (!window)
        return false;
    QTest::keyClick(window, k, modifiers);
    return !QTest::currentTestFailed();
}

bool typeText(QWidget *w, const QString &text, std::source_location at)
{
    // The keyboard is checked again for each character, because one character may move the focus
    // or open a box; the rest then fails instead of landing elsewhere. The key code is unknown, so
    // a control sees just the text: "ab" sends four events. Empty text sends nothing and checks no
    // focus.
    for (const QChar ch : text) {
        QWindow *window = keyEntry(w, at);
        if (!window)
            return false;
        QTest::sendKeyEvent(QTest::Press, window, Qt::Key_unknown, QString(ch), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, window, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    }
    return !QTest::currentTestFailed();
}

// The click brings the focus, Ctrl+A and Delete empty the field, and the typing fills it. Delete
// matters when the new text is empty, as nothing else would then remove the old one. An editable
// combo box is clicked on its line edit, while the keys are checked against the box itself.
bool replaceText(QWidget *w, const QString &text, std::source_location at)
{
    const auto *combo = qobject_cast<const QComboBox *>(w);
    QWidget *face = combo && combo->lineEdit() ? combo->lineEdit() : w;
    return click(face, Qt::LeftButton, {}, {}, at) && key(w, Qt::Key_A, Qt::ControlModifier, at) &&
           key(w, Qt::Key_Delete, {}, at) && typeText(w, text, at);
}

// Goes depth first with each parent ahead of its children: a frame with two options, followed by a
// button, gives frame, option, option, button. A control without nested controls yields an empty
// array, which ends the recursion.
static void collectEntries(const QJsonArray &controls, QList<QJsonObject> &into)
{
    for (const QJsonValue &v : controls) {
        into << v.toObject();
        collectEntries(v.toObject().value(QLatin1String("controls")).toArray(), into);
    }
}

QList<QJsonObject> designEntries(const QJsonObject &design)
{
    QList<QJsonObject> entries;
    collectEntries(design.value(QLatin1String("controls")).toArray(), entries);
    return entries;
}

void defineStandIn(const QString &name)
{
    // The name is captured by copy because the function runs after this one has returned. Each
    // call builds a new form and hands it to the caller.
    vb::Forms::replaceDefinition(name, [name] {
        QJsonObject d{{QStringLiteral("name"), name},
                      {QStringLiteral("caption"), name},
                      {QStringLiteral("border"), QStringLiteral("fixed")},
                      {QStringLiteral("client"), QJsonArray{0, 0, 1500, 1500}}};
        return new vb::Form(d);
    });
}

static QString shownCaption(const QString &text)
{
    QString plain = text;
    // The suffix goes first, since removing the ampersand first would leave "(Y)" behind: "是(&Y)"
    // becomes "是", and "&Yes" becomes "Yes".
    plain.remove(QRegularExpression(QStringLiteral("\\(&.\\)$")));
    plain.remove(QLatin1Char('&'));
    return plain;
}

// Returns at once and leaves a timer behind, which fires inside the event loop that the modal box
// runs. `seen` must therefore live until the box has been handled. With an empty answer no button
// is pressed, and `whileOpen` is expected to close the box.
void answerNextBox(const QString &answer, SeenBox *seen, std::function<void()> whileOpen, std::source_location armedAt)
{
    auto *poll = new QTimer;
    poll->setInterval(5);
    boxWaits().push_back({poll, answer, armedAt});
    // Kept as copies, so that a poll left over from one test or data row can tell that another has
    // begun.
    const QByteArray function = QTest::currentTestFunction(), row = QTest::currentDataTag();
    QObject::connect(poll, &QTimer::timeout, poll, [=] {
        // Past the test function and row that armed it, the poll ends without touching anything.
        if (function != QTest::currentTestFunction() || row != QTest::currentDataTag()) {
            poll->stop();
            poll->deleteLater();
            return;
        }
        // With some other modal window in front the cast gives null, and the timer simply tries
        // again 5 ms later.
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        // Stopped before anything else runs: `whileOpen` may process events, and a running timer
        // would then handle the same box twice. It also tells endBoxWaits that the box came.
        poll->stop();
        poll->deleteLater();
        // `whileOpen` may close and destroy the box, so from there on it is reached through this
        // guard alone.
        QPointer<QMessageBox> guard(box);
        if (seen) {
            seen->shown = true;
            seen->title = box->windowTitle();
            seen->text = box->text();
            seen->buttons.clear();
            seen->buttonAreas.clear();
            for (QAbstractButton *b : box->buttons()) {
                seen->buttons << shownCaption(b->text());
                // In screen coordinates and in the same order as the captions, so one index fits
                // both lists.
                seen->buttonAreas << QRect(b->mapToGlobal(QPoint(0, 0)), b->size());
            }
            seen->defaultButton = box->defaultButton() ? shownCaption(box->defaultButton()->text()) : QString();
            seen->frame = box->frameGeometry();
            // Takes the screen under the middle of the frame, and falls back to the box's own
            // screen when that point lies on none.
            const QScreen *under = QGuiApplication::screenAt(seen->frame.center());
            seen->screen = (under ? under : box->screen())->availableGeometry();
        }
        if (qEnvironmentVariableIsSet("VBTRAINER_GRAB"))
            box->grab().save(QString::fromLocal8Bit(qgetenv("VBTRAINER_GRAB")));
        if (whileOpen)
            whileOpen();
        if (!guard || !guard->isVisible())
            return;
        if (answer.isEmpty()) {
            // Left to whileOpen to close; where the test failed in it, closed here, so that the test ends.
            if (QTest::currentTestFailed())
                guard->reject();
            return;
        }
        QStringList captions;
        for (QAbstractButton *b : guard->buttons()) {
            if (shownCaption(b->text()) == answer) {
                QVERIFY(click(b, Qt::LeftButton, {}, {}, armedAt));
                return;
            }
            captions << shownCaption(b->text());
        }
        QTest::qFail(qPrintable(QStringLiteral("no button \"%1\" on the box, only \"%2\"")
                                    .arg(answer, captions.join(QStringLiteral("\", \"")))),
                     armedAt.file_name(), int(armedAt.line()));
        // Closes the box so that the code waiting on it returns and the failed test can end.
        guard->reject();
    });
    poll->start();
}

// Asks for a control's accessible action as a screen reader does, whether or not the control
// lists it now (a screen reader may ask for one it listed earlier).
static bool accessibleAction(QWidget *w, const QString &action)
{
    // QVERIFY returns from the function it stands in, here the lambda, so the checks can be used
    // although the outer function returns a bool.
    return passed([&] {
        QVERIFY(w);
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(w);
        QVERIFY2(face && face->actionInterface(), qPrintable(w->objectName()));
        face->actionInterface()->doAction(action);
    });
}

bool accessiblePress(QWidget *w)
{
    return accessibleAction(w, QAccessibleActionInterface::pressAction());
}

bool accessibleToggle(QWidget *w)
{
    return accessibleAction(w, QAccessibleActionInterface::toggleAction());
}

// Each step relies on the one before having loaded the next window: Form59 leads to Form2, where
// an option and the first row of the list are chosen, and Form2 leads to Form6. A step that fails
// ends the walk there.
bool toMultiWindowApplications()
{
    return passed([] {
        vb::Forms::show(QStringLiteral("Form59"));
        QVERIFY(click(QStringLiteral("Form59"), QStringLiteral("Command1")));
        QVERIFY(click(QStringLiteral("Form2"), QStringLiteral("Optton(12)")));
        auto *sections = find<QListWidget>(QStringLiteral("Form2"), QStringLiteral("List1"));
        QVERIFY(sections);
        QVERIFY(clickRow(sections, 0));
        QVERIFY(click(QStringLiteral("Form2"), QStringLiteral("Command1")));
        auto *types = find<QComboBox>(QStringLiteral("Form6"), QStringLiteral("Combo3"));
        QVERIFY(types);
        QVERIFY(chooseInList(types, QStringLiteral("应用题")));
    });
}

// A null `from` or `to` stands for an empty place in `area`. The widgets given must lie in the
// same window as `area`, because their centres are mapped into it.
bool drag(QWidget *from, QWidget *to, QWidget *area)
{
    return passed([&] {
        QVERIFY(area);
        QPoint empty;
        // Searches from the bottom right for a point with no child widget: in an area of 200 by
        // 100 it tries (180, 98), then (172, 98), and later goes up to y 94. The origin is never
        // tried, so a null point can mean that nothing was found.
        for (int y = area->height() - 2; y > 0 && empty.isNull(); y -= 4)
            for (int x = area->width() - 20; x > 0 && empty.isNull(); x -= 8)
                if (!area->childAt(x, y))
                    empty = QPoint(x, y);
        QVERIFY(!empty.isNull());
        QWidget *top = area->window();
        const auto place = [&](QWidget *w) { return w ? w->mapTo(top, w->rect().center()) : area->mapTo(top, empty); };
        const QPoint a = place(from), b = place(to);
        QWindow *window = top->windowHandle();
        QVERIFY(window);
        QWidget *modal = modalInTheWay(top);
        QVERIFY2(!modal, qPrintable(QStringLiteral("the modal window %1 stands in the way").arg(describe(modal))));
        QTest::mousePress(window, Qt::LeftButton, {}, a);
        // A move halfway comes first, so the control under the press sees the pointer travel
        // before it arrives: from (20, 40) to (120, 80) it passes (70, 60).
        QTest::mouseMove(window, (a + b) / 2);
        QTest::mouseMove(window, b);
        QTest::mouseRelease(window, Qt::LeftButton, {}, b);
    });
}

bool clickRow(QListWidget *list, int row)
{
    return passed([&] {
        QVERIFY(list);
        QListWidgetItem *item = list->item(row);
        QVERIFY2(item, qPrintable(QStringLiteral("%1 has no row %2").arg(list->objectName()).arg(row)));
        // In sight: its whole height within the list (a long row may run past the list's width).
        const auto inSight = [&] {
            const QRect r = list->visualItemRect(item);
            return r.top() >= 0 && r.bottom() <= list->viewport()->rect().bottom();
        };
        for (int notch = 0; !inSight(); ++notch) {
            // Bounds the scrolling to one notch per row, so a list of 10 rows gets at most 10
            // before the test fails. Without it, a list that does not scroll would loop forever.
            QVERIFY2(notch < list->count(),
                     qPrintable(QStringLiteral("%1: row %2 out of sight").arg(list->objectName()).arg(row)));
            // Towards the row: a notch away from the learner scrolls down, towards them up.
            const QPoint middle = list->viewport()->rect().center();
            // A row above the visible part has a negative top and gets +120, one below gets -120;
            // 120 is one notch in Qt's wheel units.
            const int notchTowards = list->visualItemRect(item).top() < 0 ? 120 : -120;
            QPoint inWindow;
            QWindow *window = mouseEntry(list->viewport(), middle, &inWindow, std::source_location::current());
            if (!window)
                return;
            QWheelEvent wheel(inWindow, list->viewport()->mapToGlobal(middle), QPoint(), QPoint(0, notchTowards),
                              Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(window, &wheel);
        }
        // The middle is taken from the visible part of the row. A row 600 wide in a viewport of
        // 200 has its own middle near 300, where the click would miss the list.
        QVERIFY(click(list->viewport(), Qt::LeftButton,
                      list->visualItemRect(item).intersected(list->viewport()->rect()).center()));
    });
}

QStringList windowsOnShow()
{
    QStringList shown;
    for (const QString &name : vb::Forms::loaded())
        if (vb::Forms::find(name)->isVisible())
            shown << name;
    // Sorted, so that a comparison does not depend on the order in which the windows were loaded.
    shown.sort();
    return shown;
}

bool showsThere(const QString &where, const QString &form, const QString &name, const QString &expected)
{
    return passed([&] {
        FOUND(text, shown(form, name));
        // The match is exact, spaces and case included. Both texts go on lines of their own, which
        // makes a small difference easy to spot.
        QVERIFY2(text == expected, qPrintable(QStringLiteral("%1: %2.%3 shows\n    %4\n  where it belongs\n    %5")
                                                  .arg(where, form, name, text, expected)));
    });
}

bool chooseInList(QComboBox *combo, const QString &text)
{
    return passed([&] {
        QVERIFY(combo);
        // The index found is also the number of Down presses after Home: the entry at index 2
        // takes two. Of several equal entries the first is chosen.
        const int target = combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
        QVERIFY2(target >= 0, qPrintable(text));
        // A window manager activates a window a moment after it is shown. A list dropped down
        // before any window is active gives the keyboard, as it closes, to no window at all:
        // wait for the activation first.
        QWidget *window = combo->window();
        if (!QTest::qWaitFor([] { return QApplication::activeWindow() != nullptr; }, 2000))
            qWarning("no window active: the list drops down all the same");
        // The keyboard into the box: a click on its text (an editable box) or a Tab that reached it.
        if (combo->lineEdit())
            QVERIFY(click(combo->lineEdit()));
        // The key is refused unless the box has the keyboard, so a box that is not editable must
        // have been given the focus beforehand.
        QVERIFY(key(combo, Qt::Key_F4));
        QAbstractItemView *list = combo->view();
        // Waits with events running, since the list may appear a little later, and keys sent
        // before that would not reach it.
        QTRY_VERIFY(list->isVisible());
        QVERIFY(key(list, Qt::Key_Home));
        for (int i = 0; i < target; ++i)
            QVERIFY(key(list, Qt::Key_Down));
        QVERIFY(key(list, Qt::Key_Return));
        QTRY_VERIFY(!list->isVisible());
        // On a desktop the list never takes the activation from its window. The offscreen platform
        // activates the list and leaves it so when it closes, and the window then gets no focus
        // events at all: give the activation back, so that the focus leaves the box afterwards as
        // on a desktop.
        if (window->isVisible() && QApplication::activeWindow() != window) {
            window->activateWindow();
            QTRY_COMPARE(QApplication::activeWindow(), window);
        }
    });
}

bool chooseFromMenuBar(vb::Form *form, const QString &menuName, const QString &itemName, std::source_location at)
{
    return passed([&] {
        QVERIFY(form && form->isVisible());
        auto *bar = form->findChild<QMenuBar *>();
        QVERIFY(bar && bar->isVisible());
        QMenu *menu = find<QMenu>(form, menuName, at);
        QAction *item = find<QAction>(form, itemName, at);
        // A plain return, so as not to add a second failure for the same missing menu or item.
        if (!menu || !item)
            return;
        const QRect title = bar->actionGeometry(menu->menuAction());
        // The title has an empty rectangle when it is not shown, and one outside the bar cannot be
        // clicked, so both are caught before the mouse is used.
        QVERIFY2(!title.isEmpty() && bar->rect().contains(title), qPrintable(menuName));
        QVERIFY(click(bar, Qt::LeftButton, title.center(), {}, at));
        QTRY_VERIFY(menu->isVisible());
        QVERIFY(clickMenuItem(menu, item));
    });
}

// The menu must already be open, as its entries are clicked at their place on the screen. A hidden
// entry, or one of another menu, has an empty rectangle and fails.
bool clickMenuItem(QMenu *menu, QAction *item)
{
    return passed([&] {
        QVERIFY(menu && menu->isVisible());
        QVERIFY(item);
        const QRect at = menu->actionGeometry(item);
        QVERIFY(!at.isEmpty());
        QVERIFY(click(menu, Qt::LeftButton, at.center()));
        // Waits until the menu has closed, so that the next input does not go to a popup still on
        // show.
        QTRY_VERIFY(!menu->isVisible());
    });
}

} // namespace testing
