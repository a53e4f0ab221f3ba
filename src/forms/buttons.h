#pragma once
// The designer's push buttons and option buttons, whose captions wrap at the width. A literal
// '&' in a caption is doubled, so that it shows and marks no shortcut.
#include "forms/vb.h"

#include <QPushButton>
#include <QRadioButton>

namespace vb {

// A press through the accessibility layer (a screen reader's) shows the button down and clicks
// it a moment later, when its timer fires. By then its window may be hidden, and a hidden window
// takes no input: the late click lets the button up and does nothing.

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
    void timerEvent(QTimerEvent *e) override;
private:
    Colour m_back = 0x8000000F;
};

// An option button. The learner chooses it with the mouse, the keyboard or a screen reader's
// Toggle (which checks it without a click); each way emits chosen() once. The program sets and
// clears it with setValue(), which emits no chosen().
class OptionButton : public QRadioButton {
    Q_OBJECT
public:
    explicit OptionButton(QWidget *parent = nullptr);
    // Turned on or off by the program; off also in a group where one option is always on.
    void setValue(bool on);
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
    void timerEvent(QTimerEvent *e) override;
    // Chosen by a click only while the option takes input.
    void nextCheckState() override;
signals:
    void chosen();
private:
    // The check state is being changed by a click (whose clicked() is the choice) or by the
    // program (setValue: no choice), not by a screen reader: toggled() is then no choice. An arrow
    // key or Space that chooses an option goes the way a click goes, with one clicked(). Held for
    // the change only, by a rollback, so that it is never left set.
    bool m_checkedByClickOrProgram = false;
};

} // namespace vb
