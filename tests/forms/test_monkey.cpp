// Random real input to the whole program: clicks, accessibility presses and toggles, typing, keys,
// menus, close requests and timer ticks, in every window and under real modal message boxes; now
// and then a second press or a close request comes before a press has clicked. After every input
// a window is on show, and no more than one activity (Form59, Form2, a paper, ...).
//
// Environment:
//   VBTRAINER_SEED=n      replays a run (the default seed is fixed)
//   VBTRAINER_EVENTS=n    events per window (default 50)
//   VBTRAINER_WINDOWS=a,b only these windows (for narrowing a failure down)
//   VBTRAINER_TRACE=1     prints every event
#include "support/testsupport.h"

#include "app/start.h"
#include "forms/controls.h"
#include "forms/form.h"
#include "forms/registry.h"
#include "papers/paper.h"
#include "program/windows.h"

#include <QAbstractEventDispatcher>
#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QElapsedTimer>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QRandomGenerator>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <unistd.h>
#include <utility>
#include <vector>

using namespace vb;

namespace {

// What a crash report says about the run: the seed and the event on its way.
char crashNote[512];

void reportCrash(int sig)
{
    const ssize_t written = ::write(STDERR_FILENO, crashNote, std::strlen(crashNote));
    (void)written;
    std::signal(sig, SIG_DFL);
    std::raise(sig);
}

// The platform's notes on every raise would drown the report; a trace shows them.
QtMessageHandler previousHandler = nullptr;
void quietHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtDebugMsg || type == QtWarningMsg || type == QtInfoMsg) {
        if (qEnvironmentVariableIntValue("VBTRAINER_TRACE"))
            std::fprintf(stderr, "qt: %s\n", qPrintable(message));
        return;
    }
    previousHandler(type, context, message);
}

// A number from the environment, or the fallback where it is not set; false for a value that is
// no number.
[[nodiscard]] bool envNumber(const char *name, quint32 fallback, quint32 *value)
{
    *value = fallback;
    if (!qEnvironmentVariableIsSet(name))
        return true;
    bool ok = false;
    *value = qEnvironmentVariable(name).toUInt(&ok);
    return ok;
}

// The program's windows on show, in a stable order.
QList<Form *> formsOnShow()
{
    QList<Form *> forms;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *f = qobject_cast<Form *>(w); f && f->isVisible())
            forms << f;
    std::sort(forms.begin(), forms.end(),
              [](Form *a, Form *b) { return a->objectName() < b->objectName(); });
    return forms;
}

// The activity a window is, or belongs to; empty for the windows that go beside an activity
// (notices, commentary, hints, reference programs, samples). Each activity hides itself when it
// opens the next, so that one is on show at a time. The exam's task window and its bar are one.
QString activityOf(const QString &form)
{
    static const QStringList activities{
        windows::MainMenu,   windows::PaperChooser, windows::Chapters,       windows::FillIns, windows::VbChoices,
        windows::Operations, windows::Applications, windows::BasicsChoices,  windows::VbQuiz,  windows::BasicsQuiz,
        windows::Review,     windows::Results,      windows::PracticalStart, windows::Login,   windows::ExamNotice};
    if (form == windows::PracticalTask || form == windows::ExamBar)
        return windows::PracticalTask + QLatin1Char('+') + windows::ExamBar;
    if (activities.contains(form))
        return form;
    for (int s = 1; s <= papers::setCount(); ++s)
        if (papers::formName(s) == form)
            return form;
    return QString();
}

// The activities on show.
QStringList activitiesOnShow()
{
    QStringList on;
    for (Form *f : formsOnShow()) {
        const QString a = activityOf(f->objectName());
        if (!a.isEmpty() && !on.contains(a))
            on << a;
    }
    return on;
}

// Controls a learner can point at: visible widgets of the kinds the designs use.
QList<QWidget *> controlsOf(QWidget *window)
{
    QList<QWidget *> out;
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (!w->isVisible() || w->width() <= 0 || w->height() <= 0)
            continue;
        if (qobject_cast<QAbstractButton *>(w) || qobject_cast<QLabel *>(w) || qobject_cast<QLineEdit *>(w) ||
            qobject_cast<QTextEdit *>(w) || qobject_cast<QComboBox *>(w) || qobject_cast<QListWidget *>(w))
            out << w;
    }
    return out;
}

