#include "forms/design.h"

#include "content/content.h"
#include "forms/form.h"

#include <QApplication>
#include <QHash>
#include <QJsonArray>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOptionMenuItem>

#include <type_traits>

namespace vb {

Colour designColour(const QJsonValue &v)
{
    bool ok = false;
    const Colour c = content::parseColour(v.toString(), &ok);
    if (!ok)
        qFatal("bad colour value %s in a window design", qPrintable(v.toString()));
    return c;
}

// Fonts are shared between controls, so that each font is looked up once.
QFont designFont(const QJsonObject &f)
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

QRect designRect(const QJsonValue &v)
{
    const QJsonArray a = v.toArray();
    if (a.size() != 4)
        qFatal("a control's place needs left, top, width and height");
    return rect(a[0].toInt(), a[1].toInt(), a[2].toInt(), a[3].toInt());
}

namespace {

Align alignOf(const QJsonValue &v)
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
int layerOf(const QWidget *w)
{
    if (qobject_cast<const Label *>(w) || qobject_cast<const Line *>(w))
        return 0;
    return qobject_cast<const Frame *>(w) ? 1 : 2;
}

// Puts the newest control of a container at the top of its own layer.
void stackInLayer(QWidget *w)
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

// A control's entry in a design, read by key.
struct Entry {
    const QJsonObject &json;
    QJsonValue value(const char *key) const { return json.value(QLatin1String(key)); }
    bool has(const char *key) const { return json.contains(QLatin1String(key)); }
    QString str(const char *key) const { return value(key).toString(); }
    Colour colour(const char *key) const { return designColour(value(key)); }
};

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
    QRect r = designRect(e.value("rect"));
    if (qobject_cast<ComboBox *>(w))
        r.setHeight(std::max(r.height(), w->sizeHint().height()));
    w->setGeometry(r);
    stackInLayer(w);
    // A control without a font of its own takes the window's; a frame's font is its caption's
    // only, so its controls never inherit it.
    const QFont intended = e.has("font") ? designFont(e.value("font").toObject()) : windowFont;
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

QMenuBar *makeMenuBar(QWidget *window)
{
    auto *menuBar = new QMenuBar(window);
    menuBar->setObjectName(QStringLiteral("menubar"));
    menuBar->setNativeMenuBar(false);
    menuBar->setStyle(menuBarStyle());
    return menuBar;
}

Timer *makeTimer(const QJsonObject &entry, QObject *owner)
{
    const Entry e{entry};
    auto *t = new Timer(owner);
    t->setObjectName(e.str("name"));
    t->setInterval(e.value("interval").toInt());
    t->setEnabled(e.value("enabled").toBool(true));
    return t;
}

QMenu *makeMenu(const QJsonObject &entry, QWidget *owner)
{
    const Entry e{entry};
    auto *m = new QMenu(e.str("caption"), owner);
    m->setObjectName(e.str("name"));
    for (const QJsonValue &iv : e.value("items").toArray()) {
        const QJsonObject item = iv.toObject();
        QAction *a = m->addAction(item.value(QLatin1String("caption")).toString());
        a->setObjectName(item.value(QLatin1String("name")).toString());
    }
    return m;
}

Line *makeLine(const QJsonObject &entry, QWidget *container)
{
    const Entry e{entry};
    const QJsonArray from = e.value("from").toArray();
    const QJsonArray to = e.value("to").toArray();
    auto *l = new Line(container, point(from[0].toInt(), from[1].toInt()), point(to[0].toInt(), to[1].toInt()),
                       e.has("color") ? e.colour("color") : Black, e.value("width").toInt(1));
    l->setObjectName(e.str("name"));
    stackInLayer(l);
    return l;
}

QWidget *makeControl(const QJsonObject &entry, QWidget *container, const Form &form, const QFont &windowFont)
{
    const Entry e{entry};
    QWidget *w = makeWidget(e, container, form);
    if (w)
        setUpControl(w, e, windowFont);
    return w;
}

} // namespace vb
