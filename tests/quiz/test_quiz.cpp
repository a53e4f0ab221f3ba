// The chapter quizzes: the two quiz windows, their hand-over, scoring and the review window.
#include "support/testsupport.h"

#include "quiz/bank.h"
#include "quiz/windows.h"
#include "study/chapters.h"

#include <QApplication>
#include <QMenu>

using namespace vb;
using quiz::QuizWindow;
using quiz::ReviewWindow;
using testing::click;
using testing::find;

namespace {

QuizWindow *window(const QString &form) { return Forms::get<QuizWindow>(form); }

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
        QTest::mouseClick(option, Qt::LeftButton);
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
        for (int q = 1; q <= 40; ++q)
            s << window(form)->answerLabel(q)->caption();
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
        COMPARE_SHOWN(w, QStringLiteral("Text1"), quiz::texts().prompt);
        for (int i = 0; i < 4; ++i) {
            FIND(OptionButton, option, w, QStringLiteral("Optbutton(%1)").arg(i));
            QVERIFY2(option->caption() == quiz::texts().placeholders[i],
                     qPrintable(QStringLiteral("%1 option %2: %3").arg(form).arg(i).arg(option->caption())));
        }
        for (int q = 1; q <= 40; ++q)
            QVERIFY2(w->answerLabel(q)->caption().isEmpty(),
                     qPrintable(QStringLiteral("%1 column %2").arg(form).arg(q)));
        QCOMPARE(w->quizQuestion(), std::int16_t(0));
    });
}

