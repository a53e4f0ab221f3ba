#include "practical/taskwindow.h"

#include "forms/desktop.h"
#include "forms/registry.h"
#include "papers/paper.h"
#include "practical/tasks.h"
#include "program/windows.h"

namespace practical {

using vb::Forms;

const QString developmentEnvironment = QStringLiteral("c:\\program files\\microsoft Visual studio\\vb98\\vb6.exe");

namespace {

// A button per page, the page's text, the candidate's folder
QString pageButton(int k) { return QStringLiteral("Command%1").arg(k); }
const QString pageBox = QStringLiteral("Text1");
const QString folderLabel = QStringLiteral("Label1");
const QString startVbItem = QStringLiteral("DZYJ");
const QString aboutItem = QStringLiteral("KSGY");
const QString hintItem = QStringLiteral("TS");
// The about window's text, the reference-program window's listing, the paper chooser's list of sets
const QString aboutText = QStringLiteral("Label1");
const QString referenceListing = QStringLiteral("Text1");
const QString chooserSetList = QStringLiteral("Combo1");

constexpr vb::Colour PageOnShow = 0x80000014;
constexpr vb::Colour PageNotOnShow = 0x80000013;

// The paper set named by the chooser's list; 0 for none.
int currentSet()
{
    return papers::setNumber(Forms::get(windows::PaperChooser)->comboBox(chooserSetList)->text()).value_or(0);
}

} // namespace

TaskWindow::TaskWindow() : Form(windows::designFile(QStringLiteral("practical"), windows::PracticalTask))
{
    for (int k = 1; k <= 3; ++k)
        connect(button(pageButton(k)), &QPushButton::clicked, this, [this, k] { showPage(k); });
    connect(menuItem(startVbItem), &QAction::triggered, this, [] { vb::startProgram(developmentEnvironment); });
    connect(menuItem(aboutItem), &QAction::triggered, this, [] {
        Forms::get(windows::About)->label(aboutText)->setCaption(text("about"));
        Forms::show(windows::About);
    });
    connect(menuItem(hintItem), &QAction::triggered, this, &TaskWindow::showReferenceAnswer);
    for (int k = 1; k <= 3; ++k)
        button(pageButton(k))->setBackColor(PageNotOnShow);
}

void TaskWindow::load()
{
    label(folderLabel)->setCaption(candidateFolder());
}

// The three pages of the current set, and the notice's copy of the first; the set is the
// chooser's, read only while the chooser is loaded.
void TaskWindow::drawAhead()
{
    if (!Forms::isLoaded(windows::PaperChooser))
        return;
    drawTexts(textArea(pageBox)->font(),
              {pageText(1, true), pageText(1, false), pageText(2, false), pageText(3, false)});
}

void TaskWindow::closeBox()
{
    // The exam bar stays and can bring the task window back.
    unload();
}

QString TaskWindow::pageText(int k, bool noticeCopy)
{
    return taskPage(currentSet(), k, noticeCopy);
}

void TaskWindow::showPage(int k, bool noticeCopy)
{
    if (!noticeCopy)
        Forms::unload(windows::ReferenceProgram);
    for (int b = 1; b <= 3; ++b)
        button(pageButton(b))->setBackColor(b == k ? PageOnShow : PageNotOnShow);
    textArea(pageBox)->setText(pageText(k, noticeCopy));
}

QString TaskWindow::hintText() const
{
    QStringList hint;
    const int s = currentSet();
    for (int k = 1; k <= 3 && hint.isEmpty(); ++k)
        if (s && button(pageButton(k))->backColor() == PageOnShow)
            hint = referenceAnswer(s, k);
    // 86 lines: an empty first line, the hint from the second, empty lines after it.
    QStringList shown(86);
    for (int i = 0; i < hint.size() && i + 1 < 86; ++i)
        shown[i + 1] = hint.at(i);
    return shown.join(QLatin1String("\r\n"));
}

void TaskWindow::showReferenceAnswer()
{
    vb::Form *reference = Forms::get(windows::ReferenceProgram);
    reference->textArea(referenceListing)->setText(hintText());
    reference->showWindow();
}

} // namespace practical
