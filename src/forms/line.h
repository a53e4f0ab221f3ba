#pragma once
// The designer's line control.
#include "forms/vb.h"

#include <QWidget>

namespace vb {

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

} // namespace vb
