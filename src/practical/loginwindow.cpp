/*
 * The typed text is compared with the one ticket number in the simulation's texts, and the result
 * picks one of three message boxes. Yes leads on through leave: to the exam notice after a match,
 * to the paper chooser after a mismatch. After every other answer the login is shown again for
 * another try.
 */
#include "practical/loginwindow.h"

#include "forms/msgbox.h"
#include "forms/registry.h"
#include "practical/tasks.h"
#include "program/windows.h"

namespace practical {

using vb::Forms;

namespace {

const QString ticketBox = QStringLiteral("Text1");
const QString checkTicketButton = QStringLiteral("Command1");
const QString leaveLoginButton = QStringLiteral("Command2");

} // namespace

LoginWindow::LoginWindow() : Form(windows::designFile(QStringLiteral("practical"), windows::Login))
{
    connect(button(checkTicketButton), &QPushButton::clicked, this, &LoginWindow::checkTicket);
    connect(button(leaveLoginButton), &QPushButton::clicked, this, [this] { leave(windows::PaperChooser); });
}

void LoginWindow::leave(const QString &next)
{
    // Callers pass the constants from windows, so next stays valid whatever unloading does to this
    // form.
    unload();
    Forms::show(next);
}

void LoginWindow::checkTicket()
{
    // One box at a time: a second press while the box waits (a screen reader's press reaches the
    // button under it) does nothing.
    if (waitingForBox())
        return;
    const QString typed = textBox(ticketBox)->text();
    // The match is exact: a blank before or after the number counts as a wrong ticket, not as an
    // empty one.
    if (typed == text("ticket")) {
        // confirmLines must hold at least four entries: three captions, completed by ticket, name
        // and idCard, and the closing line.
        const QStringList lines = textLines("confirmLines");
        const QString prompt = QStringList{lines.at(0) + text("ticket"), lines.at(1) + text("name"),
                                           lines.at(2) + text("idCard"), lines.at(3)}
                                   .join(QLatin1Char('\n'));
        if (vb::messageBox(this, prompt, text("confirmTitle"), vb::MsgButtons::YesNo, vb::MsgIcon::Warning) ==
            vb::MsgAnswer::Yes)
            leave(windows::ExamNotice);
        else
            showWindow();
    } else if (typed.isEmpty()) {
        vb::messageBox(this, text("empty"), QString(), vb::MsgButtons::Ok, vb::MsgIcon::Warning);
        showWindow();
    } else {
        if (vb::messageBox(this, text("wrongStart") + typed + text("wrongEnd"), QString(), vb::MsgButtons::YesNo,
                           vb::MsgIcon::Warning, true) == vb::MsgAnswer::Yes)
            leave(windows::PaperChooser);
        else
            showWindow();
    }
}

} // namespace practical
