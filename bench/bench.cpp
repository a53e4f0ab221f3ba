// Benchmark: start-up to the main menu beside two floors, the first and later openings of every
// window, the clicks that matter in each kind of window, and peak memory. Every window is opened
// the way a learner opens it where one click does (a menu button, the chooser's "确定", a hand-in,
// a chapter's exercises), and otherwise shown through the registry with its opener's state set.
// Run: QT_QPA_PLATFORM=offscreen build/default/bench/trainer_bench
#include "app/start.h"
#include "content/content.h"
#include "forms/form.h"
#include "forms/msgbox.h"
#include "forms/registry.h"
#include "forms/vb.h"
#include "papers/paper.h"
#include "program/question.h"
#include "study/chapters.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QLabel>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTextStream>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

using vb::Forms;

namespace {

constexpr double frame = 16.0;   // one frame at 60 Hz
constexpr double step = 2.0;     // a click or step inside a window

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// Wall time, and the processor time the program itself spent: on a machine whose cores are
// busy with other work the two part, and the second shows what an idle machine would take.
struct Timing {
    double wall = 0;
    double cpu = 0;
};

double cpuMs()
{
    timespec t;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

class Stopwatch {
public:
    Stopwatch() : m_cpu(cpuMs()) { m_wall.start(); }
    Timing elapsed() const { return {m_wall.nsecsElapsed() / 1e6, cpuMs() - m_cpu}; }
private:
    QElapsedTimer m_wall;
    double m_cpu;
};

Timing median(const std::vector<Timing> &v)
{
    std::vector<double> wall, cpu;
    for (const Timing &t : v) {
        wall.push_back(t.wall);
        cpu.push_back(t.cpu);
    }
    return {median(wall), median(cpu)};
}

// A figure of this process's memory in KiB from /proc: "VmHWM" (peak resident) or "RssAnon"
// (resident and private: neither libraries nor font files mapped from disk).
long memoryKiB(const QByteArray &key)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : f.readAll().split('\n'))
        if (line.startsWith(key + ':'))
            return line.mid(key.size() + 1).trimmed().split(' ').first().toLong();
    return -1;
}

// What a child process reports: a time, its peak resident and its private memory.
void report(Timing t)
{
    std::printf("%f %f %ld %ld\n", t.wall, t.cpu, memoryKiB("VmHWM"), memoryKiB("RssAnon"));
}

void settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

vb::Form *form(const QString &name) { return Forms::get(name); }

void click(QWidget *w) { QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center()); }
void click(const QString &f, const QString &name) { click(form(f)->control(name)); }

// A choice from a drop-down list, as the program's tests make it.
void choose(const QString &f, const QString &combo, const QString &text)
{
    vb::ComboBox *c = form(f)->comboBox(combo);
    c->setCurrentIndex(c->findText(text));
    emit c->activated(c->currentIndex());
}

void chooseSection(int k)
{
    vb::ListBox *l = form(QStringLiteral("Form2"))->listBox(QStringLiteral("List1"));
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(k)).center());
}

