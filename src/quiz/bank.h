#pragma once
// The chapter quizzes' content and their scoring, apart from any window.
#include "content/content.h"

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

namespace quiz {

struct Question {
    QStringList lines;                  // the question text, joined by CR LF when shown
    std::array<QStringList, 4> options; // (A)..(D), each one line or more
    QChar key;                          // 'A'..'D'
};

struct Section {
    QString name;
    int size = 0;
};

struct Bank {
    QString chapter;
    int weakThreshold = 60;             // 60 or 85
    std::vector<Section> sections;      // consecutive runs from question 1
    std::vector<Question> questions;
};

// The fixed texts of the quiz windows.
struct Texts {
    QString prompt;
    std::array<QString, 4> placeholders;
    QString noChapter;
    QString conclusionStart, conclusionEnd, excellent, passedNotExcellent, passed85;
};
const Texts &texts();
// The texts in which the two groups' windows differ.
struct GroupTexts {
    QString firstQuestionHint;
    QString reviewNote;                 // the public-basics chapters only
};
GroupTexts groupTexts(const QString &group);
// The chapter names, as both quiz windows list them.
const QStringList &chapterNames();

// The banks of one group: "vb" (the Visual Basic chapters) or "basics" (the public-basics
// chapters). Read on first use; the program stops with a message when a bank file is malformed.
const std::vector<Bank> &banks(const QString &group);
// The bank whose chapter name equals the text exactly, or nullptr.
const Bank *findBank(const QString &group, const QString &chapter);

// What the review window shows for question k (from 1) under a name (a chapter, or a name typed
// into a quiz window's chapter box), joined by CR LF; empty when the name has no text for that number.
QString reviewText(const QString &chapter, int k);

// The review of one quiz: per question its key and verdict colour, per section its accuracy,
// and the conclusion.
struct Review {
    std::vector<QChar> keys;
    std::vector<content::Colour> verdicts;
    std::vector<int> accuracy;
    QString conclusion;
};
constexpr content::Colour Right = 0x000000FF;
constexpr content::Colour Wrong = 0x0000FFFF;
constexpr content::Colour NotDone = 0x00FF80FF;
// answers[q - 1] is the letter chosen for question q, or empty.
Review score(const Bank &bank, const std::array<QString, 40> &answers);

} // namespace quiz
