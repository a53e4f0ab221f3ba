/*
 * Reads the multiple-choice questions of a group from its JSON resource and serves them by chapter
 * and section. Each group is parsed once, on its first request, and kept for the rest of the run,
 * so the pointers handed out stay valid. Malformed questions end the program while the group is
 * being read, which lets the window index options and key without checking them again.
 */
#include "study/exercises.h"

#include "content/content.h"

#include <QJsonArray>

#include <map>

namespace study {

namespace {

// The group is part of the resource name: "vb" reads :/study/choices-vb.json.
std::map<SectionKey, std::vector<Exercise>> readExercises(const QString &group)
{
    std::map<SectionKey, std::vector<Exercise>> out;
    const QString resource = QStringLiteral(":/study/choices-%1.json").arg(group);
    for (const QJsonValue &sv : content::object(resource).value(QLatin1String("sections")).toArray()) {
        const QJsonObject so = sv.toObject();
        std::vector<Exercise> list;
        for (const QJsonValue &qv : so.value(QLatin1String("questions")).toArray()) {
            const QJsonObject q = qv.toObject();
            Exercise e;
            for (const QJsonValue &l : q.value(QLatin1String("lines")).toArray())
                e.lines << l.toString();
            const QJsonArray options = q.value(QLatin1String("options")).toArray();
            // The bound of 4 keeps a longer list from writing past the array; the size check below
            // then rejects it.
            for (int i = 0; i < 4 && i < options.size(); ++i)
                for (const QJsonValue &l : options.at(i).toArray())
                    e.options[i] << l.toString();
            const QString key = q.value(QLatin1String("key")).toString();
            // Only the first letter counts: "C" gives 2. An empty key gives -1, which fails the
            // range check.
            e.key = key.isEmpty() ? -1 : key.at(0).unicode() - u'A';
            e.commentary = q.value(QLatin1String("commentary")).toString();
            if (e.lines.isEmpty() || options.size() != 4 || e.key < 0 || e.key > 3)
                qFatal("%s: a question is malformed", qPrintable(resource));
            list.push_back(e);
        }
        // If a chapter and section pair occurs twice, the later entry replaces the earlier one.
        out[{so.value(QLatin1String("chapter")).toString(), so.value(QLatin1String("section")).toString()}] = list;
    }
    return out;
}

} // namespace

const std::vector<Exercise> *exercises(const QString &group, const QString &chapter, const QString &section)
{
    // Adding a second group does not move the first, since std::map keeps its elements in place;
    // earlier pointers survive.
    static std::map<QString, std::map<SectionKey, std::vector<Exercise>>> all;
    auto it = all.find(group);
    if (it == all.end())
        it = all.emplace(group, readExercises(group)).first;
    const auto found = it->second.find({chapter, section});
    return found == it->second.end() ? nullptr : &found->second;
}

QJsonObject choiceTexts()
{
    static const QJsonObject t = content::object(QStringLiteral(":/study/choice-texts.json"));
    return t;
}

} // namespace study