// A learner's pause: a window on show builds the windows it leads to while the program waits
// (Forms::buildAhead); before each click the benchmark lets that work finish.
void idle()
{
    QTest::qWait(20);
    while (Forms::buildingAhead())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

// ---- The states from which a window is opened

void atMenu()
{
    Forms::reset();
    settle();
    program::CurrentQuestion = 0;
    Forms::show(QStringLiteral("Form59"));
    QCoreApplication::processEvents();
}

void atChooser()
{
    atMenu();
    idle();
    click(QStringLiteral("Form59"), QStringLiteral("Command4"));
    QCoreApplication::processEvents();
}

void atChooserOn(int set)
{
    atChooser();
    choose(QStringLiteral("Form10"), QStringLiteral("Combo1"), papers::setName(set));
}

void atPaper()
{
    atChooserOn(1);
    idle();
    click(QStringLiteral("Form10"), QStringLiteral("Command2"));
    QCoreApplication::processEvents();
}

void atChapter(int chapter, int section)
{
    atMenu();
    idle();
    click(QStringLiteral("Form59"), QStringLiteral("Command1"));
    click(QStringLiteral("Form2"), QStringLiteral("Optton(%1)").arg(chapter));
    chooseSection(section);
    QCoreApplication::processEvents();
}

void atExercises(int chapter, int section)
{
    atChapter(chapter, section);
    idle();
    click(QStringLiteral("Form2"), QStringLiteral("Command1"));
    Forms::unload(QStringLiteral("Form58"));
    settle();
}

void atQuiz()
{
    atMenu();
    idle();
    click(QStringLiteral("Form59"), QStringLiteral("Command2"));
    QCoreApplication::processEvents();
}

const QString firstVbChapter = QStringLiteral("Visual Basic程序开发环境");
const QString firstBasicsChapter = QStringLiteral("数据结构与算法");

void atPractical(const QString &last)
{
    atChooser();
    click(QStringLiteral("Form10"), QStringLiteral("Option2"));
    click(QStringLiteral("Form10"), QStringLiteral("Command2"));
    if (last == QLatin1String("Form12"))
        return;
    idle();
    click(QStringLiteral("Form12"), QStringLiteral("Command2"));
    if (last == QLatin1String("Form14"))
        return;
    idle();
    const QString ticket = content::object(QStringLiteral(":/practical/texts.json")).value(QLatin1String("ticket")).toString();
    form(QStringLiteral("Form14"))->textBox(QStringLiteral("Text1"))->setText(ticket);
    click(QStringLiteral("Form14"), QStringLiteral("Command1"));
    QCoreApplication::processEvents();
}

// ---- Openings

struct Opening {
    QString label;
    std::function<void()> prepare;   // untimed: the state the click is made in
    std::function<void()> open;      // timed, up to the window's first paint
    bool first = true;               // false: its first opening is the start-up
};

std::function<void()> clicking(const QString &f, const QString &name)
{
    return [f, name] { click(f, name); };
}

std::function<void()> showing(const QString &name)
{
    return [name] { Forms::show(name); };
}

std::vector<Opening> openings()
{
    std::vector<Opening> o;
    o.push_back({"Form10 chooser", atMenu, clicking("Form59", "Command4")});
    o.push_back({"Form2 chapters", atMenu, clicking("Form59", "Command1")});
    o.push_back({"Form4 VB quiz", atMenu, clicking("Form59", "Command2")});
    o.push_back({"Form48 basics quiz", atQuiz, [] { choose("Form4", "Combo1", firstBasicsChapter); }});
    o.push_back({"Form3 review", [] {
                     atQuiz();
                     choose("Form4", "Combo1", firstVbChapter);
                 },
                 clicking("Form4", "Command1")});
    for (int s = 1; s <= papers::setCount(); ++s)
        o.push_back({papers::formName(s) + QStringLiteral(" paper, set %1").arg(s), [s] { atChooserOn(s); },
                     clicking("Form10", "Command2")});
    o.push_back({"Form13 hand-in, results", atPaper, clicking("Form11", "Command2")});
    o.push_back({"Form6 VB exercises", [] { atChapter(0, 0); }, clicking("Form2", "Command1")});
    o.push_back({"Form47 basics exercises", [] { atChapter(study::publicBasicsFirst(), 0); }, clicking("Form2", "Command1")});
    o.push_back({"Form5 fill-in", [] { atExercises(0, 0); }, [] { choose("Form6", "Combo3", "填空题"); }});
    o.push_back({"Form7 operation", [] { atExercises(0, 1); }, [] { choose("Form6", "Combo3", "操作题"); }});
    o.push_back({"Form8 application", [] { atExercises(2, 1); }, [] { choose("Form6", "Combo3", "应用题"); }});
    o.push_back({"Form12 simulation start", [] {
                     atChooser();
                     click(QStringLiteral("Form10"), QStringLiteral("Option2"));
                 },
                 clicking("Form10", "Command2")});
    o.push_back({"Form14 login", [] { atPractical("Form12"); }, clicking("Form12", "Command2")});
    o.push_back({"Form15 notice", [] {
                     atPractical("Form14");
                     const QString ticket =
                         content::object(QStringLiteral(":/practical/texts.json")).value(QLatin1String("ticket")).toString();
                     form(QStringLiteral("Form14"))->textBox(QStringLiteral("Text1"))->setText(ticket);
                 },
                 clicking("Form14", "Command1")});
    o.push_back({"Form16+Form49 tasks", [] { atPractical("Form15"); }, clicking("Form15", "Command1")});
    for (const char *n : {"Form17", "Form18", "Form19", "Form29", "Form30", "Form38", "Form46", "Form58"})
        o.push_back({QString::fromLatin1(n) + QStringLiteral(" hint"), atMenu, showing(QString::fromLatin1(n))});
    for (const char *n : {"Form31", "Form34", "Form35", "Form39", "Form40", "Form41", "Form42", "Form43", "Form44", "Form55"})
        o.push_back({QString::fromLatin1(n) + QStringLiteral(" sample"), atMenu, showing(QString::fromLatin1(n))});
    o.push_back({"Form51 reference program", atMenu, showing("Form51")});
    o.push_back({"Form9 commentary", atMenu, showing("Form9")});
    o.push_back({"Form59 main menu, back to it", [] {
                     Forms::reset();
                     settle();
                 },
                 showing("Form59"), false});
    return o;
}

// The timed part of an opening, apart so that a profiler can count it alone
// (valgrind --tool=callgrind --toggle-collect='*openAndPaint*').
[[gnu::noinline]] void openAndPaint(const Opening &o)
{
    o.open();
    QCoreApplication::processEvents();
}

Timing timeOpening(const Opening &o)
{
    o.prepare();
    idle();
    const Stopwatch t;
    openAndPaint(o);
    return t.elapsed();
}

// ---- Clicks inside windows

struct Clicks {
    QString label;
    std::function<void()> prepare;
    std::function<void(int)> step;   // the i-th click
};

std::vector<Clicks> clicks()
{
    std::vector<Clicks> c;
    c.push_back({"paper: a number click", atPaper,
                 [](int i) { click("Form11", QStringLiteral("Label%1").arg(8 + i % 30)); }});
    c.push_back({"paper: 下一题", atPaper, [](int) { click("Form11", "Command1(1)"); }});
    c.push_back({"paper: an option", [] {
                     atPaper();
                     click(QStringLiteral("Form11"), QStringLiteral("Label8"));   // question 1 on show
                 },
                 [](int i) { click("Form11", QStringLiteral("Label38(%1)").arg(1 + i % 4)); }});
    c.push_back({"results: a number click", [] {
                     atPaper();
                     click(QStringLiteral("Form11"), QStringLiteral("Command2"));
                 },
                 [](int i) {
                     const char *names[] = {"Label128", "Label9", "Label31", "Label46", "Label67", "Label79"};
                     click("Form13", QString::fromLatin1(names[i % 6]));
                 }});
    c.push_back({"chooser: a set chosen", atChooser,
                 [](int i) { choose("Form10", "Combo1", papers::setName(1 + i % papers::setCount())); }});
    c.push_back({"chapters: a chapter", [] {
                     atMenu();
                     click(QStringLiteral("Form59"), QStringLiteral("Command1"));
                 },
                 [](int i) { click("Form2", QStringLiteral("Optton(%1)").arg(i % int(study::chapters().size()))); }});
    c.push_back({"chapters: a section", [] { atChapter(6, 0); }, [](int i) { chooseSection(i % 3); }});
    c.push_back({"VB quiz: 下一题", [] {
                     atQuiz();
                     choose("Form4", "Combo1", firstVbChapter);
                 },
                 [](int) { click("Form4", "cmd(1)"); }});
    c.push_back({"VB quiz: an answer", [] {
                     atQuiz();
                     choose("Form4", "Combo1", firstVbChapter);
                     click(QStringLiteral("Form4"), QStringLiteral("cmd(1)"));
                 },
                 [](int i) { click("Form4", QStringLiteral("Optbutton(%1)").arg(i % 4)); }});
    c.push_back({"VB exercises: 下一题", [] { atExercises(6, 0); }, [](int) { click("Form6", "cmd(1)"); }});
    c.push_back({"VB exercises: an answer", [] {
                     atExercises(6, 0);
                     click(QStringLiteral("Form6"), QStringLiteral("cmd(1)"));
                 },
                 [](int i) { click("Form6", QStringLiteral("Optbutton(%1)").arg(i % 4)); }});
    c.push_back({"simulation: a task page", [] { atPractical("Form15"); click(QStringLiteral("Form15"), QStringLiteral("Command1")); },
                 [](int i) { click("Form16", QStringLiteral("Command%1").arg(1 + i % 3)); }});
    return c;
}

// The timed part of a click, apart for a profiler as openAndPaint is.
[[gnu::noinline]] void stepAndPaint(const Clicks &c, int i)
{
    c.step(i);
    QCoreApplication::processEvents();
}

// ---- Child processes

QWidget *emptyWindow()
{
    auto *w = new QWidget;
    const QRect client = vb::rect(0, 0, 7230, 6570);
    w->setGeometry(client.translated(236, 155));
    return w;
}

// The floor with the menu's texts: one plain Qt window with the main menu's captions, in its
// fonts and places, and nothing else of the program.
QWidget *textsWindow()
{
    vb::installFontSubstitutes();
    QApplication::setFont(vb::font(QStringLiteral("宋体"), 9));
    const QJsonObject d = content::object(QStringLiteral(":/app/forms/Form59.json"));
    const QJsonArray c = d.value(QLatin1String("client")).toArray();
    auto *w = new QWidget;
    w->setGeometry(vb::rect(c[0].toInt(), c[1].toInt(), c[2].toInt(), c[3].toInt()));
    w->setWindowTitle(d.value(QLatin1String("caption")).toString());
    std::function<void(const QJsonArray &, QWidget *)> add = [&](const QJsonArray &entries, QWidget *parent) {
        for (const QJsonValue &v : entries) {
            const QJsonObject e = v.toObject();
            const QString caption = e.value(QLatin1String("caption")).toString();
            const QJsonArray r = e.value(QLatin1String("rect")).toArray();
            if (r.size() != 4)
                continue;
            QWidget *x = e.value(QLatin1String("type")).toString() == QLatin1String("button")
                             ? static_cast<QWidget *>(new QPushButton(caption, parent))
                             : new QLabel(caption, parent);
            x->setGeometry(vb::rect(r[0].toInt(), r[1].toInt(), r[2].toInt(), r[3].toInt()));
            const QJsonObject f = e.value(QLatin1String("font")).toObject();
            if (!f.isEmpty())
                x->setFont(vb::font(f.value(QLatin1String("name")).toString(), f.value(QLatin1String("size")).toDouble(),
                                    f.value(QLatin1String("bold")).toBool()));
            add(e.value(QLatin1String("controls")).toArray(), x);
        }
    };
    add(d.value(QLatin1String("controls")).toArray(), w);
    return w;
}

void quietly()
{
    vb::Timer::setRealTime(false);
    vb::setMessageBoxResponder([](const vb::MsgRequest &r) {
        return r.buttons == vb::MsgButtons::YesNo ? vb::MsgAnswer::Yes : vb::MsgAnswer::Ok;
    });
}

int child(const QString &mode, const QString &arg, int argc, char **argv)
{
    const Stopwatch t;
    QApplication application(argc, argv);
    if (mode == QLatin1String("menu")) {
        app::start();
        QCoreApplication::processEvents();
    } else if (mode == QLatin1String("ahead")) {
        // The menu on show, then the time until it has built its activities ahead.
        app::start();
        QCoreApplication::processEvents();
        const Stopwatch ahead;
        while (Forms::buildingAhead())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        report(ahead.elapsed());
        return 0;
    } else if (mode == QLatin1String("empty") || mode == QLatin1String("texts")) {
        QWidget *w = mode == QLatin1String("empty") ? emptyWindow() : textsWindow();
        w->show();
        QCoreApplication::processEvents();
    } else if (mode == QLatin1String("first")) {
        app::prepare();
        quietly();
        const Opening o = openings().at(arg.toInt());
        report(timeOpening(o));
        return 0;
    } else if (mode == QLatin1String("again")) {
        // A later opening alone, for a profiler.
        app::prepare();
        quietly();
        const Opening o = openings().at(arg.toInt());
        o.prepare();
        idle();
        o.open();
        QCoreApplication::processEvents();
        report(timeOpening(o));
        return 0;
    } else if (mode == QLatin1String("later")) {
        // Later openings of one window, in a process of their own.
        app::prepare();
        quietly();
        const Opening o = openings().at(arg.toInt());
        timeOpening(o);
        std::vector<Timing> later;
        for (int k = 0; k < 15; ++k)
            later.push_back(timeOpening(o));
        report(median(later));
        return 0;
    } else if (mode == QLatin1String("clicks")) {
        // One kind of click, thirty times, for a profiler.
        app::prepare();
        quietly();
        const Clicks c = clicks().at(arg.toInt());
        c.prepare();
        idle();
        for (int i = 0; i < 30; ++i)
            stepAndPaint(c, i);
        report(t.elapsed());
        return 0;
    } else if (mode == QLatin1String("all")) {
        app::prepare();
        quietly();
        for (const Opening &o : openings())
            timeOpening(o);
        atMenu();
    }
    // Start-up: the whole process's processor time, loading the libraries included.
    report({t.elapsed().wall, cpuMs()});
    return 0;
}

struct Run {
    Timing time;   // median wall time of the processes, or the figures they report
    long peak;
    long privately;
};

Run runChildren(const QString &self, const QStringList &args, int runs, bool wall)
{
    std::vector<Timing> times;
    long peak = 0, privately = 0;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        QProcess p;
        p.start(self, QStringList{QStringLiteral("--child")} + args);
        p.waitForFinished();
        const double elapsed = t.nsecsElapsed() / 1e6;
        const QList<QByteArray> parts = p.readAllStandardOutput().trimmed().split(' ');
        if (parts.size() == 4) {
            times.push_back({wall ? elapsed : parts[0].toDouble(), parts[1].toDouble()});
            peak = std::max(peak, parts[2].toLong());
            privately = std::max(privately, parts[3].toLong());
        }
    }
    return {median(times), peak, privately};
}

