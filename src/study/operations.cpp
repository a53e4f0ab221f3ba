/*
 * Loads the operation exercises from a JSON resource into a list that is built on the first call
 * and returned by reference from then on, so an index into it stays valid.
 */
#include "study/operations.h"

#include "content/content.h"

#include <QJsonArray>
#include <QJsonObject>

namespace study {

const std::vector<OperationSet> &operationSets()
{
    static const std::vector<OperationSet> all = [] {
        std::vector<OperationSet> out;
        for (const QJsonValue &v : content::object(QStringLiteral(":/study/operations.json")).value(QLatin1String("sets")).toArray()) {
            const QJsonObject o = v.toObject();
            OperationSet s;
            s.chapter = o.value(QLatin1String("chapter")).toString();
            s.section = o.value(QLatin1String("section")).toString();
            s.set = o.value(QLatin1String("set")).toInt();
            for (const QJsonValue &step : o.value(QLatin1String("steps")).toArray())
                s.steps << step.toString();
            const QJsonArray hints = o.value(QLatin1String("hints")).toArray();
            // A null or absent entry leaves its slot unset, while an empty string still counts as
            // a hint.
            for (int k = 0; k < 5 && k < hints.size(); ++k)
                if (!hints.at(k).isNull())
                    s.hints[k] = hints.at(k).toString();
            // qFatal ends the program, so every set handed out has one to five steps.
            if (s.steps.isEmpty() || s.steps.size() > 5)
                qFatal("an operation exercise is malformed");
            out.push_back(s);
        }
        return out;
    }();
    return all;
}

} // namespace study
