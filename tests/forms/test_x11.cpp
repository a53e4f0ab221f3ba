// The window manager's side of the windows, which only a real X server with a window manager shows:
// the windows kept out of the taskbar, a window held minimised or behind others brought back to
// the front by the program, and the exam bar that brings itself back and leaves the keyboard where
// it is. The test starts its own X server (Xvfb) and window manager (openbox) on a free display,
// runs the program on it whatever platform the environment names, and ends both as it ends. It
// reads what the window manager holds of each window from the X server, and asks the window
// manager to minimise or bring forward a window, through a connection of its own, as a taskbar
// does.
#include "support/testsupport.h"

#include "content/content.h"
#include "forms/msgbox.h"

#include <QAbstractEventDispatcher>
#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDirIterator>
#include <QFileInfo>
#include <QListWidget>
#include <QSet>

#include <algorithm>
#include <array>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <memory>
#include <poll.h>
#include <string>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>
#include <xcb/xcb.h>

using namespace vb;

namespace {

// The X server and the window manager the program runs under. Each is a child process that ends
// with the test, also when the test is killed or crashes.
class Desktop {
public:
    Desktop() = default;
    Desktop(const Desktop &) = delete;
    Desktop &operator=(const Desktop &) = delete;
    ~Desktop() { stop(); }

    // Starts the server on a display no other server uses, then the window manager, and waits
    // until the window manager has taken the screen; DISPLAY names that display from then on. The
    // answer is the display, empty on failure (said on stderr).
    std::string start()
    {
        int ready[2];
        if (pipe2(ready, O_CLOEXEC) != 0)
            return failed("no pipe for the X server's display number");
        // The server writes the display it took to this descriptor once it accepts connections.
        const std::string fd = std::to_string(ready[1]);
        m_server =
            spawn({"Xvfb", "-displayfd", fd.c_str(), "-nolisten", "tcp", "-noreset", "-screen", "0", "1280x1024x24"},
                  ready[1]);
        close(ready[1]);
        std::string number;
        for (char c; m_server > 0;) {
            pollfd p{ready[0], POLLIN, 0};
            if (poll(&p, 1, 20000) <= 0 || read(ready[0], &c, 1) != 1 || c == '\n')
                break;
            number += c;
        }
        close(ready[0]);
        if (number.empty())
            return failed("the X server (Xvfb) did not start");
        const std::string display = ":" + number;
        setenv("DISPLAY", display.c_str(), 1);
        m_windowManager = spawn({"openbox", "--sm-disable"}, -1);
        if (m_windowManager <= 0 || !windowManagerRunning())
            return failed("the window manager (openbox) did not take the screen");
        return display;
    }

    void stop()
    {
        for (pid_t *p : {&m_windowManager, &m_server}) {
            if (*p <= 0)
                continue;
            kill(*p, SIGTERM);
            int status = 0;
            for (int i = 0; i < 500 && waitpid(*p, &status, WNOHANG) == 0; ++i)
                usleep(10000);
            if (waitpid(*p, &status, WNOHANG) == 0) {
                kill(*p, SIGKILL);
                waitpid(*p, &status, 0);
            }
            *p = 0;
        }
    }

private:
    std::string failed(const char *why)
    {
        std::fprintf(stderr, "%s\n", why);
        stop();
        return {};
    }

    // A child running `args`, quiet, that receives SIGTERM when the test ends; `keep` is a
    // descriptor it keeps open.
    static pid_t spawn(std::initializer_list<const char *> args, int keep)
    {
        std::vector<char *> argv;
        for (const char *a : args)
            argv.push_back(const_cast<char *>(a));
        argv.push_back(nullptr);
        const pid_t parent = getpid();
        const pid_t child = fork();
        if (child != 0)
            return child;
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (getppid() != parent)
            _exit(1);
        if (keep >= 0)
            fcntl(keep, F_SETFD, 0);
        const int null = open("/dev/null", O_RDWR);
        dup2(null, 0);
        dup2(null, 1);
        dup2(null, 2);
        execvp(argv[0], argv.data());
        _exit(127);
    }

