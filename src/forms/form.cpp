#include "forms/form.h"

#include "content/content.h"
#include "forms/pictures.h"
#include "forms/registry.h"
#include "forms/windowmanager.h"

#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QJsonArray>
#include <QMenu>
#include <QMenuBar>
#include <QImage>
#include <QWindow>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOptionMenuItem>

#include <type_traits>

namespace vb {

static Colour colourOf(const QJsonValue &v)
{
    bool ok = false;
    const Colour c = content::parseColour(v.toString(), &ok);
    if (!ok)
        qFatal("bad colour value %s in a window design", qPrintable(v.toString()));
    return c;
}

// Fonts are shared between controls, so that each font is looked up once.
static QFont fontOf(const QJsonObject &f)
{
    static QHash<QString, QFont> fonts;
    const QString name = f.value(QLatin1String("name")).toString();
    const double size = f.value(QLatin1String("size")).toDouble();
    const bool bold = f.value(QLatin1String("bold")).toBool();
    const bool underline = f.value(QLatin1String("underline")).toBool();
    const QString key = QStringLiteral("%1/%2/%3/%4").arg(name).arg(size).arg(bold).arg(underline);
    auto it = fonts.find(key);
    if (it == fonts.end())
        it = fonts.insert(key, font(name, size, bold, underline));
    return *it;
}

static QRect rectOf(const QJsonValue &v)
{
    const QJsonArray a = v.toArray();
    if (a.size() != 4)
        qFatal("a control's place needs left, top, width and height");
    return rect(a[0].toInt(), a[1].toInt(), a[2].toInt(), a[3].toInt());
}

static Align alignOf(const QJsonValue &v)
{
    const QString a = v.toString();
    if (a == QLatin1String("center"))
        return Align::Center;
    if (a == QLatin1String("right"))
        return Align::Right;
    return Align::Left;
}

// The layer a control lies in among the controls of its container, as on the desktop the windows
// were designed for: labels and lines are drawn on the container itself, beneath everything else;
// frames come next, and the other controls (buttons, text boxes, lists, option buttons) lie on
// top, each layer in the order of the design. So a button the design places over a frame is
// seen and clicked, whatever the order of the design's list.
static int layerOf(const QWidget *w)
{
    if (qobject_cast<const Label *>(w) || qobject_cast<const Line *>(w))
        return 0;
    return qobject_cast<const Frame *>(w) ? 1 : 2;
}

// Puts the newest control of a container at the top of its own layer.
static void stackInLayer(QWidget *w)
{
    const int layer = layerOf(w);
    for (QObject *o : w->parentWidget()->children()) {
        auto *sibling = qobject_cast<QWidget *>(o);
        if (sibling && sibling != w && !sibling->isWindow() && layerOf(sibling) > layer) {
            w->stackUnder(sibling);
            return;
        }
    }
}

namespace {
// The menu bar's style: the title the keyboard is on is drawn marked as soon as the keyboard is
// in the bar (after Alt or F10), not only once its menu has dropped down.
class MenuBarStyle : public QProxyStyle {
public:
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override
    {
        const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option);
        if (element == CE_MenuBarItem && item && (item->state & State_Selected) && widget && widget->hasFocus()) {
            QStyleOptionMenuItem marked = *item;
            marked.state |= State_Sunken;
            QProxyStyle::drawControl(element, &marked, painter, widget);
            return;
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }
};

QStyle *menuBarStyle()
{
    static QPointer<MenuBarStyle> style;
    if (!style) {
        style = new MenuBarStyle;
        style->setParent(qApp);
    }
    return style;
}
} // namespace

Form::Form(const QString &design) : QWidget(nullptr)
{
    build(content::object(QLatin1String(":/") + design));
}

Form::Form(const QJsonObject &design) : QWidget(nullptr)
{
    build(design);
}

Form::~Form() = default;

void Form::build(const QJsonObject &d)
{
    // Built hidden: off until it is first shown.
    setEnabled(false);
    m_menuItems = new QActionGroup(this);
    m_menuItems->setExclusionPolicy(QActionGroup::ExclusionPolicy::None);
    m_menuItems->setEnabled(false);
    setObjectName(d.value(QLatin1String("name")).toString());
    setWindowTitle(d.value(QLatin1String("caption")).toString());
    setWindowIcon(picture(QStringLiteral("icon")));
    setAttribute(Qt::WA_DeleteOnClose, false);

    const QString border = d.value(QLatin1String("border")).toString();
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::WindowCloseButtonHint;
    if (border == QLatin1String("sizable"))
        flags |= Qt::WindowMinMaxButtonsHint;
    else if (border == QLatin1String("dialog"))
        flags = Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
    else if (border == QLatin1String("none"))
        flags = Qt::Tool | Qt::FramelessWindowHint;
    // Kept above every other window, without moving or resizing it.
    if (d.value(QLatin1String("topmost")).toBool())
        flags |= Qt::WindowStaysOnTopHint;
    setWindowFlags(flags);
    m_inTaskbar = d.value(QLatin1String("taskbar")).toBool(true);

    // A window with the default place is put where the window manager puts new windows; the
    // others stand where the design puts them.
    const QRect client = rectOf(d.value(QLatin1String("client")));
    if (d.value(QLatin1String("place")).toString() == QLatin1String("default"))
        resize(client.size());
    else
        setGeometry(client);
    if (border != QLatin1String("sizable"))
        setFixedSize(client.size());

    if (d.contains(QLatin1String("back")))
        paint(this, colourOf(d.value(QLatin1String("back"))), std::nullopt);
    if (d.contains(QLatin1String("font"))) {
        m_formFont = fontOf(d.value(QLatin1String("font")).toObject());
        m_hasFormFont = true;
        setFont(m_formFont);
    }
    if (d.contains(QLatin1String("picture")))
        m_picture = picture(d.value(QLatin1String("picture")).toString());

    // A window with a menu bar keeps its designed client area below the bar; the bar is measured
    // once its menus are in it.
    QWidget *container = this;
    const QJsonArray bar = d.value(QLatin1String("menubar")).toArray();
    if (!bar.isEmpty()) {
        auto *menuBar = new QMenuBar(this);
        menuBar->setObjectName(QStringLiteral("menubar"));
        menuBar->setNativeMenuBar(false);
        menuBar->setStyle(menuBarStyle());
        container = new QWidget(this);
        buildControls(d.value(QLatin1String("controls")).toArray(), container);
        for (const QJsonValue &v : bar)
            menuBar->addMenu(menu(v.toString()));
        const int barHeight = std::max(menuBar->heightForWidth(width()), menuBar->sizeHint().height());
        menuBar->setGeometry(0, 0, width(), barHeight);
        container->setGeometry(0, barHeight, width(), height());
        const QRect outer = geometry().adjusted(0, 0, 0, barHeight);
        setGeometry(outer);
        if (border != QLatin1String("sizable"))
            setFixedSize(outer.size());
    } else {
        buildControls(d.value(QLatin1String("controls")).toArray(), container);
    }

    QStringList order;
    for (const QJsonValue &v : d.value(QLatin1String("keyboard")).toArray())
        order << v.toString();
    setKeyboardOrder(order);
}

void Form::buildControls(const QJsonArray &entries, QWidget *container)
{
    for (const QJsonValue &v : entries)
        addControl(v.toObject(), container);
}

void Form::remember(const QString &name, QObject *control)
{
    if (name.isEmpty() || m_controls.contains(name))
        qFatal("the design of %s has a control without a name or one name twice: %s", qPrintable(objectName()),
               qPrintable(name));
    m_controls.insert(name, control);
}

namespace {

// A control's entry in a design, read by key.
struct Entry {
    const QJsonObject &json;
    QJsonValue value(const char *key) const { return json.value(QLatin1String(key)); }
    bool has(const char *key) const { return json.contains(QLatin1String(key)); }
    QString str(const char *key) const { return value(key).toString(); }
    Colour colour(const char *key) const { return colourOf(value(key)); }
};

// The controls that are no widgets, and the line, which is drawn and takes no input.

Timer *makeTimer(const Entry &e, QObject *owner)
{
    auto *t = new Timer(owner);
    t->setObjectName(e.str("name"));
    t->setInterval(e.value("interval").toInt());
    t->setEnabled(e.value("enabled").toBool(true));
    return t;
}

QMenu *makeMenu(const Entry &e, QWidget *owner)
{
    auto *m = new QMenu(e.str("caption"), owner);
    m->setObjectName(e.str("name"));
    for (const QJsonValue &iv : e.value("items").toArray()) {
        const QJsonObject item = iv.toObject();
        QAction *a = m->addAction(item.value(QLatin1String("caption")).toString());
        a->setObjectName(item.value(QLatin1String("name")).toString());
    }
    return m;
}

Line *makeLine(const Entry &e, QWidget *container)
{
    const QJsonArray from = e.value("from").toArray();
    const QJsonArray to = e.value("to").toArray();
    auto *l = new Line(container, point(from[0].toInt(), from[1].toInt()), point(to[0].toInt(), to[1].toInt()),
                       e.has("color") ? e.colour("color") : Black, e.value("width").toInt(1));
    l->setObjectName(e.str("name"));
    return l;
}

// The widgets, with what each kind takes from its entry; the shared part is setUpControl's.

// The entry's back colour, and its fore colour for a control that has one, where it gives them.
template <class Control> void setColours(Control *c, const Entry &e)
{
    if (e.has("back"))
        c->setBackColor(e.colour("back"));
    if constexpr (requires { c->setForeColor(Colour()); }) {
        if (e.has("fore"))
            c->setForeColor(e.colour("fore"));
    }
}

QWidget *makeLabel(const Entry &e, QWidget *container)
{
    auto *l = new Label(container);
    l->setCaption(e.str("caption"));
    setColours(l, e);
    l->setAlign(alignOf(e.value("align")));
    if (e.value("border").toBool())
        l->setSingleBorder(true);
    if (e.has("cursor"))
        l->setCursor(Qt::PointingHandCursor);
    return l;
}

// A button or an option button: its caption and back colour.
template <class Control> QWidget *makeButton(const Entry &e, QWidget *container)
{
    auto *b = new Control(container);
    b->setCaption(e.str("caption"));
    setColours(b, e);
    return b;
}

// A multi-line text box; a read-only one can name the window's menu that it offers.
QWidget *makeTextArea(const Entry &e, QWidget *container, const Form &form)
{
    auto *t = new TextArea(container);
    setColours(t, e);
    t->setAlign(alignOf(e.value("align")));
    t->setLocked(e.value("locked").toBool());
    if (e.value("borderless").toBool())
        t->setFrameStyle(QFrame::NoFrame);
    const QString menuName = e.str("menu");
    if (!menuName.isEmpty())
        t->setReadOnlyMenu(form.menu(menuName));
    t->setText(e.str("text"));
    return t;
}

QWidget *makeTextBox(const Entry &e, QWidget *container)
{
    auto *t = new TextBox(container);
    setColours(t, e);
    t->setBorderless(e.value("borderless").toBool());
    const Align a = alignOf(e.value("align"));
    t->setAlignment(a == Align::Center ? Qt::AlignHCenter : a == Align::Right ? Qt::AlignRight : Qt::AlignLeft);
    t->setText(e.str("text"));
    return t;
}

// A combo box or a list box: its items, and a combo box's text.
template <class Box> QWidget *makeItemBox(const Entry &e, QWidget *container)
{
    auto *b = new Box(container);
    for (const QString &item : content::strings(e.value("items")))
        b->addItem(item);
    if constexpr (std::is_same_v<Box, ComboBox>)
        b->setText(e.str("text"));
    return b;
}

QWidget *makeFrame(const Entry &e, QWidget *container)
{
    auto *f = new Frame(container);
    f->setTitle(e.str("caption"));
    setColours(f, e);
    if (e.has("fore"))
        f->setCaptionColor(e.colour("fore"));
    return f;
}

// The widget of the entry's kind; nullptr for a kind no design has.
QWidget *makeWidget(const Entry &e, QWidget *container, const Form &form)
{
    const QString type = e.str("type");
    if (type == QLatin1String("label"))
        return makeLabel(e, container);
    if (type == QLatin1String("button"))
        return makeButton<Button>(e, container);
    if (type == QLatin1String("text"))
        return e.value("multiline").toBool() ? makeTextArea(e, container, form) : makeTextBox(e, container);
    if (type == QLatin1String("combo"))
        return makeItemBox<ComboBox>(e, container);
    if (type == QLatin1String("list"))
        return makeItemBox<ListBox>(e, container);
    if (type == QLatin1String("option"))
        return makeButton<OptionButton>(e, container);
    if (type == QLatin1String("frame"))
        return makeFrame(e, container);
    return nullptr;
}

// What every widget takes from its entry: its name, place, font, text colours, accessible name
// and tooltip. `windowFont` is the font of a control without one of its own.
void setUpControl(QWidget *w, const Entry &e, const QFont &windowFont)
{
    w->setObjectName(e.str("name"));
    QRect r = rectOf(e.value("rect"));
    if (qobject_cast<ComboBox *>(w))
        r.setHeight(std::max(r.height(), w->sizeHint().height()));
    w->setGeometry(r);
    stackInLayer(w);
    // A control without a font of its own takes the window's; a frame's font is its caption's
    // only, so its controls never inherit it.
    const QFont intended = e.has("font") ? fontOf(e.value("font").toObject()) : windowFont;
    if (w->font() != intended)
        w->setFont(intended);
    // Nor does a frame's caption colour reach its controls.
    if (!e.has("fore")) {
        const QPalette app = QApplication::palette();
        QPalette pal = w->palette();
        bool changed = false;
        for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
            if (pal.color(role) != app.color(role)) {
                pal.setColor(role, app.color(role));
                changed = true;
            }
        }
        if (changed)
            w->setPalette(pal);
    }
    if (e.has("accessible"))
        w->setAccessibleName(e.str("accessible"));
    if (e.has("tooltip"))
        w->setToolTip(e.str("tooltip"));
}

} // namespace

