/*
 * Loads the quiz banks and fixed texts from JSON resources, keeps them in function-local statics,
 * and scores an answer card against a bank. banks() fills its cache one group at a time through
 * readBanks(), and findBank() searches that cache. The checks made while reading are what score()
 * relies on when it indexes sections and answers without checks of its own, so the two must change
 * together. Malformed banks and review texts stop the program through qFatal instead of reaching a
 * window.
 */
#include "quiz/bank.h"

#include "content/content.h"

#include <QHash>
#include <QJsonArray>
#include <cmath>

namespace quiz {

namespace {


// The chapter name is stored before the questions are read because the error messages quote it. A
// resource without a "chapters" array gives an empty vector, not an error.
std::vector<Bank> readBanks(const QString &group)
{
    const QString resource = QStringLiteral(":/quiz/%1.json").arg(group);
    std::vector<Bank> out;
    for (const QJsonValue &cv : content::object(resource).value(QLatin1String("chapters")).toArray()) {
        const QJsonObject c = cv.toObject();
        Bank b;
        b.chapter = c.value(QLatin1String("name")).toString();
        b.weakThreshold = c.value(QLatin1String("weakThreshold")).toInt();
        for (const QJsonValue &sv : c.value(QLatin1String("sections")).toArray())
            b.sections.push_back({sv.toObject().value(QLatin1String("name")).toString(),
                                  sv.toObject().value(QLatin1String("size")).toInt()});
        for (const QJsonValue &qv : c.value(QLatin1String("questions")).toArray()) {
            const QJsonObject q = qv.toObject();
            Question question;
            question.lines = content::strings(q.value(QLatin1String("lines")));
            const QJsonArray options = q.value(QLatin1String("options")).toArray();
            // Both bounds are needed here: the count of exactly four options is checked only after
            // this loop.
            for (int i = 0; i < 4 && i < options.size(); ++i)
                question.options[i] = content::strings(options.at(i));
            const QString key = q.value(QLatin1String("key")).toString();
            // at(0) is reached only for a key of one character; any other length gives a null
            // QChar and is refused below.
            question.key = key.size() == 1 ? key.at(0) : QChar();
            // With the length fixed at one, the string comparison admits just the capitals A to D;
            // "a" sorts after "D" and is refused.
            if (question.lines.isEmpty() || options.size() != 4 || key.size() != 1 || key < QLatin1String("A") ||
                key > QLatin1String("D"))
                qFatal("%s: a question of %s is malformed", qPrintable(resource), qPrintable(b.chapter));
            b.questions.push_back(question);
        }
        // Sections hold only sizes, so their sum must equal the question count: sizes 10 and 15
        // need 25 questions. score() would otherwise run past the last section or leave questions
        // out.
        int covered = 0;
        for (const Section &s : b.sections)
            covered += s.size;
        // Each limit matches a user of the bank: the two thresholds select the conclusion texts,
        // four sections fill the review window's labels, and 40 questions fill the answer array.
        // An absent threshold reads as 0 and is refused.
        if (!chapterNames().contains(b.chapter) || (b.weakThreshold != 60 && b.weakThreshold != 85) ||
            b.sections.empty() || b.sections.size() > 4 || covered != int(b.questions.size()) ||
            b.questions.size() > 40)
            qFatal("%s: the bank of %s is malformed", qPrintable(resource), qPrintable(b.chapter));
        out.push_back(b);
    }
    return out;
}

} // namespace

// A group without an entry in the file gives two empty strings.
GroupTexts groupTexts(const QString &group)
{
    const QJsonObject o = content::object(QStringLiteral(":/quiz/texts.json")).value(group).toObject();
    return {o.value(QLatin1String("firstQuestionHint")).toString(), o.value(QLatin1String("reviewNote")).toString()};
}

const Texts &texts()
{
    static const Texts t = [] {
        const QJsonObject o = content::object(QStringLiteral(":/quiz/texts.json"));
        Texts x;
        x.prompt = o.value(QLatin1String("prompt")).toString();
        const QStringList p = content::strings(o.value(QLatin1String("placeholders")));
        // The count is checked before p.at(i) is used. The other texts are not checked; a missing
        // one stays empty.
        if (p.size() != 4)
            qFatal("the quiz texts are malformed");
        for (int i = 0; i < 4; ++i)
            x.placeholders[i] = p.at(i);
        x.noChapter = o.value(QLatin1String("noChapter")).toString();
        x.conclusionStart = o.value(QLatin1String("conclusionStart")).toString();
        x.conclusionEnd = o.value(QLatin1String("conclusionEnd")).toString();
        x.excellent = o.value(QLatin1String("excellent")).toString();
        x.passedNotExcellent = o.value(QLatin1String("passedNotExcellent")).toString();
        x.passed85 = o.value(QLatin1String("passed85")).toString();
        return x;
    }();
    return t;
}

const QStringList &chapterNames()
{
    static const QStringList names = content::strings(content::object(QStringLiteral(":/quiz/chapters.json")).value(QLatin1String("chapters")));
    return names;
}

const std::vector<Bank> &banks(const QString &group)
{
    // Each group is read at its first request and kept until the program ends. Inserting another
    // group may move the hash's values, so do not hold the returned reference across a call for a
    // different group.
    static QHash<QString, std::vector<Bank>> all;
    auto it = all.find(group);
    if (it == all.end())
        it = all.insert(group, readBanks(group));
    return *it;
}

// The pointer refers into the cache, so the caller must not delete it. Names typed by the learner
// may match nothing, so callers have to handle nullptr.
const Bank *findBank(const QString &group, const QString &chapter)
{
    for (const Bank &b : banks(group))
        if (b.chapter == chapter)
            return &b;
    return nullptr;
}

QString reviewText(const QString &chapter, int k)
{
    static const QHash<QString, QStringList> texts = [] {
        QHash<QString, QStringList> t;
        const QJsonObject o = content::object(QStringLiteral(":/quiz/reviews.json"));
        for (auto it = o.begin(); it != o.end(); ++it) {
            QStringList rows;
            for (const QJsonValue &row : it.value().toArray()) {
                // A name may have a row for some numbers only; null stands for none.
                if (row.isNull()) {
                    // The empty row keeps the positions: with a text, null and a text, number 3
                    // still finds the third row.
                    rows << QString();
                    continue;
                }
                const QStringList lines = content::strings(row);
                // The last line of a row has to be the one giving the correct answer, so a text
                // cut short is caught at loading.
                if (lines.isEmpty() || !lines.last().startsWith(QStringLiteral("正确答案：")))
                    qFatal("a review text of %s is malformed", qPrintable(it.key()));
                rows << lines.join(QLatin1String("\r\n"));
            }
            t.insert(it.key(), rows);
        }
        return t;
    }();
    const QStringList rows = texts.value(chapter);
    // k counts from 1 and the rows from 0. An unknown name yields an empty list, so every k then
    // gives an empty string.
    return k >= 1 && k <= rows.size() ? rows.at(k - 1) : QString();
}

// One pass over the questions sets keys and verdicts and counts the right answers per section; a
// second pass turns the counts into percentages and the conclusion. The bank must have passed the
// checks of readBanks().
Review score(const Bank &bank, const std::array<QString, 40> &answers)
{
    Review r;
    std::vector<int> right(bank.sections.size(), 0);
    std::size_t section = 0;
    int left = bank.sections.front().size;
    for (std::size_t q = 0; q < bank.questions.size(); ++q) {
        // The step to the next section waits until a further question needs it. With sizes 10 and
        // 15, index 10 finds left at 0 and moves to section 1; after the last question nothing
        // moves, so at() stays in range.
        while (left == 0) {
            ++section;
            left = bank.sections.at(section).size;
        }
        --left;
        const QChar key = bank.questions[q].key;
        r.keys.push_back(key);
        if (answers[q] == QString(key)) {
            r.verdicts.push_back(Right);
            ++right[section];
        } else {
            r.verdicts.push_back(answers[q].isEmpty() ? NotDone : Wrong);
        }
    }
    bool weak = false, excellent = true;
    QString conclusion = texts().conclusionStart;
    for (std::size_t k = 0; k < bank.sections.size(); ++k) {
        // Rounding down keeps a near miss below the limit: 7 right of 12 is 58.33, stored as 58,
        // and 17 of 19 is 89.47, stored as 89, which is not excellent.
        const int accuracy = int(std::floor(double(100 * right[k]) / bank.sections[k].size));
        r.accuracy.push_back(accuracy);
        if (accuracy < bank.weakThreshold) {
            weak = true;
            // Weak sections are appended in bank order, each in brackets. The text built here is
            // dropped when no section is weak.
            conclusion += QLatin1Char('[') + bank.sections[k].name + QLatin1Char(']');
        }
        excellent = excellent && accuracy >= 90;
    }
    if (weak)
        r.conclusion = conclusion + texts().conclusionEnd;
    else if (bank.weakThreshold == 60)
        r.conclusion = excellent ? texts().excellent : texts().passedNotExcellent;
    else
        r.conclusion = texts().passed85;
    return r;
}

} // namespace quiz