    // The window manager has taken the screen once the root window names its check window and
    // lists what it supports (the toolkit reads that list as it connects).
    bool windowManagerRunning()
    {
        xcb_connection_t *c = xcb_connect(nullptr, nullptr);
        bool running = false;
        if (!xcb_connection_has_error(c)) {
            const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
            const auto atom = [c](const char *name) {
                xcb_intern_atom_reply_t *r =
                    xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name), nullptr);
                const xcb_atom_t a = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
                std::free(r);
                return a;
            };
            const xcb_atom_t check = atom("_NET_SUPPORTING_WM_CHECK"), supported = atom("_NET_SUPPORTED");
            const auto has = [&](xcb_atom_t property) {
                xcb_get_property_reply_t *r =
                    xcb_get_property_reply(c, xcb_get_property(c, 0, root, property, XCB_ATOM_ANY, 0, 1), nullptr);
                const bool there = r && xcb_get_property_value_length(r) > 0;
                std::free(r);
                return there;
            };
            for (int i = 0; i < 2000 && !running; ++i) {
                int status = 0;
                if (waitpid(m_windowManager, &status, WNOHANG) != 0)
                    break;
                running = has(check) && has(supported);
                if (!running)
                    usleep(10000);
            }
        }
        xcb_disconnect(c);
        return running;
    }

    pid_t m_server = 0;
    pid_t m_windowManager = 0;
};

// What the X server holds of the program's windows, read and asked through a connection of the
// test's own, as a taskbar or a pager reads and asks.
class Screen {
public:
    Screen() : m_c(xcb_connect(nullptr, nullptr))
    {
        if (!xcb_connection_has_error(m_c))
            m_root = xcb_setup_roots_iterator(xcb_get_setup(m_c)).data->root;
    }
    ~Screen() { xcb_disconnect(m_c); }
    bool connected() const { return m_root != 0; }

    xcb_atom_t atom(const char *name)
    {
        xcb_intern_atom_reply_t *r =
            xcb_intern_atom_reply(m_c, xcb_intern_atom(m_c, 0, uint16_t(std::strlen(name)), name), nullptr);
        const xcb_atom_t a = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(r);
        return a;
    }

    // The 32-bit values of a property, empty when the window has none.
    QList<quint32> property(xcb_window_t w, const char *name)
    {
        QList<quint32> values;
        xcb_get_property_reply_t *r =
            xcb_get_property_reply(m_c, xcb_get_property(m_c, 0, w, atom(name), XCB_ATOM_ANY, 0, 1024), nullptr);
        if (r && r->format == 32) {
            const auto *v = static_cast<const quint32 *>(xcb_get_property_value(r));
            values = QList<quint32>(v, v + xcb_get_property_value_length(r) / 4);
        }
        std::free(r);
        return values;
    }

    // The state the window manager keeps for the window (ICCCM): 1 normal, 3 iconic (minimised),
    // 0 when it does not manage the window.
    quint32 wmState(xcb_window_t w)
    {
        const QList<quint32> v = property(w, "WM_STATE");
        return v.isEmpty() ? 0 : v.front();
    }
    static constexpr quint32 Normal = 1;
    static constexpr quint32 Iconic = 3;

    // The window and every window around it are mapped: it is on the screen.
    bool viewable(xcb_window_t w)
    {
        xcb_get_window_attributes_reply_t *r =
            xcb_get_window_attributes_reply(m_c, xcb_get_window_attributes(m_c, w), nullptr);
        const bool v = r && r->map_state == XCB_MAP_STATE_VIEWABLE;
        std::free(r);
        return v;
    }

    // Waits until `done`, the program held still: it hears nothing of the X server meanwhile.
    template <class Done> [[nodiscard]] static bool waitHeldStill(Done done, int ms = 10000)
    {
        for (QDeadlineTimer deadline(ms); !done();) {
            if (deadline.hasExpired())
                return false;
            usleep(2000);
        }
        return true;
    }

    // On show as the window manager has it: managed, not minimised, on the screen.
    bool onScreen(xcb_window_t w) { return wmState(w) == Normal && viewable(w); }