QWidget *Form::addControl(const QJsonObject &entry, QWidget *container)
{
    const Entry e{entry};
    const QString type = e.str("type");
    const QString name = e.str("name");
    if (type == QLatin1String("timer")) {
        remember(name, makeTimer(e, this));
        return nullptr;
    }
    if (type == QLatin1String("menu")) {
        QMenu *m = makeMenu(e, this);
        for (QAction *a : m->actions()) {
            m_menuItems->addAction(a);
            remember(a->objectName(), a);
        }
        remember(name, m);
        return nullptr;
    }
    if (type == QLatin1String("line")) {
        Line *l = makeLine(e, container);
        stackInLayer(l);
        remember(name, l);
        return l;
    }

    QWidget *w = makeWidget(e, container, *this);
    if (!w)
        qFatal("unknown control type %s in the design of %s", qPrintable(type), qPrintable(objectName()));
    setUpControl(w, e, m_hasFormFont ? m_formFont : QApplication::font());
    remember(name, w);
    if (type == QLatin1String("frame")) {
        for (const QJsonValue &cv : e.value("controls").toArray())
            addControl(cv.toObject(), w);
    }
    return w;
}

QWidget *Form::control(const QString &name) const
{
    return qobject_cast<QWidget *>(object(name));
}

void Form::noSuchControl(const QString &name, const char *kind) const
{
    qFatal("the window %s has no control %s of the kind %s", qPrintable(objectName()), qPrintable(name), kind);
}

