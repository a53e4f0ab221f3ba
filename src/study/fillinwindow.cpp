/*
 * Runs the fill-in exercises for both groups of chapters in a single window. Entering shows the
 * window, writes the header labels and the centred prompt; afterwards the questions are found
 * again by those captions. The next and previous buttons move program::CurrentQuestion, which the
 * other exercise windows share and which is 0 while the prompt is up. The answer button puts the
 * typed text and the expected one into the commentary window for the learner to compare.
 */
#include "study/fillinwindow.h"

#include "forms/registry.h"
#include "program/question.h"
#include "program/windows.h"
#include "study/chapterwindow.h"
#include "study/exercisewindows.h"

namespace study {

using vb::Forms;

namespace {

const QString previousButton = QStringLiteral("Command1(0)");
const QString nextButton = QStringLiteral("Command1(1)");
const QString answerButton = QStringLiteral("Command2");
const QString backButton = QStringLiteral("Command3");
const QString setList = QStringLiteral("List1");
// These label names differ from those of the multiple-choice window, which is why connectTypeList
// is given them.
const QString chapterLabel = QStringLiteral("Label6");
const QString sectionLabel = QStringLiteral("Label3");
const QString questionLabel = QStringLiteral("Label2");
const QString answerBox = QStringLiteral("Text1");

} // namespace

FillInWindow::FillInWindow() : Form(windows::designFile(QStringLiteral("study"), windows::FillIns))
{
    connect(button(previousButton), &QPushButton::clicked, this, [this] { turnQuestion(false); });
    connect(button(nextButton), &QPushButton::clicked, this, [this] { turnQuestion(true); });
    connect(button(answerButton), &QPushButton::clicked, this, &FillInWindow::showAnswer);
    connectTypeList(this, chapterLabel, sectionLabel);
    connect(button(backButton), &QPushButton::clicked, this, &FillInWindow::goBack);
    connect(listBox(setList), &QListWidget::itemDoubleClicked, this, [this] {
        Forms::show(windows::VbChoices);
        hide();
    });
}

// The type list from the chapter window's choice: the section's kinds for a Visual Basic
// chapter, the two common kinds for a public-basics chapter.
void FillInWindow::load()
{
    vb::ComboBox *types = comboBox(typeList);
    types->clear();
    listBox(setList)->clear();
    // The chapter window is asked rather than the header, because enter() writes the labels only
    // after showing the window. With no chapter chosen (-1) the list stays empty.
    if (Forms::get<ChapterWindow>(windows::Chapters)->chosenChapter() >= publicBasicsFirst()) {
        types->addItems({kinds::Choice, kinds::FillIn});
        return;
    }
    addChosenSectionTypes(types);
}

void FillInWindow::enter(const QString &chapter, const QString &sectionName)
{
    // Showing comes first, because load() empties both lists and would undo what is filled in
    // below.
    Forms::show(windows::FillIns);
    vb::Form *w = Forms::get(windows::FillIns);
    // These captions are also the lookup key of section(), so they must match the names in the
    // exercise data exactly.
    w->label(chapterLabel)->setCaption(chapter);
    w->label(sectionLabel)->setCaption(sectionName);
    w->label(questionLabel)->setAlign(vb::Align::Center);
    w->label(questionLabel)->setCaption(fillTexts().value(QLatin1String("prompt")).toString());
    w->comboBox(typeList)->setText(kinds::FillIn);
    vb::ListBox *sets = w->listBox(setList);
    // The window may still hold the item from an earlier entry; without clearing, "共一套" would be
    // listed twice.
    sets->clear();
    sets->addItemText(onlySetName);
    sets->setListIndex(0);
    w->textBox(answerBox)->setText(QString());
}

const std::vector<FillIn> *FillInWindow::section() const
{
    return fillIns(label(chapterLabel)->caption(), label(sectionLabel)->caption());
}

// "上一题" and "下一题".
void FillInWindow::turnQuestion(bool forward)
{
    // The commentary window quotes the answer to the question being left, so it is taken down
    // first.
    Forms::unload(windows::Commentary);
    label(questionLabel)->setAlign(vb::Align::Left);
    Forms::get(windows::Notice);   // loaded on every turn, shown only with a notice
    // A step back from 4 gives 3. From 1 or 0 the count stays and the notice appears; at 1 the
    // question is written again, at 0 the prompt remains.
    if (!forward) {
        if (program::CurrentQuestion > 1)
            --program::CurrentQuestion;
        else
            showNotice(fillTexts().value(QLatin1String("startNotice")).toString());
    } else {
        program::CurrentQuestion = std::int16_t(program::CurrentQuestion + 1);
    }
    if (const std::vector<FillIn> *questions = section()) {
        const int n = int(questions->size());
        // With 5 questions, a step forward from 5 gives 6: the notice appears, the count returns
        // to 5 and the fifth question stays in the label. For an empty section the first step
        // forward goes from 0 to 1 and back to 0.
        if (program::CurrentQuestion >= 1 && program::CurrentQuestion <= n) {
            label(questionLabel)->setCaption(questions->at(program::CurrentQuestion - 1).text);
        } else if (program::CurrentQuestion > n) {
            // The header caption decides which closing notice fits, as this window serves both
            // groups.
            const bool basics = isPublicBasics(label(chapterLabel)->caption());
            showNotice(fillTexts().value(basics ? QLatin1String("endBasics") : QLatin1String("endVb")).toString());
            program::CurrentQuestion = std::int16_t(n);
        }
    }
    // Emptied on every turn, also when the count did not move, so a typed answer never passes to
    // another question.
    textBox(answerBox)->setText(QString());
}

// The typed answer beside the right one; nothing is judged.
void FillInWindow::showAnswer()
{
    const std::vector<FillIn> *questions = section();
    // While the prompt is up the count is 0 and there is no answer to quote; the window below
    // opens all the same.
    if (questions && program::CurrentQuestion >= 1 && program::CurrentQuestion <= int(questions->size())) {
        // For a typed "abc" and the answer "xyz" the text is the prefix and abc, a blank line,
        // then xyz. Nothing typed leaves the prefix alone on its line.
        const QString text = fillTexts().value(QLatin1String("typedPrefix")).toString() +
                             textBox(answerBox)->text() + QStringLiteral("\n\n") +
                             questions->at(program::CurrentQuestion - 1).answer + QStringLiteral("\n\n ");
        Forms::get(windows::Commentary)->label(commentaryText)->setCaption(text);
    }
    Forms::show(windows::Commentary);
}

void FillInWindow::goBack()
{
    unload();
    Forms::show(windows::Chapters);
}

} // namespace study
