#pragma once
// The content of the computer-based exam simulation: its fixed texts, and per paper set the
// pages of tasks and their reference answers.
#include <QString>
#include <QStringList>

namespace practical {

// A text of the simulation by its key; textLines for the keys that hold a list of lines.
QString text(const char *key);
QStringList textLines(const char *key);

// The candidate's exam folder, made from the ticket number.
QString candidateFolder();

// Page k (1..3) of paper set s as the task window shows it, CR LF joined; the notice's copy
// of page 1 where the set has one. Set 0 (none chosen) gives the pages without their tasks.
QString taskPage(int s, int k, bool noticeCopy);

// The reference answer to page k of paper set s, line by line.
QStringList referenceAnswer(int s, int k);

} // namespace practical
