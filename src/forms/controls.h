#pragma once
// The designer's controls on Qt widgets. Each keeps the designer values that the program reads
// back (colours as 0x00BBGGRR, texts exactly as set, CR LF included).
#include "forms/vb.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QTextLayout>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>

class QMenu;

namespace vb {

enum class Align { Left = 0, Right = 1, Center = 2 };

// Applies a designer background and text colour to a widget's palette.
void paint(QWidget *w, std::optional<Colour> back, std::optional<Colour> fore,
           QPalette::ColorRole backRole = QPalette::Window,
           QPalette::ColorRole foreRole = QPalette::WindowText);

// A caption laid out as the designer's controls lay it out: broken into lines at the width
// (between words, or between any two Chinese characters, an ideographic blank included), at
// CR LF, LF or CR, and every line one em of the font high, as the designer's Chinese fonts are
// (their substitutes have taller lines that the designed sizes have no room for).
class CaptionLayout {
public:
    // Where the lines stand in their box: from the top, or in the middle of its height. Lines
    // taller than the box always stand in the middle, so that most of them shows.
    enum class Place { Top, Middle };
    // width < 0: one line per paragraph, never broken. `squeeze` draws the letters that many
    // pixels closer together.
    CaptionLayout(const QString &text, const QFont &font, int width, Align align = Align::Left, qreal squeeze = 0);
    // The layout that shows the text whole in `box`: the substitute fonts' Latin letters are
    // wider than the designer's, so a caption that overflows is drawn with its letters up to a
    // sixteenth of an em closer together when that makes it fit.
    static CaptionLayout fitted(const QString &text, const QFont &font, const QRect &box, Place place,
                                Align align = Align::Left);
    int lineCount() const { return m_lines; }
    int lineHeight() const { return m_lineHeight; }
    // The room the characters' ink takes.
    QSize inkSize() const { return m_ink.toAlignedRect().size(); }
    // Where the top of the first line goes in `box`.
    QPoint origin(const QRect &box, Place place) const;
    // Where the characters' ink stands when the text is drawn in `box`.
    QRect inkRect(const QRect &box, Place place) const;
    // Whether all the ink stays inside `box`.
    bool fits(const QRect &box, Place place) const;
    // Draws the text in `box`, in the painter's pen.
    void draw(QPainter *p, const QRect &box, Place place) const;
private:
    std::unique_ptr<QTextLayout> m_layout;
    int m_lines = 0;
    int m_lineHeight = 0;
    QRectF m_ink;   // from the top of the first line
};

// What keeps a control's caption from showing whole in its control (the room its ink needs and
// the room it has), or an empty text when it fits. Controls without a caption always fit.
QString captionMisfit(const QWidget *control);
// Where a control's caption shows its ink, in the control's own coordinates; empty for a control
// without a caption.
QRect captionInk(const QWidget *control);

// A caption with a background colour; shows plain text only and reports clicks.
class Label : public QLabel {
    Q_OBJECT
public:
    explicit Label(QWidget *parent = nullptr);
    QString caption() const { return text(); }
    void setCaption(const QString &text) { setText(text); }
    Colour backColor() const { return m_back; }
    void setBackColor(Colour c);
    Colour foreColor() const { return m_fore; }
    void setForeColor(Colour c);
    void setAlign(Align a);
    Align align() const { return m_align; }
    void setSingleBorder(bool on);
signals:
    void clicked();
protected:
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void paintEvent(QPaintEvent *e) override;
private:
    Colour m_back = 0x8000000F;
    Colour m_fore = 0x80000012;
    Align m_align = Align::Left;
    bool m_pressed = false;
};

class Button : public QPushButton {
    Q_OBJECT
public:
    explicit Button(QWidget *parent = nullptr);
    void setCaption(const QString &text);
    QString caption() const;
    void setBackColor(Colour c);
    Colour backColor() const { return m_back; }
protected:
    // The caption is centred and wraps at the width, as a designer button's does.
    void paintEvent(QPaintEvent *e) override;
private:
    Colour m_back = 0x8000000F;
};

// A text box. Single-line boxes are a QLineEdit; multi-line boxes are TextArea below.
class TextBox : public QLineEdit {
    Q_OBJECT
public:
    explicit TextBox(QWidget *parent = nullptr);
    void setBackColor(Colour c);
    void setForeColor(Colour c);
    void setBorderless(bool on) { setFrame(!on); }
};

// A multi-line text box. text() gives back exactly what was set or typed, with CR LF line ends;
// a locked box keeps the selection and keyboard copy but answers the right button with its
// window's one-item menu in place of the edit menu.
class TextArea : public QTextEdit {
    Q_OBJECT
public:
    explicit TextArea(QWidget *parent = nullptr);
    QString text() const { return m_text; }
    void setText(const QString &text);
    void setLocked(bool on);
    bool locked() const { return m_locked; }
    void setAlign(Align a);
    Align align() const { return m_align; }
    void setFontSize(double points);
    // Changes the font's family to a designer family (such as "宋体"), keeping its size.
    void setFontName(const QString &family);
    void setForeColor(Colour c);
    void setBackColor(Colour c);
    // The menu that pops up at a right-button press on a locked box.
    void setReadOnlyMenu(QMenu *menu) { m_menu = menu; }
signals:
    void rightButtonMenuShown();
protected:
    void mousePressEvent(QMouseEvent *e) override;
    // What is copied is the text as set, without the marks that let blanks wrap.
    QMimeData *createMimeDataFromSelection() const override;
private:
    void render();
    QString m_text;
    QMenu *m_menu = nullptr;
    Align m_align = Align::Left;
    bool m_locked = false;
    bool m_rendering = false;
};

// An editable drop-down list: the learner may pick an item or type any text. activated() (the
// designer's Click) comes only from a choice in the list, by mouse, wheel or arrow keys; typed
// text never makes a choice, neither with Enter nor when the focus moves on.
class ComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit ComboBox(QWidget *parent = nullptr);
    QString text() const { return currentText(); }
    // Shows the text and selects the item that reads exactly so, or none; runs no Click.
    void setText(const QString &text);
};