    bool hasState(xcb_window_t w, const char *state) { return property(w, "_NET_WM_STATE").contains(atom(state)); }

    // The managed windows from the bottom up.
    QList<quint32> stacking() { return property(m_root, "_NET_CLIENT_LIST_STACKING"); }

    xcb_window_t activeWindow()
    {
        const QList<quint32> v = property(m_root, "_NET_ACTIVE_WINDOW");
        return v.isEmpty() ? 0 : v.front();
    }

    // Asks the window manager to minimise the window, as a taskbar does (ICCCM WM_CHANGE_STATE).
    void minimise(xcb_window_t w) { sendToRoot(w, "WM_CHANGE_STATE", {Iconic, 0, 0, 0, 0}); }
    // Asks the window manager to bring the window to the front with the keyboard, as a click on
    // its taskbar entry does.
    void activate(xcb_window_t w) { sendToRoot(w, "_NET_ACTIVE_WINDOW", {2, XCB_CURRENT_TIME, 0, 0, 0}); }

    // Waits until the window manager has dealt with every request made before: it answers a
    // request for a new window's frame extents by writing them on that window.
    [[nodiscard]] bool windowManagerDone()
    {
        const xcb_window_t probe = xcb_generate_id(m_c);
        xcb_create_window(m_c, XCB_COPY_FROM_PARENT, probe, m_root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                          XCB_COPY_FROM_PARENT, 0, nullptr);
        sendToRoot(probe, "_NET_REQUEST_FRAME_EXTENTS", {0, 0, 0, 0, 0});
        const bool done = QTest::qWaitFor([&] { return !property(probe, "_NET_FRAME_EXTENTS").isEmpty(); }, 5000);
        xcb_destroy_window(m_c, probe);
        xcb_flush(m_c);
        return done;
    }

private:
    void sendToRoot(xcb_window_t w, const char *type, std::array<quint32, 5> data)
    {
        xcb_client_message_event_t e{};
        e.response_type = XCB_CLIENT_MESSAGE;
        e.format = 32;
        e.window = w;
        e.type = atom(type);
        std::copy(data.begin(), data.end(), e.data.data32);
        xcb_send_event(m_c, 0, m_root, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                       reinterpret_cast<const char *>(&e));
        xcb_flush(m_c);
    }

    xcb_connection_t *m_c;
    xcb_window_t m_root = 0;
};

