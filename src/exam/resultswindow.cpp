#include "exam/resultswindow.h"

#include "forms/registry.h"
#include "papers/paper.h"
#include "program/question.h"
#include "program/windows.h"

namespace exam {

using vb::Forms;

namespace {

// The results window's controls
const QString rightCountLabel = QStringLiteral("Label2");
const QString wrongCountLabel = QStringLiteral("Label4");
const QString notDoneCountLabel = QStringLiteral("Label6");
const QString scoreLabel = QStringLiteral("Label8");
const QString answerBox = QStringLiteral("Text18");          // an item's question with its answer
const QString backButton = QStringLiteral("Command1");

// Controls of other windows
const QString chooserSetList = QStringLiteral("Combo1");     // the paper chooser's list of sets

} // namespace

ResultsWindow::ResultsWindow() : Form(windows::designFile(QStringLiteral("exam"), windows::Results))
{
    connect(button(backButton), &QPushButton::clicked, this, &ResultsWindow::goBack);
    for (int i = 1; i <= 50; ++i)
        connect(label(verdictLabel(i)), &vb::Label::clicked, this, [this, i] { showAnswer(i); });
}

void ResultsWindow::showJudgement(const Judgement &j)
{
    for (int i = 1; i <= 50; ++i)
        label(verdictLabel(i))->setBackColor(j.verdicts[i - 1]);
    showWindow();
    label(rightCountLabel)->setCaption(QString::number(j.right));
    label(wrongCountLabel)->setCaption(QString::number(j.wrong));
    label(scoreLabel)->setCaption(QString::number(j.score));
    label(notDoneCountLabel)->setCaption(QString::number(j.notDone));
}

// The question of the current paper set with its correct answer. The set is the one the
// chooser's text names; a text that names none writes nothing.
void ResultsWindow::showAnswer(int i)
{
    const std::optional<int> s = papers::setNumber(Forms::get(windows::PaperChooser)->comboBox(chooserSetList)->text());
    if (s && papers::hasPaperSet(*s))
        textArea(answerBox)->setText(papers::paperSet(*s).keyText(i));
}

QString ResultsWindow::verdictLabel(int i)
{
    int number;
    if (i == 1)
        number = 128;
    else if (i <= 30)
        number = i + 7;
    else if (i <= 35)
        number = i + 11;
    else if (i <= 45)
        number = i + 31;        // [1]..[10]: Label67..Label76
    else if (i <= 47)
        number = i - 6;         // [11], [12]: Label40, Label41
    else
        number = i + 29;        // [13]..[15]: Label77..Label79
    return QStringLiteral("Label%1").arg(number);
}

void ResultsWindow::goBack()
{
    program::CurrentQuestion = 0;
    unload();
    Forms::show(windows::PaperChooser);
}

} // namespace exam
