#pragma once
// Where the shell's windows find their designs.
#include <QString>

namespace app {

// The design file of one of the shell's windows, by the window's designer name.
inline QString designOf(const QString &window)
{
    return QStringLiteral("app/forms/%1.json").arg(window);
}

} // namespace app
