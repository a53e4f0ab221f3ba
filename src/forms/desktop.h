#pragma once
// Opening an address with the desktop's default program (web browser, mail program).
#include <QUrl>
#include <functional>

namespace vb {
// Opens the address; the outcome is not looked at.
void openWithDesktop(const QUrl &address);
// Starts a program by its path and does not wait for it; a failure changes nothing. Nothing
// starts unless the path is absolute and names an executable file.
void startProgram(const QString &path);
void setProgramStarter(std::function<void(const QString &)> starter);
// Tests see the addresses here instead of the desktop; pass nullptr to restore.
void setDesktopOpener(std::function<void(const QUrl &)> opener);
}
