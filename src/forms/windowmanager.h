#pragma once
// Keeping a window out of the desktop's taskbar.
class QWidget;

namespace vb {
// Asks the window manager not to list the window in the taskbar or the pager. Call before the
// window is mapped (from its show event); on a desktop without such a hint it does nothing.
void keepOutOfTaskbar(QWidget *window);
}
