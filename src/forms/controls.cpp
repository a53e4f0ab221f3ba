#include "forms/controls.h"

#include <QAbstractTextDocumentLayout>
#include <QHash>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>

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

// ---- Label

Label::Label(QWidget *parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setAlignment(Qt::AlignTop | Qt::AlignLeft);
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
    placeText();
}

// Text stands at the top, as designed; where the substitute font's line is taller than the
// label, it is centred instead so that the characters are not cut off.
void Label::placeText()
{
    static QHash<QString, int> lineHeights;
    const QFont &f = font();
    const QString key = f.families().value(0) + QChar(char16_t(f.pointSizeF() * 4)) + QChar(f.bold() ? u'b' : u'r');
    auto it = lineHeights.find(key);
    if (it == lineHeights.end())
        it = lineHeights.insert(key, fontMetrics().height());
    const bool tall = *it > height();
    setAlignment((tall ? Qt::AlignVCenter : Qt::AlignTop) | qtAlign(m_align));
}

void Label::resizeEvent(QResizeEvent *e)
{
    QLabel::resizeEvent(e);
    placeText();
}

void Label::changeEvent(QEvent *e)
{
    QLabel::changeEvent(e);
    if (e->type() == QEvent::FontChange)
        placeText();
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
    QString shown = text();
    shown.replace(QLatin1String("&&"), QLatin1String("&"));
    return shown;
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
    QString shown = m_text;
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    setPlainText(shown);
    m_rendering = false;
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

void OptionButton::setBackColor(Colour c)
{
    paint(this, c, std::nullopt);
}

// ---- Frame

Frame::Frame(QWidget *parent) : QGroupBox(parent) {}

void Frame::setBackColor(Colour c)
{
    paint(this, c, std::nullopt);
}

void Frame::setCaptionColor(Colour c)
{
    paint(this, std::nullopt, c);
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
