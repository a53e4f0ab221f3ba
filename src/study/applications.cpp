/*
 * Reads the application exercises from a JSON resource on the first call and returns the same list
 * from then on. The order of the file is kept, so an index into the list stays valid while the
 * program runs.
 */
#include "study/applications.h"

#include "content/content.h"

#include <QJsonArray>
#include <QJsonObject>

namespace study {

const std::vector<ApplicationSet> &applicationSets()
{
    static const std::vector<ApplicationSet> all = [] {
        std::vector<ApplicationSet> out;
        const QJsonObject o = content::object(QStringLiteral(":/study/applications.json"));
        for (const QJsonValue &v : o.value(QLatin1String("sets")).toArray()) {
            const QJsonObject so = v.toObject();
            ApplicationSet s;
            s.chapter = so.value(QLatin1String("chapter")).toString();
            s.section = so.value(QLatin1String("section")).toString();
            // A missing number reads as 0, which marks the first set of a section.
            s.set = so.value(QLatin1String("set")).toInt();
            for (const QJsonValue &l : so.value(QLatin1String("task")).toArray())
                s.task << l.toString();
            for (const QJsonValue &l : so.value(QLatin1String("program")).toArray())
                s.program << l.toString();
            for (const QJsonValue &l : so.value(QLatin1String("samples")).toArray())
                s.samples << l.toString();
            // Only the task is compulsory. Program and samples may be empty, and ApplicationWindow
            // copes with both.
            if (s.task.isEmpty())
                qFatal("an application exercise has no task");
            out.push_back(s);
        }
        return out;
    }();
    return all;
}

} // namespace study
