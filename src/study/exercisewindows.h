#pragma once
// What the exercise windows of chapter study share: the type list that switches between them, the
// notice and commentary windows they write to, and the set list of the operation and application
// windows.
#include "forms/form.h"
#include "study/chapters.h"

namespace study {

// The list of the section's kinds of exercise, in every exercise window.
inline const QString typeList = QStringLiteral("Combo3");
// The text of the notice window and of the commentary window.
inline const QString noticeText = QStringLiteral("Label1");
inline const QString commentaryText = QStringLiteral("Label2");

void showNotice(const QString &text);

// Adds the kinds of exercise of the section chosen in the chapter window, if it is a Visual Basic one.
void addChosenSectionTypes(vb::ComboBox *types);

// Connects the type list of the exercise window `w`, whose header is in the labels `chapterLabel`
// and `sectionLabel`, to the switch between kinds: a kind picked in the list enters the window of
// that kind on the same section, `w` hides itself and the windows of the remaining kinds are
// unloaded; the window's own kind shows it again. Every window's switches are rows of one table
// (exercisewindows.cpp); a kind a window has no row for does nothing.
void connectTypeList(vb::Form *w, const QString &chapterLabel, const QString &sectionLabel);

// The name of a section's exercise set, by its number counted from 0, in the set lists of the
// exercise windows; empty for a number past the names there are.
QString exerciseSetName(int set);
// The set list's one item for a section whose exercises of a kind are one set.
inline const QString onlySetName = QStringLiteral("共一套");

// The operation and application windows show one of a section's sets at a time.
namespace sets {

inline const QString setList = QStringLiteral("List1");
inline const QString sectionLabel = QStringLiteral("Label4");

// The chapter chosen in the chapter window and its chosen section, if it is a Visual Basic one.
bool chosenVbSection(QString *chapter, QString *section);

// The window's lists on the section chosen in the chapter window: the exercise types and the section's sets.
template <class Set>
void loadLists(vb::Form *w, const std::vector<Set> &all)
{
    vb::ComboBox *types = w->comboBox(typeList);
    vb::ListBox *sets = w->listBox(setList);
    types->clear();
    sets->clear();
    addChosenSectionTypes(types);
    QString chapter, section;
    if (!chosenVbSection(&chapter, &section))
        return;
    for (const Set &s : all)
        if (s.chapter == chapter && s.section == section)
            sets->addItemText(exerciseSetName(s.set));
}

// Shows a set window on a section with its first set selected; the selection shows the set, also when it was
// selected already.
void enter(const QString &form, const QString &type, const QString &chapterLabel, const QString &chapter,
           const QString &section);

// The set a window shows, by its chapter and section labels and the selected set; -1 for none.
template <class Set>
int shown(const vb::Form *w, const std::vector<Set> &all, const QString &chapterLabel)
{
    const QString chapter = w->label(chapterLabel)->caption();
    const QString section = w->label(sectionLabel)->caption();
    const int index = w->listBox(setList)->listIndex();
    for (std::size_t i = 0; i < all.size(); ++i)
        if (all[i].chapter == chapter && all[i].section == section && all[i].set == index)
            return int(i);
    return -1;
}

} // namespace sets

} // namespace study