// Keeps from the program what the window manager says of a window's state, as the toolkit misses
// it when it reads the same state twice in a burst of minimise requests: the program takes the
// window for one on show while the window manager holds it minimised.
class StateNewsLost : public QAbstractNativeEventFilter {
public:
    StateNewsLost(xcb_window_t w, Screen &screen)
        : m_window(w), m_wmState(screen.atom("WM_STATE")), m_netWmState(screen.atom("_NET_WM_STATE"))
    {
        QAbstractEventDispatcher::instance()->installNativeEventFilter(this);
    }
    ~StateNewsLost() override { QAbstractEventDispatcher::instance()->removeNativeEventFilter(this); }
    bool nativeEventFilter(const QByteArray &type, void *message, qintptr *) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        const auto *e = static_cast<const xcb_generic_event_t *>(message);
        if ((e->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
            return false;
        const auto *p = static_cast<const xcb_property_notify_event_t *>(message);
        if (p->window != m_window || (p->atom != m_wmState && p->atom != m_netWmState))
            return false;
        ++lost;
        return true;
    }
    int lost = 0;

private:
    xcb_window_t m_window;
    xcb_atom_t m_wmState;
    xcb_atom_t m_netWmState;
};

// What each window's design says of it: out of the taskbar, kept above the others.
struct Designed {
    bool inTaskbar = true;
    bool onTop = false;
};
QHash<QString, Designed> designs()
{
    QHash<QString, Designed> d;
    QDirIterator files(QStringLiteral(":/"), {QStringLiteral("*.json")}, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        if (QFileInfo(path).dir().dirName() != QLatin1String("forms"))
            continue;
        const QJsonObject design = content::object(path);
        d.insert(design.value(QLatin1String("name")).toString(), {design.value(QLatin1String("taskbar")).toBool(true),
                                                                  design.value(QLatin1String("topmost")).toBool()});
    }
    return d;
}

xcb_window_t xWindow(const QString &form)
{
    const Form *f = Forms::find(form);
    return f ? xcb_window_t(f->winId()) : 0;
}

// The learner's ways to the windows, from the main menu.
[[nodiscard]] bool toExam()
{
    return testing::passed([] {
        Forms::show(QStringLiteral("Form59"));
        QVERIFY(testing::click(QStringLiteral("Form59"), QStringLiteral("Command4")));
        FIND(ComboBox, sets, QStringLiteral("Form10"), QStringLiteral("Combo1"));
        QVERIFY(testing::chooseInList(sets, QStringLiteral("第一套")));
        QVERIFY(testing::click(QStringLiteral("Form10"), QStringLiteral("Option2")));
        QVERIFY(testing::click(QStringLiteral("Form10"), QStringLiteral("Command2")));
        QVERIFY(testing::click(QStringLiteral("Form12"), QStringLiteral("Command2")));
        FIND(TextBox, ticket, QStringLiteral("Form14"), QStringLiteral("Text1"));
        QVERIFY(testing::click(ticket));
        QVERIFY(testing::typeText(ticket, QStringLiteral("530846125836")));
        // "请问是否正确？": yes.
        setMessageBoxResponder([](const MsgRequest &) { return MsgAnswer::Yes; });
        QVERIFY(testing::click(QStringLiteral("Form14"), QStringLiteral("Command1")));
        QVERIFY(testing::click(QStringLiteral("Form15"), QStringLiteral("Command1")));
    });
}

// The choice exercises of 过程, its first section; "上一题" on the first question
// shows the notice.
[[nodiscard]] bool toChoices()
{
    return testing::passed([] {
        Forms::show(QStringLiteral("Form59"));
        QVERIFY(testing::click(QStringLiteral("Form59"), QStringLiteral("Command1")));
        QVERIFY(testing::click(QStringLiteral("Form2"), QStringLiteral("Optton(8)")));
        QVERIFY(testing::click(QStringLiteral("Form2"), QStringLiteral("Command1")));
    });
}

// The windows without an entry in the taskbar (nor in the pager): the exam bar, the notice of the
// exercises, and two of the sample programs.
const QStringList outOfTaskbar{QStringLiteral("Form49"), QStringLiteral("Form38"), QStringLiteral("Form34"),
                               QStringLiteral("Form35")};

struct Way {
    const char *name;
    std::function<bool()> open;
    QStringList outOfTaskbar; // the windows without a taskbar entry it opens
};
QList<Way> waysToWindowsOutOfTaskbar()
{
    return {
        {"exam bar, by the exam's start", toExam, {QStringLiteral("Form49")}},
        {"notice, by 上一题 on the first question",
         [] { return toChoices() && testing::click(QStringLiteral("Form6"), QStringLiteral("cmd(0)")); },
         {QStringLiteral("Form38")}},
        {"samples, by 图示",
         [] {
             return testing::toMultiWindowApplications() &&
                    testing::click(QStringLiteral("Form8"), QStringLiteral("Command3"));
         },
         {QStringLiteral("Form34"), QStringLiteral("Form35")}},
    };
}

} // namespace

class TestX11 : public QObject {
    Q_OBJECT
    std::unique_ptr<Screen> m_screen;
    QHash<QString, Designed> m_designs;

    Screen &screen() { return *m_screen; }

