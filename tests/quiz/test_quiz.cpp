// The chapter quizzes: the two quiz windows, their hand-over, scoring and the review window.
#include "support/testsupport.h"

#include "quiz/bank.h"
#include "quiz/quizcard.h"
#include "quiz/quizkeys.h"
#include "quiz/reviewrows.h"
#include "quiz/windows.h"

#include <QApplication>
#include <QFontInfo>
#include <QMenu>
#include <QRegularExpression>
#include <QTextDocument>

using namespace vb;
using quiz::QuizWindow;
using testing::click;
using testing::find;

namespace {

QuizWindow *window(const QString &form) { return Forms::get<QuizWindow>(form); }

QString text(const char16_t *s)
{
    return QString::fromUtf16(s);
}

// The notices of the quiz windows, as the course book words them: a step with no chapter chosen,
// a step back at the first question (the Visual Basic quiz's and the public-basics quiz's), the
// end of a chapter (the hint window as it is designed), "评析" with no chapter chosen.
inline constexpr const char16_t *noChapterNotice = u"请先选择测验章节！";
inline constexpr const char16_t *vbFirstQuestionNotice = u"请单击“下一题”按钮";
inline constexpr const char16_t *basicsFirstQuestionNotice = u"请单击“下一题”按钮！";
inline constexpr const char16_t *endOfChapterNotice = u"\u3000本部分测验完毕！请单击“评析”按钮查看自己的测验结果。";
inline constexpr const char16_t *noReviewChapterNotice = u"你必须先选择测验章节！";
QString firstQuestionNotice(const QString &form)
{
    return text(form == QLatin1String("Form48") ? basicsFirstQuestionNotice : vbFirstQuestionNotice);
}

// The quiz chapters as the book gives them, and the quiz window of each: the Visual Basic
// chapters' or the public-basics chapters'.
constexpr int bookChapterCount = int(std::size(quizbook::quizChapters));
QString chapterName(int i)
{
    return text(quizbook::quizChapters[i].name);
}
QString keysOf(int i)
{
    return QString::fromLatin1(quizbook::quizChapters[i].keys);
}
QString formOf(const QString &group)
{
    return group == QLatin1String("vb") ? QStringLiteral("Form4") : QStringLiteral("Form48");
}
QString formOf(int i)
{
    return formOf(QString::fromLatin1(quizbook::quizChapters[i].group));
}
// The book's first chapter of a quiz window.
int firstChapterOf(const QString &form)
{
    int i = 0;
    while (formOf(i) != form)
        ++i;
    return i;
}
// The slot of question q (1..40) on a quiz window's answer card, by the book's map.
QString slot(const QString &form, int q)
{
    return QString::fromLatin1(
        (form == QLatin1String("Form48") ? quizbook::basicsCardSlots : quizbook::vbCardSlots)[q - 1]);
}
// The book's review row of number k for a chapter, or for the name typed into a chapter box;
// null where it lists none.
const quizbook::ReviewRow *reviewRow(const QString &chapter, int k)
{
    for (const quizbook::ReviewRow &row : quizbook::reviewRows)
        if (row.number == k && text(row.chapter) == chapter)
            return &row;
    return nullptr;
}
// The review window's labels of question q (1..40) and cells of section k (from 0), by the book's names.
QString reviewNumber(int q)
{
    return QString::fromLatin1(quizbook::reviewNumbers[q - 1]);
}
QString reviewAnswer(int q)
{
    return QString::fromLatin1(quizbook::reviewAnswers[q - 1]);
}
QString reviewKey(int q)
{
    return QString::fromLatin1(quizbook::reviewKeys[q - 1]);
}
QString nameCell(int k)
{
    return QString::fromLatin1(quizbook::reviewSectionNames[k]);
}
QString accuracyCell(int k)
{
    return QString::fromLatin1(quizbook::reviewSectionAccuracies[k]);
}

// The conclusion a review of chapter i gives for these accuracies of its sections.
QString conclusionOf(int i, const std::vector<int> &accuracy)
{
    const quizbook::QuizChapter &c = quizbook::quizChapters[i];
    QString weak;
    bool excellent = true;
    for (int k = 0; k < c.sectionCount; ++k) {
        if (accuracy.at(k) < c.weakThreshold)
            weak += QLatin1Char('[') + text(c.sections[k].name) + QLatin1Char(']');
        excellent = excellent && accuracy.at(k) >= 90;
    }
    if (!weak.isEmpty())
        return text(quizbook::conclusionWeakStart) + weak + text(quizbook::conclusionWeakEnd);
    if (c.weakThreshold == 60)
        return text(excellent ? quizbook::conclusionExcellent : quizbook::conclusionPassedNotExcellent);
    return text(quizbook::conclusionPassed85);
}

// Whether a font is drawn in the face that a designer family stands for: the family it names
// first, and the face the desktop draws for that family.
bool drawnIn(const QFont &font, const QString &family)
{
    return font.family() == family && QFontInfo(font).family() == QFontInfo(QFont(family)).family();
}
QString lookOf(const TextArea *box)
{
    return QStringLiteral("%1, %2 pt (%3), alignment %4")
        .arg(box->font().family())
        .arg(box->font().pointSizeF())
        .arg(QFontInfo(box->font()).family())
        .arg(int(box->align()));
}
// Whether a text box shows its text in this alignment, as it is set and as the text is laid out.
bool aligned(const TextArea *box, Align align)
{
    const Qt::Alignment laid = box->document()->defaultTextOption().alignment() & Qt::AlignHorizontal_Mask;
    return box->align() == align && laid == (align == Align::Center ? Qt::AlignHCenter : Qt::AlignLeft);
}
// Whether a text box is in the colours it was in before.
bool sameColours(const TextArea *box, const QPalette &before)
{
    for (const QPalette::ColorRole role : {QPalette::Base, QPalette::Text, QPalette::Window})
        if (box->palette().color(role) != before.color(role))
            return false;
    return true;
}

// A quiz window's question box as every step leaves it: left aligned, in the face and size the
// box is designed with, in the colours it opened in.
[[nodiscard]] bool questionBoxLook(const QString &form, const QString &where, const QPalette &colours)
{
    return testing::passed([&] {
        FIND(TextArea, box, window(form), QStringLiteral("Text1"));
        const QString look = where + QLatin1String(": ") + lookOf(box);
        QVERIFY2(aligned(box, Align::Left), qPrintable(look));
        QVERIFY2(drawnIn(box->font(), text(quizbook::quizQuestionFace)), qPrintable(look));
        QVERIFY2(box->font().pointSizeF() == quizbook::quizQuestionSize, qPrintable(look));
        QVERIFY2(sameColours(box, colours), qPrintable(where));
    });
}

// The letters on a quiz window's answer card: letters[q - 1] in the slot of question q ('-' for
// none), the slots after them empty.
[[nodiscard]] bool cardShows(const QString &form, const QString &letters, const QString &where)
{
    return testing::passed([&] {
        for (int q = 1; q <= 40; ++q) {
            const QString expected =
                q <= letters.size() && letters.at(q - 1) != QLatin1Char('-') ? QString(letters.at(q - 1)) : QString();
            QVERIFY(testing::showsThere(QStringLiteral("%1, slot of question %2").arg(where).arg(q), form,
                                        slot(form, q), expected));
        }
    });
}

// Picks a chapter from the list, as a learner does with the drop-down.
[[nodiscard]] bool pick(const QString &form, const QString &chapter)
{
    return testing::passed([&] {
        FIND(ComboBox, chapters, window(form), QStringLiteral("Combo1"));
        QVERIFY(testing::chooseInList(chapters, chapter));
    });
}

[[nodiscard]] bool next(const QString &form) { return click(form, QStringLiteral("cmd(1)")); }
[[nodiscard]] bool previous(const QString &form) { return click(form, QStringLiteral("cmd(0)")); }
[[nodiscard]] bool answer(const QString &form, QChar letter)
{
    return testing::passed([&] {
        FIND(OptionButton, option, window(form), QStringLiteral("Optbutton(%1)").arg(letter.unicode() - u'A'));
        QVERIFY(click(option));
    });
}

// The text of the hint window on show, empty where it is not on show; none, with the test failed
// at the caller's line, where its label is not found.
std::optional<QString> hint(std::source_location at = std::source_location::current())
{
    Form *f = Forms::find(QStringLiteral("Form19"));
    if (!f || !f->isVisible())
        return QString();
    return testing::shown(f, QStringLiteral("Label1"), at);
}

// A label's caption in the review window; none, with the test failed at the caller's line, for a
// label not there.
std::optional<QString> reviewCaption(const QString &name, std::source_location at = std::source_location::current())
{
    return testing::shown(QStringLiteral("Form3"), name, at);
}

// Answers a chapter: letters[q - 1] for question q, '-' for none.
[[nodiscard]] bool answerAll(const QString &form, const QString &letters)
{
    return testing::passed([&] {
        for (int q = 0; q < letters.size(); ++q) {
            QVERIFY(next(form));
            if (letters.at(q) != QLatin1Char('-'))
                QVERIFY(answer(form, letters.at(q)));
        }
    });
}

// What the learner sees of a quiz window: the question, the four options and the 40 answers.
[[nodiscard]] bool seen(const QString &form, QStringList &s)
{
    return testing::passed([&] {
        FIND(TextArea, question, window(form), QStringLiteral("Text1"));
        s = QStringList{question->text()};
        for (int i = 0; i < 4; ++i) {
            FIND(OptionButton, option, window(form), QStringLiteral("Optbutton(%1)").arg(i));
            s << option->text();
        }
        for (int q = 1; q <= 40; ++q) {
            FOUND(letter, testing::shown(form, slot(form, q)));
            s << letter;
        }
    });
}

// A quiz window on show at the start of a chapter: the chapter in its list, the prompt, the four
// placeholder captions, an empty card and no question counted.
[[nodiscard]] bool atChapterStart(const QString &form, const QString &chapter)
{
    return testing::passed([&] {
        QuizWindow *w = window(form);
        QVERIFY2(w->isVisible(), qPrintable(form));
        COMPARE_SHOWN(w, QStringLiteral("Combo1"), chapter);
        COMPARE_SHOWN(w, QStringLiteral("Text1"), text(quizbook::quizPrompt));
        for (int i = 0; i < 4; ++i) {
            FIND(OptionButton, option, w, QStringLiteral("Optbutton(%1)").arg(i));
            QVERIFY2(option->caption() == text(quizbook::quizPlaceholders[i]),
                     qPrintable(QStringLiteral("%1 option %2: %3").arg(form).arg(i).arg(option->caption())));
        }
        QVERIFY(cardShows(form, QString(), form + QLatin1String(" at the start of ") + chapter));
        QCOMPARE(w->quizQuestion(), std::int16_t(0));
    });
}

// The review's question box in a look: its alignment, face and size, and the colours it had.
[[nodiscard]] bool reviewBoxLook(Align align, const QString &face, double size, const QString &where,
                                 const QPalette &colours)
{
    return testing::passed([&] {
        FIND(TextArea, box, QStringLiteral("Form3"), QStringLiteral("Text2"));
        const QString look = where + QLatin1String(": ") + lookOf(box);
        QVERIFY2(aligned(box, align), qPrintable(look));
        QVERIFY2(drawnIn(box->font(), face), qPrintable(look));
        QVERIFY2(box->font().pointSizeF() == size, qPrintable(look));
        QVERIFY2(sameColours(box, colours), qPrintable(where));
    });
}
// The review's question box with the question of number k in the look a number's click gives it:
// the number first, one key line last, left aligned, in the face and size of a question.
[[nodiscard]] bool reviewShowsQuestion(int k, const QString &where, const QPalette &colours)
{
    return testing::passed([&] {
        FOUND(shown, testing::shown(QStringLiteral("Form3"), QStringLiteral("Text2")));
        const QStringList lines = shown.split(QStringLiteral("\r\n"));
        QVERIFY2(lines.first().startsWith(QStringLiteral("%1.").arg(k)),
                 qPrintable(where + QLatin1String(": ") + shown));
        QVERIFY2(QRegularExpression(QStringLiteral("^正确答案：[A-D]$")).match(lines.last()).hasMatch(),
                 qPrintable(where + QLatin1String(": ") + shown));
        QVERIFY(reviewBoxLook(Align::Left, text(quizbook::reviewQuestionFace), quizbook::reviewQuestionSize, where,
                              colours));
    });
}

// The review's question box with the book's row: its first line exactly, as many lines, and last
// the key line with the row's own key.
[[nodiscard]] bool reviewShowsRow(const quizbook::ReviewRow &row, const QString &where)
{
    return testing::passed([&] {
        FOUND(shown, testing::shown(QStringLiteral("Form3"), QStringLiteral("Text2")));
        const QStringList lines = shown.split(QStringLiteral("\r\n"));
        const QString seen = where + QLatin1String(": ") + shown;
        QVERIFY2(lines.first() == text(row.firstLine), qPrintable(seen));
        QVERIFY2(lines.size() == row.lines, qPrintable(QStringLiteral("%1 (%2 lines)").arg(seen).arg(row.lines)));
        QVERIFY2(lines.last() == QStringLiteral("正确答案：") + QLatin1Char(row.key), qPrintable(seen));
    });
}

// A quiz window on show with its chapter box empty, as a learner finds it: the Visual Basic quiz
// as the menu opens it; the public-basics quiz as "返回" from the review of one of its chapters
// opens it.
[[nodiscard]] bool toEmptyQuiz(const QString &form)
{
    return testing::passed([&] {
        if (form == QLatin1String("Form48")) {
            QVERIFY(pick(QStringLiteral("Form4"), chapterName(firstChapterOf(form))));
            QVERIFY(click(form, QStringLiteral("Command1")));
            QVERIFY(click(QStringLiteral("Form3"), QStringLiteral("Command5")));
        }
        QVERIFY2(window(form)->isVisible(), qPrintable(form));
        COMPARE_SHOWN(form, QStringLiteral("Combo1"), QString());
    });
}

// Empties the chapter box with the keyboard: a click into it, all its text chosen and deleted.
[[nodiscard]] bool emptyChapterBox(const QString &form)
{
    return testing::passed([&] {
        FIND(ComboBox, combo, window(form), QStringLiteral("Combo1"));
        QVERIFY(testing::replaceText(combo, QString()));
        QCOMPARE(combo->text(), QString());
    });
}

// The hint window `open`, on show all along (the one window of its name), showing `notice` in
// this alignment.
[[nodiscard]] bool hintShows(const QPointer<Form> &open, const QString &notice, Align align, const QString &where)
{
    return testing::passed([&] {
        QVERIFY2(open && Forms::find(QStringLiteral("Form19")) == open.data(), qPrintable(where));
        QVERIFY2(open->isVisible(), qPrintable(where));
        FIND(Label, label, open.data(), QStringLiteral("Label1"));
        QVERIFY2(label->caption() == notice, qPrintable(where + QLatin1String(": ") + label->caption()));
        QVERIFY2(label->align() == align, qPrintable(where));
    });
}

} // namespace

