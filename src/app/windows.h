#pragma once
// The application shell: main menu, paper chooser, hint windows, reference-program and
// commentary windows.
#include "app/hintwindow.h"
#include "app/mainmenuwindow.h"
#include "app/paperchooserwindow.h"

namespace app {

// Makes the shell's windows known to the registry.
void defineForms();

} // namespace app
