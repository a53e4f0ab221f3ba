#pragma once
// Where the design of a chapter-study window lies.
#include <QString>

namespace study {

inline QString designFile(const QString &window)
{
    return QStringLiteral("study/forms/%1.json").arg(window);
}

} // namespace study
