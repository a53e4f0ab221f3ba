/*
 * Provides the study chapters, their division into two groups, and the exercise types of a
 * section. chapters() is read and checked once, and its order carries meaning: publicBasicsFirst()
 * finds the single point where the groups meet, and isPublicBasics() searches only from there. An
 * error in the file stops the program at first use.
 */
#include "study/chapters.h"

#include "content/content.h"

#include <QJsonArray>
#include <QJsonObject>

namespace study {

const std::vector<Chapter> &chapters()
{
    static const std::vector<Chapter> all = [] {
        std::vector<Chapter> out;
        for (const QJsonValue &cv : content::object(QStringLiteral(":/study/chapters.json")).value(QLatin1String("chapters")).toArray()) {
            Chapter c;
            c.caption = cv.toObject().value(QLatin1String("caption")).toString();
            c.group = cv.toObject().value(QLatin1String("group")).toString();
            for (const QJsonValue &sv : cv.toObject().value(QLatin1String("sections")).toArray()) {
                c.sections << sv.toObject().value(QLatin1String("name")).toString();
                c.overviews << sv.toObject().value(QLatin1String("overview")).toString();
            }
            const bool vb = c.group == QLatin1String("vb");
            const bool knownGroup = vb || c.group == QLatin1String("basics");
            // Comparing with the previous chapter is enough: vb, vb, basics passes, while the
            // first vb after a basics chapter is caught at once.
            const bool vbAfterBasics = vb && !out.empty() && out.back().group != c.group;
            // An empty QString equals a null one, so contains(QString()) finds both missing and
            // blank names or overviews.
            if (c.caption.isEmpty() || c.sections.isEmpty() || c.sections.contains(QString()) ||
                c.overviews.contains(QString()) || !knownGroup || vbAfterBasics)
                qFatal("the study chapters are malformed");
            out.push_back(c);
        }
        if (out.empty())
            qFatal("the study chapters are missing");
        return out;
    }();
    return all;
}

int publicBasicsFirst()
{
    static const int first = [] {
        int c = 0;
        // Without a basics chapter this ends at the list's size, so isPublicBasics() has nothing
        // to search and returns false.
        while (c < int(chapters().size()) && chapters().at(c).group != QLatin1String("basics"))
            ++c;
        return c;
    }();
    return first;
}

bool isPublicBasics(const QString &chapter)
{
    for (int c = publicBasicsFirst(); c < int(chapters().size()); ++c)
        if (chapters().at(c).caption == chapter)
            return true;
    return false;
}

// The first row matching both names decides; a section without a row gives an empty list.
QStringList sectionTypes(const QString &chapter, const QString &section)
{
    QStringList types;
    for (const QJsonValue &v : content::object(QStringLiteral(":/study/types.json")).value(QLatin1String("sections")).toArray()) {
        const QJsonObject row = v.toObject();
        if (row.value(QLatin1String("chapter")).toString() == chapter && row.value(QLatin1String("section")).toString() == section) {
            for (const QJsonValue &t : row.value(QLatin1String("types")).toArray())
                types << t.toString();
            break;
        }
    }
    return types;
}

} // namespace study
