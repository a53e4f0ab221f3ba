#pragma once
// The chapter quiz windows (one class for the Visual Basic chapters' quiz and the public-basics
// chapters' quiz) and the review window.
#include "forms/form.h"

#include <cstdint>

namespace quiz {

void defineForms();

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

class ReviewWindow : public vb::Form {
    Q_OBJECT
public:
    ReviewWindow();
    static QString numberLabel(int q);
    static QString answerLabel(int q);
    static QString keyLabel(int q);
protected:
    void closeBox() override { goBack(); }
private:
    void goBack();
    void showReviewText(int k);
};

} // namespace quiz
