#pragma once
// The designer's frame, with its caption on the border line.
#include "forms/vb.h"

#include <QGroupBox>

namespace vb {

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

} // namespace vb
