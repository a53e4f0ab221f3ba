#include "forms/registry.h"

#include "forms/form.h"

#include <QCoreApplication>
#include <QHash>
#include <map>

namespace vb {

namespace {
struct State {
    QHash<QString, Forms::Factory> factories;
    std::map<QString, QPointer<Form>> loaded;   // ordered, so loaded() is stable
    bool ended = false;
};
State &state()
{
    static State s;
    return s;
}
} // namespace

void Forms::define(const QString &name, Factory factory)
{
    state().factories.insert(name, std::move(factory));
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
    Form *f = (*factory)();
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
    if (f)
        f->discard();
}

void Forms::endProgram()
{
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
    for (const QString &name : loaded())
        unload(name);
    state().ended = false;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace vb
