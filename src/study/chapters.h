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
    QStringList sections;
    QStringList overviews;   // one per section
};
// The 18 chapters in the order of the chapter window's options.
const std::vector<Chapter> &chapters();

// The chapters from here on are the public basics; those before are Visual Basic.
inline constexpr int publicBasicsFirst = 14;
bool isPublicBasics(const QString &chapter);

// The kinds of exercise ("选择题", "填空题", ...) of a Visual Basic section, in the type list's order.
QStringList sectionTypes(const QString &chapter, const QString &section);

// A section by its chapter's caption and its name: what the exercise contents are filed under.
using SectionKey = std::pair<QString, QString>;

} // namespace study
