#pragma once
// The fill-in exercises of chapter study and the texts their window shows around them.
#include "study/chapters.h"

#include <QJsonObject>

namespace study {

struct FillIn {
    QString text;
    QString answer;
};
// The fill-in exercises of a section, or nullptr.
const std::vector<FillIn> *fillIns(const QString &chapter, const QString &section);

// The prompt, the notices and the answer's prefix of the fill-in window.
QJsonObject fillTexts();

} // namespace study
