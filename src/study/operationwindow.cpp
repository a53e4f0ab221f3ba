/*
 * Presents one operation exercise at a time. Choosing a row in the set list rebuilds the task
 * text, and each of five buttons shows the hint of its step in a separate window. Both paths ask
 * currentSet() afresh for the set, so no index is stored that could go stale when the lists
 * change.
 */
#include "study/operationwindow.h"

#include "forms/registry.h"
#include "program/windows.h"
#include "study/exercisewindows.h"
#include "study/operations.h"

namespace study {

using vb::Forms;
using sets::sectionLabel;
using sets::setList;

namespace {

QString hintButton(int step) { return QStringLiteral("Command1(%1)").arg(step); }
const QString backButton = QStringLiteral("Command8");
const QString chapterLabel = QStringLiteral("Label5");
const QString taskLabel = QStringLiteral("Label3");
const QString stepHintText = QStringLiteral("Label1");   // in the step-hint window

} // namespace

OperationWindow::OperationWindow() : Form(windows::designFile(QStringLiteral("study"), windows::Operations))
{
    connect(listBox(setList), &QListWidget::currentRowChanged, this, &OperationWindow::showSet);
    for (int k = 0; k < 5; ++k)
        connect(button(hintButton(k)), &QPushButton::clicked, this, [this, k] { showStepHint(k); });
    connectTypeList(this, chapterLabel, sectionLabel);
    connect(button(backButton), &QPushButton::clicked, this, &OperationWindow::goBack);
    // "原题" has no effect.
}

void OperationWindow::load()
{
    sets::loadLists(this, operationSets());
}

void OperationWindow::enter(const QString &chapter, const QString &sectionName)
{
    sets::enter(windows::Operations, kinds::Operation, chapterLabel, chapter, sectionName);
}

int OperationWindow::currentSet() const
{
    return sets::shown(this, operationSets(), chapterLabel);
}

// The task: each step on its own line, one line feed before the first and two between steps.
void OperationWindow::showSet()
{
    vb::Label *task = label(taskLabel);
    task->setCaption(QString());
    const int i = currentSet();
    if (i < 0)
        return;
    QString text;
    // Missing steps come back from value(k) as empty strings, so a two-step set still gets all 1 +
    // 4 * 2 = 9 line feeds.
    for (int k = 0; k < 5; ++k)
        text += (k == 0 ? QStringLiteral("\n") : QStringLiteral("\n\n")) + operationSets()[i].steps.value(k);
    task->setCaption(text);
}

void OperationWindow::showStepHint(int step)
{
    // The hint window opens before the checks, so with no set, or no hint for the step, it still
    // appears and its label is left as it was.
    Forms::show(windows::StepHint);
    const int i = currentSet();
    if (i < 0 || !operationSets()[i].hints[step])
        return;
    Forms::get(windows::StepHint)->label(stepHintText)->setCaption(*operationSets()[i].hints[step]);
}

void OperationWindow::goBack()
{
    unload();
    Forms::show(windows::Chapters);
}

} // namespace study