QString describe(const QWidget *w)
{
    if (!w)
        return QStringLiteral("(none)");
    const QWidget *top = w->window();
    QString name = w->objectName();
    if (name.isEmpty())
        name = QString::fromLatin1(w->metaObject()->className());
    return top == w ? name : top->objectName() + QLatin1Char('.') + name;
}

// The windows every run visits, and how to reach each through the program from the main menu;
// the rest are shown directly.
struct Route {
    const char *window;
    QList<QPair<const char *, const char *>> clicks;
};
const QList<Route> &routes()
{
    static const QList<Route> r{
        {"Form2", {{"Form59", "Command1"}}},
        {"Form6", {{"Form59", "Command1"}, {"Form2", "Optton(0)"}, {"Form2", "Command1"}}},
        {"Form47", {{"Form59", "Command1"}, {"Form2", "Command1"}}},
        {"Form58", {{"Form59", "Command1"}, {"Form2", "Command1"}}},
        {"Form4", {{"Form59", "Command2"}}},
        {"Form10", {{"Form59", "Command4"}}},
        {"Form11", {{"Form59", "Command4"}, {"Form10", "Command2"}}},
        {"Form13", {{"Form59", "Command4"}, {"Form10", "Command2"}, {"Form11", "Command2"}}},
        {"Form12", {{"Form59", "Command4"}, {"Form10", "Option2"}, {"Form10", "Command2"}}},
        {"Form14", {{"Form59", "Command4"}, {"Form10", "Option2"}, {"Form10", "Command2"}, {"Form12", "Command2"}}},
    };
    return r;
}

class Monkey : public QObject {
    Q_OBJECT
public:
    Monkey(quint32 seed, int eventsPerWindow, const QStringList &windows)
        : m_seed(seed), m_rng(seed), m_perWindow(eventsPerWindow), m_windows(windows)
    {
        m_trace = qEnvironmentVariableIntValue("VBTRAINER_TRACE") != 0;
        m_clock.start();
        note(QStringLiteral("start"));
    }

    bool finished() const { return m_finished; }
    QString failure() const { return m_failure; }
    int events() const { return m_event; }

    void step()
    {
        if (m_finished)
            return;
        QTimer::singleShot(0, this, &Monkey::step);
        if (Forms::programEnded())
            return;
        // The input before is still being handled (the test's event delivery runs the event loop
        // once more): the next comes after it, unless it waits in a box or menu it opened.
        const QList<QWidget *> open = openBoxesAndMenus();
        const bool handling =
            !m_openAtStart.empty() &&
            std::all_of(open.begin(), open.end(), [this](QWidget *w) { return m_openAtStart.back().contains(w); });
        // An accessibility press clicks its button a moment later: nothing else happens until it has.
        const bool pressing = m_pressed && m_pressed->isDown();
        // Something that waits without a box or menu to see (a menu with nothing in it, a button
        // held down by its menu) gets input after a while all the same.
        if ((handling || pressing) && ++m_waited < 1000)
            return;
        m_waited = 0;
        m_pressed = nullptr;
        if (formsOnShow().isEmpty())
            fail(QStringLiteral("no window on show after: ") + m_last);
        if (const QStringList on = activitiesOnShow(); on.size() > 1)
            fail(QStringLiteral("%1 on show at once after: %2").arg(on.join(QLatin1String(", ")), m_last));
        m_openAtStart.push_back(open);
        act();
        m_openAtStart.pop_back();
    }

private:
    bool boxOrMenuOpen() const
    {
        return QApplication::activeModalWidget() || QApplication::activePopupWidget();
    }

