/*
 * Moves the learner between the kinds of exercise and holds helpers that the exercise windows
 * share. A pick in a window's type list is looked up in a table by the window's name and the kind;
 * the row found says which window to enter, which ones to unload and whether the shared question
 * count restarts. The section travels along as the captions of the old window's header labels.
 * Helpers for set windows read the choice made in the chapter window or fill in a window's header
 * and select its first set.
 */
#include "study/exercisewindows.h"

#include "forms/registry.h"
#include "program/question.h"
#include "program/windows.h"
#include "study/applicationwindow.h"
#include "study/chapterwindow.h"
#include "study/choicewindow.h"
#include "study/fillinwindow.h"
#include "study/operationwindow.h"

#include <algorithm>

namespace study {

using vb::Forms;

// The one notice window is reused, so each call replaces the text before showing it.
void showNotice(const QString &text)
{
    vb::Form *notice = Forms::get(windows::Notice);
    notice->label(noticeText)->setCaption(text);
    notice->showWindow();
}

// Only appends, so callers clear the list first. With no chapter chosen or a public-basics one,
// nothing is added.
void addChosenSectionTypes(vb::ComboBox *types)
{
    QString chapter, section;
    if (sets::chosenVbSection(&chapter, &section))
        for (const QString &type : sectionTypes(chapter, section))
            types->addItem(type);
}

namespace {

// The window a switch enters.
enum class Target {
    Itself,                  // the window's own kind: it is shown again
    VbChoices,               // the multiple-choice window of the Visual Basic chapters
    ChoicesOfChosenChapter,  // the multiple-choice window of the chapter chosen in the chapter window
    FillIns,
    Operations,
    Applications,
};

// One row: what picking `kind` in the type list of the window `from` does.
struct Switch {
    QString from;
    QString kind;
    Target target;
    QString set;             // the one set that an entry into a multiple-choice window lists
    QStringList unloads;     // in this order
    bool unloadFirst;        // the window hides itself after the unloads rather than before
    bool keepCount;          // CurrentQuestion keeps its value
};

// Built on the first call, then shared. The unloads run after the target has been entered, so a
// row must name neither its own window nor the one it enters; a new row has to keep to this. The
// pair of from and kind should be unique, as the search takes the first match. Picking its own
// kind in the application window is the one case that unloads the others without leaving and keeps
// the count.
const std::vector<Switch> &switches()
{
    static const std::vector<Switch> table = [] {
        using namespace windows;
        const QString &choice = kinds::Choice;
        const QString &fillIn = kinds::FillIn;
        const QString &operation = kinds::Operation;
        const QString &application = kinds::Application;
        const QString &onlySet = onlySetName;
        const QString firstSet = exerciseSetName(0);
        return std::vector<Switch>{
            // from        kind         target                          set       unloads                              unload first  keep count
            {VbChoices,     choice,      Target::Itself,                 {},       {},                                  false,        false},
            {VbChoices,     fillIn,      Target::FillIns,                {},       {Operations, Applications},          false,        false},
            {VbChoices,     application, Target::Applications,           {},       {FillIns, Operations},               false,        false},
            {VbChoices,     operation,   Target::Operations,             {},       {FillIns, Applications},             false,        false},
            {BasicsChoices, choice,      Target::Itself,                 {},       {},                                  false,        false},
            {BasicsChoices, fillIn,      Target::FillIns,                {},       {Operations, Applications},          false,        false},
            {FillIns,       choice,      Target::ChoicesOfChosenChapter, onlySet,  {Operations, Applications},          false,        false},
            {FillIns,       fillIn,      Target::Itself,                 {},       {},                                  false,        false},
            {FillIns,       application, Target::Applications,           {},       {VbChoices, Operations},             true,         false},
            {FillIns,       operation,   Target::Operations,             {},       {VbChoices, Applications},           true,         false},
            {Operations,    choice,      Target::VbChoices,              firstSet, {FillIns, Applications},             false,        false},
            {Operations,    fillIn,      Target::FillIns,                {},       {VbChoices, Applications},           false,        false},
            {Operations,    operation,   Target::Itself,                 {},       {},                                  false,        false},
            {Applications,  choice,      Target::VbChoices,              onlySet,  {FillIns, Operations},               false,        false},
            {Applications,  fillIn,      Target::FillIns,                {},       {VbChoices, Operations},             false,        false},
            {Applications,  application, Target::Itself,                 {},       {FillIns, VbChoices, Operations},    false,        true},
        };
    }();
    return table;
}

void switchExerciseType(vb::Form *from, const QString &chapter, const QString &section)
{
    const QString kind = from->comboBox(typeList)->text();
    const auto &table = switches();
    const auto row = std::find_if(table.begin(), table.end(), [&](const Switch &s) {
        return s.from == from->formName() && s.kind == kind;
    });
    if (row == table.end())
        return;
    // Only the fill-in window serves both groups, so only its row asks the chapter window which
    // multiple-choice window to use. Chapters from index publicBasicsFirst() on are public basics;
    // -1, no choice, stays with the Visual Basic window.
    QString choices = windows::VbChoices;
    if (row->target == Target::ChoicesOfChosenChapter &&
        Forms::get<ChapterWindow>(windows::Chapters)->chosenChapter() >= publicBasicsFirst())
        choices = windows::BasicsChoices;
    // All exercise windows share this count, so a position in the old kind would otherwise carry
    // over into the new one. At 0, the next step forward shows question 1.
    if (!row->keepCount)
        program::CurrentQuestion = 0;
    switch (row->target) {
    case Target::Itself:
        from->showWindow();
        break;
    case Target::VbChoices:
    case Target::ChoicesOfChosenChapter:
        ChoiceWindow::enterFromExercise(choices, chapter, section, row->set);
        break;
    case Target::FillIns:
        FillInWindow::enter(chapter, section);
        break;
    case Target::Operations:
        OperationWindow::enter(chapter, section);
        break;
    case Target::Applications:
        ApplicationWindow::enter(chapter, section);
        break;
    }
    // Hiding comes after the entry above, and a window that was merely shown again must stay
    // visible.
    const bool leaves = row->target != Target::Itself;
    if (leaves && !row->unloadFirst)
        from->hide();
    for (const QString &name : row->unloads)
        Forms::unload(name);
    if (leaves && row->unloadFirst)
        from->hide();
}

} // namespace

void connectTypeList(vb::Form *w, const QString &chapterLabel, const QString &sectionLabel)
{
    // Unlike a signal for a changed index, activated also comes when the user picks the current
    // item again, which is what makes the own-kind rows reachable. The captions are read at the
    // time of the pick, so they name the section then showing, not the one at connection.
    QObject::connect(w->comboBox(typeList), &QComboBox::activated, w, [w, chapterLabel, sectionLabel] {
        switchExerciseType(w, w->label(chapterLabel)->caption(), w->label(sectionLabel)->caption());
    });
}

QString exerciseSetName(int set)
{
    static const QStringList names = {QStringLiteral("第一套"), QStringLiteral("第二套"), QStringLiteral("第三套"),
                                      QStringLiteral("第四套")};
    // value() returns an empty string outside 0..3, negative numbers included, where at() would
    // assert.
    return names.value(set);
}

namespace sets {

// The outputs are written only when the result is true; on false the caller's strings are
// untouched.
bool chosenVbSection(QString *chapter, QString *section)
{
    auto *chapterWindow = Forms::get<ChapterWindow>(windows::Chapters);
    const int c = chapterWindow->chosenChapter();
    // Visual Basic chapters fill the indexes from 0 up to publicBasicsFirst() - 1, so both -1 and
    // a public-basics chapter end here.
    if (c < 0 || c >= publicBasicsFirst())
        return false;
    *chapter = chapters().at(c).caption;
    *section = chapterWindow->chosenSection();
    return true;
}

// The section label has the same name in each set window this serves, while the chapter label's
// name differs and is passed in.
void enter(const QString &form, const QString &type, const QString &chapterLabel, const QString &chapter,
           const QString &section)
{
    Forms::show(form);
    vb::Form *w = Forms::get(form);
    w->comboBox(typeList)->setText(type);
    w->label(chapterLabel)->setCaption(chapter);
    w->label(sectionLabel)->setCaption(section);
    vb::ListBox *list = w->listBox(setList);
    // A list reports a selection only when the row changes, so going through -1 makes row 0 count
    // as new even if it was selected. The captions must be in place by now, since shown() finds
    // the set by them together with the row.
    list->setListIndex(-1);
    list->setListIndex(0);
}

} // namespace sets

} // namespace study