void Form::setKeyboardOrder(const QStringList &names)
{
    m_keyboardOrder = names;
    QWidget *previous = nullptr;
    for (const QString &n : names) {
        QWidget *w = as<QWidget>(n);
        if (previous)
            QWidget::setTabOrder(previous, w);
        previous = w;
    }
}

void Form::unload()
{
    Forms::unload(objectName());
}

void bringBack(QWidget *window, bool activate)
{
    if (window->isMinimized())
        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    else
        bringBackIfHeldMinimised(window);
    if (!window->isVisible())
        return;
    window->raise();
    if (activate && !window->windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus))
        window->activateWindow();
}

void Form::showWindow()
{
    if (m_unloaded)
        return;
    // Shown while minimised, a window would come up minimised, and the learner would see nothing
    // change: a hidden window is out of minimised before it is shown, one on show comes back.
    if (!isVisible())
        setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    bringBack(this);
}

void Form::setVisible(bool visible)
{
    if (visible) {
        if (!isEnabled()) {
            setEnabled(true);
            m_menuItems->setEnabled(true);
            // The control that had the keyboard when the window was hidden has it again.
            if (m_focusWhenHidden)
                m_focusWhenHidden->setFocus(Qt::OtherFocusReason);
        }
        QWidget::setVisible(true);
        return;
    }
    if (isEnabled())
        m_focusWhenHidden = focusWidget();
    QWidget::setVisible(false);
    setEnabled(false);
    m_menuItems->setEnabled(false);
}