// ---- The table

struct Table {
    QTextStream out{stdout};
    int figures = 0;
    int met = 0;
    void heading(const QString &h) { out << "\n" << h << "\n" << Qt::flush; }
    void row(const QString &label, const QString &figure, const QString &target = QString(), int ok = -1)
    {
        out << QStringLiteral("  %1 %2 %3 %4\n")
                   .arg(label, -34)
                   .arg(figure, 24)
                   .arg(target, -12)
                   .arg(ok < 0 ? QString() : ok ? QStringLiteral("ok") : QStringLiteral("MISSED"))
            << Qt::flush;
        if (ok >= 0) {
            ++figures;
            met += ok;
        }
    }
    // A wall time, judged, with the program's processor time beside it.
    void ms(const QString &label, Timing t, double target)
    {
        row(label, QStringLiteral("%1 ms (cpu %2)").arg(t.wall, 0, 'f', 2).arg(t.cpu, 0, 'f', 2),
            QStringLiteral("< %1 ms").arg(target), t.wall < target);
    }
};

} // namespace

int main(int argc, char **argv)
{
    // The headless platform cannot raise windows; its notice on every show is noise here.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &msg) {
        if (type != QtDebugMsg && type != QtWarningMsg)
            std::fprintf(stderr, "%s\n", qPrintable(msg));
    });
    if (argc >= 3 && QByteArray(argv[1]) == "--child")
        return child(QString::fromLatin1(argv[2]), argc >= 4 ? QString::fromLatin1(argv[3]) : QString(), argc, argv);
    const QString self = QString::fromLocal8Bit(argv[0]);
    const int runs = 15;
    Table table;
    {
        QFile load(QStringLiteral("/proc/loadavg"));
        load.open(QIODevice::ReadOnly);
        table.out << "load average at the start: " << load.readAll().trimmed() << " on " << QThread::idealThreadCount()
                  << " cores\n";
    }

    table.heading(QStringLiteral("start-up to the window on show (median of %1 processes)").arg(runs));
    const Run empty = runChildren(self, {QStringLiteral("empty")}, runs, true);
    const Run texts = runChildren(self, {QStringLiteral("texts")}, runs, true);
    const Run menu = runChildren(self, {QStringLiteral("menu")}, runs, true);
    const auto figure = [](Timing t, const char *unit = " ms") {
        return QStringLiteral("%1%3 (cpu %2)").arg(t.wall, 0, 'f', 1).arg(t.cpu, 0, 'f', 1).arg(QLatin1String(unit));
    };
    const auto ratio = [](Timing a, Timing b) { return Timing{a.wall / b.wall, a.cpu / b.cpu}; };
    table.row(QStringLiteral("empty window"), figure(empty.time));
    table.row(QStringLiteral("the menu's texts in its fonts"), figure(texts.time));
    table.row(QStringLiteral("main menu"), figure(menu.time));
    const Run ahead = runChildren(self, {QStringLiteral("ahead")}, 5, false);
    table.row(QStringLiteral("then building its windows ahead"), figure(ahead.time));
    const Timing overTexts = ratio(menu.time, texts.time);
    const Timing overEmpty = ratio(menu.time, empty.time);
    table.row(QStringLiteral("main menu / texts floor"), figure(overTexts, "x"), QStringLiteral("< 1.2x"), overTexts.wall < 1.2);
    table.row(QStringLiteral("main menu / empty window"), figure(overEmpty, "x"), QStringLiteral("< 1.5x"), overEmpty.wall < 1.5);

    const std::vector<Opening> all = [] {
        // The list needs no application; its closures run only later.
        return openings();
    }();
    const int firstRuns = 5;
    std::vector<Timing> firsts;
    for (int i = 0; i < int(all.size()); ++i)
        firsts.push_back(all[i].first ? runChildren(self, {QStringLiteral("first"), QString::number(i)}, firstRuns, false).time
                                      : Timing{});
    const Run everything = runChildren(self, {QStringLiteral("all")}, 1, false);

    QApplication application(argc, argv);
    app::prepare();
    quietly();
    table.heading(QStringLiteral("opening a window, up to its first paint: first in a fresh process (median of %1) "
                                 "and later (median of 15)")
                      .arg(firstRuns));
    for (int i = 0; i < int(all.size()); ++i) {
        std::vector<Timing> later;
        timeOpening(all[i]);
        for (int k = 0; k < 15; ++k)
            later.push_back(timeOpening(all[i]));
        if (all[i].first)
            table.ms(all[i].label + QStringLiteral(", first"), firsts[i], frame);
        table.ms(all[i].label + QStringLiteral(", later"), median(later), frame);
    }

    table.heading(QStringLiteral("clicks inside a window (median of 30)"));
    for (const Clicks &c : clicks()) {
        c.prepare();
        idle();
        std::vector<Timing> times;
        for (int i = 0; i < 30; ++i) {
            const Stopwatch t;
            stepAndPaint(c, i);
            times.push_back(t.elapsed());
        }
        table.ms(c.label, median(times), step);
    }

    table.heading(QStringLiteral("peak memory (resident)"));
    const auto mb = [](long kib) { return QStringLiteral("%1 MB").arg(kib / 1024.0, 0, 'f', 1); };
    table.row(QStringLiteral("main menu alone, on show"), mb(menu.peak));
    table.row(QStringLiteral("main menu alone, windows built ahead"), mb(ahead.peak), QStringLiteral("< 40 MB"),
              ahead.peak < 40 * 1024);
    table.row(QStringLiteral("every window opened once"), mb(everything.peak), QStringLiteral("< 80 MB"),
              everything.peak < 80 * 1024);
    table.row(QStringLiteral("private: menu / menu built ahead"), mb(menu.privately) + QStringLiteral(" / ") + mb(ahead.privately));
    table.row(QStringLiteral("private: every window opened once"), mb(everything.privately));

    table.out << "\n" << table.met << " of " << table.figures << " figures within target\n";
    return 0;
}
