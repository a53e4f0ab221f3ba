#include "forms/desktop.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>

namespace vb {

namespace {
std::function<void(const QUrl &)> &opener()
{
    static std::function<void(const QUrl &)> o;
    return o;
}
} // namespace

void setDesktopOpener(std::function<void(const QUrl &)> o)
{
    opener() = std::move(o);
}

void openWithDesktop(const QUrl &address)
{
    if (opener())
        opener()(address);
    else
        QDesktopServices::openUrl(address);
}

} // namespace vb

namespace vb {

namespace {
std::function<void(const QString &)> &starter()
{
    static std::function<void(const QString &)> s;
    return s;
}
} // namespace

void setProgramStarter(std::function<void(const QString &)> s)
{
    starter() = std::move(s);
}

void startProgram(const QString &path)
{
    // Only a program named by its full path is started: a bare name would be looked up on PATH.
    const QFileInfo program(path);
    if (!program.isAbsolute() || !program.isFile() || !program.isExecutable())
        return;
    if (starter())
        starter()(path);
    else
        QProcess::startDetached(path, {});
}

} // namespace vb
