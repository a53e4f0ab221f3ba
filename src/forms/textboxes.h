#pragma once
// The designer's text boxes: single-line and multi-line.
#include "forms/vb.h"

#include <QLineEdit>
#include <QTextEdit>

class QMenu;

namespace vb {

// A single-line text that only the program writes while its window is not on show: a change from
// anywhere else meanwhile (a screen reader writes into any box it holds) is undone at once.
class LineText : public QLineEdit {
    Q_OBJECT
public:
    explicit LineText(QWidget *parent = nullptr);
    // The program's writes: setText, and whatever `write` runs (an owner's own ways of writing,
    // such as a combo box's choice of an item).
    void setText(const QString &text);
    template <class F> void write(F &&f)
    {
        ++m_writing;
        f();
        --m_writing;
        m_kept = QLineEdit::text();
    }

private:
    QString m_kept;
    int m_writing = 0;
};

// A text box. Single-line boxes are a QLineEdit; multi-line boxes are TextArea below.
class TextBox : public LineText {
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

} // namespace vb
