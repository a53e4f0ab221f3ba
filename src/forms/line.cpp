#include "forms/line.h"

#include <QPainter>
#include <algorithm>

namespace vb {

Line::Line(QWidget *parent, QPoint from, QPoint to, Colour colour, int width)
    : QWidget(parent), m_colour(colour), m_width(std::max(1, width))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    const QRect box = QRect(from, to).normalized().adjusted(-m_width, -m_width, m_width, m_width);
    setGeometry(box);
    m_from = from - box.topLeft();
    m_to = to - box.topLeft();
}

void Line::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setPen(QPen(toQColor(m_colour), m_width));
    p.drawLine(m_from, m_to);
}

} // namespace vb
