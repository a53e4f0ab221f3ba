#include "study/exercisewindows.h"

#include "forms/registry.h"
#include "program/windows.h"
#include "study/chapterwindow.h"

namespace study {

using vb::Forms;

void showNotice(const QString &text)
{
    vb::Form *notice = Forms::get(windows::Notice);
    notice->label(noticeText)->setCaption(text);
    notice->showWindow();
}

void addChosenSectionTypes(vb::ComboBox *types)
{
    QString chapter, section;
    if (sets::chosenVbSection(&chapter, &section))
        for (const QString &type : sectionTypes(chapter, section))
            types->addItem(type);
}

namespace sets {

bool chosenVbSection(QString *chapter, QString *section)
{
    auto *chapterWindow = Forms::get<ChapterWindow>(windows::Chapters);
    const int c = chapterWindow->chosenChapter();
    if (c < 0 || c >= publicBasicsFirst)
        return false;
    *chapter = chapters().at(c).caption;
    *section = chapterWindow->chosenSection();
    return true;
}

QString setName(int set)
{
    static const char *names[] = {"第一套", "第二套", "第三套", "第四套"};
    return QString::fromUtf8(names[set]);
}

void enter(const QString &form, const QString &type, const QString &chapterLabel, const QString &chapter,
           const QString &section)
{
    Forms::show(form);
    vb::Form *w = Forms::get(form);
    w->comboBox(typeList)->setText(type);
    w->label(chapterLabel)->setCaption(chapter);
    w->label(sectionLabel)->setCaption(section);
    vb::ListBox *list = w->listBox(setList);
    list->setListIndex(-1);
    list->setListIndex(0);
}

} // namespace sets

} // namespace study
