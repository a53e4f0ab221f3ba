#pragma once
// The chapter quizzes: the two quiz windows and the review window.
#include "quiz/quizwindow.h"
#include "quiz/reviewwindow.h"

namespace quiz {

void defineForms();

} // namespace quiz
