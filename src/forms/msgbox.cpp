#include "forms/msgbox.h"

#include "forms/form.h"
#include "forms/windowmanager.h"

#include <QEvent>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QStyle>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace vb {

namespace {
std::function<MsgAnswer(const MsgRequest &)> &responder()
{
    static std::function<MsgAnswer(const MsgRequest &)> r;
    return r;
}

QString &title()
{
    static QString t;
    return t;
}

// Room the window manager's frame takes around a box. The frame is known only once the box has
// been framed, after it has been placed, so the box keeps room for a title bar and borders of the
// usual size, or for the frame it already has where that is larger.
QMargins frameRoom(const QWidget *box)
{
    const QMargins usual(8, 40, 8, 8);
    const QRect frame = box->frameGeometry();
    const QRect client = box->geometry();
    return QMargins(std::max(usual.left(), client.left() - frame.left()),
                    std::max(usual.top(), client.top() - frame.top()),
                    std::max(usual.right(), frame.right() - client.right()),
                    std::max(usual.bottom(), frame.bottom() - client.bottom()));
}

// The width a box needs for its whole title on the title bar: the title in a bold face of the
// size window managers use, and room for the window's icon and close button.
int titleWidth(const QString &title)
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    font.setBold(true);
    font.setPointSizeF(std::max(font.pointSizeF(), 11.0));
    return QFontMetrics(font).horizontalAdvance(title) + 96;
}

// The screen a window belongs to: the one under its middle.
QScreen *screenOf(const QWidget *window)
{
    QScreen *at = QGuiApplication::screenAt(window->frameGeometry().center());
    return at ? at : window->screen();
}

// A message box that stands in the middle of the screen of its window, whole, frame included,
// whatever its text: a text with a run of characters too long for a line, or too tall for the
// screen, is shown whole in a box of its own that wraps anywhere and scrolls. The box is at least
// as wide as its title. It cannot be lost: a window manager may minimise it (and the window it
// belongs to, with it) whatever it asks for, and the box then comes back at once, with its window,
// still waiting for its answer.
class Box : public QMessageBox {
public:
    explicit Box(QWidget *owner) : QMessageBox(owner)
    {
        if (owner)
            owner->window()->installEventFilter(this);
    }

protected:
    void showEvent(QShowEvent *e) override
    {
        // Back from being minimised, the box is as it was, where it was.
        if (m_fitted && e->spontaneous()) {
            QDialog::showEvent(e);
            return;
        }
        QMessageBox::showEvent(e);
        fitOnScreen();
    }
    bool event(QEvent *e) override
    {
        // Once the box has a size of its own, it keeps it rather than sizing itself again
        // around its label.
        if (m_ownSize && e->type() == QEvent::LayoutRequest)
            return QDialog::event(e);
        return QMessageBox::event(e);
    }
    void changeEvent(QEvent *e) override
    {
        QMessageBox::changeEvent(e);
        if (e->type() == QEvent::WindowStateChange && isMinimized())
            comeBack();
    }
    bool eventFilter(QObject *watched, QEvent *e) override
    {
        if (e->type() == QEvent::WindowStateChange && isVisible() && static_cast<QWidget *>(watched)->isMinimized())
            comeBack();
        return QMessageBox::eventFilter(watched, e);
    }

private:
    // The window the box belongs to, if any.
    QWidget *ownerWindow() const { return parentWidget() ? parentWidget()->window() : nullptr; }
    // Its window, or the box itself for a box that belongs to none.
    const QWidget *home() const { return ownerWindow() ? ownerWindow() : this; }

    // Brings the window and the box back from the taskbar (or wherever the window manager keeps
    // minimised windows), once the window manager has finished minimising them.
    void comeBack()
    {
        if (m_comingBack)
            return;
        m_comingBack = true;
        QTimer::singleShot(0, this, [this] {
            m_comingBack = false;
            if (!isVisible())
                return;
            if (QWidget *window = ownerWindow(); window && window->isMinimized())
                bringBack(window, false);
            bringBack(this);
        });
    }

