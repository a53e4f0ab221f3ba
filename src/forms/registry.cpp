#include "forms/registry.h"

#include "forms/form.h"

#include <QCoreApplication>
#include <QHash>
#include <QTimer>
#include <map>

namespace vb {

namespace {
// A window built ahead, with the timers it will start when it is handed out.
struct Ahead {
    QPointer<Form> form;
    QList<QPointer<Timer>> timers;
};
struct State {
    QHash<QString, Forms::Factory> factories;
    std::map<QString, QPointer<Form>> loaded;   // ordered, so loaded() is stable
    std::map<QString, Ahead> ahead;
    QStringList waiting;                        // to be built ahead, in turn
    QHash<QString, QString> owners;             // of the windows built or waiting to be built ahead
    QPointer<QTimer> aheadTimer;
    bool ended = false;
};
State &state()
{
    static State s;
    return s;
}

void dropAhead(const QString &name)
{
    State &s = state();
    s.owners.remove(name);
    const auto it = s.ahead.find(name);
    if (it == s.ahead.end())
        return;
    if (it->second.form)
        it->second.form->deleteLater();
    s.ahead.erase(it);
}

void buildNextAhead();

// Building ahead waits until the program has had nothing to do for a few frames: every request,
// and every window created, puts it off again, so that it never delays a window on its way to
// the screen.
void scheduleAhead(int ms)
{
    State &s = state();
    if (!s.aheadTimer) {
        s.aheadTimer = new QTimer(QCoreApplication::instance());
        s.aheadTimer->setSingleShot(true);
        QObject::connect(s.aheadTimer, &QTimer::timeout, buildNextAhead);
    }
    s.aheadTimer->start(ms);
}

constexpr int aheadDelay = 50;

void dropAllAhead()
{
    State &s = state();
    s.waiting.clear();
    s.owners.clear();
    if (s.aheadTimer)
        s.aheadTimer->stop();
    while (!s.ahead.empty())
        dropAhead(s.ahead.begin()->first);
}

// The window built ahead, with its timers running as they would from its creation; nullptr
// when there is none.
Form *takeAhead(const QString &name)
{
    State &s = state();
    const auto it = s.ahead.find(name);
    if (it == s.ahead.end())
        return nullptr;
    const Ahead a = it->second;
    s.ahead.erase(it);
    s.owners.remove(name);
    for (const QPointer<Timer> &t : a.timers)
        if (t)
            t->setEnabled(true);
    return a.form;
}

void buildNextAhead()
{
    State &s = state();
    if (s.waiting.isEmpty())
        return;
    const QString name = s.waiting.takeFirst();
    const auto factory = s.factories.constFind(name);
    if (!s.ended && factory != s.factories.constEnd() && !Forms::find(name) && !s.ahead.count(name)) {
        Ahead a;
        a.form = (*factory)();
        // An unloaded window runs no handler: its timers wait until it is handed out.
        for (Timer *t : a.form->findChildren<Timer *>()) {
            if (t->isEnabled()) {
                t->setEnabled(false);
                a.timers << t;
            }
        }
        a.form->drawOffScreen();
        s.ahead[name] = a;
    } else if (!s.ahead.count(name)) {
        s.owners.remove(name);
    }
    if (!s.waiting.isEmpty())
        scheduleAhead(0);
}
} // namespace

void Forms::define(const QString &name, Factory factory)
{
    if (state().factories.contains(name))
        qFatal("the window %s is defined twice", qPrintable(name));
    state().factories.insert(name, std::move(factory));
}

void Forms::replaceDefinition(const QString &name, Factory factory)
{
    dropAhead(name);
    state().factories.insert(name, std::move(factory));
}

void Forms::buildAhead(const QString &name, const QString &owner)
{
    State &s = state();
    if (s.ended || !s.factories.contains(name) || find(name) || s.ahead.count(name) || s.waiting.contains(name))
        return;
    s.waiting << name;
    s.owners.insert(name, owner);
    scheduleAhead(aheadDelay);
}

bool Forms::buildingAhead()
{
    return !state().waiting.isEmpty();
}

bool Forms::isDefined(const QString &name)
{
    return state().factories.contains(name);
}

Form *Forms::find(const QString &name)
{
    auto &loaded = state().loaded;
    const auto it = loaded.find(name);
    if (it == loaded.end())
        return nullptr;
    if (!it->second) {
        loaded.erase(it);
        return nullptr;
    }
    return it->second;
}

Form *Forms::get(const QString &name)
{
    if (Form *f = find(name))
        return f;
    State &s = state();
    const auto factory = s.factories.constFind(name);
    if (factory == s.factories.constEnd() || s.ended)
        return nullptr;
    if (!s.waiting.isEmpty())
        scheduleAhead(aheadDelay);
    Form *f = takeAhead(name);
    if (!f)
        f = (*factory)();
    s.loaded[name] = f;
    f->load();
    return f;
}

QStringList Forms::loaded()
{
    QStringList names;
    for (auto &[name, form] : state().loaded)
        if (form)
            names << name;
    return names;
}

bool Forms::show(const QString &name)
{
    Form *f = get(name);
    if (!f)
        return false;
    f->showWindow();
    return true;
}

void Forms::unload(const QString &name)
{
    auto &loaded = state().loaded;
    const auto it = loaded.find(name);
    if (it == loaded.end())
        return;
    QPointer<Form> f = it->second;
    loaded.erase(it);
    // What the window asked to be built ahead and did not use goes with it.
    State &s = state();
    for (const QString &n : s.owners.keys(name)) {
        s.waiting.removeAll(n);
        dropAhead(n);
    }
    if (f)
        f->discard();
}

void Forms::endProgram()
{
    dropAllAhead();
    for (const QString &name : loaded())
        unload(name);
    state().ended = true;
    QCoreApplication::exit(0);
}

bool Forms::programEnded()
{
    return state().ended;
}

void Forms::reset()
{
    dropAllAhead();
    for (const QString &name : loaded())
        unload(name);
    state().ended = false;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace vb
