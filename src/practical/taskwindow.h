#pragma once
// The task window: the three pages of the paper set's tasks, the way into Visual Basic and the
// reference answer of the page on show.
#include "forms/form.h"

namespace practical {

// The path of the Visual Basic development environment that "启动VisualBasic" starts.
extern const QString developmentEnvironment;

class TaskWindow : public vb::Form {
    Q_OBJECT
public:
    TaskWindow();
    void load() override;
    // Shows page k (1..3) of the current paper set; the notice's copy of page 1 on the start.
    void showPage(int k, bool noticeCopy = false);
    // The page text of page k for the chooser's current set.
    static QString pageText(int k, bool noticeCopy);
    // The reference answer of the page on show, as the reference-program window shows it.
    QString hintText() const;
protected:
    void closeBox() override;
    void drawAhead() override;
private:
    void showReferenceAnswer();
};

} // namespace practical