// A list box with one selected item at most; text() is the selected item's text.
class ListBox : public QListWidget {
    Q_OBJECT
public:
    explicit ListBox(QWidget *parent = nullptr);
    QString text() const;
    int listIndex() const { return currentRow(); }
    void setListIndex(int index) { setCurrentRow(index); }
    void addItemText(const QString &text) { addItem(text); }
};

class OptionButton : public QRadioButton {
    Q_OBJECT
public:
    explicit OptionButton(QWidget *parent = nullptr);
    void setCaption(const QString &text);
    QString caption() const;
    void setBackColor(Colour c);
    // Where the caption goes: right of the round mark, the control's whole height.
    QRect captionRect() const;
protected:
    // The caption wraps at the width and stands in the middle of the height.
    void paintEvent(QPaintEvent *e) override;
    // A click anywhere on the option chooses it, as on the desktop it was designed for.
    bool hitButton(const QPoint &pos) const override { return rect().contains(pos); }
};

// A frame holds controls; its caption may be empty. Its border runs half a line below its top,
// and the caption stands on the border line near the left.
class Frame : public QGroupBox {
    Q_OBJECT
public:
    explicit Frame(QWidget *parent = nullptr);
    void setBackColor(Colour c);
    void setCaptionColor(Colour c);
    // Where the caption goes on the top border; empty without a caption.
    QRect captionRect() const;
    // The height of the top border line: half a line of the caption's font down.
    int borderTop() const;
protected:
    void paintEvent(QPaintEvent *e) override;
};

// A straight line between two points of its container.
class Line : public QWidget {
    Q_OBJECT
public:
    Line(QWidget *parent, QPoint from, QPoint to, Colour colour, int width);
protected:
    void paintEvent(QPaintEvent *) override;
private:
    QPoint m_from, m_to;
    Colour m_colour;
    int m_width;
};

// A timer whose handler tests can run tick by tick.
class Timer : public QObject {
    Q_OBJECT
public:
    explicit Timer(QObject *parent = nullptr);
    void setInterval(int ms);
    int interval() const { return m_timer.interval(); }
    void setEnabled(bool on);
    bool isEnabled() const { return m_enabled; }
    // Runs the handler once, as the timer would; a switched-off timer does nothing.
    void tick();
    // Stops the timer for good: its window has been unloaded.
    void retire();
    void onTick(std::function<void()> handler) { m_handler = std::move(handler); }
    // With real time off (tests), enabled timers never fire on their own.
    static void setRealTime(bool on) { s_realTime = on; }
private:
    QTimer m_timer;
    std::function<void()> m_handler;
    bool m_enabled = false;
    bool m_retired = false;
    static inline bool s_realTime = true;
};

} // namespace vb
