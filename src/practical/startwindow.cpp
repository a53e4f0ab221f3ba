/*
 * Both buttons end in leave, which unloads this form and then shows the one it is given: the login
 * or the paper chooser.
 */
#include "practical/startwindow.h"

#include "forms/registry.h"
#include "program/maker.h"
#include "program/windows.h"

namespace practical {

using vb::Forms;

namespace {

const QString makerLabel = QStringLiteral("Label4");
const QString quitButton = QStringLiteral("Command1");
const QString startLoginButton = QStringLiteral("Command2");

} // namespace

StartWindow::StartWindow() : Form(windows::designFile(QStringLiteral("practical"), windows::PracticalStart))
{
    // The design's caption is the beginning of the line. Run twice on the same form, this would
    // append the name twice.
    label(makerLabel)->setCaption(label(makerLabel)->caption() + maker::companyName);
    connect(button(quitButton), &QPushButton::clicked, this, [this] { leave(windows::PaperChooser); });
    connect(button(startLoginButton), &QPushButton::clicked, this, [this] { leave(windows::Login); });
}

void StartWindow::leave(const QString &next)
{
    unload();
    Forms::show(next);
}

} // namespace practical
