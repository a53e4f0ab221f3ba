#include "app/windows.h"

#include "program/windows.h"
#include "forms/registry.h"

namespace app {

using vb::Forms;

void defineForms()
{
    Forms::define(windows::MainMenu, [] { return new MainMenuWindow; });
    Forms::define(windows::PaperChooser, [] { return new PaperChooserWindow; });
    for (const QString &n : windows::HintWindows)
        Forms::define(n, [n] { return new HintWindow(n); });
    // The reference-program and commentary windows have no behaviour beyond their design.
    for (const QString &n : {windows::ReferenceProgram, windows::Commentary})
        Forms::define(n, [n] { return new vb::Form(windows::designFile(QStringLiteral("app"), n)); });
}

} // namespace app
