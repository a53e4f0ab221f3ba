#include "forms/msgbox.h"

#include "forms/form.h"

#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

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

// A message box that stays on the screen whatever the length of its text: a text taller than
// the screen allows is shown in a scrolling area, whole and unchanged.
class Box : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent *e) override
    {
        QMessageBox::showEvent(e);
        fitOnScreen();
    }

private:
    void fitOnScreen()
    {
        const QRect screen = this->screen()->availableGeometry();
        // Room is left for the title bar and the window frame.
        const int limit = screen.height() * 3 / 4;
        auto *grid = qobject_cast<QGridLayout *>(layout());
        auto *text = findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
        if (height() > limit && grid && text && !m_scrolling) {
            m_scrolling = true;
            grid->activate();
            const int index = grid->indexOf(text);
            int row = 0, column = 0, rows = 1, columns = 1;
            grid->getItemPosition(index, &row, &column, &rows, &columns);
            const int textWidth = text->width();
            const int visible = std::max(text->fontMetrics().height() * 3, text->height() - (height() - limit));
            grid->removeWidget(text);
            auto *area = new QScrollArea(this);
            area->setObjectName(QStringLiteral("messageScroll"));
            area->setFrameShape(QFrame::NoFrame);
            area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
            area->setWidgetResizable(true);
            area->setWidget(text);
            const int bar = area->verticalScrollBar()->sizeHint().width();
            area->setFixedSize(textWidth + bar, visible);
            grid->addWidget(area, row, column, rows, columns);
            setFixedSize(width() + bar, limit);
        }
        if (frameGeometry().bottom() > screen.bottom() || frameGeometry().top() < screen.top())
            move(x(), screen.top() + std::max(0, (screen.height() - frameGeometry().height()) / 2));
    }
    bool m_scrolling = false;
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