void Form::discard()
{
    if (m_unloaded)
        return;
    m_unloaded = true;
    hide();
    for (Timer *t : findChildren<Timer *>())
        t->retire();
    if (m_waiting == 0) {
        deleteLater();
        return;
    }
    for (const QPointer<QDialog> &box : std::as_const(m_boxes))
        if (box)
            box->reject();
}

void Form::waitForBox(QDialog *box)
{
    ++m_waiting;
    m_boxes.append(box);
}

void Form::boxReturned()
{
    --m_waiting;
    m_boxes.removeIf([](const QPointer<QDialog> &b) { return b.isNull(); });
    if (m_waiting == 0) {
        m_boxes.clear();
        if (m_unloaded)
            deleteLater();
    }
}

void Form::closeEvent(QCloseEvent *e)
{
    // The window never closes by itself: its close box does what its own way back does. A close
    // request can reach a window after it has hidden itself (a window manager's may come late):
    // a hidden window is on its way elsewhere already, and ignores it.
    e->ignore();
    if (isVisible() && !m_unloaded)
        closeBox();
}

void Form::keyPressEvent(QKeyEvent *e)
{
    // F10 takes the keyboard to the menu bar, with its first menu marked, as Alt alone does:
    // the bar acts on Alt pressed and released with no other key between. (The toolkit flips
    // the Alt modifier given with an Alt key's own event.)
    if (e->key() == Qt::Key_F10 && e->modifiers() == Qt::NoModifier &&
        findChild<QMenuBar *>(QString(), Qt::FindDirectChildrenOnly)) {
        QKeyEvent altPressed(QEvent::ShortcutOverride, Qt::Key_Alt, Qt::NoModifier);
        QCoreApplication::sendEvent(this, &altPressed);
        QKeyEvent altReleased(QEvent::KeyRelease, Qt::Key_Alt, Qt::AltModifier);
        QCoreApplication::sendEvent(this, &altReleased);
        return;
    }
    QWidget::keyPressEvent(e);
}

