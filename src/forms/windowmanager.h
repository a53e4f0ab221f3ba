#pragma once
// What the program asks of a window manager beyond what the toolkit does: bringing back a window
// it minimised, and, on X11, keeping a window out of the taskbar.
class QWidget;

namespace vb {
// Brings a window a window manager minimised back; a window on show is raised above the others
// and, where `activate` asks for it and the window takes the keyboard at all, given the keyboard.
// A hidden window stays hidden.
// The toolkit learns of a minimise from the window's state as it reads it when told of a change;
// in a burst of minimise requests it can read the same state twice and miss the last minimise,
// and then takes the window for one on show. On X11 the window manager's own record (WM_STATE)
// says: a window on show that it holds minimised is mapped again, which brings it back.
void bringBack(QWidget *window, bool activate = true);
// Asks the window manager not to list the window in the taskbar or the pager. Call before the
// window is mapped (from its show event). Does nothing on other desktops than X11.
void keepOutOfTaskbar(QWidget *window);
}
