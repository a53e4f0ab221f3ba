#pragma once
// The application exercises of chapter study: a task, its reference program and its sample windows.
#include <QString>
#include <QStringList>

#include <vector>

namespace study {

struct ApplicationSet {
    QString chapter, section;
    int set = 0;   // 0 for the first set of its section
    QStringList task, program;
    QStringList samples;   // sample windows "图示" shows, in order
};
const std::vector<ApplicationSet> &applicationSets();

} // namespace study