void Form::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    // A window whose design has no caption has an empty title bar; given an empty title, the
    // toolkit would show the program's file name there instead.
    if (windowTitle().isEmpty() && windowHandle())
        windowHandle()->setTitle(QStringLiteral(" "));
    // Asked for as the program shows the window, before it is mapped; a window coming back from
    // minimised keeps what it was given.
    if (!m_inTaskbar && !e->spontaneous())
        keepOutOfTaskbar(this);
    if (m_shownOnce)
        return;
    m_shownOnce = true;
    for (const QString &n : m_keyboardOrder) {
        QWidget *w = control(n);
        if (w && w->isEnabled() && w->focusPolicy() != Qt::NoFocus) {
            w->setFocus(Qt::OtherFocusReason);
            break;
        }
    }
}

// An image with this window's resolution, so that text drawn on it uses the fonts and glyphs
// the screen will.
static QImage offScreenImage(const QWidget *w, QSize size)
{
    const qreal ratio = w->devicePixelRatioF();
    QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.setDotsPerMeterX(qRound(w->logicalDpiX() / 0.0254));
    image.setDotsPerMeterY(qRound(w->logicalDpiY() / 0.0254));
    return image;
}

void Form::drawOffScreen()
{
    QImage image = offScreenImage(this, size());
    render(&image);
    drawAhead();
}

void Form::drawTexts(const QFont &font, const QStringList &texts)
{
    QImage image = offScreenImage(this, QSize(64, 64));
    QPainter p(&image);
    p.setFont(font);
    for (const QString &t : texts)
        p.drawText(QPointF(0, 32), t);
}

void Form::paintEvent(QPaintEvent *e)
{
    QWidget::paintEvent(e);
    if (!m_picture.isNull()) {
        QPainter p(this);
        p.drawPixmap(0, 0, m_picture);
    }
}

} // namespace vb
