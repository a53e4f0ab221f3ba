#include "forms/label.h"

#include "forms/caption.h"

#include <QMouseEvent>
#include <QPainter>

namespace vb {

Label::Label(QWidget *parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setTextInteractionFlags(Qt::NoTextInteraction);
}

void Label::setBackColor(Colour c)
{
    m_back = c;
    paint(this, c, std::nullopt);
}

void Label::setForeColor(Colour c)
{
    m_fore = c;
    paint(this, std::nullopt, c);
}

void Label::setAlign(Align a)
{
    m_align = a;
    update();
}

// The text stands at the top and wraps at the width, as designed.
void Label::paintEvent(QPaintEvent *e)
{
    QFrame::paintEvent(e);
    QPainter p(this);
    drawCaption(&p, this, QPalette::WindowText);
}

void Label::setSingleBorder(bool on)
{
    setFrameStyle(on ? (QFrame::Box | QFrame::Plain) : QFrame::NoFrame);
    setLineWidth(1);
}

void Label::mousePressEvent(QMouseEvent *e)
{
    m_pressed = e->button() == Qt::LeftButton;
    QLabel::mousePressEvent(e);
}

void Label::mouseReleaseEvent(QMouseEvent *e)
{
    const bool click = m_pressed && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
    m_pressed = false;
    QLabel::mouseReleaseEvent(e);
    if (click)
        emit clicked();
}

} // namespace vb
