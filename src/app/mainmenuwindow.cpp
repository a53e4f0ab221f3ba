#include "app/mainmenuwindow.h"

#include "app/design.h"
#include "program/maker.h"
#include "program/windows.h"
#include "forms/desktop.h"
#include "forms/registry.h"

namespace app {

using vb::Forms;

namespace {
const QString studyButton = QStringLiteral("Command1");
const QString quizButton = QStringLiteral("Command2");
const QString examButton = QStringLiteral("Command4");
const QString quitButton = QStringLiteral("Command3");
const QString webSiteLabel = QStringLiteral("Label2");
const QString mailLabel = QStringLiteral("Label5");
} // namespace

MainMenuWindow::MainMenuWindow() : Form(designOf(windows::MainMenu))
{
    label(webSiteLabel)->setCaption(label(webSiteLabel)->caption() + maker::webAddress);
    label(mailLabel)->setCaption(label(mailLabel)->caption() + maker::mailAddress);
    connect(button(studyButton), &QPushButton::clicked, this, [this] { openActivity(windows::Chapters); });
    connect(button(quizButton), &QPushButton::clicked, this, [this] { openActivity(windows::VbQuiz); });
    connect(button(examButton), &QPushButton::clicked, this, [this] { openActivity(windows::PaperChooser); });
    connect(button(quitButton), &QPushButton::clicked, this, &MainMenuWindow::quit);
    connect(label(webSiteLabel), &vb::Label::clicked, this, &MainMenuWindow::visitWebSite);
    connect(label(mailLabel), &vb::Label::clicked, this, &MainMenuWindow::writeMail);
}

// The menu's three activities are built while the learner reads it.
void MainMenuWindow::load()
{
    for (const QString &activity : {windows::Chapters, windows::VbQuiz, windows::PaperChooser})
        Forms::buildAhead(activity, formName());
}

void MainMenuWindow::openActivity(const QString &form)
{
    // An activity the program does not have yet leaves the menu on show.
    if (!Forms::show(form))
        return;
    unload();
}

void MainMenuWindow::quit()
{
    Forms::endProgram();
}

void MainMenuWindow::visitWebSite()
{
    vb::openWithDesktop(QUrl(QStringLiteral("http://") + maker::webAddress));
}

void MainMenuWindow::writeMail()
{
    vb::openWithDesktop(QUrl(QStringLiteral("mailto:") + maker::mailAddress));
}

} // namespace app
