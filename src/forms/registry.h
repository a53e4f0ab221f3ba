#pragma once
// One instance per window at most: created on first use, unloaded on request.
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>

namespace vb {

class Form;

class Forms {
public:
    using Factory = std::function<Form *()>;
    // Makes a window known by its form name. A name already taken is a fault in the program: it
    // stops with a message naming the window.
    static void define(const QString &name, Factory factory);
    // For tests only: puts a stand-in in place of the window's definition, or defines it; what was
    // built ahead from the old definition is dropped.
    static void replaceDefinition(const QString &name, Factory factory);
    static bool isDefined(const QString &name);

    // The window, created (and its load run) on first use; nullptr for a window the program
    // does not have.
    static Form *get(const QString &name);
    template <class T> static T *get(const QString &name) { return qobject_cast<T *>(get(name)); }
    // The window if it is loaded, without creating it.
    static Form *find(const QString &name);
    static bool isLoaded(const QString &name) { return find(name) != nullptr; }
    static QStringList loaded();

    // Creates the window if needed and shows it modeless; false when the program has no such window.
    static bool show(const QString &name);
    // Hides the window and drops it with everything typed into it. Safe from the window's own
    // handlers: the object is deleted once control returns to the event loop.
    static void unload(const QString &name);

    // Builds the window ahead while the program waits for the learner (once it has had nothing
    // to do for a few frames, one window per turn of the event loop), and draws it once off
    // screen (Form::drawOffScreen) so that its fonts and glyphs are ready: its next opening then
    // costs only its load and paint. The instance stays unseen and unloaded, its timers held,
    // until get() hands it out. A loaded window, or one built or waiting to be built ahead, is
    // left as it is. A window built ahead for the window `owner` (a form name) is dropped again
    // when that window is unloaded before it was used.
    static void buildAhead(const QString &name, const QString &owner = QString());
    // True while windows wait to be built ahead.
    static bool buildingAhead();

    // Ends the program: every window goes, no further handler runs.
    static void endProgram();
    static bool programEnded();
    // For tests: unloads every window and forgets that the program ended.
    static void reset();
};

} // namespace vb