    static QList<QWidget *> openBoxesAndMenus()
    {
        QList<QWidget *> open;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible() && (w->isModal() || w->windowType() == Qt::Popup))
                open << w;
        return open;
    }

    void act()
    {
        if (m_landNext) {
            land(std::exchange(m_landNext, nullptr));
            return;
        }
        QMessageBox *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QWidget *popup = QApplication::activePopupWidget();
        const int depth = int(m_openAtStart.size());
        const bool unwinding = m_left <= 0 || m_failing || depth > 4;
        if (unwinding && !boxOrMenuOpen() && depth == 1) {
            if (m_failing || !nextWindow())
                finish();
            return;
        }
        if (popup && (unwinding || chance(70))) {
            choose(popup);
            return;
        }
        if (box && (unwinding || chance(45))) {
            answer(box);
            return;
        }
        if (unwinding) {
            // Something modal that is not a message box, or a loop with nothing to see.
            key(Qt::Key_Escape);
            return;
        }
        --m_left;
        // Under a message box, mostly what reaches past it: an accessibility press, a timer, a
        // close request.
        if (box) {
            const int r = pick(100);
            if (r < 50)
                accessiblePress();
            else if (r < 70)
                tickTimer();
            else if (r < 80)
                closeWindow();
            else
                clickControl(false);
            return;
        }
        const int r = pick(100);
        if (r < 34)
            clickControl(false);
        else if (r < 38)
            clickControl(true);
        else if (r < 46)
            accessiblePress();
        else if (r < 58)
            typeSomething();
        else if (r < 72)
            pressKey();
        else if (r < 79)
            clickMenuBar();
        else if (r < 83)
            closeWindow();
        else if (r < 93)
            tickTimer();
        else
            clickControl(false, Qt::RightButton);
    }

    // ---- windows in turn

    bool nextWindow()
    {
        if (m_windows.isEmpty())
            return false;
        const QString target = m_windows.takeFirst();
        Forms::reset();
        Forms::show(QStringLiteral("Form59"));
        note(QStringLiteral("window ") + target);
        const auto route = std::find_if(routes().begin(), routes().end(),
                                        [&](const Route &r) { return target == QLatin1String(r.window); });
        if (route != routes().end()) {
            for (const auto &[form, control] : route->clicks) {
                Form *f = Forms::find(QLatin1String(form));
                QWidget *w = f ? f->control(QLatin1String(control)) : nullptr;
                if (!w || !w->isVisible()) {
                    fail(QStringLiteral("the way to %1 is closed at %2.%3")
                             .arg(target, QLatin1String(form), QLatin1String(control)));
                    return true;
                }
                ++m_event;
                note(QStringLiteral("click ") + describe(w));
                clickAt(w, w->rect().center());
            }
            const Form *reached = Forms::find(target);
            if (!reached || !reached->isVisible()) {
                fail(QStringLiteral("the way to %1 does not lead there").arg(target));
                return true;
            }
        } else {
            ++m_event;
            note(QStringLiteral("show ") + target);
            Forms::show(target);
            // The exam's task window and bar come together.
            if (target == windows::PracticalTask)
                Forms::show(windows::ExamBar);
            else if (target == windows::ExamBar)
                Forms::show(windows::PracticalTask);
            // An activity shown directly stands in for the main menu.
            if (target != windows::MainMenu && !activityOf(target).isEmpty())
                Forms::unload(windows::MainMenu);
        }
        m_left = m_perWindow;
        return true;
    }

    void finish()
    {
        m_finished = true;
        QCoreApplication::exit(0);
    }

    void fail(const QString &why)
    {
        if (m_failing)
            return;
        m_failing = true;
        m_failure = QStringLiteral("seed %1, event %2: %3").arg(m_seed).arg(m_event).arg(why);
        std::fprintf(stderr, "monkey: %s\n", qPrintable(m_failure));
    }

    // ---- the kinds of input

    void clickControl(bool twice, Qt::MouseButton button = Qt::LeftButton)
    {
        QWidget *w = randomControl();
        if (!w)
            return;
        QPoint at = w->rect().center();
        if (auto *list = qobject_cast<QListWidget *>(w); list && list->count() > 0) {
            const QRect item = list->visualItemRect(list->item(pick(list->count())));
            if (item.isValid() && list->viewport()->rect().intersects(item))
                at = list->viewport()->mapTo(list, item.center());
        } else if (qobject_cast<QComboBox *>(w) && chance(50)) {
            at = QPoint(w->width() - 4, w->height() / 2);   // the arrow that opens the list
        } else if (qobject_cast<QLineEdit *>(w) || qobject_cast<QTextEdit *>(w) || qobject_cast<QLabel *>(w)) {
            at = QPoint(pick(w->width()), pick(w->height()));
        }
        const char *kind = button == Qt::RightButton ? "right-click " : twice ? "double-click " : "click ";
        record(QLatin1String(kind) + describe(w));
        clickAt(w, at, button, twice);
    }

    // A click where the learner points: through the window, so that a window under a modal box
    // does not get it.
    static void clickAt(QWidget *w, QPoint at, Qt::MouseButton button = Qt::LeftButton, bool twice = false)
    {
        QWindow *window = w->window()->windowHandle();
        if (!window)
            return;
        const QPoint p = window->mapFromGlobal(w->mapToGlobal(at));
        if (twice)
            QTest::mouseDClick(window, button, {}, p);
        else
            QTest::mouseClick(window, button, {}, p);
    }

    // A screen reader's press: the button shows down and clicks when its 100 ms timer fires. Now
    // and then a second press, or a close request, comes before that click: the second press lands
    // at the next input, before anything else, so that a run stays the same from run to run.
    void accessiblePress()
    {
        QPointer<QAbstractButton> first = press();
        if (!first)
            return;
        QPointer<QAbstractButton> second;
        if (chance(30)) {
            if (chance(70))
                second = press();
            else
                closeWindow();
        }
        land(first);
        m_landNext = second;
    }

    // Presses a button on show, as a screen reader does; its click is still to come. An option
    // offers no press: a screen reader chooses it by its Toggle, which checks it at once.
    QPointer<QAbstractButton> press()
    {
        QList<QAbstractButton *> buttons;
        for (Form *f : formsOnShow())
            for (QAbstractButton *b : f->findChildren<QAbstractButton *>())
                if (b->isVisible() && b->isEnabled())
                    buttons << b;
        if (buttons.isEmpty())
            return nullptr;
        QAbstractButton *b = buttons.at(pick(buttons.size()));
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(b);
        if (!iface || !iface->actionInterface())
            return nullptr;
        const bool toggles =
            iface->actionInterface()->actionNames().contains(QAccessibleActionInterface::toggleAction());
        record(QLatin1String(toggles ? "accessible toggle " : "accessible press ") + describe(b));
        QPointer<QAbstractButton> pressed = b;
        iface->actionInterface()->doAction(toggles ? QAccessibleActionInterface::toggleAction()
                                                   : QAccessibleActionInterface::pressAction());
        return pressed;
    }

    // The click of a press: its timer fires now, so that the run does not wait.
    void land(const QPointer<QAbstractButton> &pressed)
    {
        if (!pressed)
            return;
        for (const auto &t : QAbstractEventDispatcher::instance()->registeredTimers(pressed)) {
            if (t.interval == 100) {
                note(QStringLiteral("click of the press on ") + describe(pressed));
                QTimerEvent due(t.timerId);
                QCoreApplication::sendEvent(pressed, &due);
                return;
            }
        }
        m_pressed = pressed;
    }

    void typeSomething()
    {
        if (chance(50)) {
            QList<QWidget *> boxes;
            for (Form *f : formsOnShow())
                for (QWidget *w : controlsOf(f))
                    if (qobject_cast<QLineEdit *>(w) || qobject_cast<QTextEdit *>(w) || qobject_cast<QComboBox *>(w))
                        boxes << w;
            if (!boxes.isEmpty()) {
                QWidget *w = boxes.at(pick(boxes.size()));
                record(QStringLiteral("click ") + describe(w));
                clickAt(w, w->rect().center());
            }
        }
        QWindow *window = QGuiApplication::focusWindow();
        if (!window)
            return;
        // Now and then the learner empties the box instead.
        if (chance(15)) {
            key(Qt::Key_A, Qt::ControlModifier);
            key(Qt::Key_Delete);
            return;
        }
        const QString text = randomText();
        record(QStringLiteral("type %1 chars into ").arg(text.size()) + describe(QApplication::focusWidget()));
        // Short texts key by key; long ones at once, as an input method or a paste delivers them.
        if (text.size() <= 12) {
            for (const QChar ch : text)
                if (QWindow *w = QGuiApplication::focusWindow())
                    keyStroke(w, Qt::Key_unknown, {}, QString(ch));
        } else {
            keyStroke(window, Qt::Key_unknown, {}, text);
        }
    }

    QString randomText()
    {
        static const QStringList pieces{
            QStringLiteral("A"), QStringLiteral("b"), QStringLiteral("C"), QStringLiteral("d"),
            QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("-5"), QStringLiteral("3.14"),
            QStringLiteral("<b>x</b>"), QStringLiteral("&amp;"), QStringLiteral("&"), QStringLiteral("\n"),
            QStringLiteral("\r\n"), QStringLiteral("\t"), QStringLiteral(" "), QStringLiteral("\u3000"),
            QStringLiteral("第一套"), QStringLiteral("第十一套"), QStringLiteral("菜单程序设计"),
            QStringLiteral("软件工程基础"), QStringLiteral("数据结构与算法"), QStringLiteral("单选题"),
            QStringLiteral("填空题"), QStringLiteral("2222222222222222"), QStringLiteral("Print x"),
            QStringLiteral("'\"%s%n"), QStringLiteral("\u00e9\u4e2d\U0001F600")};
        const int kind = pick(10);
        int count = 1 + pick(4);
        if (kind == 0)
            count = 1000 + pick(4000);
        else if (kind < 3)
            count = 20 + pick(200);
        QString text;
        while (count-- > 0)
            text += pieces.at(pick(pieces.size()));
        return text;
    }

    void pressKey()
    {
        static const QList<QPair<Qt::Key, Qt::KeyboardModifiers>> keys{
            {Qt::Key_Tab, Qt::NoModifier}, {Qt::Key_Backtab, Qt::ShiftModifier},
            {Qt::Key_Return, Qt::NoModifier}, {Qt::Key_Enter, Qt::KeypadModifier},
            {Qt::Key_Escape, Qt::NoModifier}, {Qt::Key_Space, Qt::NoModifier},
            {Qt::Key_Up, Qt::NoModifier}, {Qt::Key_Down, Qt::NoModifier},
            {Qt::Key_Left, Qt::NoModifier}, {Qt::Key_Right, Qt::NoModifier},
            {Qt::Key_PageDown, Qt::NoModifier}, {Qt::Key_Home, Qt::NoModifier},
            {Qt::Key_Backspace, Qt::NoModifier}, {Qt::Key_Delete, Qt::NoModifier},
            {Qt::Key_F1, Qt::NoModifier}, {Qt::Key_F4, Qt::AltModifier},
            {Qt::Key_A, Qt::ControlModifier}, {Qt::Key_V, Qt::ControlModifier}};
        if (chance(25)) {
            key(Qt::Key(Qt::Key_A + pick(26)), Qt::AltModifier);
            return;
        }
        const auto &[k, mods] = keys.at(pick(keys.size()));
        key(k, mods);
    }

    // A key goes where the keyboard focus is, as on the desktop.
    void key(Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QWindow *window = QGuiApplication::focusWindow();
        if (!window)
            return;
        record(QStringLiteral("key %1 at ").arg(QKeySequence(k | mods).toString()) + describe(QApplication::focusWidget()));
        const char ascii = QTest::keyToAscii(k);
        keyStroke(window, k, mods, ascii ? QString(QLatin1Char(ascii)) : QString());
    }

    // A key press and release as the desktop delivers them; the window may go in between.
    static void keyStroke(QWindow *window, Qt::Key k, Qt::KeyboardModifiers mods, const QString &text)
    {
        QPointer<QWindow> w = window;
        qt_handleKeyEvent(w, QEvent::KeyPress, k, mods, text, false, 1);
        QCoreApplication::processEvents();
        if (w)
            qt_handleKeyEvent(w, QEvent::KeyRelease, k, mods, text, false, 1);
        QCoreApplication::processEvents();
    }

    void clickMenuBar()
    {
        QList<QPair<QMenuBar *, QAction *>> items;
        for (Form *f : formsOnShow())
            for (QMenuBar *bar : f->findChildren<QMenuBar *>())
                for (QAction *a : bar->actions())
                    items.append({bar, a});
        if (items.isEmpty()) {
            clickControl(false);
            return;
        }
        const auto &[bar, action] = items.at(pick(items.size()));
        const QRect r = bar->actionGeometry(action);
        record(QStringLiteral("click menu bar %1 \"%2\" at %3x%4")
                  .arg(describe(bar), action->text())
                  .arg(r.width())
                  .arg(r.height()));
        clickAt(bar, r.center());
    }

    void closeWindow()
    {
        const QList<Form *> forms = formsOnShow();
        Form *f = forms.at(pick(forms.size()));
        record(QStringLiteral("close ") + describe(f));
        f->close();
    }

    void tickTimer()
    {
        QList<Timer *> timers;
        for (const QString &name : Forms::loaded())
            if (Form *f = Forms::find(name))
                for (Timer *t : f->findChildren<Timer *>())
                    if (t->isEnabled())
                        timers << t;
        if (timers.isEmpty())
            return;
        // Now and then a burst, so that a countdown reaches its warning and its end.
        static const int bursts[] = {1, 1, 1, 5, 30, 100};
        QPointer<Timer> t = timers.at(pick(timers.size()));
        int count = bursts[pick(6)];
        record(QStringLiteral("tick %1.%2 %3 times").arg(t->parent()->objectName(), t->objectName()).arg(count));
        while (count-- > 0 && t && t->isEnabled() && !Forms::programEnded())
            t->tick();
    }

    // A message box: one of its buttons by mouse, a key, or its close box.
    void answer(QMessageBox *box)
    {
        if (chance(10)) {
            record(QStringLiteral("close box \"%1\"").arg(box->text().left(30)));
            box->close();
            return;
        }
        const QList<QAbstractButton *> buttons = box->buttons();
        if (buttons.isEmpty() || chance(20)) {
            static const Qt::Key keys[] = {Qt::Key_Return, Qt::Key_Escape, Qt::Key_Tab, Qt::Key_Right, Qt::Key_Space};
            key(keys[pick(5)]);
            return;
        }
        QAbstractButton *b = buttons.at(pick(buttons.size()));
        record(QStringLiteral("box \"%1\" click %2").arg(box->text().left(30), b->text()));
        clickAt(b, b->rect().center());
    }

    // An open menu or list: one of its items, or Escape.
    void choose(QWidget *popup)
    {
        if (auto *menu = qobject_cast<QMenu *>(popup)) {
            QList<QAction *> actions;
            for (QAction *a : menu->actions())
                if (a->isVisible() && !a->isSeparator())
                    actions << a;
            if (!actions.isEmpty() && chance(80)) {
                QAction *a = actions.at(pick(actions.size()));
                record(QStringLiteral("menu item \"%1\"").arg(a->text()));
                clickAt(menu, menu->actionGeometry(a).center());
                return;
            }
        } else if (auto *view = popup->findChild<QAbstractItemView *>(); view && view->model() && chance(80)) {
            const int rows = view->model()->rowCount();
            if (rows > 0) {
                const QModelIndex index = view->model()->index(pick(rows), 0);
                view->scrollTo(index);
                const QRect r = view->visualRect(index);
                if (r.isValid()) {
                    record(QStringLiteral("list item \"%1\"").arg(index.data().toString()));
                    clickAt(view->viewport(), r.center());
                    return;
                }
            }
        }
        key(Qt::Key_Escape);
    }

    QWidget *randomControl()
    {
        const QList<Form *> forms = formsOnShow();
        if (forms.isEmpty())
            return nullptr;
        // Mostly the window in front, where the learner is looking.
        QWidget *window = forms.at(pick(forms.size()));
        if (QWidget *active = QApplication::activeWindow(); active && qobject_cast<Form *>(active) && chance(60))
            window = active;
        // Buttons weigh three times as much as other controls: they are where things happen.
        QList<QWidget *> controls;
        for (QWidget *w : controlsOf(window)) {
            controls << w;
            if (qobject_cast<QPushButton *>(w))
                controls << w << w;
        }
        if (controls.isEmpty())
            return window;
        return controls.at(pick(controls.size()));
    }

    // ---- bookkeeping

    int pick(int n) { return n <= 0 ? 0 : int(m_rng.bounded(quint32(n))); }
    bool chance(int percent) { return pick(100) < percent; }

    void record(const QString &what)
    {
        ++m_event;
        note(what);
    }

    void note(const QString &what)
    {
        m_last = what;
        std::snprintf(crashNote, sizeof crashNote, "monkey: crashed at seed %u, event %d: %s\n", m_seed, m_event,
                      what.toUtf8().left(400).constData());
        if (m_trace)
            std::fprintf(stderr, "monkey %d (%lld ms): %s\n", m_event, m_clock.elapsed(), qPrintable(what));
    }

    const quint32 m_seed;
    QRandomGenerator m_rng;
    const int m_perWindow;
    QStringList m_windows;
    QPointer<QAbstractButton> m_pressed;
    QPointer<QAbstractButton> m_landNext; // a second press, to click at the next input
    QElapsedTimer m_clock;
    QString m_last;
    QString m_failure;
    int m_event = 0;
    int m_waited = 0;
    int m_left = 0;
    // For each input on its way, the boxes and menus that were open when it started.
    std::vector<QList<QWidget *>> m_openAtStart;
    bool m_finished = false;
    bool m_failing = false;
    bool m_trace = false;
};

} // namespace

