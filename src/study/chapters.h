#pragma once
// The chapters of chapter study: their sections and overviews, and the kinds of exercise each
// Visual Basic section has.
#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

namespace study {

struct Chapter {
    QString caption;
    QString group;           // "vb" (Visual Basic) or "basics" (public basics), as the exercise banks
    QStringList sections;
    QStringList overviews;   // one per section
};
// The chapters of chapters.json, in the order of the chapter window's options: the Visual Basic
// chapters, then the public-basics chapters.
const std::vector<Chapter> &chapters();

// The index of the first public-basics chapter: the chapters from here on are the public basics;
// those before are Visual Basic.
int publicBasicsFirst();
bool isPublicBasics(const QString &chapter);

// The kinds of exercise, by the names the exercise windows' type lists give them.
namespace kinds {
inline const QString Choice = QStringLiteral("选择题");
inline const QString FillIn = QStringLiteral("填空题");
inline const QString Operation = QStringLiteral("操作题");
inline const QString Application = QStringLiteral("应用题");
} // namespace kinds

// The kinds of exercise (kinds::Choice, ...) of a Visual Basic section, in the type list's order.
QStringList sectionTypes(const QString &chapter, const QString &section);

// A section by its chapter's caption and its name: what the exercise contents are filed under.
using SectionKey = std::pair<QString, QString>;

} // namespace study
