/*
 * Shows the result of a handed-in quiz and, on a click, the text of a single question.
 * showResults() writes the answers, then has score() supply keys, colours, accuracies and
 * conclusion. The caption of the chapter label doubles as state: showReviewText() and goBack()
 * read the chapter from there. The window is hidden, not unloaded, on the way back, so old
 * contents have to be cleared explicitly.
 */
#include "quiz/reviewwindow.h"

#include "forms/registry.h"
#include "program/windows.h"
#include "quiz/bank.h"

namespace quiz {

using vb::Forms;

namespace {

const QString backButton = QStringLiteral("Command5");
const QString chapterLabel = QStringLiteral("Label2");
const QString reviewTextBox = QStringLiteral("Text2");      // the note, or the question under review
const QString conclusionBox = QStringLiteral("Text1");
// The name and the accuracy of section k (from 0) of the chapter under review
QString sectionLabel(int k) { return QStringLiteral("Label%1").arg(153 + k); }
// Follows directly on the section names: names use Label153 to Label156, accuracies Label157 to
// Label160.
QString accuracyLabel(int k) { return QStringLiteral("Label%1").arg(157 + k); }
// A fifth section would put its name on Label157, the first accuracy label; readBanks() allows no
// more than four.
constexpr int sectionLabels = 4;

} // namespace

ReviewWindow::ReviewWindow() : Form(windows::designFile(QStringLiteral("quiz"), windows::Review))
{
    connect(button(backButton), &QPushButton::clicked, this, &ReviewWindow::goBack);
    // Numbers 1 to 25 react to clicks. k is captured by value, so each connection keeps its own
    // number.
    for (int k = 1; k <= 25; ++k)
        connect(label(numberLabel(k)), &vb::Label::clicked, this, [this, k] { showReviewText(k); });
}

// Question 5 gives Label13, 6 gives Label15, 33 gives Label69 and 34 gives Label143. As in the two
// functions below, q must be 1 to 40.
QString ReviewWindow::numberLabel(int q)
{
    static const int first[] = {0, 3, 5, 7, 11, 13};
    static const int last[] = {143, 147, 162, 166, 170, 174, 178};
    return QStringLiteral("Label%1").arg(q <= 5 ? first[q] : q <= 33 ? 2 * q + 3 : last[q - 34]);
}

// Agrees with the quiz window's card up to question 33 and then differs: question 34 is Label144
// here, not Label71.
QString ReviewWindow::answerLabel(int q)
{
    static const int first[] = {0, 9, 4, 6, 12, 14};
    static const int last[] = {144, 148, 163, 167, 171, 175, 179};
    return QStringLiteral("Label%1").arg(q <= 5 ? first[q] : q <= 33 ? 2 * q + 4 : last[q - 34]);
}

// The numbers rise, then fall: questions 1 to 5 give Label99 to Label103, questions 6 to 33 give
// Label98 down to Label71, and the table serves the rest.
QString ReviewWindow::keyLabel(int q)
{
    static const int last[] = {142, 146, 161, 165, 169, 173, 177};
    return QStringLiteral("Label%1").arg(q <= 5 ? 98 + q : q <= 33 ? 104 - q : last[q - 34]);
}

void ReviewWindow::showResults(const QString &group, const QString &chapter, const std::array<QString, 40> &answers)
{
    showWindow();
    if (group == QLatin1String("basics")) {
        vb::TextArea *note = textArea(reviewTextBox);
        note->setAlign(vb::Align::Center);
        note->setFontSize(20);
        note->setText(groupTexts(group).reviewNote);
    }
    label(chapterLabel)->setCaption(chapter);
    for (int q = 1; q <= 40; ++q)
        label(answerLabel(q))->setCaption(answers[q - 1]);
    // Keys, section names and accuracies are blanked for every position first, since a shorter
    // chapter would otherwise leave entries of the previous one standing.
    for (int q = 1; q <= 40; ++q)
        label(keyLabel(q))->setCaption(QString());
    for (int k = 0; k < sectionLabels; ++k)
        label(sectionLabel(k))->setCaption(QString());
    for (int k = 0; k < sectionLabels; ++k)
        label(accuracyLabel(k))->setCaption(QString());
    // Without a bank the answers are still shown, but there is no scoring, and the conclusion box
    // is left untouched.
    if (const Bank *bank = findBank(group, chapter)) {
        const Review r = score(*bank, answers);
        for (std::size_t k = 0; k < bank->sections.size(); ++k)
            label(sectionLabel(int(k)))->setCaption(bank->sections[k].name);
        // Keys and verdicts have one entry per question, so with 25 questions the number labels 26
        // to 40 keep their colour.
        for (std::size_t q = 1; q <= r.keys.size(); ++q) {
            label(keyLabel(int(q)))->setCaption(QString(r.keys[q - 1]));
            label(numberLabel(int(q)))->setBackColor(r.verdicts[q - 1]);
        }
        for (std::size_t k = 0; k < r.accuracy.size(); ++k)
            label(accuracyLabel(int(k)))->setCaption(QString::number(r.accuracy[k]));
        textArea(conclusionBox)->setText(r.conclusion);
    }
}

void ReviewWindow::goBack()
{
    hide();
    // showResults() colours only the questions of its bank, so the colours are reset here for the
    // next quiz.
    for (int q = 1; q <= 40; ++q)
        label(numberLabel(q))->setBackColor(NotDone);
    const QString chapter = label(chapterLabel)->caption();
    // Any name that is not a basics chapter, including one in no bank, leads to the Visual Basic
    // quiz.
    Forms::show(findBank(QStringLiteral("basics"), chapter) ? windows::BasicsQuiz : windows::VbQuiz);
}

// The question of number k of the chapter under review with its key; a chapter without a text
// for that number leaves the text as it is, in the new look.
void ReviewWindow::showReviewText(int k)
{
    vb::TextArea *box = textArea(reviewTextBox);
    // Undoes the centred, size 20 look that showResults() gives the note in this same box.
    box->setAlign(vb::Align::Left);
    box->setFontSize(10);
    box->setFontName(QStringLiteral("宋体"));
    const QString text = reviewText(label(chapterLabel)->caption(), k);
    if (!text.isEmpty())
        box->setText(text);
}

} // namespace quiz
