#include "forms/controls.h"

#include <QAbstractTextDocumentLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <cmath>

namespace vb {

void paint(QWidget *w, std::optional<Colour> back, std::optional<Colour> fore,
           QPalette::ColorRole backRole, QPalette::ColorRole foreRole)
{
    QPalette pal = w->palette();
    if (back) {
        pal.setColor(backRole, toQColor(*back));
        w->setAutoFillBackground(true);
    }
    if (fore)
        pal.setColor(foreRole, toQColor(*fore));
    w->setPalette(pal);
}

static Qt::Alignment qtAlign(Align a)
{
    switch (a) {
    case Align::Right: return Qt::AlignRight;
    case Align::Center: return Qt::AlignHCenter;
    case Align::Left: break;
    }
    return Qt::AlignLeft;
}

// ---- Caption layout

// A zero-width space after each ideographic blank: the text breaks there, and a run of blanks
// wraps like the Chinese characters it stands among instead of hanging past the end of the line
// as Latin blanks do.
static const QChar breakAfterBlank(0x200B);

static QString breakableBlanks(const QString &text)
{
    QString shown = text;
    shown.replace(QChar(0x3000), QString(QChar(0x3000)) + breakAfterBlank);
    return shown;
}

// One em: the line height of the designer's Chinese fonts.
static int emOf(const QFont &f)
{
    return QFontInfo(f).pixelSize();
}

CaptionLayout::CaptionLayout(const QString &text, const QFont &baseFont, int width, Align align, qreal squeeze)
    : m_lineHeight(emOf(baseFont))
{
    QFont font = baseFont;
    if (squeeze > 0)
        font.setLetterSpacing(QFont::AbsoluteSpacing, -squeeze);
    // Line ends become forced breaks.
    QString shown = breakableBlanks(text);
    shown.replace(QLatin1String("\r\n"), QString(QChar::LineSeparator));
    shown.replace(QLatin1Char('\n'), QChar::LineSeparator);
    shown.replace(QLatin1Char('\r'), QChar::LineSeparator);
    m_layout = std::make_unique<QTextLayout>(shown, font);
    QTextOption option;
    option.setWrapMode(width < 0 ? QTextOption::NoWrap : QTextOption::WordWrap);
    m_layout->setTextOption(option);
    // The baseline sits where a Chinese character stands in the middle of the line, as in the
    // designer's fonts.
    const QFontMetricsF metrics(font);
    const QRectF square = metrics.tightBoundingRect(QStringLiteral("国"));
    const qreal baseline = std::round((m_lineHeight - square.height()) / 2 - square.top());
    m_layout->beginLayout();
    for (QTextLine line = m_layout->createLine(); line.isValid(); line = m_layout->createLine()) {
        line.setLineWidth(width >= 0 ? width : 1e6);
        const qreal used = line.naturalTextWidth();
        qreal x = 0;
        if (width >= 0 && align == Align::Right)
            x = width - used;
        else if (width >= 0 && align == Align::Center)
            x = (width - used) / 2;
        const qreal foot = m_lines * m_lineHeight + baseline;
        line.setPosition(QPointF(x, foot - line.ascent()));
        QString inked = shown.mid(line.textStart(), line.textLength());
        inked.remove(QChar::LineSeparator);
        const QRectF ink = metrics.tightBoundingRect(inked);
        if (!ink.isEmpty())
            m_ink |= ink.translated(x, foot);
        ++m_lines;
    }
    m_layout->endLayout();
}

CaptionLayout CaptionLayout::fitted(const QString &text, const QFont &font, const QRect &box, Place place, Align align)
{
    CaptionLayout layout(text, font, box.width(), align);
    const qreal most = emOf(font) / 16.0;
    for (qreal squeeze = 0.25; !layout.fits(box, place) && squeeze <= most; squeeze += 0.25) {
        CaptionLayout tighter(text, font, box.width(), align, squeeze);
        if (tighter.fits(box, place))
            return tighter;
    }
    return layout;
}

// How far to move ink that runs from `low` to `high` so that it lies within `from` to `to`,
// where it has room to.
static int nudge(qreal low, qreal high, int from, int to)
{
    if (high - low > to - from)
        return 0;
    if (low < from)
        return int(std::ceil(from - low));
    if (high > to)
        return -int(std::ceil(high - to));
    return 0;
}

QPoint CaptionLayout::origin(const QRect &box, Place place) const
{
    const int height = m_lines * m_lineHeight;
    QPoint at = box.topLeft();
    if (place == Place::Middle || height > box.height())
        at.ry() += (box.height() - height) / 2;
    // A character that reaches past its line (a quotation mark, a letter of a Latin font) moves
    // the text into the box where there is room.
    if (m_ink.isEmpty())
        return at;
    at.rx() += nudge(at.x() + m_ink.left(), at.x() + m_ink.right(), box.left(), box.right() + 1);
    at.ry() += nudge(at.y() + m_ink.top(), at.y() + m_ink.bottom(), box.top(), box.bottom() + 1);
    return at;
}

QRect CaptionLayout::inkRect(const QRect &box, Place place) const
{
    return m_ink.translated(origin(box, place)).toAlignedRect();
}

bool CaptionLayout::fits(const QRect &box, Place place) const
{
    // The font's ink bounds are rounded out to whole pixels: their outermost pixel may be blank.
    const QRectF ink = m_ink.translated(origin(box, place));
    const QRectF room = QRectF(box).adjusted(-1, -1, 1, 1);
    return m_ink.isEmpty() || room.contains(ink);
}

void CaptionLayout::draw(QPainter *p, const QRect &box, Place place) const
{
    m_layout->draw(p, origin(box, place));
}

// A caption as shown: "&&" stands for one '&'.
static QString shownCaption(const QString &text)
{
    QString shown = text;
    shown.replace(QLatin1String("&&"), QLatin1String("&"));
    return shown;
}

static QString misfit(const CaptionLayout &l, const QRect &box, CaptionLayout::Place place)
{
    if (l.fits(box, place))
        return QString();
    const QSize need = l.inkSize();
    return QStringLiteral("needs %1x%2 px (%3 line(s) of %4 px), has %5x%6")
        .arg(need.width()).arg(need.height()).arg(l.lineCount()).arg(l.lineHeight())
        .arg(box.width()).arg(box.height());
}

// Room a button keeps between its edge and its caption.
static constexpr int buttonMargin = 3;

static QRect buttonCaptionRect(const QWidget *b)
{
    return b->rect().adjusted(buttonMargin, buttonMargin, -buttonMargin, -buttonMargin);
}

// The pen of a control's text, greyed while the control is off.
static QColor textColour(const QWidget *w, QPalette::ColorRole role)
{
    return w->palette().color(w->isEnabled() ? QPalette::Active : QPalette::Disabled, role);
}

namespace {
// Where a control shows its caption, and how.
struct CaptionPlace {
    QString text;
    QRect box;
    CaptionLayout::Place place;
    Align align;
    const CaptionLayout &layout(const QFont &font) const;
};

// Laying a caption out (shaping its text) costs far more than drawing it, and a window draws the
// same captions over and over: the layouts are kept, by text, font and room.
const CaptionLayout &CaptionPlace::layout(const QFont &font) const
{
    static QHash<QString, std::shared_ptr<const CaptionLayout>> kept;
    const QString key = QStringLiteral("%1\x1f%2\x1f%3x%4\x1f%5%6")
                            .arg(text, font.key())
                            .arg(box.width())
                            .arg(box.height())
                            .arg(int(place))
                            .arg(int(align));
    auto it = kept.constFind(key);
    if (it == kept.constEnd()) {
        if (kept.size() >= 4096)
            kept.clear();
        it = kept.insert(key, std::make_shared<const CaptionLayout>(CaptionLayout::fitted(text, font, box, place, align)));
    }
    return **it;
}
} // namespace

static std::optional<CaptionPlace> captionPlace(const QWidget *control)
{
    using Place = CaptionLayout::Place;
    // A label's text stands at the top; an option button's and a button's in the middle.
    if (auto *l = qobject_cast<const Label *>(control))
        return CaptionPlace{l->caption(), l->contentsRect(), Place::Top, l->align()};
    if (auto *o = qobject_cast<const OptionButton *>(control))
        return CaptionPlace{o->caption(), o->captionRect(), Place::Middle, Align::Left};
    if (auto *b = qobject_cast<const Button *>(control))
        return CaptionPlace{b->caption(), buttonCaptionRect(b), Place::Middle, Align::Center};
    return std::nullopt;
}

// Draws a control's caption in its place, clipped to it, in the colour of `role`.
static void drawCaption(QPainter *p, const QWidget *control, QPalette::ColorRole role)
{
    const std::optional<CaptionPlace> c = captionPlace(control);
    p->setClipRect(c->box);
    p->setPen(textColour(control, role));
    c->layout(control->font()).draw(p, c->box, c->place);
}

QString captionMisfit(const QWidget *control)
{
    if (const std::optional<CaptionPlace> c = captionPlace(control))
        return misfit(c->layout(control->font()), c->box, c->place);
    if (auto *f = qobject_cast<const Frame *>(control)) {
        // The caption stays on one line, clear of the border's right corner.
        const QRect caption = f->captionRect();
        const QRect box(caption.topLeft(), QSize(f->width() - 2 * caption.left(), caption.height()));
        return misfit(CaptionLayout(f->title(), f->font(), -1), box, CaptionLayout::Place::Top);
    }
    return QString();
}

QRect captionInk(const QWidget *control)
{
    if (const std::optional<CaptionPlace> c = captionPlace(control))
        return c->layout(control->font()).inkRect(c->box, c->place).intersected(c->box);
    if (auto *f = qobject_cast<const Frame *>(control)) {
        const QRect caption = f->captionRect();
        return CaptionLayout(f->title(), f->font(), -1).inkRect(caption, CaptionLayout::Place::Top);
    }
    return QRect();
}

// ---- Label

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

// ---- Button

Button::Button(QWidget *parent) : QPushButton(parent)
{
    // Enter on a focused button presses it, as on the desktop the program was designed for.
    setAutoDefault(true);
}

void Button::setCaption(const QString &text)
{
    QString shown = text;
    shown.replace(QLatin1Char('&'), QLatin1String("&&"));
    setText(shown);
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

void Button::setBackColor(Colour c)
{
    m_back = c;
    paint(this, c, std::nullopt, QPalette::Button);
}

// ---- TextBox

TextBox::TextBox(QWidget *parent) : QLineEdit(parent) {}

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
        if (!m_rendering) {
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

// ---- ComboBox

namespace {
// The text box of a combo box. Qt's combo box selects and activates an item whose text matches
// what was typed when editing finishes (Enter or the focus leaving); the box keeps that signal
// to itself, so that only a choice in the list activates an item.
class ComboEdit : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

protected:
    void focusOutEvent(QFocusEvent *e) override
    {
        const QSignalBlocker quiet(this);
        QLineEdit::focusOutEvent(e);
    }
    void keyPressEvent(QKeyEvent *e) override
    {
        if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
            const QSignalBlocker quiet(this);
            QLineEdit::keyPressEvent(e);
            return;
        }
        QLineEdit::keyPressEvent(e);
    }
};
} // namespace

ComboBox::ComboBox(QWidget *parent) : QComboBox(parent)
{
    setEditable(true);
    setLineEdit(new ComboEdit(this));
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);
    setMaxVisibleItems(8);
}

