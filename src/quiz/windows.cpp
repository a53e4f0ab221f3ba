/*
 * Registers how each quiz form is created; one QuizWindow class serves two form names, told apart
 * by its group.
 */
#include "quiz/windows.h"

#include "forms/registry.h"
#include "program/windows.h"

namespace quiz {

void defineForms()
{
    vb::Forms::define(windows::VbQuiz, [] { return new QuizWindow(QStringLiteral("vb")); });
    vb::Forms::define(windows::BasicsQuiz, [] { return new QuizWindow(QStringLiteral("basics")); });
    vb::Forms::define(windows::Review, [] { return new ReviewWindow; });
}

} // namespace quiz
