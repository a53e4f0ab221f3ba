#pragma once
// The designer's label: a caption that wraps at the width, drawn as the designer draws it.
#include "forms/vb.h"

#include <QLabel>

namespace vb {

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

} // namespace vb
