#pragma once
// The program's title and its maker's name and addresses, shown and opened by several windows.
#include <QString>

namespace maker {
inline const QString programTitle = QStringLiteral("二级Visual Basic考试训练");
inline const QString webAddress = QStringLiteral("soralin.example");
inline const QString mailAddress = QStringLiteral("vb@soralin.example");
inline const QString companyName = QStringLiteral("Soralin教育软件工作室");
}