    // Waits until each window on show is on the screen, but those the window manager holds
    // minimised, and the program and the window manager have done what they had to: the program
    // asks for the keyboard for a window it shows once the window is mapped, and a request that
    // comes after a minimise would undo it.
    [[nodiscard]] bool settled()
    {
        return testing::passed([&] {
            for (const QString &name : testing::windowsOnShow()) {
                FIND_WINDOW(w, name);
                if (screen().wmState(xWindow(name)) == Screen::Iconic)
                    continue;
                QVERIFY2(QTest::qWaitForWindowExposed(w, 10000), qPrintable(name + QStringLiteral(" is not exposed")));
                QVERIFY2(QTest::qWaitFor([&] { return screen().onScreen(xWindow(name)); }, 10000),
                         qPrintable(name + QStringLiteral(" is not on the screen")));
            }
            // Every request of the program has reached the X server, and then the window manager;
            // the program has heard its answers, and the window manager what the program answered.
            xcb_connection_t *program = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
            for (int round = 0; round < 2; ++round) {
                std::free(xcb_get_input_focus_reply(program, xcb_get_input_focus(program), nullptr));
                QVERIFY(screen().windowManagerDone());
                QCoreApplication::processEvents();
            }
        });
    }

    // Fails unless each window on show is in the taskbar and the pager, or out of both, as it
    // should, as the window manager holds it.
    [[nodiscard]] bool listed()
    {
        return testing::passed([&] {
            QStringList wrong;
            for (const QString &name : testing::windowsOnShow()) {
                const bool out = outOfTaskbar.contains(name);
                const xcb_window_t x = xWindow(name);
                if (screen().hasState(x, "_NET_WM_STATE_SKIP_TASKBAR") != out)
                    wrong << name + (out ? QStringLiteral(" is in the taskbar")
                                         : QStringLiteral(" is out of the taskbar"));
                if (screen().hasState(x, "_NET_WM_STATE_SKIP_PAGER") != out)
                    wrong << name + (out ? QStringLiteral(" is in the pager") : QStringLiteral(" is out of the pager"));
            }
            QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1String("; "))));
        });
    }

    // The program's windows on the screen from the bottom up, but for those their design keeps
    // above every other.
    QStringList fromTheBottom()
    {
        QHash<quint32, QString> ours;
        for (const QString &name : testing::windowsOnShow())
            if (!m_designs.value(name).onTop)
                ours.insert(xWindow(name), name);
        QStringList names;
        for (quint32 w : screen().stacking())
            if (ours.contains(w) && screen().viewable(w))
                names << ours.value(w);
        return names;
    }

    // Fails unless the windows `front` stand above the program's other windows on the screen, but
    // for those their design keeps above every other, and the last of them above the others.
    [[nodiscard]] bool inFront(const QStringList &front)
    {
        return testing::passed([&] {
            const QStringList order = fromTheBottom();
            const QStringList top = order.mid(order.size() - front.size());
            QVERIFY2(QSet<QString>(top.begin(), top.end()) == QSet<QString>(front.begin(), front.end()) &&
                         top.last() == front.last(),
                     qPrintable(QStringLiteral("from the bottom up: ") + order.join(QLatin1Char(' '))));
        });
    }

    // Minimises a window on the screen as a taskbar asks the window manager to, and waits until
    // the window manager holds it minimised and, unless `lost` keeps it from the program, the
    // program has heard so.
    [[nodiscard]] bool minimise(const QString &form, const StateNewsLost *lost = nullptr)
    {
        return testing::passed([&] {
            FIND_WINDOW(w, form);
            const xcb_window_t x = xWindow(form);
            QVERIFY2(QTest::qWaitFor([&] { return screen().onScreen(x); }, 10000), qPrintable(form));
            screen().minimise(x);
            QVERIFY2(QTest::qWaitFor([&] { return screen().wmState(x) == Screen::Iconic; }, 10000),
                     qPrintable(form + QStringLiteral(" is not minimised")));
            if (lost)
                QVERIFY(QTest::qWaitFor([&] { return lost->lost > 0; }, 10000));
            else
                QVERIFY2(QTest::qWaitFor([&] { return w->isMinimized(); }, 10000),
                         qPrintable(form + QStringLiteral(": the program did not hear of its minimise")));
        });
    }

