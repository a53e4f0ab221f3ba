#pragma once
// Every window of the program by its role, with the name its design gives it. The designs, the
// registry, the tests and screen readers know a window by that name; the code knows it by its
// role, from here.
#include <QString>
#include <QStringList>

namespace windows {

// The shell
inline const QString MainMenu = QStringLiteral("Form59");
inline const QString PaperChooser = QStringLiteral("Form10");
inline const QString ReferenceProgram = QStringLiteral("Form51");
inline const QString Commentary = QStringLiteral("Form9");

// Small windows with one text and one button
inline const QString TimeWarning = QStringLiteral("Form17");     // five minutes left
inline const QString TimeUp = QStringLiteral("Form18");          // the written paper's time is up
inline const QString Hint = QStringLiteral("Form19");
inline const QString NoQuizChapter = QStringLiteral("Form29");   // a review asked for before a chapter
inline const QString StepHint = QStringLiteral("Form30");        // an operation exercise's hint
inline const QString Notice = QStringLiteral("Form38");
inline const QString About = QStringLiteral("Form46");
inline const QString ExerciseNotice = QStringLiteral("Form58");  // shown on the way into the exercises
inline const QStringList HintWindows{TimeWarning, TimeUp, Hint, NoQuizChapter, StepHint, Notice, About, ExerciseNotice};

// The written papers: each set's window is named beside its files, in src/papers/sets.json
// (papers::formName).
inline const QString Results = QStringLiteral("Form13");

// Chapter study
inline const QString Chapters = QStringLiteral("Form2");
inline const QString VbChoices = QStringLiteral("Form6");        // multiple choice, Visual Basic chapters
inline const QString BasicsChoices = QStringLiteral("Form47");   // multiple choice, public basics
inline const QString FillIns = QStringLiteral("Form5");
inline const QString Operations = QStringLiteral("Form7");
inline const QString Applications = QStringLiteral("Form8");
// The sample programs an application exercise shows
inline const QStringList Samples{QStringLiteral("Form31"), QStringLiteral("Form34"), QStringLiteral("Form35"),
                                 QStringLiteral("Form39"), QStringLiteral("Form40"), QStringLiteral("Form41"),
                                 QStringLiteral("Form42"), QStringLiteral("Form43"), QStringLiteral("Form44"),
                                 QStringLiteral("Form55")};

// Chapter quizzes
inline const QString VbQuiz = QStringLiteral("Form4");
inline const QString BasicsQuiz = QStringLiteral("Form48");
inline const QString Review = QStringLiteral("Form3");

// The computer-based exam simulation
inline const QString PracticalStart = QStringLiteral("Form12");
inline const QString Login = QStringLiteral("Form14");
inline const QString ExamNotice = QStringLiteral("Form15");
inline const QString PracticalTask = QStringLiteral("Form16");
inline const QString ExamBar = QStringLiteral("Form49");

// The design of a window: the file named after the window in the forms folder of the part of the
// program it belongs to ("app", "exam", "practical", "quiz", "study").
inline QString designFile(const QString &part, const QString &window)
{
    return QStringLiteral("%1/forms/%2.json").arg(part, window);
}

} // namespace windows
