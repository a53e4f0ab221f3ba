#pragma once
// The operation exercises of chapter study: sets of up to five steps, each with its hint or none.
#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

namespace study {

struct OperationSet {
    QString chapter, section;
    int set = 0;   // 0 for the first set of its section
    QStringList steps;
    std::array<std::optional<QString>, 5> hints;
};
const std::vector<OperationSet> &operationSets();

} // namespace study