void ComboBox::setText(const QString &text)
{
    const int item = findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (item != currentIndex())
        setCurrentIndex(item);
    setEditText(text);
}

// ---- ListBox

ListBox::ListBox(QWidget *parent) : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
}

QString ListBox::text() const
{
    const QListWidgetItem *item = currentItem();
    return item ? item->text() : QString();
}

// ---- OptionButton

OptionButton::OptionButton(QWidget *parent) : QRadioButton(parent) {}

void OptionButton::setCaption(const QString &text)
{
    QString shown = text;
    shown.replace(QLatin1Char('&'), QLatin1String("&&"));
    setText(shown);
}

QString OptionButton::caption() const
{
    return shownCaption(text());
}

void OptionButton::setBackColor(Colour c)
{
    paint(this, c, std::nullopt);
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

// ---- Frame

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

// ---- Line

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

// ---- Timer

Timer::Timer(QObject *parent) : QObject(parent)
{
    connect(&m_timer, &QTimer::timeout, this, &Timer::tick);
}

void Timer::setInterval(int ms)
{
    m_timer.setInterval(ms);
}

void Timer::setEnabled(bool on)
{
    m_enabled = on && !m_retired;
    if (m_enabled && s_realTime && m_timer.interval() > 0)
        m_timer.start();
    else
        m_timer.stop();
}

void Timer::retire()
{
    m_retired = true;
    setEnabled(false);
}

void Timer::tick()
{
    if (m_enabled && m_handler)
        m_handler();
}

} // namespace vb