private slots:
    void initTestCase()
    {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
        m_screen = std::make_unique<Screen>();
        QVERIFY(m_screen->connected());
        m_designs = designs();
        testing::prepareProgram();
    }
    void cleanup()
    {
        testing::resetProgram();
        setMessageBoxResponder([](const MsgRequest &) { return MsgAnswer::Ok; });
    }

    // The designs keep those windows out of the taskbar, and no other; a way here leads to each.
    void outOfTaskbarAsDesigned()
    {
        QStringList designed, ways;
        for (auto it = m_designs.cbegin(); it != m_designs.cend(); ++it)
            if (!it->inTaskbar)
                designed << it.key();
        for (const Way &way : waysToWindowsOutOfTaskbar())
            ways << way.outOfTaskbar;
        QStringList expected = outOfTaskbar;
        for (QStringList *l : {&designed, &ways, &expected})
            l->sort();
        QCOMPARE(designed, expected);
        QCOMPARE(ways, expected);
    }

    // Each window on show is in the taskbar and the pager, or out of both, as the window manager
    // holds it once it is on the screen.
    void keptOutOfTaskbar_data()
    {
        QTest::addColumn<int>("way");
        const QList<Way> ways = waysToWindowsOutOfTaskbar();
        for (int i = 0; i < ways.size(); ++i)
            QTest::newRow(ways[i].name) << i;
    }
    void keptOutOfTaskbar()
    {
        QFETCH(int, way);
        const Way w = waysToWindowsOutOfTaskbar().at(way);
        QVERIFY(w.open());
        const QStringList shown = testing::windowsOnShow();
        for (const QString &name : w.outOfTaskbar)
            QVERIFY2(shown.contains(name), qPrintable(name));
        // The window they belong to is in the taskbar.
        QVERIFY(std::any_of(shown.begin(), shown.end(), [](const QString &n) { return !outOfTaskbar.contains(n); }));
        QVERIFY(settled());
        QVERIFY(listed());
    }

    // A window the window manager holds minimised is back on the screen when the learner's way
    // leads to it again: the window on show, or hidden by the program meanwhile, and also when the
    // program never heard of the minimise. A window the program shows again stands in front of the
    // program's other windows, the last one shown with the keyboard, also where the window manager
    // had brought another to the front.
    void shownAgainInFront_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<QStringList>("minimised");
        QTest::addColumn<bool>("unheard");    // the program never hears of the minimise
        QTest::addColumn<QString>("forward"); // brought to the front by the window manager before
        QTest::addColumn<QStringList>("front");
        QTest::newRow("notice minimised, by a second 上一题")
            << "notice" << QStringList{"Form38"} << false << "" << QStringList{"Form38"};
        QTest::newRow("notice minimised unheard, by a second 上一题")
            << "notice" << QStringList{"Form38"} << true << "" << QStringList{"Form38"};
        QTest::newRow("notice, the keyboard given to the exercise, by a second 上一题")
            << "notice" << QStringList{} << false << "Form6" << QStringList{"Form38"};
        QTest::newRow("samples, two minimised and one behind the exercise, by a second 图示")
            << "samples" << QStringList{"Form35", "Form34"} << false << "Form8"
            << QStringList{"Form55", "Form35", "Form34"};
        QTest::newRow("task window minimised, hidden and shown from the exam bar")
            << "tasks" << QStringList{"Form16"} << false << "" << QStringList{"Form16"};
        QTest::newRow("paper chooser minimised, by a paper and its way back")
            << "chooser" << QStringList{"Form10"} << false << "" << QStringList{"Form10"};
    }
    void shownAgainInFront()
    {
        QFETCH(QString, way);
        QFETCH(QStringList, minimised);
        QFETCH(bool, unheard);
        QFETCH(QString, forward);
        QFETCH(QStringList, front);
        // The way to the windows, and the way back to them.
        std::function<bool()> again;
        if (way == QLatin1String("notice")) {
            QVERIFY(toChoices());
            again = [] { return testing::click(QStringLiteral("Form6"), QStringLiteral("cmd(0)")); };
            QVERIFY(again());
        } else if (way == QLatin1String("samples")) {
            QVERIFY(testing::toMultiWindowApplications());
            again = [] { return testing::click(QStringLiteral("Form8"), QStringLiteral("Command3")); };
            QVERIFY(again());
        } else if (way == QLatin1String("tasks")) {
            QVERIFY(toExam());
            again = [] {
                return testing::click(QStringLiteral("Form49"), QStringLiteral("Label1")) &&
                       testing::click(QStringLiteral("Form49"), QStringLiteral("Label1"));
            };
        } else {
            Forms::show(QStringLiteral("Form59"));
            QVERIFY(testing::click(QStringLiteral("Form59"), QStringLiteral("Command4")));
            again = [] {
                return testing::click(QStringLiteral("Form10"), QStringLiteral("Command2")) &&
                       testing::click(QStringLiteral("Form11"), QStringLiteral("Command3"));
            };
        }
        QVERIFY(settled());
        for (const QString &name : minimised) {
            std::unique_ptr<StateNewsLost> lost;
            if (unheard)
                lost = std::make_unique<StateNewsLost>(xWindow(name), screen());
            QVERIFY(minimise(name, lost.get()));
        }
        if (!forward.isEmpty()) {
            screen().activate(xWindow(forward));
            QVERIFY(settled());
            QCOMPARE(screen().activeWindow(), xWindow(forward));
            QCOMPARE(fromTheBottom().last(), forward);
        }
        QVERIFY(again());
        for (const QString &name : minimised)
            QVERIFY2(QTest::qWaitFor([&] { return screen().onScreen(xWindow(name)); }, 10000),
                     qPrintable(name + QStringLiteral(" is not back on the screen")));
        QVERIFY(settled());
        QVERIFY(inFront(front));
        QCOMPARE(screen().activeWindow(), xWindow(front.last()));
        QVERIFY(listed());
    }

    // The exam bar, minimised by the window manager, is back on the screen by itself, above every
    // other window, out of the taskbar, and the keyboard stays with the task window.
    void examBarComesBackByItself_data()
    {
        QTest::addColumn<int>("requests");
        QTest::addColumn<bool>("unheard");
        QTest::newRow("one minimise") << 1 << false;
        QTest::newRow("a burst of ten") << 10 << false;
        QTest::newRow("a minimise the program never heard of") << 1 << true;
    }
    void examBarComesBackByItself()
    {
        QFETCH(int, requests);
        QFETCH(bool, unheard);
        QVERIFY(toExam());
        QVERIFY(settled());
        const xcb_window_t bar = xWindow(QStringLiteral("Form49")), tasks = xWindow(QStringLiteral("Form16"));
        QCOMPARE(screen().activeWindow(), tasks);
        std::unique_ptr<StateNewsLost> lost;
        if (unheard)
            lost = std::make_unique<StateNewsLost>(bar, screen());
        for (int i = 0; i < requests; ++i) {
            screen().minimise(bar);
            if (i % 3 == 1)
                QCoreApplication::processEvents();
        }
        if (requests == 1)
            QVERIFY(Screen::waitHeldStill([&] { return screen().wmState(bar) == Screen::Iconic; }));
        QVERIFY2(QTest::qWaitFor([&] { return screen().onScreen(bar); }, 10000), "the exam bar is not back");
        // And stays back, once the window manager and the program have done all they had to.
        QVERIFY(settled());
        QVERIFY2(screen().onScreen(bar), "the exam bar is not back");
        QCOMPARE(screen().stacking().last(), bar);
        QCOMPARE(screen().activeWindow(), tasks);
        QVERIFY(listed());
        // It stays above the task window that the window manager brings to the front.
        screen().activate(tasks);
        QVERIFY(settled());
        QCOMPARE(screen().stacking().last(), bar);
    }
};

int main(int argc, char *argv[])
{
    // The program runs on the test's own X server, whatever platform the environment names.
    Desktop desktop;
    if (desktop.start().empty())
        return 1;
    qputenv("QT_QPA_PLATFORM", "xcb");
    int result;
    // The application leaves its X server before the server ends.
    {
        QApplication app(argc, argv);
        QApplication::setAttribute(Qt::AA_Use96Dpi, true);
        TestX11 test;
        QTEST_SET_MAIN_SOURCE_PATH
        result = QTest::qExec(&test, argc, argv);
    }
    return result;
}

#include "test_x11.moc"
