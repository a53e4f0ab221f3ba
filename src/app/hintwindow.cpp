#include "app/hintwindow.h"

#include "program/windows.h"

namespace app {

namespace {
const QString closeButton = QStringLiteral("Command1");
const QString messageLabel = QStringLiteral("Label1");
} // namespace

HintWindow::HintWindow(const QString &name) : Form(windows::designFile(QStringLiteral("app"), name))
{
    connect(button(closeButton), &QPushButton::clicked, this, &Form::unload);
}

void HintWindow::setMessage(const QString &text)
{
    label(messageLabel)->setCaption(text);
}

void HintWindow::setMessageAlignment(vb::Align a)
{
    label(messageLabel)->setAlign(a);
}

QString HintWindow::message() const
{
    return label(messageLabel)->caption();
}

} // namespace app
