#pragma once
// Chapter study: the chapter window with its chapters, sections and overviews, and the exercise windows.
#include "study/applicationwindow.h"
#include "study/chapters.h"
#include "study/chapterwindow.h"
#include "study/choicewindow.h"
#include "study/fillinwindow.h"
#include "study/operationwindow.h"

namespace study {

void defineForms();

} // namespace study
