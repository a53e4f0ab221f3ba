#pragma once
// What the program asks of an X11 window manager beyond what the toolkit does: keeping a window out
// of the taskbar, and bringing back a window it holds minimised. On other desktops both do nothing.
class QWidget;

namespace vb {
// Asks the window manager not to list the window in the taskbar or the pager. Call before the
// window is mapped (from its show event).
void keepOutOfTaskbar(QWidget *window);
// A window on show that the window manager holds minimised is mapped again, which brings it back.
// The toolkit learns of a minimise from the window's state as it reads it when told of a change;
// in a burst of minimise requests it can read the same state twice and miss the last minimise,
// and then takes the window for one on show. The window manager's own record (WM_STATE) says.
void bringBackIfHeldMinimised(QWidget *window);
}
