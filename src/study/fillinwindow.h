#pragma once
// The fill-in exercise window: the learner types an answer and compares it with the right one.
#include "forms/form.h"
#include "study/fillins.h"

namespace study {

class FillInWindow : public vb::Form {
    Q_OBJECT
public:
    FillInWindow();
    void load() override;
    // Enters the window from another exercise window, for a chapter and section.
    static void enter(const QString &chapter, const QString &section);
protected:
    void closeBox() override { goBack(); }
private:
    const std::vector<FillIn> *section() const;
    void turnQuestion(bool forward);
    void showAnswer();
    void goBack();
};

} // namespace study