class TestQuiz : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { testing::prepareProgram(); }
    void init()
    {
        Forms::show(QStringLiteral("Form59"));
        QVERIFY(click(QStringLiteral("Form59"), QStringLiteral("Command2")));
    }
    void cleanup()
    {
        testing::resetProgram();
    }

    void opensFromTheMenuInItsDesign()
    {
        QuizWindow *w = window(QStringLiteral("Form4"));
        QVERIFY(w->isVisible());
        QVERIFY(!Forms::isLoaded(QStringLiteral("Form59")));
        QCOMPARE(w->windowTitle(), QStringLiteral("测验"));
        FIND(ComboBox, combo, w, QStringLiteral("Combo1"));
        QCOMPARE(combo->count(), bookChapterCount); // every quiz chapter, each once
        for (int i = 0; i < bookChapterCount; ++i)
            QVERIFY2(combo->findText(chapterName(i), Qt::MatchExactly | Qt::MatchCaseSensitive) >= 0,
                     qPrintable(chapterName(i)));
        QCOMPARE(combo->text(), QString());
        QCOMPARE(combo->itemText(0), QStringLiteral("数据结构与算法"));
        QCOMPARE(combo->itemText(combo->count() - 1), QStringLiteral("数据文件"));
        FIND(TextArea, question, w, QStringLiteral("Text1"));
        QCOMPARE(
            question->text(),
            QStringLiteral("注意：开始测验前，必须先选择测验项目，单击上面列表框右侧的下拉箭头即可选择测验项目。"));
        FIND(OptionButton, third, w, QStringLiteral("Optbutton(2)"));
        QCOMPARE(third->text(), QStringLiteral("第三个答案"));
        QVERIFY(cardShows(QStringLiteral("Form4"), QString(), QStringLiteral("Form4 as it opens")));
    }

    void everyBankHasItsShape()
    {
        int vbQuestions = 0, basicsQuestions = 0;
        for (const quiz::Bank &b : quiz::banks(QStringLiteral("vb")))
            vbQuestions += int(b.questions.size());
        for (const quiz::Bank &b : quiz::banks(QStringLiteral("basics")))
            basicsQuestions += int(b.questions.size());
        QCOMPARE(int(quiz::banks(QStringLiteral("basics")).size()), 4);
        QCOMPARE(basicsQuestions, 56);
        QCOMPARE(int(quiz::banks(QStringLiteral("vb")).size()), 14);
        QCOMPARE(vbQuestions, 183);
        for (const QString &group : {QStringLiteral("vb"), QStringLiteral("basics")})
            for (const quiz::Bank &b : quiz::banks(group))
                for (int q = 0; q < int(b.questions.size()); ++q)
                    QVERIFY2(b.questions[q].lines.first().startsWith(QStringLiteral("%1.").arg(q + 1)),
                             qPrintable(b.chapter + QLatin1Char(' ') + b.questions[q].lines.first()));
        // The banks are the book's chapters, in its order, each with a question for each key.
        int i = 0;
        for (const QString &group : {QStringLiteral("vb"), QStringLiteral("basics")}) {
            for (const quiz::Bank &b : quiz::banks(group)) {
                QVERIFY(i < bookChapterCount);
                QCOMPARE(b.chapter, chapterName(i));
                QCOMPARE(QString::fromLatin1(quizbook::quizChapters[i].group), group);
                QCOMPARE(int(b.questions.size()), int(keysOf(i).size()));
                ++i;
            }
        }
        QCOMPARE(i, bookChapterCount);
    }

    void walkingAChapter()
    {
        const QString f = QStringLiteral("Form4");
        const quiz::Bank &bank = quiz::banks(QStringLiteral("vb")).front();
        QVERIFY(pick(f, bank.chapter));
        FIND(TextArea, question, window(f), QStringLiteral("Text1"));
        QCOMPARE(question->text(), QStringLiteral("提示：请单击“下一题”按钮开始测验"));
        FIND(OptionButton, optionA, window(f), QStringLiteral("Optbutton(0)"));
        QCOMPARE(optionA->text(), QStringLiteral("（A）第一个答案"));
        QVERIFY(answer(f, QLatin1Char('B')));              // before the first question: nothing recorded
        COMPARE_SHOWN(f, slot(f, 1), QString());

        QVERIFY(previous(f));
        COMPARE_FOUND(hint(), QStringLiteral("请单击“下一题”按钮"));
        FIND(Label, hintLabel, QStringLiteral("Form19"), QStringLiteral("Label1"));
        QCOMPARE(hintLabel->align(), Align::Center);
        QVERIFY(click(QStringLiteral("Form19"), QStringLiteral("Command1")));

        QVERIFY(next(f));
        QCOMPARE(window(f)->quizQuestion(), std::int16_t(1));
        QCOMPARE(question->text(), bank.questions[0].lines.join(QStringLiteral("\r\n")));
        FIND(OptionButton, optionD, window(f), QStringLiteral("Optbutton(3)"));
        QCOMPARE(
            optionD->text(),
            bank.questions[0].options[3].join(QStringLiteral("\r\n")).replace(QLatin1Char('&'), QStringLiteral("&&")));
        QVERIFY(answer(f, QLatin1Char('C')));
        QVERIFY(answer(f, QLatin1Char('A')));
        COMPARE_SHOWN(f, slot(f, 1), QStringLiteral("A"));
        // A step clears the options, and clearing them chooses nothing: the card stays as it was.
        QVERIFY(next(f));
        for (int i = 0; i < 4; ++i) {
            FIND(OptionButton, option, window(f), QStringLiteral("Optbutton(%1)").arg(i));
            QVERIFY(!option->isChecked());
        }
        COMPARE_SHOWN(f, slot(f, 1), QStringLiteral("A"));
        COMPARE_SHOWN(f, slot(f, 2), QString());
        QVERIFY(previous(f));
        COMPARE_SHOWN(f, slot(f, 1), QStringLiteral("A"));
        COMPARE_FOUND(hint(), QString());
        // Back again at question 1: the hint, and question 1 stays, with its answer, to be answered
        // again.
        QVERIFY(previous(f));
        COMPARE_FOUND(hint(), QStringLiteral("请单击“下一题”按钮"));
        QCOMPARE(window(f)->quizQuestion(), std::int16_t(1));
        QCOMPARE(question->text(), bank.questions[0].lines.join(QStringLiteral("\r\n")));
        COMPARE_SHOWN(f, slot(f, 1), QStringLiteral("A"));
        QVERIFY(answer(f, QLatin1Char('D')));
        COMPARE_SHOWN(f, slot(f, 1), QStringLiteral("D"));
        QVERIFY(click(QStringLiteral("Form19"), QStringLiteral("Command1")));

        // Past the last question: the hint window as it was designed, and the last question stays.
        for (int q = 2; q <= int(bank.questions.size()) + 1; ++q)
            QVERIFY(next(f));
        QCOMPARE(window(f)->quizQuestion(), std::int16_t(bank.questions.size()));
        COMPARE_FOUND(hint(), QStringLiteral("\u3000本部分测验完毕！请单击“评析”按钮查看自己的测验结果。"));
        FIND(Label, endNotice, QStringLiteral("Form19"), QStringLiteral("Label1"));
        QCOMPARE(endNotice->align(), Align::Left);
        QCOMPARE(question->text(), bank.questions.back().lines.join(QStringLiteral("\r\n")));
    }

    // Every question of every chapter, in both quiz windows: at each one the question and its four
    // options are that question's, and a click on an option puts its letter into that question's
    // row of the answer card; the rows of the questions before keep their letters and the rows
    // after stay empty. The letters go round A to D, so that rows next to each other differ.
    void everyQuestionShowsItsOwn_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("group");
        QTest::addColumn<int>("count"); // questions in all
        QTest::newRow("Form4, the Visual Basic chapters") << QStringLiteral("Form4") << QStringLiteral("vb") << 183;
        QTest::newRow("Form48, the public basics") << QStringLiteral("Form48") << QStringLiteral("basics") << 56;
    }
    void everyQuestionShowsItsOwn()
    {
        QFETCH(QString, form);
        QFETCH(QString, group);
        QFETCH(int, count);
        const QString crlf = QStringLiteral("\r\n");
        int walked = 0;
        for (const quiz::Bank &bank : quiz::banks(group)) {
            // The first chapter is picked in the window the menu opens, which hands a public-basics
            // chapter over to its own window; the others in the window of the group.
            QVERIFY(pick(walked == 0 ? QStringLiteral("Form4") : form, bank.chapter));
            QVERIFY2(window(form)->isVisible(), qPrintable(bank.chapter));
            const int n = int(bank.questions.size());
            QString letters;
            for (int q = 1; q <= n; ++q) {
                const quiz::Question &question = bank.questions.at(q - 1);
                const QString where = QStringLiteral("%1 %2, question %3 of %4").arg(form, bank.chapter).arg(q).arg(n);
                const auto one = [&] {
                    QVERIFY(next(form));
                    QVERIFY(testing::showsThere(where, form, QStringLiteral("Text1"), question.lines.join(crlf)));
                    for (int i = 0; i < 4; ++i)
                        QVERIFY(testing::showsThere(where, form, QStringLiteral("Optbutton(%1)").arg(i),
                                                    question.options[i].join(crlf)));
                    const QChar letter = QChar(u'A' + (q - 1) % 4);
                    QVERIFY(answer(form, letter));
                    letters += letter;
                    for (int row = 1; row <= 40; ++row)
                        QVERIFY(testing::showsThere(where, form, slot(form, row),
                                                    row <= q ? QString(letters.at(row - 1)) : QString()));
                };
                QVERIFY2(testing::passed(one), qPrintable(where));
                ++walked;
            }
        }
        QCOMPARE(walked, count);
    }

    // A chapter name typed into the list starts nothing, whatever moves the focus or presses
    // Enter: the questions and the card stay; only a choice in the list starts a chapter.
    void typedChapterNamesStartNothing()
    {
        const QString f = QStringLiteral("Form4");
        const quiz::Bank &bank = quiz::banks(QStringLiteral("vb")).front();
        QVERIFY(pick(f, bank.chapter));
        QVERIFY(answerAll(f, QStringLiteral("ABC")));
        FIND(ComboBox, combo, window(f), QStringLiteral("Combo1"));
        for (const QString &typed : {QStringLiteral("菜单程序设计"), QStringLiteral("软件工程基础")}) {
            QVERIFY(click(combo->lineEdit()));
            QVERIFY(testing::key(combo, Qt::Key_A, Qt::ControlModifier));
            QVERIFY(testing::typeText(combo, typed));
            QVERIFY(testing::key(combo, Qt::Key_Return));
            QVERIFY(next(f));
            QVERIFY(window(f)->isVisible());
            QVERIFY(!Forms::isLoaded(QStringLiteral("Form48")) || Forms::find(QStringLiteral("Form48"))->isHidden());
            COMPARE_SHOWN(f, slot(f, 1), QStringLiteral("A"));
            COMPARE_SHOWN(f, slot(f, 3), QStringLiteral("C"));
            QVERIFY(previous(f));
        }
        QCOMPARE(window(f)->quizQuestion(), std::int16_t(3));
    }

    // The same with no Enter at all: the focus leaves the typed name by Tab or by a click on the
    // question box. Neither window switches, and the question, the options and the card stay.
    void typedChapterNameLeftWithoutEnter_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("byTab");
        for (const char *form : {"Form4", "Form48"})
            for (const char *typed : {"菜单程序设计", "软件工程基础"})
                for (const bool byTab : {true, false})
                    QTest::addRow("%s, %s, %s", form, typed, byTab ? "Tab" : "click") << form << typed << byTab;
    }
    void typedChapterNameLeftWithoutEnter()
    {
        QFETCH(QString, form);
        QFETCH(QString, typed);
        QFETCH(bool, byTab);
        const bool first = form == QLatin1String("Form4");
        const QString twin = first ? QStringLiteral("Form48") : QStringLiteral("Form4");
        QVERIFY(pick(QStringLiteral("Form4"), quiz::banks(first ? QStringLiteral("vb") : QStringLiteral("basics")).front().chapter));
        QuizWindow *w = window(form);
        QVERIFY(w->isVisible());
        QVERIFY(QTest::qWaitForWindowActive(w));
        QVERIFY(answerAll(form, QStringLiteral("ABC")));
        QVERIFY(previous(form));                 // question 2 on show
        QStringList before;
        QVERIFY(seen(form, before));
        QCOMPARE(before.at(0).left(2), QStringLiteral("2."));

        FIND(ComboBox, combo, w, QStringLiteral("Combo1"));
        QVERIFY(click(combo->lineEdit()));
        QCOMPARE(QApplication::focusWidget(), combo);
        QVERIFY(testing::key(combo, Qt::Key_A, Qt::ControlModifier));
        QVERIFY(testing::typeText(combo, typed));
        QCOMPARE(combo->text(), typed);
        if (byTab) {
            QVERIFY(testing::key(combo, Qt::Key_Tab));
        } else {
            FIND(TextArea, question, w, QStringLiteral("Text1"));
            QVERIFY(click(question->viewport()));
        }
        QVERIFY(w->isVisible());
        QVERIFY(!Forms::isLoaded(twin) || Forms::find(twin)->isHidden());
        QVERIFY(QApplication::focusWidget() && QApplication::focusWidget() != combo);
        QStringList after;
        QVERIFY(seen(form, after));
        QCOMPARE(after, before);
        QCOMPARE(w->quizQuestion(), std::int16_t(2));
        QCOMPARE(combo->text(), typed);
    }

    void noChapterAsksForOne()
    {
        const QString f = QStringLiteral("Form4");
        QVERIFY(next(f));
        COMPARE_FOUND(hint(), QStringLiteral("请先选择测验章节！"));
        QCOMPARE(window(f)->quizQuestion(), std::int16_t(1));
        QVERIFY(click(f, QStringLiteral("Command1")));
        FIND_WINDOW(notice, QStringLiteral("Form29"));
        QVERIFY(notice->isVisible());
        QVERIFY(window(f)->isVisible());
        QVERIFY(!Forms::isLoaded(QStringLiteral("Form3")));
    }

    // Every notice a quiz window shows over itself leaves the window working under it: while the
    // notice is on show, the quiz window takes the learner's clicks (a chapter chosen, a step to a
    // question, an option that marks the card), and the notice stays on show with its text.
    void noticesLeaveTheQuizWorking_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("notice"); // what brings it up
        for (const char *form : {"Form4", "Form48"})
            for (const char *notice :
                 {"no chapter", "first question", "end of the chapter", "review without a chapter"})
                QTest::addRow("%s, %s", form, notice) << form << notice;
    }
    void noticesLeaveTheQuizWorking()
    {
        QFETCH(QString, form);
        QFETCH(QString, notice);
        const int c = firstChapterOf(form);
        const QString chapter = chapterName(c);
        const int n = int(keysOf(c).size());
        const quiz::Bank &bank =
            quiz::banks(form == QLatin1String("Form4") ? QStringLiteral("vb") : QStringLiteral("basics")).front();
        QCOMPARE(bank.chapter, chapter); // the question shown is this bank's
        const bool end = notice == QLatin1String("end of the chapter");
        QVERIFY(toEmptyQuiz(form));
        QString hintForm = QStringLiteral("Form19"), expected;
        if (notice == QLatin1String("no chapter")) {
            QVERIFY(next(form));
            expected = text(noChapterNotice);
        } else if (notice == QLatin1String("review without a chapter")) {
            QVERIFY(click(form, QStringLiteral("Command1")));
            hintForm = QStringLiteral("Form29");
            expected = text(noReviewChapterNotice);
        } else {
            QVERIFY(pick(form, chapter));
            if (end) {
                for (int q = 1; q <= n + 1; ++q)
                    QVERIFY(next(form));
                expected = text(endOfChapterNotice);
            } else {
                QVERIFY(previous(form));
                expected = firstQuestionNotice(form);
            }
        }
        const QPointer<Form> over = Forms::find(hintForm);
        QVERIFY2(over && over->isVisible(), qPrintable(hintForm));
        COMPARE_SHOWN(over, QStringLiteral("Label1"), expected);

        FIND(ComboBox, combo, window(form), QStringLiteral("Combo1"));
        if (combo->text().isEmpty())
            QVERIFY(pick(form, chapter));
        const int q = end ? n - 1 : 1;
        QVERIFY(end ? previous(form) : next(form));
        COMPARE_SHOWN(form, QStringLiteral("Text1"), bank.questions.at(q - 1).lines.join(QStringLiteral("\r\n")));
        QVERIFY(answer(form, QLatin1Char('C')));
        COMPARE_SHOWN(form, slot(form, q), QStringLiteral("C"));
        QVERIFY(window(form)->isVisible());
        QVERIFY2(over && over->isVisible(), qPrintable(hintForm));
        COMPARE_SHOWN(over, QStringLiteral("Label1"), expected);
    }

    // The hint window on show takes each next notice of the quiz window in place: the one window,
    // on show all along, with the new text, centred. The end of the chapter writes nothing and
    // brings up the window with the notice it holds; each notice after the end of the chapter is
    // written into that window, centred where the window is designed left-aligned.
    void openHintTakesTheNextNotice_data()
    {
        QTest::addColumn<QString>("form");
        QTest::newRow("Form4") << QStringLiteral("Form4");
        QTest::newRow("Form48") << QStringLiteral("Form48");
    }
    void openHintTakesTheNextNotice()
    {
        QFETCH(QString, form);
        const int c = firstChapterOf(form);
        const QString chapter = chapterName(c);
        const int n = int(keysOf(c).size());
        const QString noChapter = text(noChapterNotice), first = firstQuestionNotice(form);
        QVERIFY(toEmptyQuiz(form));
        QVERIFY(next(form));
        const QPointer<Form> open = Forms::find(QStringLiteral("Form19"));
        QVERIFY(hintShows(open, noChapter, Align::Center, QStringLiteral("no chapter")));

        QVERIFY(pick(form, chapter));
        QVERIFY(previous(form));
        QVERIFY(hintShows(open, first, Align::Center, QStringLiteral("the first question after no chapter")));
        QVERIFY(emptyChapterBox(form));
        QVERIFY(next(form));
        QVERIFY(hintShows(open, noChapter, Align::Center, QStringLiteral("no chapter after the first question")));
        QCOMPARE(window(form)->quizQuestion(), std::int16_t(1));
        // A step back at the first question with no chapter: both notices in turn, the last stays.
        QVERIFY(previous(form));
        QVERIFY(hintShows(open, first, Align::Center, QStringLiteral("both notices")));
        QCOMPARE(window(form)->quizQuestion(), std::int16_t(1));

        QVERIFY(pick(form, chapter));
        for (int q = 1; q <= n + 1; ++q)
            QVERIFY(next(form));
        QCOMPARE(window(form)->quizQuestion(), std::int16_t(n));
        QVERIFY(hintShows(open, first, Align::Center, QStringLiteral("the end of the chapter, a notice open")));

        // Each notice written into the window that the end of the chapter brought up as designed.
        QVERIFY(click(QStringLiteral("Form19"), QStringLiteral("Command1")));
        QVERIFY(!Forms::isLoaded(QStringLiteral("Form19")));
        QVERIFY(next(form));
        const QPointer<Form> again = Forms::find(QStringLiteral("Form19"));
        QVERIFY(hintShows(again, text(endOfChapterNotice), Align::Left, QStringLiteral("the end of the chapter")));
        for (int q = n - 1; q >= 1; --q)
            QVERIFY(previous(form));
        QVERIFY(previous(form));
        QVERIFY(hintShows(again, first, Align::Center, QStringLiteral("the first question after the end")));

        QVERIFY(click(QStringLiteral("Form19"), QStringLiteral("Command1")));
        for (int q = 2; q <= n + 1; ++q)
            QVERIFY(next(form));
        const QPointer<Form> third = Forms::find(QStringLiteral("Form19"));
        QVERIFY(hintShows(third, text(endOfChapterNotice), Align::Left, QStringLiteral("the end once more")));
        QVERIFY(emptyChapterBox(form));
        QVERIFY(next(form));
        QVERIFY(hintShows(third, noChapter, Align::Center, QStringLiteral("no chapter after the end of the chapter")));
    }

    void reviewOfAllRightAndOfNothing_data()
    {
        QTest::addColumn<QString>("group");
        QTest::addColumn<bool>("allRight");
        QTest::newRow("vb, all right") << "vb" << true;
        QTest::newRow("vb, nothing") << "vb" << false;
        QTest::newRow("basics, all right") << "basics" << true;
        QTest::newRow("basics, nothing") << "basics" << false;
    }
    void reviewOfAllRightAndOfNothing()
    {
        QFETCH(QString, group);
        QFETCH(bool, allRight);
        int chapter = 0;
        while (QLatin1String(quizbook::quizChapters[chapter].group) != group)
            ++chapter;
        const quizbook::QuizChapter &c = quizbook::quizChapters[chapter];
        const QString keys = keysOf(chapter);
        const int n = int(keys.size());
        QVERIFY(pick(QStringLiteral("Form4"), chapterName(chapter)));
        const QString f = formOf(group);
        QVERIFY(window(f)->isVisible());
        QVERIFY(answerAll(f, allRight ? keys : QString(n, QLatin1Char('-'))));
        QVERIFY(click(f, QStringLiteral("Command1")));
        testing::settle();
        QVERIFY(!Forms::isLoaded(f));
        FIND_WINDOW(review, QStringLiteral("Form3"));
        QVERIFY(review->isVisible());
        COMPARE_FOUND(reviewCaption(QStringLiteral("Label2")), chapterName(chapter));
        for (int q = 1; q <= n; ++q) {
            COMPARE_FOUND(reviewCaption(reviewKey(q)), QString(keys.at(q - 1)));
            COMPARE_FOUND(reviewCaption(reviewAnswer(q)), allRight ? QString(keys.at(q - 1)) : QString());
            FIND(Label, number, QStringLiteral("Form3"), reviewNumber(q));
            QCOMPARE(number->backColor(), allRight ? quizbook::reviewRight : quizbook::reviewNotDone);
        }
        FIND(Label, afterLast, QStringLiteral("Form3"), reviewNumber(n + 1));
        QCOMPARE(afterLast->backColor(), quizbook::reviewNumberDesign);
        std::vector<int> accuracy;
        for (int k = 0; k < 4; ++k) {
            const bool has = k < c.sectionCount;
            COMPARE_FOUND(reviewCaption(nameCell(k)), has ? text(c.sections[k].name) : QString());
            COMPARE_FOUND(reviewCaption(accuracyCell(k)),
                          has ? (allRight ? QStringLiteral("100") : QStringLiteral("0")) : QString());
            accuracy.push_back(allRight ? 100 : 0);
        }
        COMPARE_SHOWN(QStringLiteral("Form3"), QStringLiteral("Text1"), conclusionOf(chapter, accuracy));
        FIND(TextArea, note, QStringLiteral("Form3"), QStringLiteral("Text2"));
        if (group == QLatin1String("basics")) {
            QCOMPARE(note->text(), text(quizbook::reviewNote));
            QCOMPARE(note->align(), Align::Center);
            QCOMPARE(note->font().pointSizeF(), quizbook::reviewNoteSize);
        } else {
            QCOMPARE(note->text(), QString(27, QChar(0x3000)) + QStringLiteral("\r\n\u3000\r\n"));
        }

        // "返回" hides the review, turns every number pink and reopens a fresh quiz window.
        QVERIFY(click(QStringLiteral("Form3"), QStringLiteral("Command5")));
        QVERIFY(review->isHidden());
        FIND(Label, fortieth, QStringLiteral("Form3"), reviewNumber(40));
        QCOMPARE(fortieth->backColor(), quizbook::reviewNotDone);
        QVERIFY(window(f)->isVisible());
        COMPARE_SHOWN(window(f), QStringLiteral("Combo1"), QString());
        QVERIFY(click(f, QStringLiteral("Command2")));
        testing::settle();
        QCOMPARE(Forms::loaded().contains(QStringLiteral("Form3")), false);
        FIND_WINDOW(menu, QStringLiteral("Form59"));
        QVERIFY(menu->isVisible());
    }

    // Every chapter answered with its keys as the book gives them: each option clicked with the
    // mouse, each step taken with the buttons, every question checked on the way there and back
    // (its number, no option chosen, the box's look, the card so far), then "评析". The review shows
    // the answers, the book's keys, every number right and every section at 100. The second row of
    // each chapter misses the first question of every section (unanswered in the first, third;
    // another letter in the second, fourth): each section then loses one question of its size.
    void quizAnsweredWithTheBooksKeys_data()
    {
        QTest::addColumn<int>("chapter");
        QTest::addColumn<bool>("allRight");
        for (int i = 0; i < bookChapterCount; ++i) {
            const QByteArray name = chapterName(i).toUtf8();
            QTest::addRow("%s, every key", name.constData()) << i << true;
            QTest::addRow("%s, the first of each section missed", name.constData()) << i << false;
        }
    }
    void quizAnsweredWithTheBooksKeys()
    {
        QFETCH(int, chapter);
        QFETCH(bool, allRight);
        const quizbook::QuizChapter &c = quizbook::quizChapters[chapter];
        const QString name = chapterName(chapter), f = formOf(chapter), keys = keysOf(chapter);
        const int n = int(keys.size());
        QString chosen = keys; // '-': none
        std::vector<int> accuracy;
        int first = 0;
        for (int k = 0; k < c.sectionCount; ++k) {
            const int size = c.sections[k].size;
            if (!allRight)
                chosen[first] = k % 2 == 0 ? QLatin1Char('-') : QChar(u'A' + (keys.at(first).unicode() - u'A' + 1) % 4);
            accuracy.push_back(100 * (allRight ? size : size - 1) / size);
            first += size;
        }
        QCOMPARE(first, n);

        FIND(TextArea, box, window(QStringLiteral("Form4")), QStringLiteral("Text1"));
        const QPalette colours = box->palette();
        QVERIFY(pick(QStringLiteral("Form4"), name));
        QVERIFY(window(f)->isVisible());
        const auto atQuestion = [&](int q, const QString &where) {
            return testing::passed([&] {
                FOUND(question, testing::shown(f, QStringLiteral("Text1")));
                QVERIFY2(question.startsWith(QStringLiteral("%1.").arg(q)),
                         qPrintable(where + QLatin1String(": ") + question));
                for (int i = 0; i < 4; ++i) {
                    FIND(OptionButton, option, window(f), QStringLiteral("Optbutton(%1)").arg(i));
                    // "(A)" to "(D)"; one caption of the content runs its text on after the letter.
                    QVERIFY2(option->caption().startsWith(QStringLiteral("(%1").arg(QChar(u'A' + i))),
                             qPrintable(where + QLatin1String(": ") + option->caption()));
                    QVERIFY2(!option->isChecked(), qPrintable(where));
                }
                QVERIFY(questionBoxLook(f, where, colours));
            });
        };
        for (int q = 1; q <= n; ++q) {
            const QString where = QStringLiteral("%1, question %2 of %3").arg(name).arg(q).arg(n);
            QVERIFY(next(f));
            QVERIFY(atQuestion(q, where));
            if (chosen.at(q - 1) != QLatin1Char('-'))
                QVERIFY(answer(f, chosen.at(q - 1)));
            QVERIFY(cardShows(f, chosen.left(q), where));
        }
        for (int q = n - 1; q >= 1; --q) {
            const QString where = QStringLiteral("%1, back at question %2 of %3").arg(name).arg(q).arg(n);
            QVERIFY(previous(f));
            QVERIFY(atQuestion(q, where));
            QVERIFY(cardShows(f, chosen, where));
        }
        QVERIFY(click(f, QStringLiteral("Command1")));
        testing::settle();

        FIND_WINDOW(review, QStringLiteral("Form3"));
        QVERIFY(review->isVisible());
        COMPARE_SHOWN(review, QStringLiteral("Label2"), name);
        for (int q = 1; q <= 40; ++q) {
            const QString where = QStringLiteral("%1, review of question %2").arg(name).arg(q);
            const QChar letter = q <= n ? chosen.at(q - 1) : QLatin1Char('-');
            QVERIFY(testing::showsThere(where, QStringLiteral("Form3"), reviewAnswer(q),
                                        letter == QLatin1Char('-') ? QString() : QString(letter)));
            QVERIFY(testing::showsThere(where, QStringLiteral("Form3"), reviewKey(q),
                                        q <= n ? QString(keys.at(q - 1)) : QString()));
            FIND(Label, number, review, reviewNumber(q));
            const Colour expected = q > n                        ? quizbook::reviewNumberDesign
                                    : letter == keys.at(q - 1)   ? quizbook::reviewRight
                                    : letter == QLatin1Char('-') ? quizbook::reviewNotDone
                                                                 : quizbook::reviewWrong;
            QVERIFY2(number->backColor() == expected, qPrintable(QStringLiteral("%1: %2 in colour %3, not %4")
                                                                     .arg(where, reviewNumber(q))
                                                                     .arg(number->backColor(), 8, 16, QLatin1Char('0'))
                                                                     .arg(expected, 8, 16, QLatin1Char('0'))));
        }
        for (int k = 0; k < 4; ++k) {
            const QString where = QStringLiteral("%1, section %2").arg(name).arg(k + 1);
            const bool has = k < c.sectionCount;
            QVERIFY(testing::showsThere(where, QStringLiteral("Form3"), nameCell(k),
                                        has ? text(c.sections[k].name) : QString()));
            QVERIFY(testing::showsThere(where, QStringLiteral("Form3"), accuracyCell(k),
                                        has ? QString::number(accuracy.at(k)) : QString()));
        }
        COMPARE_SHOWN(review, QStringLiteral("Text1"), conclusionOf(chapter, accuracy));
    }

    // The card's forty slots, each where the book names it, in both quiz windows. With a name of
    // no chapter in the chapter box, "下一题" still counts the questions and an option records its
    // letter in the slot of that number: up to 40, every slot checked after each letter; past 40 an
    // option records nothing. "评析" copies the card slot by slot into the review's answer row and
    // writes no key and no section; the numbers keep their colour as designed, and the way back
    // turns every one of them pink.
    void everyCardSlotWhereTheBookNamesIt_data()
    {
        QTest::addColumn<QString>("form");
        QTest::newRow("Form4") << QStringLiteral("Form4");
        QTest::newRow("Form48") << QStringLiteral("Form48");
    }
    void everyCardSlotWhereTheBookNamesIt()
    {
        QFETCH(QString, form);
        if (form == QLatin1String("Form48")) {
            QVERIFY(pick(QStringLiteral("Form4"), chapterName(firstChapterOf(form))));
        }
        QuizWindow *w = window(form);
        QVERIFY(w->isVisible());
        FIND(ComboBox, combo, w, QStringLiteral("Combo1"));
        const QString typed = QStringLiteral("测验");
        QVERIFY(click(combo->lineEdit()));
        QVERIFY(testing::key(combo, Qt::Key_A, Qt::ControlModifier));
        QVERIFY(testing::typeText(combo, typed));
        QCOMPARE(combo->text(), typed);
        QString letters;
        for (int q = 1; q <= 40; ++q) {
            QVERIFY(next(form));
            letters += QChar(u'A' + (q - 1) % 4);
            QVERIFY(answer(form, letters.back()));
            QVERIFY(cardShows(form, letters, QStringLiteral("%1, %2 steps").arg(form).arg(q)));
        }
        QVERIFY(next(form));
        QVERIFY(answer(form, QLatin1Char('D')));
        QVERIFY(cardShows(form, letters, QStringLiteral("%1, 41 steps").arg(form)));

        QVERIFY(click(form, QStringLiteral("Command1")));
        testing::settle();
        FIND_WINDOW(review, QStringLiteral("Form3"));
        QVERIFY(review->isVisible());
        COMPARE_SHOWN(review, QStringLiteral("Label2"), typed);
        for (int q = 1; q <= 40; ++q) {
            const QString where = QStringLiteral("%1, review of question %2").arg(form).arg(q);
            QVERIFY(testing::showsThere(where, QStringLiteral("Form3"), reviewAnswer(q), QString(letters.at(q - 1))));
            QVERIFY(testing::showsThere(where, QStringLiteral("Form3"), reviewKey(q), QString()));
            FIND(Label, number, review, reviewNumber(q));
            QVERIFY2(number->backColor() == quizbook::reviewNumberDesign, qPrintable(where));
        }
        for (int k = 0; k < 4; ++k) {
            QVERIFY(testing::showsThere(form, QStringLiteral("Form3"), nameCell(k), QString()));
            QVERIFY(testing::showsThere(form, QStringLiteral("Form3"), accuracyCell(k), QString()));
        }
        QVERIFY(click(QStringLiteral("Form3"), QStringLiteral("Command5")));
        QVERIFY(review->isHidden());
        for (int q = 1; q <= 40; ++q) {
            FIND(Label, number, review, reviewNumber(q));
            QVERIFY2(number->backColor() == quizbook::reviewNotDone,
                     qPrintable(QStringLiteral("%1 after the way back, number %2").arg(form).arg(q)));
        }
    }

    // The review's question box at every number of every chapter: forward from 1 to the chapter's
    // last, back to 1, and on past the last to 25. Each number with a question shows the book's
    // row of that chapter and number (its first line, its number of lines, its key line last, with
    // the row's own key), left aligned in the face and size of a question and in the box's own
    // colours, while the key row of the card keeps the quiz's key of that question (the two differ
    // in Visual Basic程序设计基础 11, whose row is another question); a number past the chapter
    // leaves the text and the look as they were.
    void reviewQuestionLookAtEveryNumber_data()
    {
        QTest::addColumn<int>("chapter");
        for (int i = 0; i < bookChapterCount; ++i)
            QTest::addRow("%s", chapterName(i).toUtf8().constData()) << i;
    }
    void reviewQuestionLookAtEveryNumber()
    {
        QFETCH(int, chapter);
        const QString name = chapterName(chapter);
        const int n = int(keysOf(chapter).size());
        QVERIFY(pick(QStringLiteral("Form4"), name));
        QVERIFY(click(formOf(chapter), QStringLiteral("Command1")));
        testing::settle();
        FIND(TextArea, box, QStringLiteral("Form3"), QStringLiteral("Text2"));
        const QPalette colours = box->palette();
        int rows = 0;
        for (const quizbook::ReviewRow &row : quizbook::reviewRows)
            rows += !row.typedName && text(row.chapter) == name;
        QCOMPARE(rows, n); // the book lists a row for every question of the chapter
        const QString keys = keysOf(chapter);
        const auto atNumber = [&](int k, const QString &where) {
            return testing::passed([&] {
                QVERIFY(click(QStringLiteral("Form3"), reviewNumber(k)));
                const quizbook::ReviewRow *row = reviewRow(name, k);
                QVERIFY2(row, qPrintable(where));
                QVERIFY(reviewShowsQuestion(k, where, colours));
                // 数据结构与算法 15: the book's row ends "正确答案：A", a wrong answer (3 leaves
                // make 2 nodes of degree two; with the 8 of degree one, 13 nodes: option B). The
                // review shows B, the key the quiz judges by.
                quizbook::ReviewRow expected = *row;
                if (name == QStringLiteral("数据结构与算法") && k == 15)
                    expected.key = 'B';
                QVERIFY(reviewShowsRow(expected, where));
                QVERIFY(testing::showsThere(where, QStringLiteral("Form3"), reviewKey(k), QString(keys.at(k - 1))));
            });
        };
        for (int k = 1; k <= n; ++k)
            QVERIFY(atNumber(k, QStringLiteral("%1, number %2").arg(name).arg(k)));
        for (int k = n - 1; k >= 1; --k)
            QVERIFY(atNumber(k, QStringLiteral("%1, back at number %2").arg(name).arg(k)));
        const QString one = box->text();
        for (int k = n + 1; k <= 25; ++k) {
            QVERIFY(click(QStringLiteral("Form3"), reviewNumber(k)));
            QCOMPARE(box->text(), one);
            QVERIFY(reviewShowsQuestion(1, QStringLiteral("%1, number %2 past the last").arg(name).arg(k), colours));
        }
    }

    // The look that each fill and click leaves for the next, across reviews of both groups in the
    // one review window: the public-basics note is centred at its size in the face the box has (as
    // designed in a new window; a question's once a number was clicked); a click shows a question
    // in a question's look; a Visual Basic review leaves the box as it was.
    void reviewBoxLookAcrossReviews()
    {
        const int basics = firstChapterOf(QStringLiteral("Form48")),
                  vbChapter = firstChapterOf(QStringLiteral("Form4"));
        const QString designFace = text(quizbook::reviewBoxDesignFace),
                      questionFace = text(quizbook::reviewQuestionFace);
        QVERIFY2(QFontInfo(QFont(designFace)).family() != QFontInfo(QFont(questionFace)).family(),
                 "the two faces are drawn alike: their fonts are not installed");

        QVERIFY(pick(QStringLiteral("Form4"), chapterName(basics)));
        QVERIFY(click(QStringLiteral("Form48"), QStringLiteral("Command1")));
        testing::settle();
        FIND(TextArea, box, QStringLiteral("Form3"), QStringLiteral("Text2"));
        const QPalette colours = box->palette();
        QCOMPARE(box->text(), text(quizbook::reviewNote));
        QVERIFY(reviewBoxLook(Align::Center, designFace, quizbook::reviewNoteSize, QStringLiteral("the first note"),
                              colours));
        QVERIFY(click(QStringLiteral("Form3"), reviewNumber(2)));
        QVERIFY(reviewShowsQuestion(2, QStringLiteral("number 2 after the note"), colours));
        QVERIFY(click(QStringLiteral("Form3"), reviewNumber(1)));
        QVERIFY(reviewShowsQuestion(1, QStringLiteral("number 1 after number 2"), colours));

        QVERIFY(click(QStringLiteral("Form3"), QStringLiteral("Command5")));
        QVERIFY(pick(QStringLiteral("Form48"), chapterName(basics)));
        QVERIFY(click(QStringLiteral("Form48"), QStringLiteral("Command1")));
        testing::settle();
        QCOMPARE(box->text(), text(quizbook::reviewNote));
        QVERIFY(reviewBoxLook(Align::Center, questionFace, quizbook::reviewNoteSize,
                              QStringLiteral("the note after a question was shown"), colours));
        // A number without a handler changes nothing; a number with one but without a question in
        // this chapter gives the note a question's look.
        QVERIFY(click(QStringLiteral("Form3"), reviewNumber(40)));
        QVERIFY(reviewBoxLook(Align::Center, questionFace, quizbook::reviewNoteSize,
                              QStringLiteral("the note after number 40"), colours));
        QVERIFY(click(QStringLiteral("Form3"), reviewNumber(25)));
        QCOMPARE(box->text(), text(quizbook::reviewNote));
        QVERIFY(reviewBoxLook(Align::Left, questionFace, quizbook::reviewQuestionSize,
                              QStringLiteral("the note after number 25"), colours));
        QVERIFY(click(QStringLiteral("Form3"), reviewNumber(3)));
        QVERIFY(reviewShowsQuestion(3, QStringLiteral("number 3 after the second note"), colours));
        const QString three = box->text();

        QVERIFY(click(QStringLiteral("Form3"), QStringLiteral("Command5")));
        QVERIFY(pick(QStringLiteral("Form48"), chapterName(vbChapter)));
        QVERIFY(click(QStringLiteral("Form4"), QStringLiteral("Command1")));
        testing::settle();
        COMPARE_SHOWN(QStringLiteral("Form3"), QStringLiteral("Label2"), chapterName(vbChapter));
        QCOMPARE(box->text(), three);
        QVERIFY(reviewShowsQuestion(3, QStringLiteral("a Visual Basic review after number 3"), colours));
        QVERIFY(click(QStringLiteral("Form3"), reviewNumber(1)));
        QVERIFY(reviewShowsQuestion(1, QStringLiteral("number 1 of the Visual Basic review"), colours));
    }

    // The review window is kept between reviews. After the review of the chapter with the most
    // quiz questions, "返回" and the quiz of the chapter with the fewest, the columns past the short
    // chapter's end show nothing of the long one: no answer, no key, and the pink that the legend
    // gives a number without a question.
    void shortReviewAfterALongOneShowsNothingOfIt()
    {
        int longest = 0, shortest = 0;
        for (int i = 1; i < bookChapterCount; ++i) {
            if (keysOf(i).size() > keysOf(longest).size())
                longest = i;
            if (keysOf(i).size() < keysOf(shortest).size())
                shortest = i;
        }
        const int shortEnd = int(keysOf(shortest).size()), longEnd = int(keysOf(longest).size());
        QVERIFY(pick(QStringLiteral("Form4"), chapterName(longest)));
        QVERIFY(answerAll(formOf(longest), keysOf(longest)));
        QVERIFY(click(formOf(longest), QStringLiteral("Command1")));
        testing::settle();
        COMPARE_FOUND(reviewCaption(reviewKey(longEnd)), QString(keysOf(longest).back()));
        COMPARE_FOUND(reviewCaption(reviewAnswer(longEnd)), QString(keysOf(longest).back()));

        QVERIFY(click(QStringLiteral("Form3"), QStringLiteral("Command5")));
        QVERIFY(pick(formOf(longest), chapterName(shortest)));
        QVERIFY(answerAll(formOf(shortest), keysOf(shortest)));
        QVERIFY(click(formOf(shortest), QStringLiteral("Command1")));
        testing::settle();
        FIND_WINDOW(review, QStringLiteral("Form3"));
        QVERIFY(review->isVisible());
        COMPARE_FOUND(reviewCaption(QStringLiteral("Label2")), chapterName(shortest));
        for (int q = shortEnd + 1; q <= 40; ++q) {
            const QString column = QStringLiteral("column %1").arg(q);
            FOUND(key, reviewCaption(reviewKey(q)));
            QVERIFY2(key.isEmpty(), qPrintable(column));
            FOUND(answer, reviewCaption(reviewAnswer(q)));
            QVERIFY2(answer.isEmpty(), qPrintable(column));
            FIND(Label, number, QStringLiteral("Form3"), reviewNumber(q));
            QVERIFY2(number->backColor() == quizbook::reviewNotDone, qPrintable(column));
        }
    }

    // The review window kept from the review of a chapter with four sections. The review of a
    // chapter with fewer shows that chapter's sections alone: its names and accuracies in its
    // cells, the cells it does not use empty. The review of a name that is no chapter shows an
    // empty section table and keeps the conclusion before it.
    void fewerSectionsAfterFourShowNothingOfThem_data()
    {
        QTest::addColumn<bool>("chapter"); // false: a name typed into the chapter box
        QTest::newRow("the chapter with the fewest sections") << true;
        QTest::newRow("a name of no chapter") << false;
    }
    void fewerSectionsAfterFourShowNothingOfThem()
    {
        QFETCH(bool, chapter);
        int most = 0, fewest = 0;
        for (int i = 1; i < bookChapterCount; ++i) {
            if (quizbook::quizChapters[i].sectionCount > quizbook::quizChapters[most].sectionCount)
                most = i;
            if (quizbook::quizChapters[i].sectionCount < quizbook::quizChapters[fewest].sectionCount)
                fewest = i;
        }
        const quizbook::QuizChapter &four = quizbook::quizChapters[most], &few = quizbook::quizChapters[fewest];
        QCOMPARE(four.sectionCount, 4);
        QVERIFY(few.sectionCount < 4);

        // Nothing answered: every section at 0.
        QVERIFY(pick(QStringLiteral("Form4"), chapterName(most)));
        QVERIFY(click(formOf(most), QStringLiteral("Command1")));
        testing::settle();
        const QPointer<Form> review = Forms::find(QStringLiteral("Form3"));
        QVERIFY(review && review->isVisible());
        for (int k = 0; k < 4; ++k) {
            COMPARE_FOUND(reviewCaption(nameCell(k)), text(four.sections[k].name));
            COMPARE_FOUND(reviewCaption(accuracyCell(k)), QStringLiteral("0"));
        }
        FOUND(conclusion, testing::shown(review, QStringLiteral("Text1")));
        QVERIFY(!conclusion.isEmpty());

        QVERIFY(click(QStringLiteral("Form3"), QStringLiteral("Command5")));
        QVERIFY(review && review->isHidden());
        const QString quiz = formOf(most);
        QString name;
        if (chapter) {
            name = chapterName(fewest);
            QVERIFY(pick(quiz, name));
            QVERIFY(answerAll(formOf(fewest), keysOf(fewest)));
            QVERIFY(click(formOf(fewest), QStringLiteral("Command1")));
        } else {
            name = chapterName(most) + QLatin1Char(' ');
            FIND(ComboBox, combo, window(quiz), QStringLiteral("Combo1"));
            QVERIFY(click(combo->lineEdit()));
            QVERIFY(testing::typeText(combo, name));
            QVERIFY(click(quiz, QStringLiteral("Command1")));
        }
        testing::settle();
        QCOMPARE(Forms::find(QStringLiteral("Form3")), review.data());
        QVERIFY(review->isVisible());
        COMPARE_FOUND(reviewCaption(QStringLiteral("Label2")), name);
        const int used = chapter ? few.sectionCount : 0;
        for (int k = 0; k < 4; ++k) {
            const QString cell = QStringLiteral("section %1 of %2").arg(k + 1).arg(name);
            FOUND(shownName, reviewCaption(nameCell(k)));
            QVERIFY2(shownName == (k < used ? text(few.sections[k].name) : QString()),
                     qPrintable(cell + QLatin1String(": ") + shownName));
            FOUND(accuracy, reviewCaption(accuracyCell(k)));
            QVERIFY2(accuracy == (k < used ? QStringLiteral("100") : QString()),
                     qPrintable(cell + QLatin1String(": ") + accuracy));
        }
        if (!chapter) {
            COMPARE_SHOWN(review, QStringLiteral("Text1"), conclusion);
        }
    }

    // Accuracies are truncated; a section at the weak threshold is not weak, one at 90 is excellent.
    // Every key is A; answers[q] is the letter recorded for question q + 1, '-' for none.
    void scoringTruncatesAndJudgesThresholds_data()
    {
        QTest::addColumn<int>("threshold");
        QTest::addColumn<QList<int>>("sizes");
        QTest::addColumn<QString>("answers");
        QTest::addColumn<QList<int>>("accuracy");
        QTest::addColumn<QString>("conclusion");
        // 2 of 3: 66; 7 of 8: 87.
        QTest::newRow("66 and 87, threshold 60") << 60 << QList<int>{3, 8} << "BAA-AAAAAAA" << QList<int>{66, 87}
                                                 << QStringLiteral("   你本章的学习基本过关了，但某些章节未达到优秀水平，希望你继续努力。");
        QTest::newRow("66 and 87, threshold 85") << 85 << QList<int>{3, 8} << "BAA-AAAAAAA" << QList<int>{66, 87}
                                                 << QStringLiteral("   你应该加强[甲]的学习和训练");
        // 6 of 7: 85, not weak.
        QTest::newRow("85, threshold 85") << 85 << QList<int>{7, 4} << "AAACAAAAAAA" << QList<int>{85, 100}
                                          << QStringLiteral("   你本部分的学习可以过关了，向你表示祝贺！希望你继续努力。");
        // 9 of 10: exactly 90, excellent.
        QTest::newRow("90 and 100, threshold 60") << 60 << QList<int>{10, 1} << "AAAAAAAAA-A" << QList<int>{90, 100}
                                                  << QStringLiteral("   你本章的学习已达到优秀水平，向你表示祝贺！");
    }
    void scoringTruncatesAndJudgesThresholds()
    {
        QFETCH(int, threshold);
        QFETCH(QList<int>, sizes);
        QFETCH(QString, answers);
        QFETCH(QList<int>, accuracy);
        QFETCH(QString, conclusion);
        static const QStringList names = {QStringLiteral("甲"), QStringLiteral("乙")};
        quiz::Bank bank;
        bank.chapter = QStringLiteral("t");
        bank.weakThreshold = threshold;
        for (int k = 0; k < sizes.size(); ++k)
            bank.sections.push_back({names.at(k), sizes.at(k)});
        std::array<QString, 40> recorded;
        for (int q = 0; q < answers.size(); ++q) {
            bank.questions.push_back({{QStringLiteral("%1.q").arg(q + 1)}, {}, QLatin1Char('A')});
            if (answers.at(q) != QLatin1Char('-'))
                recorded[q] = answers.at(q);
        }
        const quiz::Review r = quiz::score(bank, recorded);
        QCOMPARE(r.accuracy, std::vector<int>(accuracy.begin(), accuracy.end()));
        for (int q = 0; q < answers.size(); ++q)
            QCOMPARE(r.verdicts[q], answers.at(q) == QLatin1Char('A')   ? quizbook::reviewRight
                                    : answers.at(q) == QLatin1Char('-') ? quizbook::reviewNotDone
                                                                        : quizbook::reviewWrong);
        QCOMPARE(r.conclusion, conclusion);
    }

    // A chapter of the other group hands the quiz over to the other window, and back. The question
    // box of each keeps its look through every switch and every step: left aligned, in its face,
    // size and colours (those of the box as the window opened; both windows' boxes are designed
    // alike).
    void chaptersOfTheOtherGroupChangeWindows()
    {
        const quiz::Bank &basics = quiz::banks(QStringLiteral("basics")).back();
        const quiz::Bank &vbBank = quiz::banks(QStringLiteral("vb")).back();
        FIND(TextArea, firstQuestion, window(QStringLiteral("Form4")), QStringLiteral("Text1"));
        const QPalette colours = firstQuestion->palette();
        QVERIFY(questionBoxLook(QStringLiteral("Form4"), QStringLiteral("Form4 as it opens"), colours));
        QVERIFY(pick(QStringLiteral("Form4"), vbBank.chapter));
        QVERIFY(questionBoxLook(QStringLiteral("Form4"), QStringLiteral("Form4 at the chapter's start"), colours));
        QVERIFY(next(QStringLiteral("Form4")));
        QVERIFY(questionBoxLook(QStringLiteral("Form4"), QStringLiteral("Form4 at question 1"), colours));
        QVERIFY(answer(QStringLiteral("Form4"), QLatin1Char('D')));
        QVERIFY(pick(QStringLiteral("Form4"), basics.chapter));
        QuizWindow *twin = window(QStringLiteral("Form48"));
        QVERIFY(twin->isVisible());
        QVERIFY(window(QStringLiteral("Form4"))->isHidden());
        COMPARE_SHOWN(QStringLiteral("Form4"), slot(QStringLiteral("Form4"), 1), QStringLiteral("D")); // untouched
        QVERIFY(atChapterStart(QStringLiteral("Form48"), basics.chapter));
        QVERIFY(questionBoxLook(QStringLiteral("Form48"), QStringLiteral("Form48 handed a chapter"), colours));
        FIND(TextArea, twinQuestion, twin, QStringLiteral("Text1"));
        QCOMPARE(twinQuestion->text(), text(quizbook::quizPrompt));
        QVERIFY(previous(QStringLiteral("Form48")));
        COMPARE_FOUND(hint(), QStringLiteral("请单击“下一题”按钮！"));
        QVERIFY(questionBoxLook(QStringLiteral("Form48"), QStringLiteral("Form48 a step back at the start"), colours));
        QVERIFY(next(QStringLiteral("Form48")));
        QCOMPARE(twinQuestion->text(), basics.questions[0].lines.join(QStringLiteral("\r\n")));
        QVERIFY(questionBoxLook(QStringLiteral("Form48"), QStringLiteral("Form48 at question 1"), colours));
        QVERIFY(answer(QStringLiteral("Form48"), QLatin1Char('B')));
        COMPARE_SHOWN(twin, slot(QStringLiteral("Form48"), 1), QStringLiteral("B"));

        // Each window, kept hidden with a question and its answer on show, starts the chapter it is
        // handed again.
        QVERIFY(pick(QStringLiteral("Form48"), vbBank.chapter));
        QVERIFY(twin->isHidden());
        QuizWindow *first = window(QStringLiteral("Form4"));
        QVERIFY(atChapterStart(QStringLiteral("Form4"), vbBank.chapter));
        QVERIFY(questionBoxLook(QStringLiteral("Form4"), QStringLiteral("Form4 handed its chapter back"), colours));
        QVERIFY(next(QStringLiteral("Form4")));
        QCOMPARE(first->quizQuestion(), std::int16_t(1));
        QVERIFY(questionBoxLook(QStringLiteral("Form4"), QStringLiteral("Form4 back at question 1"), colours));

        const QPointer<QuizWindow> kept = twin;
        QVERIFY(pick(QStringLiteral("Form4"), basics.chapter));
        QCOMPARE(window(QStringLiteral("Form48")), kept.data());
        QVERIFY(first->isHidden());
        QVERIFY(atChapterStart(QStringLiteral("Form48"), basics.chapter));
        QVERIFY(questionBoxLook(QStringLiteral("Form48"), QStringLiteral("Form48 handed its chapter back"), colours));
        QVERIFY(next(QStringLiteral("Form48")));
        QCOMPARE(twinQuestion->text(), basics.questions[0].lines.join(QStringLiteral("\r\n")));
        QVERIFY(questionBoxLook(QStringLiteral("Form48"), QStringLiteral("Form48 back at question 1"), colours));
    }

    void reviewNumbersShowTheirQuestion()
    {
        const QString chapter = QStringLiteral("Visual Basic程序开发环境");
        QVERIFY(pick(QStringLiteral("Form4"), chapter));
        QVERIFY(click(QStringLiteral("Form4"), QStringLiteral("Command1")));
        FIND(TextArea, box, QStringLiteral("Form3"), QStringLiteral("Text2"));
        QVERIFY(click(QStringLiteral("Form3"), reviewNumber(3)));
        QCOMPARE(box->text(), QStringLiteral("3.Vb6.0是（）应用程序的开发工具。\r\n(A) 8位\u3000\u3000\u3000\u3000(B) 16位\r\n"
                                             "(C) 32位 \u3000\u3000\u3000(D) 64位\r\n正确答案：C"));
        QCOMPARE(box->align(), Align::Left);
        QCOMPARE(box->font().pointSizeF(), 10.0);
        const QString three = box->text();
        QVERIFY(click(QStringLiteral("Form3"), reviewNumber(14))); // 13 questions: no text
        QCOMPARE(box->text(), three);
        QVERIFY(click(QStringLiteral("Form3"), reviewNumber(30))); // no handler at all
        QCOMPARE(box->text(), three);

        // Every text of every chapter: its number first, its key last, as many texts as questions.
        for (const QString &group : {QStringLiteral("vb"), QStringLiteral("basics")}) {
            for (const quiz::Bank &b : quiz::banks(group)) {
                for (int k = 1; k <= int(b.questions.size()); ++k) {
                    const QString text = quiz::reviewText(b.chapter, k);
                    QVERIFY2(text.startsWith(QStringLiteral("%1.").arg(k)) || text.startsWith(QString::number(k)),
                             qPrintable(b.chapter + QString::number(k)));
                    QVERIFY(text.section(QStringLiteral("\r\n"), -1).startsWith(QStringLiteral("正确答案：")));
                    QCOMPARE(text.count(QStringLiteral("正确答案：")), 1);
                }
                QVERIFY(quiz::reviewText(b.chapter, int(b.questions.size()) + 1).isEmpty());
            }
        }
    }

    void reviewOfATypedNameShowsItsOneRow()
    {
        // The chapter box also takes typed text; "评析" hands it over unchanged.
        FIND(ComboBox, combo, window(QStringLiteral("Form4")), QStringLiteral("Combo1"));
        QVERIFY(click(combo->lineEdit()));
        QVERIFY(testing::typeText(combo, QStringLiteral("数据与数据运算")));
        QVERIFY(click(QStringLiteral("Form4"), QStringLiteral("Command1")));
        COMPARE_FOUND(reviewCaption(QStringLiteral("Label2")), QStringLiteral("数据与数据运算"));
        FIND(TextArea, box, QStringLiteral("Form3"), QStringLiteral("Text2"));
        const QString before = box->text();
        for (int k = 1; k <= 25; ++k) {
            if (k == 16)
                continue;
            QVERIFY(click(QStringLiteral("Form3"), reviewNumber(k)));
            QCOMPARE(box->text(), before);
        }
        QVERIFY(click(QStringLiteral("Form3"), reviewNumber(16)));
        const quizbook::ReviewRow *row = reviewRow(QStringLiteral("数据与数据运算"), 16);
        QVERIFY(row && row->typedName);
        QVERIFY(reviewShowsRow(*row, QStringLiteral("the typed name, number 16")));
        QCOMPARE(box->text(), QStringLiteral("16.下列运算符中，（）都属于关系运算符\r\n"
                                             "(A) >  <  =  >=  <=  $  <>  +  ==\r\n"
                                             "(B) >  <  =  >=   -  $  <>  #  ==\r\n"
                                             "(C) +  -  *   /   %  <   >  #  ==\r\n"
                                             "(D)>  <  =  >=  <=  $  <>  #  ==\r\n"
                                             "正确答案：D"));
        QCOMPARE(box->align(), Align::Left);
    }

    void reviewBoxOffersOnlyTheReadOnlyMenu()
    {
        QVERIFY(pick(QStringLiteral("Form4"), quiz::banks(QStringLiteral("vb")).front().chapter));
        QVERIFY(click(QStringLiteral("Form4"), QStringLiteral("Command1")));
        FIND(TextArea, box, QStringLiteral("Form3"), QStringLiteral("Text2"));
        QVERIFY(testing::rightPress(box->viewport()));
        FIND(QMenu, menu, QStringLiteral("Form3"), QStringLiteral("popmenu"));
        QVERIFY(menu->isVisible());
        menu->hide();
        QVERIFY(box->isReadOnly());
    }
};

QTEST_MAIN(TestQuiz)
#include "test_quiz.moc"
