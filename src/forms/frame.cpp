#include "forms/frame.h"

#include "forms/caption.h"

#include <QPainter>

namespace vb {

// A frame is opaque: without a colour of its own it has the button face, whatever lies behind it.
Frame::Frame(QWidget *parent) : QGroupBox(parent)
{
    setBackColor(0x8000000F);
}

void Frame::setBackColor(Colour c)
{
    paint(this, c, std::nullopt);
}

void Frame::setCaptionColor(Colour c)
{
    paint(this, std::nullopt, c);
}

// The caption starts one character's width in from the left corner, with a blank either side.
QRect Frame::captionRect() const
{
    if (title().isEmpty())
        return QRect();
    const int em = emOf(font());
    const int width = QFontMetrics(font()).horizontalAdvance(title());
    return QRect(em / 2 + 2, 0, width, em);
}

int Frame::borderTop() const
{
    return emOf(font()) / 2;
}

void Frame::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const int top = borderTop();
    // An etched border: a dark line with a light one inside it.
    const QRect border = rect().adjusted(0, top, -1, -1);
    p.setPen(palette().color(QPalette::Mid));
    p.drawRect(border.adjusted(0, 0, -1, -1));
    p.setPen(palette().color(QPalette::Light));
    p.drawRect(border.adjusted(1, 1, 0, 0));
    const QRect box = captionRect();
    if (box.isEmpty())
        return;
    p.fillRect(box.adjusted(-2, 0, 2, 0), palette().color(QPalette::Window));
    p.setPen(textColour(this, QPalette::WindowText));
    CaptionLayout(title(), font(), -1).draw(&p, box, CaptionLayout::Place::Top);
}

} // namespace vb