class TestMonkey : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        std::signal(SIGABRT, reportCrash);
        std::signal(SIGSEGV, reportCrash);
        previousHandler = qInstallMessageHandler(quietHandler);
        testing::prepareProgramWithRealBoxes();
    }

    void randomInputNeverCrashesNorLeavesNoWindow()
    {
        // The default run opens the login window's, the chapter window's and the exam bar's boxes,
        // and presses "返回" of the login window, as a screen reader does, under its own box.
        quint32 seed = 0, perWindow = 0;
        QVERIFY2(envNumber("VBTRAINER_SEED", 9, &seed),
                 qPrintable(QStringLiteral("VBTRAINER_SEED is no number: ") + qEnvironmentVariable("VBTRAINER_SEED")));
        QVERIFY2(
            envNumber("VBTRAINER_EVENTS", 50, &perWindow),
            qPrintable(QStringLiteral("VBTRAINER_EVENTS is no number: ") + qEnvironmentVariable("VBTRAINER_EVENTS")));
        QStringList windows = qEnvironmentVariable("VBTRAINER_WINDOWS").split(QLatin1Char(','), Qt::SkipEmptyParts);
        if (windows.isEmpty()) {
            for (int n = 1; n <= 99; ++n)
                if (Forms::isDefined(QStringLiteral("Form%1").arg(n)))
                    windows << QStringLiteral("Form%1").arg(n);
            QVERIFY(windows.size() > 40);
        }
        std::printf("monkey: seed %u, %u events in each of %d windows\n", seed, perWindow, int(windows.size()));

        Monkey monkey(seed, int(perWindow), windows);
        app::start();
        QTimer::singleShot(0, &monkey, &Monkey::step);
        // As the program's main() runs it; "退出" ends the run, and the learner starts the program again.
        while (!monkey.finished()) {
            QApplication::exec();
            if (Forms::programEnded() && !monkey.finished()) {
                Forms::reset();
                Forms::show(QStringLiteral("Form59"));
            }
        }
        std::printf("monkey: %d events\n", monkey.events());
        if (!monkey.failure().isEmpty())
            QFAIL(qPrintable(monkey.failure()));
    }

    void cleanupTestCase() { testing::resetProgram(); }
};

QTEST_MAIN(TestMonkey)
#include "test_monkey.moc"
