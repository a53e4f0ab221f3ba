#pragma once
// The content of the written papers: the sets named in sets.json, one data file per set, read once
// on first use.
#include "content/content.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <array>
#include <map>
#include <optional>
#include <vector>

namespace papers {

struct ChoiceQuestion {
    int number = 0;          // 1..35
    QChar key;               // 'A'..'D', by which the hand-in judges and the results window answers
    QStringList lines;       // what a click on its number shows
    QStringList stepLines;   // what "上一题"/"下一题" show, where it differs; else empty
    QString clickHeading;    // a heading of its own written by the click; else empty
};

struct FillInQuestion {
    int number = 0;          // k, 1..FillInCount
    QString label;           // its number label on the answer card
    std::vector<int> blanks; // its group of blanks, 1..15
    QStringList lines;
    QStringList stepLines;
    QString clickHeading;    // a heading of its own written by the click; else empty
};

struct Blank {
    int number = 0;          // 1..15
    QStringList accepted;    // texts the hand-in accepts, compared exactly
    QString answer;          // the answer the results window shows
};

// Where the results window shows a question's lines otherwise than the paper window does.
struct KeyTextDeparture {
    int item = 0;                    // 1..35, or 35 + blank number
    std::map<int, QString> lines;    // question lines (from 1) shown with another text
    QStringList questionLines;       // or the whole question part, when it differs more
};

struct PaperSet {
    int set = 0;
    QString form;                    // the window's form name
    QJsonObject window;              // client area and places that differ from the common design
    QJsonObject choiceCard;          // captions and sizes that differ on the multiple-choice card
    QJsonArray fillInCard;           // the controls of the fill-in card
    QStringList keyboard;            // keyboard order
    QString headingLabel;            // the label that shows the section heading
    std::map<QString, int> moreNumberClicks;  // other labels whose click shows question n
    QString choiceHeading, fillInHeading, startHint, endHint;
    std::vector<ChoiceQuestion> choices;   // 35, in order
    std::vector<FillInQuestion> fillIns;   // FillInCount, in order
    std::vector<Blank> blanks;             // 15, in order
    content::Colour firstRightColour = 0x000000FF; // the results colour of a right answer to (1)
    std::vector<KeyTextDeparture> departures;

    int fillInCount() const { return int(fillIns.size()); }
    int lastQuestion() const { return 35 + fillInCount(); }
    // The text shown for question n (1..lastQuestion), by a number click or by a step.
    QString questionText(int n, bool step) const;
    // The fill-in question that holds blank b.
    const FillInQuestion &fillInOfBlank(int b) const;
    // What the results window shows for item i (1..35, or 35 + blank number): the question's
    // lines and the answer line, joined by CR LF. Needs the questions.
    QString keyText(int i) const;
};

// How many paper sets there are: the sets listed in sets.json, numbered from 1 in its order.
int setCount();
// Paper set s (1..setCount()): its answers, and its paper where the program holds it. The data is
// read on first use and kept; the program stops with a message naming the file when it is malformed.
const PaperSet &paperSet(int s);
// The name of set s in the chooser's list ("第一套", ...), from sets.json.
QString setName(int s);
// The set whose name is `name`, compared exactly (blanks, width and all) with the names in
// sets.json; nothing for a text that names no set, as the chooser's typed text may be.
std::optional<int> setNumber(const QString &name);
// The name of set s's paper window, from sets.json; its paper file names the same window.
QString formName(int s);
// Whether the program holds the paper of set s.
bool hasPaperSet(int s);

} // namespace papers