    void fitOnScreen()
    {
        const QRect screen = screenOf(home())->availableGeometry();
        const QMargins room = frameRoom(this);
        auto *grid = qobject_cast<QGridLayout *>(layout());
        auto *label = findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
        if (grid && label && !m_fitted) {
            m_fitted = true;
            grid->activate();
            const int frameWidth = room.left() + room.right();
            const int frameHeight = room.top() + room.bottom();
            const int besideText = width() - label->width();
            const int aboveAndBelow = height() - label->height();
            const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
            const int widest = std::min(label->width(), screen.width() - frameWidth - besideText);
            const int tallest = screen.height() - frameHeight - aboveAndBelow;

            QTextDocument measure;
            measure.setDefaultFont(label->font());
            measure.setPlainText(label->text());
            QTextOption option;
            option.setWrapMode(QTextOption::WordWrap);
            measure.setDefaultTextOption(option);
            measure.setTextWidth(widest);
            const bool wordTooLong = measure.idealWidth() > widest + 1;
            option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
            measure.setDefaultTextOption(option);
            measure.setTextWidth(widest - bar);
            const int needed = int(std::ceil(measure.size().height()));

            if (wordTooLong || label->height() > tallest || label->width() > widest) {
                auto *text = new QTextEdit(this);
                text->setObjectName(QStringLiteral("messageText"));
                text->setReadOnly(true);
                text->setFrameShape(QFrame::NoFrame);
                text->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
                text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
                text->setVerticalScrollBarPolicy(needed > tallest ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
                text->setFont(label->font());
                QPalette pal = text->palette();
                pal.setColor(QPalette::Base, pal.color(QPalette::Window));
                text->setPalette(pal);
                text->setPlainText(label->text());
                text->setFixedSize(widest, std::min(needed, tallest));
                const int index = grid->indexOf(label);
                int row = 0, column = 0, rows = 1, columns = 1;
                grid->getItemPosition(index, &row, &column, &rows, &columns);
                grid->removeWidget(label);
                label->hide();
                grid->addWidget(text, row, column, rows, columns);
                setFixedSize(besideText + widest, aboveAndBelow + text->height());
                m_ownSize = true;
            }
            const int titled = std::min(titleWidth(windowTitle()), screen.width() - frameWidth);
            if (width() < titled) {
                setFixedWidth(titled);
                m_ownSize = true;
            }
        }
        // In the middle of the screen, frame included; a box as large as the screen starts at its
        // top left corner.
        QRect outer(QPoint(), size().grownBy(room));
        outer.moveCenter(screen.center());
        outer.moveLeft(std::max(outer.left(), screen.left()));
        outer.moveTop(std::max(outer.top(), screen.top()));
        const QPoint client = outer.topLeft() + QPoint(room.left(), room.top());
        if (client != geometry().topLeft())
            move(pos() + client - geometry().topLeft());
    }
    bool m_fitted = false;
    bool m_ownSize = false;
    bool m_comingBack = false;
};

QMessageBox::Icon iconOf(MsgIcon icon)
{
    switch (icon) {
    case MsgIcon::Information: return QMessageBox::Information;
    case MsgIcon::Warning: return QMessageBox::Warning;
    case MsgIcon::Question: return QMessageBox::Question;
    case MsgIcon::Critical: return QMessageBox::Critical;
    case MsgIcon::None: break;
    }
    return QMessageBox::NoIcon;
}
} // namespace

void setMessageBoxResponder(std::function<MsgAnswer(const MsgRequest &)> r)
{
    responder() = std::move(r);
}

void setProgramTitle(const QString &t)
{
    title() = t;
}

QString programTitle()
{
    return title();
}

MsgAnswer messageBox(QWidget *owner, const QString &text, const QString &caption, MsgButtons buttons,
                     MsgIcon icon, bool secondIsDefault)
{
    const QString shownCaption = caption.isEmpty() ? programTitle() : caption;
    if (responder())
        return responder()(MsgRequest{text, shownCaption, buttons, icon, secondIsDefault});

    // The box lives on the heap and the owner's window is kept from being deleted while the box
    // waits: unloading the window meanwhile closes the box instead.
    Form *form = owner ? qobject_cast<Form *>(owner->window()) : nullptr;
    QPointer<Box> box = new Box(owner);
    box->setTextFormat(Qt::PlainText);
    box->setText(text);
    box->setWindowTitle(shownCaption);
    box->setIcon(iconOf(icon));
    box->setWindowModality(Qt::ApplicationModal);

    QMessageBox::StandardButton first = QMessageBox::Ok, second = QMessageBox::NoButton;
    if (buttons == MsgButtons::YesNo) {
        first = QMessageBox::Yes;
        second = QMessageBox::No;
    } else if (buttons == MsgButtons::OkCancel) {
        second = QMessageBox::Cancel;
    }
    box->setStandardButtons(second == QMessageBox::NoButton ? first : first | second);
    box->setDefaultButton(secondIsDefault && second != QMessageBox::NoButton ? second : first);

    if (form)
        form->waitForBox(box);
    box->exec();
    const bool accepted = box && box->clickedButton() == box->button(first);
    delete box.data();
    if (form)
        form->boxReturned();

    switch (buttons) {
    case MsgButtons::YesNo: return accepted ? MsgAnswer::Yes : MsgAnswer::No;
    case MsgButtons::OkCancel: return accepted ? MsgAnswer::Ok : MsgAnswer::Cancel;
    case MsgButtons::Ok: break;
    }
    return MsgAnswer::Ok;
}

} // namespace vb
