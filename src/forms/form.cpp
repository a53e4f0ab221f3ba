#include "forms/form.h"

#include "content/content.h"
#include "forms/design.h"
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

namespace vb {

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
    const QRect client = designRect(d.value(QLatin1String("client")));
    if (d.value(QLatin1String("place")).toString() == QLatin1String("default"))
        resize(client.size());
    else
        setGeometry(client);
    if (border != QLatin1String("sizable"))
        setFixedSize(client.size());

    if (d.contains(QLatin1String("back")))
        paint(this, designColour(d.value(QLatin1String("back"))), std::nullopt);
    if (d.contains(QLatin1String("font"))) {
        m_formFont = designFont(d.value(QLatin1String("font")).toObject());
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
        QMenuBar *menuBar = makeMenuBar(this);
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
    setLabelBuddies(d.value(QLatin1String("controls")).toArray());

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

// A label that the design makes a control's title (the caption over a list) has the control as
// its buddy, so that a screen reader hears the control by that caption. On Linux the toolkit
// reads a combo box that holds text by its text, not by the name the program gives it. The toolkit
// looks for a control's label among its siblings: a buddy in another container would lose its
// title without a word, so the design is a fault then, as it is for a buddy it does not have.
void Form::setLabelBuddies(const QJsonArray &entries)
{
    for (const QJsonValue &v : entries) {
        const QJsonObject entry = v.toObject();
        const QString name = entry.value(QLatin1String("name")).toString();
        const QString buddy = entry.value(QLatin1String("buddy")).toString();
        if (!buddy.isEmpty()) {
            Label *title = label(name);
            QWidget *titled = as<QWidget>(buddy);
            if (titled->parentWidget() != title->parentWidget())
                qFatal("the window %s has the label %s titling %s, which stands in another container",
                       qPrintable(objectName()), qPrintable(name), qPrintable(buddy));
            title->setBuddy(titled);
        }
        setLabelBuddies(entry.value(QLatin1String("controls")).toArray());
    }
}

void Form::remember(const QString &name, QObject *control)
{
    if (name.isEmpty() || m_controls.contains(name))
        qFatal("the design of %s has a control without a name or one name twice: %s", qPrintable(objectName()),
               qPrintable(name));
    m_controls.insert(name, control);
}

QWidget *Form::addControl(const QJsonObject &entry, QWidget *container)
{
    const QString type = entry.value(QLatin1String("type")).toString();
    const QString name = entry.value(QLatin1String("name")).toString();
    if (type == QLatin1String("timer")) {
        remember(name, makeTimer(entry, this));
        return nullptr;
    }
    if (type == QLatin1String("menu")) {
        QMenu *m = makeMenu(entry, this);
        for (QAction *a : m->actions()) {
            m_menuItems->addAction(a);
            remember(a->objectName(), a);
        }
        remember(name, m);
        return nullptr;
    }
    if (type == QLatin1String("line")) {
        Line *l = makeLine(entry, container);
        remember(name, l);
        return l;
    }

    QWidget *w = makeControl(entry, container, *this, m_hasFormFont ? m_formFont : QApplication::font());
    if (!w)
        qFatal("unknown control type %s in the design of %s", qPrintable(type), qPrintable(objectName()));
    remember(name, w);
    if (type == QLatin1String("frame")) {
        for (const QJsonValue &cv : entry.value(QLatin1String("controls")).toArray())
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
