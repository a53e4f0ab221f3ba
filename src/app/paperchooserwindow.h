#pragma once
// The paper chooser: the learner picks a paper set and the written or the computer-based exam.
#include "forms/form.h"

namespace app {

class PaperChooserWindow : public vb::Form {
    Q_OBJECT
public:
    PaperChooserWindow();
    void load() override;
    // The current paper set: the text of the set list.
    QString paperSet() const;
protected:
    void closeBox() override { goBack(); }
    void showEvent(QShowEvent *e) override;
    void drawAhead() override;
private:
    void buildPaperAhead();
    void goBack();
    void startExam();
};

} // namespace app
