#pragma once
// The results window: the verdict of every item of a handed-in paper, and each item's question
// with its correct answer on a click.
#include "exam/rules.h"
#include "forms/form.h"

namespace exam {

class ResultsWindow : public vb::Form {
    Q_OBJECT
public:
    ResultsWindow();
    // The verdict label of item i: 1..35 the multiple-choice questions, 36..50 blanks [1]..[15].
    static QString verdictLabel(int i);
    // Colours the verdicts, shows the window, then writes the counts and the score.
    void showJudgement(const Judgement &j);
protected:
    void closeBox() override { goBack(); }
private:
    void showAnswer(int i);
    void goBack();
};

} // namespace exam
