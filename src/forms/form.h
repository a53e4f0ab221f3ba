#pragma once
// A window of the program: built from its design (a JSON resource), created and unloaded by the
// registry, shown modeless.
#include "forms/controls.h"

#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QPointer>
#include <QAction>
#include <QMenu>
#include <QWidget>

class QActionGroup;
class QDialog;

namespace vb {

class Form : public QWidget {
    Q_OBJECT
public:
    // Builds the window from the design resource ":/<design>".
    explicit Form(const QString &design);
    explicit Form(const QJsonObject &design);
    ~Form() override;

    QString formName() const { return objectName(); }

    // Controls by designer name ("Label8", "Command1(0)"); the program treats a missing name
    // as a fault in its own design.
    QWidget *control(const QString &name) const;
    Label *label(const QString &name) const { return as<Label>(name); }
    Button *button(const QString &name) const { return as<Button>(name); }
    TextBox *textBox(const QString &name) const { return as<TextBox>(name); }
    TextArea *textArea(const QString &name) const { return as<TextArea>(name); }
    ComboBox *comboBox(const QString &name) const { return as<ComboBox>(name); }
    OptionButton *option(const QString &name) const { return as<OptionButton>(name); }
    ListBox *listBox(const QString &name) const { return as<ListBox>(name); }
    Frame *frame(const QString &name) const { return as<Frame>(name); }
    Timer *timer(const QString &name) const { return as<Timer>(name); }
    QMenu *menu(const QString &name) const { return as<QMenu>(name); }
    QAction *menuItem(const QString &name) const { return as<QAction>(name); }
    // Any control by designer name, of whatever kind (a timer, a menu, a menu item too); nullptr
    // for a name the window does not have. For callers that handle a miss themselves.
    QObject *object(const QString &name) const { return m_controls.value(name); }

    // Adds a control built from a design entry into a container of this window (used by windows
    // whose controls are laid out from content, such as an answer card). A `buddy` is read only
    // from the design the window is built with: a label added here titles no control.
    QWidget *addControl(const QJsonObject &entry, QWidget *container);

    // Hides and unloads this window (through the registry).
    void unload();
    // Shows the window modeless and brings it to the front, back from minimised if a window
    // manager minimised it; an unloaded window stays hidden.
    void showWindow();
    bool isUnloaded() const { return m_unloaded; }
    // False for a window the design keeps out of the taskbar.
    bool inTaskbar() const { return m_inTaskbar; }

    // For the registry: hides the window, stops its timers and deletes it once control is back in
    // the event loop and no message box of its handlers is waiting any more. Its open boxes close.
    void discard();
    // For message boxes: a handler of this window waits for the box until boxReturned().
    void waitForBox(QDialog *box);
    void boxReturned();
    // True while a handler of this window waits for a message box.
    bool waitingForBox() const { return m_waiting > 0; }

    // A window takes input only while it is on show. Hidden, its controls and menu items are off,
    // whatever reaches them: a screen reader can press any control it holds, shown or not.
    void setVisible(bool visible) override;

    // Runs once, right after the registry has created the window.
    virtual void load() {}

    // For a window built ahead: draws it once where nobody sees it, then what it will show later
    // (drawAhead), so that its fonts are loaded and its glyphs rendered before it is on show.
    void drawOffScreen();

protected:
    // What the title bar's close box does; by default the window unloads.
    virtual void closeBox() { unload(); }
    void closeEvent(QCloseEvent *e) override;
    void showEvent(QShowEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void paintEvent(QPaintEvent *e) override;
    // Sets the keyboard order; the first control that takes the focus gets it when the window
    // is first shown. A name that is no control of this window stops the program, naming both.
    void setKeyboardOrder(const QStringList &names);
    // What the window will show later (content texts), drawn off screen with drawTexts.
    virtual void drawAhead() {}
    void drawTexts(const QFont &font, const QStringList &texts);

private:
    // The control of that name and kind. A name the window does not have, or one of another
    // kind, is a fault in the program: it stops, naming the window and the control.
    template <class T> T *as(const QString &name) const
    {
        if (T *c = qobject_cast<T *>(m_controls.value(name)))
            return c;
        noSuchControl(name, T::staticMetaObject.className());
    }
    [[noreturn]] void noSuchControl(const QString &name, const char *kind) const;
    void build(const QJsonObject &design);
    void buildControls(const QJsonArray &entries, QWidget *container);
    // Makes each label whose design entry names a `buddy` the title of that control, which must
    // stand in the same container; a buddy the window does not have, or one elsewhere, stops the
    // program, naming the window and the control.
    void setLabelBuddies(const QJsonArray &entries);
    void remember(const QString &name, QObject *control);

    QHash<QString, QObject *> m_controls;
    QStringList m_keyboardOrder;
    QPixmap m_picture;
    QFont m_formFont;
    bool m_hasFormFont = false;
    bool m_shownOnce = false;
    bool m_unloaded = false;
    bool m_inTaskbar = true;
    QList<QPointer<QDialog>> m_boxes;
    QActionGroup *m_menuItems = nullptr;
    QPointer<QWidget> m_focusWhenHidden;
    int m_waiting = 0;
};

} // namespace vb
