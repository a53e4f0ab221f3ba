#include "forms/buttons.h"

#include "forms/caption.h"

#include <QScopedValueRollback>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace vb {

// A caption as the button's text: each '&' doubled, so that it shows and marks no shortcut.
static QString buttonText(const QString &caption)
{
    QString shown = caption;
    shown.replace(QLatin1Char('&'), QLatin1String("&&"));
    return shown;
}

// A caption as shown: "&&" stands for one '&'.
static QString shownCaption(const QString &text)
{
    QString shown = text;
    shown.replace(QLatin1String("&&"), QLatin1String("&"));
    return shown;
}

// The button's timer with its signals held back while it takes no input: a late click of a
// screen reader's press emits nothing.
template <class Control, class F> static void quietUnlessEnabled(Control *c, F &&runTimer)
{
    const bool wasQuiet = c->blockSignals(c->signalsBlocked() || !c->isEnabled());
    runTimer();
    c->blockSignals(wasQuiet);
}

// ---- Button

Button::Button(QWidget *parent) : QPushButton(parent)
{
    // Enter on a focused button presses it, as on the desktop the program was designed for.
    setAutoDefault(true);
}

void Button::setCaption(const QString &text)
{
    setText(buttonText(text));
}

QString Button::caption() const
{
    return shownCaption(text());
}

void Button::paintEvent(QPaintEvent *)
{
    QStylePainter p(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    p.drawControl(QStyle::CE_PushButtonBevel, option);
    drawCaption(&p, this, QPalette::ButtonText);
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = rect().adjusted(4, 4, -4, -4);
        p.setClipping(false);
        p.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

void Button::timerEvent(QTimerEvent *e)
{
    quietUnlessEnabled(this, [&] { QPushButton::timerEvent(e); });
}

void Button::setBackColor(Colour c)
{
    m_back = c;
    paint(this, c, std::nullopt, QPalette::Button);
}

// ---- OptionButton

OptionButton::OptionButton(QWidget *parent) : QRadioButton(parent)
{
    connect(this, &QAbstractButton::clicked, this, &OptionButton::chosen);
    // Checked otherwise than by a click or by the program: a screen reader's Toggle.
    connect(this, &QAbstractButton::toggled, this, [this](bool on) {
        if (on && !m_checkedByClickOrProgram)
            emit chosen();
    });
}

void OptionButton::setCaption(const QString &text)
{
    setText(buttonText(text));
}

QString OptionButton::caption() const
{
    return shownCaption(text());
}

void OptionButton::setBackColor(Colour c)
{
    paint(this, c, std::nullopt);
}

void OptionButton::timerEvent(QTimerEvent *e)
{
    quietUnlessEnabled(this, [&] { QRadioButton::timerEvent(e); });
}

void OptionButton::nextCheckState()
{
    if (!isEnabled())
        return;
    // A click checks the option and then emits clicked: one chosen(), from clicked.
    const QScopedValueRollback byClick(m_checkedByClickOrProgram, true);
    QRadioButton::nextCheckState();
}

void OptionButton::setValue(bool on)
{
    const QScopedValueRollback byProgram(m_checkedByClickOrProgram, true);
    // An option alone on in its group can be turned off only with the group's rule set aside.
    const bool exclusive = autoExclusive();
    setAutoExclusive(exclusive && on);
    setChecked(on);
    setAutoExclusive(exclusive);
}

QRect OptionButton::captionRect() const
{
    QStyleOptionButton option;
    option.initFrom(this);
    const int mark = style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, &option, this) +
                     style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, &option, this);
    return rect().adjusted(mark, 0, 0, 0);
}

void OptionButton::paintEvent(QPaintEvent *)
{
    QStylePainter p(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();
    p.drawControl(QStyle::CE_RadioButton, option);
    drawCaption(&p, this, QPalette::WindowText);
}

} // namespace vb
