#pragma once
// The multiple-choice exercises of chapter study and the texts their window shows around them.
#include "study/chapters.h"

#include <QJsonObject>

#include <array>

namespace study {

// One multiple-choice question of chapter study.
struct Exercise {
    QStringList lines;
    std::array<QStringList, 4> options;
    int key = 0;                 // 0..3
    QString commentary;          // empty: none
};
// The questions of a section of a group ("vb" or "basics"), or nullptr.
const std::vector<Exercise> *exercises(const QString &group, const QString &chapter, const QString &section);

// The prompt, the verdicts and each group's notices of the multiple-choice window.
QJsonObject choiceTexts();

} // namespace study
