#pragma once
// A chapter quiz window: one class for the Visual Basic chapters' quiz and the public-basics
// chapters' quiz. The learner picks a chapter, steps through its questions, ticks an answer for
// each and hands the card in for review.
#include "forms/form.h"

#include <cstdint>

namespace quiz {

class QuizWindow : public vb::Form {
    Q_OBJECT
public:
    // group "vb" is the Visual Basic chapters' quiz, "basics" the public-basics chapters' quiz.
    explicit QuizWindow(const QString &group);
    void load() override;

    std::int16_t quizQuestion() const { return m_question; }
    // The answer label of question q (1..40) on the answer card.
    vb::Label *answerLabel(int q) const;
    static QString answerLabelName(int q);

protected:
    void closeBox() override { goBack(); }

private:
    QString twinForm() const;
    QString twinGroup() const;
    void chooseChapter();
    void turnQuestion(bool forward);
    void chooseAnswer();
    void showReview();
    void goBack();
    void resetForChapter(vb::Form *window);
    void showHint(const QString &text);
    void clearOptions();

    const QString m_group;
    std::int16_t m_question = 0;
};

} // namespace quiz
