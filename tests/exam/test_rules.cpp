// The paper's rules apart from any window.
#include "exam/rules.h"

#include <QTest>

using namespace exam;
using Hint = Step::Hint;

// Checks three rules by calling them directly with plain values: stepping between questions, the
// countdown, and the judging of a handed-in paper. Stepping is driven by a table of cases, while
// the other two each run one scenario and compare the totals at its end.
class TestRules : public QObject {
    Q_OBJECT
private slots:
    // Index 0 steps back and 1 steps forward, on a paper of 48 questions. A show of 0 means that
    // no question is put on show, while "after" is the number kept as current. From 60 either
    // direction lands on 48 with the end hint, but from -3 a step forward only reaches -2, without
    // a hint.
    void stepping_data()
    {
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("show");
        QTest::addColumn<int>("after");
        QTest::addColumn<bool>("choiceHeading");
        QTest::addColumn<int>("hint");   // 0 none, 1 start, 2 end
        QTest::newRow("previous from nothing") << 0 << 0 << 0 << 0 << true << 1;
        QTest::newRow("next from nothing") << 0 << 1 << 1 << 1 << true << 0;
        QTest::newRow("previous on the first") << 1 << 0 << 1 << 1 << true << 1;
        QTest::newRow("next into the fill-ins") << 35 << 1 << 36 << 36 << false << 0;
        QTest::newRow("previous out of them") << 36 << 0 << 35 << 35 << true << 0;
        QTest::newRow("next on the last") << 48 << 1 << 0 << 48 << false << 2;
        QTest::newRow("previous far past the end") << 60 << 0 << 0 << 48 << false << 2;
        QTest::newRow("next far past the end") << 60 << 1 << 0 << 48 << false << 2;
        QTest::newRow("previous from below zero") << -3 << 0 << 0 << -3 << true << 1;
        QTest::newRow("next from below zero") << -3 << 1 << 0 << -2 << true << 0;
    }
    void stepping()
    {
        QFETCH(int, current);
        QFETCH(int, index);
        QFETCH(int, show);
        QFETCH(int, after);
        QFETCH(bool, choiceHeading);
        QFETCH(int, hint);
        const Step s = step(std::int16_t(current), index, 48);
        QCOMPARE(s.show, show);
        QCOMPARE(int(s.current), after);
        QCOMPARE(s.choiceHeading, choiceHeading);
        // Both hint places are checked in every row, so a start hint may appear only before the
        // heading and an end hint only after it.
        QCOMPARE(int(s.hintBeforeHeading), hint == 1 ? int(Hint::Start) : int(Hint::None));
        QCOMPARE(int(s.hintAfterHeading), hint == 2 ? int(Hint::End) : int(Hint::None));
    }

    void countdownDriftsAsDesigned()
    {
        // Minutes every 63 s, seconds every second: the warning comes 5355 s after the start and
        // time-up 5607 s after it.
        Countdown c;
        int warnedAt = 0, upAt = 0;
        for (int second = 1; second <= 5607; ++second) {
            c.secondTick();
            // The two events fall on the 85th and 89th minute ticks: 85 x 63 = 5355 and 89 x 63 =
            // 5607. Each variable keeps the latest second, so a warning repeated later would fail
            // the test too.
            if (second % 63 == 0) {
                const Countdown::Event e = c.minuteTick();
                if (e == Countdown::Event::Warning)
                    warnedAt = second;
                if (e == Countdown::Event::TimeUp)
                    upAt = second;
            }
        }
        QCOMPARE(warnedAt, 5355);
        QCOMPARE(upAt, 5607);
        QCOMPARE(int(c.minutes), 0);
    }

    void judging()
    {
        Keys keys;
        // Key 1 stands for the first option, the one chosen in rows[0].
        keys.choice.fill(1);
        for (auto &b : keys.blank)
            b = QStringList{QStringLiteral("x")};
        // A colour of its own for question 1, which must come back as that question's verdict when
        // it is right.
        keys.firstRight = 0x000009F8;
        std::array<OptionRow, 35> rows;
        rows.fill({OptionNotChosen, OptionNotChosen, OptionNotChosen, OptionNotChosen});
        rows[0] = {OptionChosen, OptionNotChosen, OptionNotChosen, OptionNotChosen};
        rows[1] = {0x123456, OptionNotChosen, OptionNotChosen, OptionNotChosen};   // neither colour: wrong
        std::array<QString, 15> boxes;
        boxes[0] = QStringLiteral("x");
        // Differs from the key only in case, and has to be judged wrong.
        boxes[1] = QStringLiteral("X");
        const Judgement j = judge(rows, boxes, keys);
        QCOMPARE(j.verdicts[0], content::Colour(0x000009F8));
        QCOMPARE(j.verdicts[1], VerdictWrong);
        QCOMPARE(j.verdicts[35], VerdictRight);
        QCOMPARE(j.verdicts[36], VerdictWrong);
        // This box was never filled, and an empty text counts as not done, not as wrong.
        QCOMPARE(j.verdicts[37], VerdictNotDone);
        QCOMPARE(j.right, 2);
        QCOMPARE(j.wrong, 2);
        // The three counts cover all 50 items: 33 untouched choices and 13 empty boxes make 46,
        // beside 2 right and 2 wrong. The two right ones score 4.
        QCOMPARE(j.notDone, 46);
        QCOMPARE(j.score, 4);
    }
};

QTEST_MAIN(TestRules)
#include "test_rules.moc"
