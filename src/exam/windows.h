#pragma once
// The written papers: the paper window (one class for every set) and the results window.
#include "exam/paperwindow.h"
#include "exam/resultswindow.h"

namespace exam {

// Makes the paper windows of the sets the program holds, and the results window, known to the
// registry.
void defineForms();

} // namespace exam
