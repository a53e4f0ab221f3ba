#include "app/mainmenuwindow.h"

#include "program/windows.h"
#include "program/maker.h"
#include "forms/desktop.h"
#include "forms/registry.h"

namespace app {

namespace {
const QString quitButton = QStringLiteral("Command3");
const QString webSiteLabel = QStringLiteral("Label2");
const QString mailLabel = QStringLiteral("Label5");

// The menu's three activities: the button that opens each, and its window.
struct Activity {
    QLatin1StringView button;
    const QString &window;
};
const Activity activities[] = {
    {QLatin1StringView("Command1"), windows::Chapters},     // chapter study
    {QLatin1StringView("Command2"), windows::VbQuiz},       // chapter quizzes
    {QLatin1StringView("Command4"), windows::PaperChooser}, // the exam simulation
};
} // namespace

MainMenuWindow::MainMenuWindow() : Form(windows::designFile(QStringLiteral("app"), windows::MainMenu))
{
    label(webSiteLabel)->setCaption(label(webSiteLabel)->caption() + maker::webAddress);
    label(mailLabel)->setCaption(label(mailLabel)->caption() + maker::mailAddress);
    for (const Activity &a : activities)
        connect(button(QString(a.button)), &QPushButton::clicked, this, [this, &a] { openActivity(a.window); });
    connect(button(quitButton), &QPushButton::clicked, this, &MainMenuWindow::quit);
    connect(label(webSiteLabel), &vb::Label::clicked, this, &MainMenuWindow::visitWebSite);
    connect(label(mailLabel), &vb::Label::clicked, this, &MainMenuWindow::writeMail);
}

// The menu's three activities are built while the learner reads it.
void MainMenuWindow::load()
{
    for (const Activity &a : activities)
        vb::Forms::buildAhead(a.window, formName());
}

void MainMenuWindow::openActivity(const QString &form)
{
    // An activity the program does not have yet leaves the menu on show.
    if (!vb::Forms::show(form))
        return;
    unload();
}

void MainMenuWindow::quit()
{
    vb::Forms::endProgram();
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
