#include "app/paperchooserwindow.h"

#include "app/chooser.h"
#include "papers/paper.h"
#include "program/windows.h"
#include "forms/registry.h"

namespace app {

using vb::Forms;

namespace {
const QString backButton = QStringLiteral("Command1");
const QString startButton = QStringLiteral("Command2");
const QString setList = QStringLiteral("Combo1");
const QString writtenOption = QStringLiteral("Option1");
const QString practicalOption = QStringLiteral("Option2");
const QString explanationLabel = QStringLiteral("Label2");
} // namespace

PaperChooserWindow::PaperChooserWindow() : Form(windows::designFile(QStringLiteral("app"), windows::PaperChooser))
{
    connect(button(backButton), &QPushButton::clicked, this, &PaperChooserWindow::goBack);
    connect(button(startButton), &QPushButton::clicked, this, &PaperChooserWindow::startExam);
    connect(comboBox(setList), &QComboBox::activated, this, &PaperChooserWindow::buildPaperAhead);
}

void PaperChooserWindow::showEvent(QShowEvent *e)
{
    Form::showEvent(e);
    buildPaperAhead();
    Forms::buildAhead(windows::PracticalStart, formName());
}

void PaperChooserWindow::drawAhead()
{
    drawTexts(label(explanationLabel)->font(), {chooserExplanation()});
}

// The written paper of the set on show is built while the learner reads the chooser.
void PaperChooserWindow::buildPaperAhead()
{
    if (const std::optional<int> s = papers::setNumber(paperSet()))
        Forms::buildAhead(papers::formName(*s), formName());
}

QString PaperChooserWindow::paperSet() const
{
    return comboBox(setList)->text();
}

void PaperChooserWindow::load()
{
    label(explanationLabel)->setCaption(chooserExplanation());
    vb::ComboBox *sets = comboBox(setList);
    sets->addItems(paperSetNames());
    sets->setText(paperSetNames().first());
    option(writtenOption)->setValue(true);
}

void PaperChooserWindow::startExam()
{
    bool shown = false;
    const std::optional<int> s = papers::setNumber(paperSet());
    if (s && option(writtenOption)->isChecked())
        shown = Forms::show(papers::formName(*s));
    if (!shown && option(practicalOption)->isChecked())
        shown = Forms::show(windows::PracticalStart);
    // With no window to go to (no such set, or a window the program does not have yet) the
    // chooser stays on show.
    if (shown)
        hide();
}

void PaperChooserWindow::goBack()
{
    unload();
    Forms::show(windows::MainMenu);
}

} // namespace app
