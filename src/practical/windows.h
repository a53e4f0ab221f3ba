#pragma once
// The computer-based exam simulation: start screen, login, exam notice, task window and exam bar.
#include "practical/taskwindow.h"

namespace practical {

void defineForms();

} // namespace practical
