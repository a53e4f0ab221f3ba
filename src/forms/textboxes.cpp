#include "forms/textboxes.h"

#include "forms/caption.h"

#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocumentFragment>

namespace vb {

static Qt::Alignment qtAlign(Align a)
{
    switch (a) {
    case Align::Right: return Qt::AlignRight;
    case Align::Center: return Qt::AlignHCenter;
    case Align::Left: break;
    }
    return Qt::AlignLeft;
}

// ---- LineText

LineText::LineText(QWidget *parent) : QLineEdit(parent)
{
    connect(this, &QLineEdit::textChanged, this, [this](const QString &text) {
        if (m_writing || window()->isVisible())
            m_kept = text;
        else if (text != m_kept)
            write([this] { QLineEdit::setText(m_kept); });
    });
}

void LineText::setText(const QString &text)
{
    write([this, &text] { QLineEdit::setText(text); });
}

// ---- TextBox

TextBox::TextBox(QWidget *parent) : LineText(parent) {}

void TextBox::setBackColor(Colour c)
{
    paint(this, c, std::nullopt, QPalette::Base);
}

void TextBox::setForeColor(Colour c)
{
    paint(this, std::nullopt, c, QPalette::Base, QPalette::Text);
}

// ---- TextArea

TextArea::TextArea(QWidget *parent) : QTextEdit(parent)
{
    setAcceptRichText(false);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QTextEdit::WidgetWidth);
    setTabChangesFocus(true);
    connect(this, &QTextEdit::textChanged, this, [this] {
        // While the window is not on show, only the program writes the box.
        if (!m_rendering && !window()->isVisible()) {
            render();
        } else if (!m_rendering) {
            m_text = toPlainText();
            m_text.remove(breakAfterBlank);
            m_text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
        }
    });
}

void TextArea::setText(const QString &text)
{
    m_text = text;
    render();
}

void TextArea::render()
{
    m_rendering = true;
    QTextOption option = document()->defaultTextOption();
    option.setAlignment(qtAlign(m_align));
    document()->setDefaultTextOption(option);
    QString shown = breakableBlanks(m_text);
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    setPlainText(shown);
    m_rendering = false;
}

QMimeData *TextArea::createMimeDataFromSelection() const
{
    QString copied = textCursor().selection().toPlainText();
    copied.remove(breakAfterBlank);
    auto *data = new QMimeData;
    data->setText(copied);
    return data;
}

void TextArea::setLocked(bool on)
{
    m_locked = on;
    setReadOnly(on);
    if (on) {
        setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        // The box's own edit menu never opens; a right-button press shows the window's menu.
        setContextMenuPolicy(Qt::PreventContextMenu);
    } else {
        setContextMenuPolicy(Qt::DefaultContextMenu);
    }
}

void TextArea::setAlign(Align a)
{
    if (a == m_align)
        return;
    m_align = a;
    const int scroll = verticalScrollBar()->value();
    render();
    verticalScrollBar()->setValue(scroll);
}

void TextArea::setFontSize(double points)
{
    QFont f = font();
    f.setPointSizeF(points);
    setFont(f);
}

void TextArea::setFontName(const QString &family)
{
    QFont f = font();
    f.setFamilies(QStringList{family} + QFont::substitutes(family));
    setFont(f);
}

void TextArea::setForeColor(Colour c)
{
    paint(this, std::nullopt, c, QPalette::Base, QPalette::Text);
}

void TextArea::setBackColor(Colour c)
{
    paint(this, c, std::nullopt, QPalette::Base);
}

void TextArea::mousePressEvent(QMouseEvent *e)
{
    if (m_locked && e->buttons() == Qt::RightButton && e->button() == Qt::RightButton) {
        // Disabling the box for a moment keeps its own edit menu from opening for this press.
        setEnabled(false);
        setEnabled(true);
        if (m_menu) {
            m_menu->popup(viewport()->mapToGlobal(e->position().toPoint()));
            emit rightButtonMenuShown();
        }
        return;
    }
    QTextEdit::mousePressEvent(e);
}

} // namespace vb
