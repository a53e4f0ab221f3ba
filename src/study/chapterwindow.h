#pragma once
// The chapter window: the learner chooses a chapter and a section, reads its overview and starts
// the section's exercises.
#include "forms/form.h"

namespace study {

class ChapterWindow : public vb::Form {
    Q_OBJECT
public:
    ChapterWindow();
    void load() override;
    // The index of the chosen chapter (the first option that is on), or -1.
    int chosenChapter() const;
    // The name of the section chosen in the section list.
    QString chosenSection() const;
protected:
    void closeBox() override { goBack(); }
    void drawAhead() override;
private:
    void showChapterSections();
    void showSectionOverview();
    void startExercises();
    void goBack();
};

} // namespace study
