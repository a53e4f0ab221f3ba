/*
 * Loads the fill-in exercises from a JSON resource on first use and finds them by chapter and
 * section. The table and the window's texts then stay in memory for the whole run, so a returned
 * pointer remains valid and is not the caller's to free.
 */
#include "study/fillins.h"

#include "content/content.h"

#include <QJsonArray>

#include <map>

namespace study {

const std::vector<FillIn> *fillIns(const QString &chapter, const QString &sectionName)
{
    static const std::map<SectionKey, std::vector<FillIn>> all = [] {
        std::map<SectionKey, std::vector<FillIn>> out;
        for (const QJsonValue &sv : content::object(QStringLiteral(":/study/fillins.json")).value(QLatin1String("sections")).toArray()) {
            const QJsonObject so = sv.toObject();
            std::vector<FillIn> list;
            for (const QJsonValue &qv : so.value(QLatin1String("questions")).toArray()) {
                FillIn f{qv.toObject().value(QLatin1String("text")).toString(), qv.toObject().value(QLatin1String("answer")).toString()};
                // A field that is absent or not a string reads as empty, so this check catches it
                // too and ends the program.
                if (f.text.isEmpty() || f.answer.isEmpty())
                    qFatal("a fill-in exercise is malformed");
                list.push_back(f);
            }
            out[{so.value(QLatin1String("chapter")).toString(), so.value(QLatin1String("section")).toString()}] = list;
        }
        return out;
    }();
    const auto found = all.find({chapter, sectionName});
    // A section listed without questions gives an empty vector, not nullptr; callers have to
    // handle both.
    return found == all.end() ? nullptr : &found->second;
}

QJsonObject fillTexts()
{
    static const QJsonObject t = content::object(QStringLiteral(":/study/fill-texts.json"));
    return t;
}

} // namespace study
