#include "forms/caption.h"

#include "forms/buttons.h"
#include "forms/frame.h"
#include "forms/label.h"

#include <QHash>
#include <QPainter>
#include <cmath>

namespace vb {

QString breakableBlanks(const QString &text)
{
    QString shown = text;
    shown.replace(QChar(0x3000), QString(QChar(0x3000)) + breakAfterBlank);
    return shown;
}

int emOf(const QFont &f)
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

QColor textColour(const QWidget *w, QPalette::ColorRole role)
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

void drawCaption(QPainter *p, const QWidget *control, QPalette::ColorRole role)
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

} // namespace vb
