#include "study/windows.h"

#include "forms/registry.h"
#include "program/windows.h"

namespace study {

using vb::Forms;

void defineForms()
{
    Forms::define(windows::Chapters, [] { return new ChapterWindow; });
    Forms::define(windows::FillIns, [] { return new FillInWindow; });
    Forms::define(windows::Operations, [] { return new OperationWindow; });
    Forms::define(windows::Applications, [] { return new ApplicationWindow; });
    // The sample windows show how a task's program looks; they have no behaviour of their own.
    for (const QString &n : windows::Samples)
        Forms::define(n, [n] { return new vb::Form(windows::designFile(QStringLiteral("study"), n)); });
    Forms::define(windows::VbChoices, [] { return new ChoiceWindow(QStringLiteral("vb")); });
    Forms::define(windows::BasicsChoices, [] { return new ChoiceWindow(QStringLiteral("basics")); });
}

} // namespace study
