#pragma once
// The review window: a quiz's answers beside the keys, a colour per question, the accuracy per
// section and a conclusion; a click on a question's number shows that question with its key.
#include "forms/form.h"

#include <array>

namespace quiz {

class ReviewWindow : public vb::Form {
    Q_OBJECT
public:
    ReviewWindow();
    // Shows the review of a quiz of a group ("vb" or "basics") on a chapter, with answers[q - 1]
    // the letter chosen for question q, or empty.
    void showResults(const QString &group, const QString &chapter, const std::array<QString, 40> &answers);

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
