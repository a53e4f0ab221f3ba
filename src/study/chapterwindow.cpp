/*
 * Lets the learner choose a chapter and a section, shows the overview, and opens the
 * multiple-choice window for them. The signals form a chain: a chapter option refills the section
 * list, and a change of row in that list updates the overview. Option numbers, list rows and the
 * vectors of chapters() share the same indices, so their orders must agree.
 */
#include "study/chapterwindow.h"

#include "forms/msgbox.h"
#include "forms/registry.h"
#include "program/question.h"
#include "program/windows.h"
#include "study/chapters.h"
#include "study/choicewindow.h"

namespace study {

using vb::Forms;

namespace {

QString chapterOption(int chapter) { return QStringLiteral("Optton(%1)").arg(chapter); }
const QString sectionList = QStringLiteral("List1");
const QString overviewBox = QStringLiteral("Text1");
const QString startButton = QStringLiteral("Command1");
const QString backButton = QStringLiteral("Command3");

} // namespace

ChapterWindow::ChapterWindow() : Form(windows::designFile(QStringLiteral("study"), windows::Chapters))
{
    for (int i = 0; i < int(chapters().size()); ++i)
        connect(option(chapterOption(i)), &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                showChapterSections();
        });
    connect(listBox(sectionList), &QListWidget::currentRowChanged, this, &ChapterWindow::showSectionOverview);
    connect(button(startButton), &QPushButton::clicked, this, &ChapterWindow::startExercises);
    connect(button(backButton), &QPushButton::clicked, this, &ChapterWindow::goBack);
}

void ChapterWindow::load()
{
    // Switching the option on fills the section list through toggled, so it has to come before the
    // row is selected.
    option(chapterOption(publicBasicsFirst()))->setValue(true);
    listBox(sectionList)->setListIndex(0);
    // The two multiple-choice windows are built while the learner chooses a section.
    Forms::buildAhead(windows::VbChoices, formName());
    Forms::buildAhead(windows::BasicsChoices, formName());
}

// Every chapter's sections and overviews, in the fonts of the list and the overview box.
void ChapterWindow::drawAhead()
{
    for (const Chapter &c : chapters()) {
        drawTexts(listBox(sectionList)->font(), c.sections);
        drawTexts(textArea(overviewBox)->font(), c.overviews);
    }
}

// Returns the option's number, which is also the index into chapters(), or -1 when none is ticked.
int ChapterWindow::chosenChapter() const
{
    for (int i = 0; i < int(chapters().size()); ++i)
        if (option(chapterOption(i))->isChecked())
            return i;
    return -1;
}

QString ChapterWindow::chosenSection() const
{
    return listBox(sectionList)->text();
}

// A chapter chosen: its sections in the list, the first one selected and its overview shown.
void ChapterWindow::showChapterSections()
{
    vb::ListBox *list = listBox(sectionList);
    list->clear();
    // An old overview must not outlast its chapter, because startExercises() takes a filled box as
    // a sign that a section is chosen.
    textArea(overviewBox)->setText(QString());
    const int c = chosenChapter();
    if (c >= 0)
        for (const QString &section : chapters().at(c).sections)
            list->addItemText(section);
    // Selected only after the items are in, as row 0 does not exist in an empty list.
    list->setListIndex(0);
    button(startButton)->setEnabled(true);
}

void ChapterWindow::showSectionOverview()
{
    const int c = chosenChapter();
    const int k = listBox(sectionList)->listIndex();
    // Clearing the list can report row -1 while a chapter is being changed, which stops here.
    if (c < 0 || k < 0 || k >= chapters().at(c).overviews.size())
        return;
    textArea(overviewBox)->setText(chapters().at(c).overviews.at(k));
}

void ChapterWindow::startExercises()
{
    // An empty box stands for no section chosen. chapters() refuses blank overviews, so a chosen
    // section does not look like none.
    if (textArea(overviewBox)->text().isEmpty()) {
        vb::messageBox(this, QStringLiteral("请先选择学习章节"), QString());
        return;
    }
    // Exercise windows left over from an earlier section are unloaded before the new section
    // opens.
    for (const QString &name : {windows::VbChoices, windows::Operations, windows::FillIns, windows::Applications})
        Forms::unload(name);
    program::CurrentQuestion = 0;
    const int c = chosenChapter();
    // Groups are told apart by position alone: if the first basics chapter has index 9, then 8
    // opens the Visual Basic window and 9 the basics one.
    const QString target = c >= publicBasicsFirst() ? windows::BasicsChoices : windows::VbChoices;
    Forms::get<ChoiceWindow>(target)->open(chapters().at(c).caption, chosenSection());
    // Hidden, not unloaded as in goBack(), so the window and its choice are kept.
    hide();
    Forms::show(windows::ExerciseNotice);
}

void ChapterWindow::goBack()
{
    unload();
    Forms::show(windows::MainMenu);
}

} // namespace study