QString keysOf(const quiz::Bank &b)
{
    QString k;
    for (const quiz::Question &q : b.questions)
        k += q.key;
    return k;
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
        QCOMPARE(combo->count(), int(study::chapters().size()));   // every chapter of chapter study
        QCOMPARE(combo->text(), QString());
        QCOMPARE(combo->itemText(0), QStringLiteral("数据结构与算法"));
        QCOMPARE(combo->itemText(combo->count() - 1), QStringLiteral("数据文件"));
        FIND(TextArea, question, w, QStringLiteral("Text1"));
        QCOMPARE(
            question->text(),
            QStringLiteral("注意：开始测验前，必须先选择测验项目，单击上面列表框右侧的下拉箭头即可选择测验项目。"));
        FIND(OptionButton, third, w, QStringLiteral("Optbutton(2)"));
        QCOMPARE(third->text(), QStringLiteral("第三个答案"));
        for (int q = 1; q <= 40; ++q)
            QCOMPARE(w->answerLabel(q)->caption(), QString());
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
        QCOMPARE(window(f)->answerLabel(1)->caption(), QString());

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
        QCOMPARE(window(f)->answerLabel(1)->caption(), QStringLiteral("A"));
        // A step clears the options, and clearing them chooses nothing: the card stays as it was.
        QVERIFY(next(f));
        for (int i = 0; i < 4; ++i) {
            FIND(OptionButton, option, window(f), QStringLiteral("Optbutton(%1)").arg(i));
            QVERIFY(!option->isChecked());
        }
        QCOMPARE(window(f)->answerLabel(1)->caption(), QStringLiteral("A"));
        QCOMPARE(window(f)->answerLabel(2)->caption(), QString());
        QVERIFY(previous(f));
        QCOMPARE(window(f)->answerLabel(1)->caption(), QStringLiteral("A"));
        COMPARE_FOUND(hint(), QString());
        // Back again at question 1: the hint, and question 1 stays, with its answer, to be answered
        // again.
        QVERIFY(previous(f));
        COMPARE_FOUND(hint(), QStringLiteral("请单击“下一题”按钮"));
        QCOMPARE(window(f)->quizQuestion(), std::int16_t(1));
        QCOMPARE(question->text(), bank.questions[0].lines.join(QStringLiteral("\r\n")));
        QCOMPARE(window(f)->answerLabel(1)->caption(), QStringLiteral("A"));
        QVERIFY(answer(f, QLatin1Char('D')));
        QCOMPARE(window(f)->answerLabel(1)->caption(), QStringLiteral("D"));
        QVERIFY(click(QStringLiteral("Form19"), QStringLiteral("Command1")));

        // Past the last question: the hint window as it was designed, and the last question stays.
        for (int q = 2; q <= int(bank.questions.size()) + 1; ++q)
            QVERIFY(next(f));
        QCOMPARE(window(f)->quizQuestion(), std::int16_t(bank.questions.size()));
        COMPARE_FOUND(hint(), QStringLiteral("\u3000本部分测验完毕！请单击“评析”按钮查看自己的测验结果。"));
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
                        QVERIFY(testing::showsThere(where, form, QuizWindow::answerLabelName(row),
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
            combo->setFocus();
            combo->lineEdit()->selectAll();
            testing::typeText(combo, typed);
            QTest::keyClick(combo, Qt::Key_Return);
            QVERIFY(next(f));
            QVERIFY(window(f)->isVisible());
            QVERIFY(!Forms::isLoaded(QStringLiteral("Form48")) || Forms::find(QStringLiteral("Form48"))->isHidden());
            QCOMPARE(window(f)->answerLabel(1)->caption(), QStringLiteral("A"));
            QCOMPARE(window(f)->answerLabel(3)->caption(), QStringLiteral("C"));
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
        QTest::mouseClick(combo->lineEdit(), Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), combo);
        QTest::keyClick(combo, Qt::Key_A, Qt::ControlModifier);
        testing::typeText(combo, typed);
        QCOMPARE(combo->text(), typed);
        if (byTab) {
            QTest::keyClick(combo, Qt::Key_Tab);
        } else {
            FIND(TextArea, question, w, QStringLiteral("Text1"));
            QTest::mouseClick(question->viewport(), Qt::LeftButton);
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
        const quiz::Bank &bank = quiz::banks(group).front();
        QVERIFY(pick(QStringLiteral("Form4"), bank.chapter));
        const QString f = group == QLatin1String("vb") ? QStringLiteral("Form4") : QStringLiteral("Form48");
        QVERIFY(window(f)->isVisible());
        QVERIFY(answerAll(f, allRight ? keysOf(bank) : QString(bank.questions.size(), QLatin1Char('-'))));
        QVERIFY(click(f, QStringLiteral("Command1")));
        testing::settle();
        QVERIFY(!Forms::isLoaded(f));
        FIND_WINDOW(review, QStringLiteral("Form3"));
        QVERIFY(review->isVisible());
        COMPARE_FOUND(reviewCaption(QStringLiteral("Label2")), bank.chapter);
        for (int q = 1; q <= int(bank.questions.size()); ++q) {
            COMPARE_FOUND(reviewCaption(ReviewWindow::keyLabel(q)), QString(bank.questions[q - 1].key));
            COMPARE_FOUND(reviewCaption(ReviewWindow::answerLabel(q)),
                          allRight ? QString(bank.questions[q - 1].key) : QString());
            FIND(Label, number, QStringLiteral("Form3"), ReviewWindow::numberLabel(q));
            QCOMPARE(number->backColor(), allRight ? quiz::Right : quiz::NotDone);
        }
        const int after = int(bank.questions.size()) + 1;
        FIND(Label, afterLast, QStringLiteral("Form3"), ReviewWindow::numberLabel(after));
        QCOMPARE(afterLast->backColor(), Colour(0x00FF00FF));
        QString conclusion = QStringLiteral("   你应该加强");
        for (std::size_t k = 0; k < 4; ++k) {
            const bool has = k < bank.sections.size();
            COMPARE_FOUND(reviewCaption(QStringLiteral("Label%1").arg(153 + k)),
                          has ? bank.sections[k].name : QString());
            COMPARE_FOUND(reviewCaption(QStringLiteral("Label%1").arg(157 + k)),
                          has ? (allRight ? QStringLiteral("100") : QStringLiteral("0")) : QString());
            if (has)
                conclusion += QLatin1Char('[') + bank.sections[k].name + QLatin1Char(']');
        }
        const QString expected = !allRight ? conclusion + QStringLiteral("的学习和训练")
                                 : bank.weakThreshold == 60 ? QStringLiteral("   你本章的学习已达到优秀水平，向你表示祝贺！")
                                                            : QStringLiteral("   你本部分的学习可以过关了，向你表示祝贺！希望你继续努力。");
        COMPARE_SHOWN(QStringLiteral("Form3"), QStringLiteral("Text1"), expected);
        FIND(TextArea, note, QStringLiteral("Form3"), QStringLiteral("Text2"));
        if (group == QLatin1String("basics")) {
            QCOMPARE(note->text(), QString(22, QChar(0x3000)) + QStringLiteral("说明：单击题号可查看该题的试题评析！"));
            QCOMPARE(note->align(), Align::Center);
            QCOMPARE(note->font().pointSizeF(), 20.0);
        } else {
            QCOMPARE(note->text(), QString(27, QChar(0x3000)) + QStringLiteral("\r\n\u3000\r\n"));
        }

        // "返回" hides the review, turns every number pink and reopens a fresh quiz window.
        QVERIFY(click(QStringLiteral("Form3"), QStringLiteral("Command5")));
        QVERIFY(review->isHidden());
        FIND(Label, fortieth, QStringLiteral("Form3"), ReviewWindow::numberLabel(40));
        QCOMPARE(fortieth->backColor(), quiz::NotDone);
        QVERIFY(window(f)->isVisible());
        COMPARE_SHOWN(window(f), QStringLiteral("Combo1"), QString());
        QVERIFY(click(f, QStringLiteral("Command2")));
        testing::settle();
        QCOMPARE(Forms::loaded().contains(QStringLiteral("Form3")), false);
        FIND_WINDOW(menu, QStringLiteral("Form59"));
        QVERIFY(menu->isVisible());
    }

    // The review window is kept between reviews. After the review of the chapter with the most
    // quiz questions, "返回" and the quiz of the chapter with the fewest, the columns past the short
    // chapter's end show nothing of the long one: no answer, no key, and the pink that the legend
    // gives a number without a question.
    void shortReviewAfterALongOneShowsNothingOfIt()
    {
        const quiz::Bank *longest = nullptr, *shortest = nullptr;
        QString longGroup, shortGroup;
        for (const QString &group : {QStringLiteral("vb"), QStringLiteral("basics")}) {
            for (const quiz::Bank &b : quiz::banks(group)) {
                if (!longest || b.questions.size() > longest->questions.size()) {
                    longest = &b;
                    longGroup = group;
                }
                if (!shortest || b.questions.size() < shortest->questions.size()) {
                    shortest = &b;
                    shortGroup = group;
                }
            }
        }
        const auto formOf = [](const QString &group) {
            return group == QLatin1String("vb") ? QStringLiteral("Form4") : QStringLiteral("Form48");
        };
        const int shortEnd = int(shortest->questions.size()), longEnd = int(longest->questions.size());
        QVERIFY(pick(QStringLiteral("Form4"), longest->chapter));
        QVERIFY(answerAll(formOf(longGroup), keysOf(*longest)));
        QVERIFY(click(formOf(longGroup), QStringLiteral("Command1")));
        testing::settle();
        COMPARE_FOUND(reviewCaption(ReviewWindow::keyLabel(longEnd)), QString(longest->questions.back().key));
        COMPARE_FOUND(reviewCaption(ReviewWindow::answerLabel(longEnd)), QString(longest->questions.back().key));

        QVERIFY(click(QStringLiteral("Form3"), QStringLiteral("Command5")));
        QVERIFY(pick(formOf(longGroup), shortest->chapter));
        QVERIFY(answerAll(formOf(shortGroup), keysOf(*shortest)));
        QVERIFY(click(formOf(shortGroup), QStringLiteral("Command1")));
        testing::settle();
        FIND_WINDOW(review, QStringLiteral("Form3"));
        QVERIFY(review->isVisible());
        COMPARE_FOUND(reviewCaption(QStringLiteral("Label2")), shortest->chapter);
        for (int q = shortEnd + 1; q <= 40; ++q) {
            const QString column = QStringLiteral("column %1").arg(q);
            FOUND(key, reviewCaption(ReviewWindow::keyLabel(q)));
            QVERIFY2(key.isEmpty(), qPrintable(column));
            FOUND(answer, reviewCaption(ReviewWindow::answerLabel(q)));
            QVERIFY2(answer.isEmpty(), qPrintable(column));
            FIND(Label, number, QStringLiteral("Form3"), ReviewWindow::numberLabel(q));
            QVERIFY2(number->backColor() == Colour(0x00FF80FF), qPrintable(column));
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
        const quiz::Bank *most = nullptr, *fewest = nullptr;
        QString mostGroup, fewestGroup;
        for (const QString &group : {QStringLiteral("vb"), QStringLiteral("basics")}) {
            for (const quiz::Bank &b : quiz::banks(group)) {
                if (!most || b.sections.size() > most->sections.size()) {
                    most = &b;
                    mostGroup = group;
                }
                if (!fewest || b.sections.size() < fewest->sections.size()) {
                    fewest = &b;
                    fewestGroup = group;
                }
            }
        }
        QCOMPARE(most->sections.size(), std::size_t(4));
        QVERIFY(fewest->sections.size() < 4);
        const auto formOf = [](const QString &group) {
            return group == QLatin1String("vb") ? QStringLiteral("Form4") : QStringLiteral("Form48");
        };
        const auto nameCell = [](int k) { return QStringLiteral("Label%1").arg(153 + k); };
        const auto accuracyCell = [](int k) { return QStringLiteral("Label%1").arg(157 + k); };

        // Nothing answered: every section at 0.
        QVERIFY(pick(QStringLiteral("Form4"), most->chapter));
        QVERIFY(click(formOf(mostGroup), QStringLiteral("Command1")));
        testing::settle();
        const QPointer<Form> review = Forms::find(QStringLiteral("Form3"));
        QVERIFY(review && review->isVisible());
        for (int k = 0; k < 4; ++k) {
            COMPARE_FOUND(reviewCaption(nameCell(k)), most->sections[k].name);
            COMPARE_FOUND(reviewCaption(accuracyCell(k)), QStringLiteral("0"));
        }
        FOUND(conclusion, testing::shown(review, QStringLiteral("Text1")));
        QVERIFY(!conclusion.isEmpty());

        QVERIFY(click(QStringLiteral("Form3"), QStringLiteral("Command5")));
        QVERIFY(review && review->isHidden());
        const QString quiz = formOf(mostGroup);
        QString name;
        if (chapter) {
            name = fewest->chapter;
            QVERIFY(pick(quiz, name));
            QVERIFY(answerAll(formOf(fewestGroup), keysOf(*fewest)));
            QVERIFY(click(formOf(fewestGroup), QStringLiteral("Command1")));
        } else {
            name = most->chapter + QLatin1Char(' ');
            FIND(ComboBox, combo, window(quiz), QStringLiteral("Combo1"));
            combo->setFocus();
            testing::typeText(combo, name);
            QVERIFY(click(quiz, QStringLiteral("Command1")));
        }
        testing::settle();
        QCOMPARE(Forms::find(QStringLiteral("Form3")), review.data());
        QVERIFY(review->isVisible());
        COMPARE_FOUND(reviewCaption(QStringLiteral("Label2")), name);
        const std::size_t used = chapter ? fewest->sections.size() : 0;
        for (std::size_t k = 0; k < 4; ++k) {
            const QString cell = QStringLiteral("section %1 of %2").arg(k + 1).arg(name);
            FOUND(shownName, reviewCaption(nameCell(int(k))));
            QVERIFY2(shownName == (k < used ? fewest->sections[k].name : QString()),
                     qPrintable(cell + QLatin1String(": ") + shownName));
            FOUND(accuracy, reviewCaption(accuracyCell(int(k))));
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
            QCOMPARE(r.verdicts[q], answers.at(q) == QLatin1Char('A')   ? quiz::Right
                                    : answers.at(q) == QLatin1Char('-') ? quiz::NotDone
                                                                        : quiz::Wrong);
        QCOMPARE(r.conclusion, conclusion);
    }

    void chaptersOfTheOtherGroupChangeWindows()
    {
        const quiz::Bank &basics = quiz::banks(QStringLiteral("basics")).back();
        const quiz::Bank &vbBank = quiz::banks(QStringLiteral("vb")).back();
        QVERIFY(pick(QStringLiteral("Form4"), vbBank.chapter));
        QVERIFY(next(QStringLiteral("Form4")));
        QVERIFY(answer(QStringLiteral("Form4"), QLatin1Char('D')));
        QVERIFY(pick(QStringLiteral("Form4"), basics.chapter));
        QuizWindow *twin = window(QStringLiteral("Form48"));
        QVERIFY(twin->isVisible());
        QVERIFY(window(QStringLiteral("Form4"))->isHidden());
        QCOMPARE(window(QStringLiteral("Form4"))->answerLabel(1)->caption(), QStringLiteral("D"));   // untouched
        QVERIFY(atChapterStart(QStringLiteral("Form48"), basics.chapter));
        FIND(TextArea, twinQuestion, twin, QStringLiteral("Text1"));
        QCOMPARE(twinQuestion->text(), QStringLiteral("提示：请单击“下一题”按钮开始测验"));
        QVERIFY(previous(QStringLiteral("Form48")));
        COMPARE_FOUND(hint(), QStringLiteral("请单击“下一题”按钮！"));
        QVERIFY(next(QStringLiteral("Form48")));
        QCOMPARE(twinQuestion->text(), basics.questions[0].lines.join(QStringLiteral("\r\n")));
        QVERIFY(answer(QStringLiteral("Form48"), QLatin1Char('B')));
        QCOMPARE(twin->answerLabel(1)->caption(), QStringLiteral("B"));

        // Each window, kept hidden with a question and its answer on show, starts the chapter it is
        // handed again.
        QVERIFY(pick(QStringLiteral("Form48"), vbBank.chapter));
        QVERIFY(twin->isHidden());
        QuizWindow *first = window(QStringLiteral("Form4"));
        QVERIFY(atChapterStart(QStringLiteral("Form4"), vbBank.chapter));
        QVERIFY(next(QStringLiteral("Form4")));
        QCOMPARE(first->quizQuestion(), std::int16_t(1));

        const QPointer<QuizWindow> kept = twin;
        QVERIFY(pick(QStringLiteral("Form4"), basics.chapter));
        QCOMPARE(window(QStringLiteral("Form48")), kept.data());
        QVERIFY(first->isHidden());
        QVERIFY(atChapterStart(QStringLiteral("Form48"), basics.chapter));
        QVERIFY(next(QStringLiteral("Form48")));
        QCOMPARE(twinQuestion->text(), basics.questions[0].lines.join(QStringLiteral("\r\n")));
    }

    void reviewNumbersShowTheirQuestion()
    {
        const QString chapter = QStringLiteral("Visual Basic程序开发环境");
        QVERIFY(pick(QStringLiteral("Form4"), chapter));
        QVERIFY(click(QStringLiteral("Form4"), QStringLiteral("Command1")));
        FIND(TextArea, box, QStringLiteral("Form3"), QStringLiteral("Text2"));
        QVERIFY(click(QStringLiteral("Form3"), ReviewWindow::numberLabel(3)));
        QCOMPARE(box->text(), QStringLiteral("3.Vb6.0是（）应用程序的开发工具。\r\n(A) 8位\u3000\u3000\u3000\u3000(B) 16位\r\n"
                                             "(C) 32位 \u3000\u3000\u3000(D) 64位\r\n正确答案：C"));
        QCOMPARE(box->align(), Align::Left);
        QCOMPARE(box->font().pointSizeF(), 10.0);
        const QString three = box->text();
        QVERIFY(click(QStringLiteral("Form3"), ReviewWindow::numberLabel(14)));   // 13 questions: no text
        QCOMPARE(box->text(), three);
        QVERIFY(click(QStringLiteral("Form3"), ReviewWindow::numberLabel(30)));   // no handler at all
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
        combo->setFocus();
        testing::typeText(combo, QStringLiteral("数据与数据运算"));
        QVERIFY(click(QStringLiteral("Form4"), QStringLiteral("Command1")));
        COMPARE_FOUND(reviewCaption(QStringLiteral("Label2")), QStringLiteral("数据与数据运算"));
        FIND(TextArea, box, QStringLiteral("Form3"), QStringLiteral("Text2"));
        const QString before = box->text();
        for (int k = 1; k <= 25; ++k) {
            if (k == 16)
                continue;
            QVERIFY(click(QStringLiteral("Form3"), ReviewWindow::numberLabel(k)));
            QCOMPARE(box->text(), before);
        }
        QVERIFY(click(QStringLiteral("Form3"), ReviewWindow::numberLabel(16)));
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
        testing::rightPress(box->viewport());
        FIND(QMenu, menu, QStringLiteral("Form3"), QStringLiteral("popmenu"));
        QVERIFY(menu->isVisible());
        menu->hide();
        QVERIFY(box->isReadOnly());
    }
};

QTEST_MAIN(TestQuiz)
#include "test_quiz.moc"
