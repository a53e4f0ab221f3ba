/*
 * Shows an application exercise and opens its reference program or sample windows on request.
 * Every handler asks currentSet() for the index of the set on display and looks it up in
 * applicationSets(), so no index is stored that could go stale. Choosing another row in the set
 * list replaces the task text.
 */
#include "study/applicationwindow.h"

#include "forms/registry.h"
#include "program/question.h"
#include "program/windows.h"
#include "study/applications.h"
#include "study/exercisewindows.h"

namespace study {

using vb::Forms;
using sets::sectionLabel;
using sets::setList;

namespace {

const QString referenceButton = QStringLiteral("Command1");   // "提示"
const QString samplesButton = QStringLiteral("Command3");     // "图示"
const QString backButton = QStringLiteral("Command5");
const QString chapterLabel = QStringLiteral("Label3");
const QString taskBox = QStringLiteral("Text1");
// The same control name as the task box, but looked up on a different form.
const QString programBox = QStringLiteral("Text1");   // in the reference-program window

} // namespace

ApplicationWindow::ApplicationWindow() : Form(windows::designFile(QStringLiteral("study"), windows::Applications))
{
    connect(listBox(setList), &QListWidget::currentRowChanged, this, &ApplicationWindow::showSet);
    connect(button(referenceButton), &QPushButton::clicked, this, &ApplicationWindow::showReferenceProgram);
    connect(button(samplesButton), &QPushButton::clicked, this, &ApplicationWindow::showSamples);
    connectTypeList(this, chapterLabel, sectionLabel);
    connect(button(backButton), &QPushButton::clicked, this, &ApplicationWindow::goBack);
}

void ApplicationWindow::load()
{
    sets::loadLists(this, applicationSets());
}

// Static, because the caller is another window and may have no instance of this one at hand.
void ApplicationWindow::enter(const QString &chapter, const QString &sectionName)
{
    sets::enter(windows::Applications, kinds::Application, chapterLabel, chapter, sectionName);
}

int ApplicationWindow::currentSet() const
{
    return sets::shown(this, applicationSets(), chapterLabel);
}

void ApplicationWindow::showSet()
{
    const int i = currentSet();
    // With -1 the task text stays as it is; indexing the vector with it would be out of range.
    if (i >= 0)
        textArea(taskBox)->setText(applicationSets()[i].task.join(QLatin1String("\r\n")));
}

// "提示": the set's reference program; a set without one changes nothing.
void ApplicationWindow::showReferenceProgram()
{
    const int i = currentSet();
    // The index is tested first, so the set is not looked up with -1.
    if (i < 0 || applicationSets()[i].program.isEmpty())
        return;
    vb::Form *reference = Forms::get(windows::ReferenceProgram);
    reference->textArea(programBox)->setText(applicationSets()[i].program.join(QLatin1String("\r\n")));
    reference->showWindow();
}

// "图示": the set's sample windows.
void ApplicationWindow::showSamples()
{
    const int i = currentSet();
    if (i < 0)
        return;
    // Samples are stored as form names and opened in the listed order; an empty list opens
    // nothing.
    for (const QString &form : applicationSets()[i].samples)
        Forms::show(form);
}

// Also runs when the window is closed by its box. The question number is cleared before leaving,
// and no member is used after unload().
void ApplicationWindow::goBack()
{
    program::CurrentQuestion = 0;
    Forms::unload(windows::VbChoices);
    unload();
    Forms::show(windows::Chapters);
}

} // namespace study
