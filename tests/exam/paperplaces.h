#pragma once
// Where the tests of the written papers look: the controls of a set's answer card and of the
// results window found by the names that the papers give them (papercards.h), and each set's keys
// (paperkeys.h), never through the program's own maps.
#include "exam/papercards.h"
#include "exam/paperkeys.h"
#include "support/testsupport.h"

#include "forms/controls.h"

namespace paperplaces {

inline const papercards::SetCard &card(int set)
{
    return papercards::sets.at(set - 1);
}
inline const paperkeys::SetKeys &keys(int set)
{
    return paperkeys::sets.at(set - 1);
}

// The window of the set, as the paper names it.
inline QString form(int set)
{
    return QString::fromUtf8(card(set).form);
}
// The label that shows the section heading.
inline QString headingName(int set)
{
    return QString::fromUtf8(card(set).heading);
}
inline int lastQuestion(int set)
{
    return card(set).lastQuestion;
}

// The number label of question n (1..35 the multiple choice, 35 + k fill-in question k), its
// caption, the option label i (1..4 = [A]..[D]) of question q, and the box of blank b.
inline QString numberName(int set, int n)
{
    return QString::fromUtf8(card(set).numbers.at(n - 1));
}
inline QString numberCaption(int set, int n)
{
    return QString::fromUtf8(card(set).captions.at(n - 1));
}
inline QString optionName(int set, int q, int i)
{
    return QStringLiteral("%1(%2)").arg(QString::fromUtf8(card(set).optionRows.at(q - 1))).arg(i);
}
inline QString boxName(int set, int b)
{
    return QString::fromUtf8(card(set).blankBoxes.at(b - 1));
}
inline QString blankCaptionName(int set, int b)
{
    return QString::fromUtf8(card(set).blankCaptions.at(b - 1));
}
// The fill-in question k that holds blank b, and the blanks of fill-in question k.
inline int fillInOfBlank(int set, int b)
{
    return card(set).fillInOfBlank.at(b - 1);
}
inline QList<int> blanksOf(int set, int k)
{
    QList<int> blanks;
    for (int b = 1; b <= 15; ++b)
        if (fillInOfBlank(set, b) == k)
            blanks << b;
    return blanks;
}

// The option index (1..4) by which the hand-in judges question q, and the texts blank b accepts.
inline int keyIndex(int set, int q)
{
    return keys(set).handIn[q - 1] - 'A' + 1;
}
inline QChar keyLetter(int set, int q)
{
    return QLatin1Char(keys(set).handIn[q - 1]);
}
inline QStringList blankKeys(int set, int b)
{
    QStringList texts;
    for (const char *t : keys(set).blanks.at(b - 1))
        if (t)
            texts << QString::fromUtf8(t);
    return texts;
}

// The results window's number of item i: 1..35 the questions, 35 + b blank [b].
inline QString verdictName(int i)
{
    return QString::fromUtf8(papercards::verdictLabels.at(i - 1));
}

// The controls themselves, in a loaded window; null, with the test failed at the caller's line,
// where the window has none of that name.
inline vb::Label *number(const vb::Form *w, int set, int n, std::source_location at = std::source_location::current())
{
    return testing::find<vb::Label>(w, numberName(set, n), at);
}
inline vb::Label *option(const vb::Form *w, int set, int q, int i,
                         std::source_location at = std::source_location::current())
{
    return testing::find<vb::Label>(w, optionName(set, q, i), at);
}
inline vb::TextBox *box(const vb::Form *w, int set, int b, std::source_location at = std::source_location::current())
{
    return testing::find<vb::TextBox>(w, boxName(set, b), at);
}

} // namespace paperplaces
