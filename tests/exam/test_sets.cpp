// Every paper set the program holds, from the chooser through a full hand-in to its results texts.
#include "support/testsupport.h"

#include "exam/keytextlines.h"
#include "exam/rules.h"
#include "exam/windows.h"
#include "forms/vb.h"
#include "papers/paper.h"
#include "program/question.h"

#include <QRegularExpression>

using namespace vb;
using program::CurrentQuestion;
using exam::PaperWindow;
using testing::click;
using testing::find;

namespace {

// The colour of a right answer on the results window: red, but for question (1) of sets 6 to 10,
// which their hand-in colours &H000009F8.
constexpr Colour Right = 0x000000FF;
constexpr std::array<Colour, 10> firstRight{Right, Right, Right, Right, Right,
                                            0x000009F8, 0x000009F8, 0x000009F8, 0x000009F8, 0x000009F8};

// The set's paper window, opened through the main menu and the chooser; nullptr, with the test
// failed, where that did not work.
PaperWindow *openSet(int s)
{
    const bool opened = testing::passed([s] {
        Forms::show(QStringLiteral("Form59"));
        QVERIFY(click(QStringLiteral("Form59"), QStringLiteral("Command4")));
        FIND(ComboBox, sets, QStringLiteral("Form10"), QStringLiteral("Combo1"));
        sets->setCurrentIndex(s - 1);
        QVERIFY(click(QStringLiteral("Form10"), QStringLiteral("Command2")));
        QVERIFY(Forms::find(papers::formName(s)));
    });
    return opened ? Forms::get<PaperWindow>(papers::formName(s)) : nullptr;
}

void typeBlank(PaperWindow *w, int b, const QString &text)
{
    TextBox *box = w->blankBox(b);
    box->setFocus();
    testing::typeText(box, text);
}

void addSets()
{
    QTest::addColumn<int>("set");
    for (int s = 1; s <= papers::setCount(); ++s)
        if (papers::hasPaperSet(s))
            QTest::addRow("set %d", s) << s;
}

// The colour that covers most of a control as the learner sees it drawn: its background.
QRgb seenBackground(QWidget *w)
{
    const QImage image = w->grab().toImage();
    QHash<QRgb, int> count;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++count[image.pixel(x, y)];
    QRgb most = 0;
    for (auto it = count.cbegin(); it != count.cend(); ++it)
        if (it.value() > count.value(most))
            most = it.key();
    return most;
}

// The answer card as drawn, a colour name per number.
QStringList seenCard(PaperWindow *w, int numbers)
{
    QStringList seen;
    for (int n = 1; n <= numbers; ++n)
        seen << QColor(seenBackground(w->numberLabel(n))).name();
    return seen;
}
QStringList colourNames(const QList<Colour> &card)
{
    QStringList names;
    for (Colour c : card)
        names << toQColor(c).name();
    return names;
}

// The answers a results text names: one, or two joined by "或" or put in brackets.
QStringList namedAnswers(const QString &answer)
{
    static const QRegularExpression joins(QStringLiteral("或|（|）"));
    return answer.split(joins, Qt::SkipEmptyParts);
}

// Opens the set, types into each blank what `typed` gives for it (nothing for an empty text) and
// hands in; then each blank's verdict colour and results text, by clicks in the results window.
struct BlankResults {
    QList<Colour> verdicts;
    QStringList texts;
};
[[nodiscard]] bool handInBlanks(int set, const std::function<QString(int)> &typed, BlankResults &r)
{
    const bool done = testing::passed([&] {
        PaperWindow *w = openSet(set);
        QVERIFY(w);
        for (int b = 1; b <= 15; ++b)
            if (const QString text = typed(b); !text.isEmpty())
                typeBlank(w, b, text);
        QVERIFY(click(w->objectName(), QStringLiteral("Command2")));
        testing::settle();
        const QString results = QStringLiteral("Form13");
        for (int b = 1; b <= 15; ++b) {
            FIND(Label, verdict, results, exam::ResultsWindow::verdictLabel(35 + b));
            r.verdicts << verdict->backColor();
            QVERIFY(click(results, exam::ResultsWindow::verdictLabel(35 + b)));
            FIND(TextArea, answer, results, QStringLiteral("Text18"));
            r.texts << answer->text();
        }
    });
    testing::resetProgram();
    return done;
}

} // namespace

class TestSets : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { testing::prepareProgram(); }
    void cleanup() { testing::resetProgram(); }

    void everySet_data() { addSets(); }

    void everySet()
    {
        QFETCH(int, set);
        const papers::PaperSet &p = papers::paperSet(set);
        PaperWindow *w = openSet(set);
        QVERIFY(w && w->isVisible());
        COMPARE_SHOWN(w, QStringLiteral("Label133"), papers::setName(set));
        FIND(TextArea, box, w, QStringLiteral("Text18"));
        FIND(Label, heading, w, p.headingLabel);

        // Every number shows its own question and is the only green one.
        for (int n = 1; n <= p.lastQuestion(); ++n) {
            QTest::mouseClick(w->numberLabel(n), Qt::LeftButton);
            QCOMPARE(CurrentQuestion, std::int16_t(n));
            QCOMPARE(box->text(), p.questionText(n, false));
            const QString &own = n <= 35 ? p.choices.at(n - 1).clickHeading : p.fillIns.at(n - 36).clickHeading;
            QCOMPARE(heading->caption(), !own.isEmpty() ? own : n <= 35 ? p.choiceHeading : p.fillInHeading);
            int green = 0;
            for (int m = 1; m <= p.lastQuestion(); ++m)
                green += w->numberLabel(m)->backColor() == exam::CardCurrent;
            QCOMPARE(green, 1);
        }
        // Further labels that show a question do it like its number.
        for (const auto &[name, n] : p.moreNumberClicks) {
            QTest::mouseClick(w->numberLabel(1), Qt::LeftButton);
            FIND(Label, label, w, name);
            QTest::mouseClick(label, Qt::LeftButton);
            QCOMPARE(CurrentQuestion, std::int16_t(n));
            QCOMPARE(w->numberLabel(n)->backColor(), exam::CardCurrent);
        }
        // A walk from the first question to the last shows the step texts.
        QTest::mouseClick(w->numberLabel(1), Qt::LeftButton);
        for (int n = 2; n <= p.lastQuestion(); ++n) {
            QVERIFY(click(p.form, QStringLiteral("Command1(1)")));
            QCOMPARE(CurrentQuestion, std::int16_t(n));
            QCOMPARE(box->text(), p.questionText(n, true));
            QCOMPARE(heading->caption(), n <= 35 ? p.choiceHeading : p.fillInHeading);
        }
        // The card's own captions are never overwritten by the walk or the clicks.
        for (int n = 1; n <= p.lastQuestion(); ++n)
            QVERIFY(w->numberLabel(n)->caption().size() <= 5);

        // Every key chosen and every blank typed as the hand-in accepts it.
        for (int q = 1; q <= 35; ++q) {
            QTest::mouseClick(w->numberLabel(q), Qt::LeftButton);
            QTest::mouseClick(w->optionLabel(q, p.choices.at(q - 1).key.unicode() - u'A' + 1), Qt::LeftButton);
        }
        for (int b = 1; b <= 15; ++b)
            typeBlank(w, b, p.blanks.at(b - 1).accepted.first());
        QVERIFY(click(p.form, QStringLiteral("Command2")));
        testing::settle();
        QVERIFY(!Forms::isLoaded(p.form));
        const QString results = QStringLiteral("Form13");
        COMPARE_SHOWN(results, QStringLiteral("Label2"), QStringLiteral("50"));
        COMPARE_SHOWN(results, QStringLiteral("Label8"), QStringLiteral("100"));
        for (int i = 1; i <= 50; ++i) {
            FIND(Label, verdict, results, exam::ResultsWindow::verdictLabel(i));
            QCOMPARE(verdict->backColor(), i == 1 ? firstRight.at(set - 1) : Right);
        }

        // Every results text has the stated number of lines and ends in its answer.
        for (int i = 1; i <= 50; ++i) {
            QVERIFY(click(results, exam::ResultsWindow::verdictLabel(i)));
            FIND(TextArea, answer, results, QStringLiteral("Text18"));
            const QString text = answer->text();
            QVERIFY2(text.split(QStringLiteral("\r\n")).size() == keyTextLines.at(set - 1).at(i - 1),
                     qPrintable(QStringLiteral("item %1: %2 lines").arg(i).arg(text.split(QStringLiteral("\r\n")).size())));
            QVERIFY(text.endsWith(i <= 35 ? QStringLiteral("正确答案：") + p.choices.at(i - 1).key
                                          : QStringLiteral("题正确答案：") + p.blanks.at(i - 36).answer));
        }
    }

    // "上一题" marks the question it shows and gives the number it leaves its answered or
    // unanswered colour again, in the multiple choice and in the fill-ins.
    void previousLeavesOnlyTheQuestionOnShowMarked_data() { addSets(); }
    void previousLeavesOnlyTheQuestionOnShowMarked()
    {
        QFETCH(int, set);
        const papers::PaperSet &p = papers::paperSet(set);
        PaperWindow *w = openSet(set);
        QVERIFY(w);
        FIND(TextArea, box, w, QStringLiteral("Text18"));
        QList<Colour> card(p.lastQuestion(), exam::CardUnanswered);
        // "上一题" pressed: the question number afterwards and the text on show.
        const auto previous = [&] {
            if (!click(p.form, QStringLiteral("Command1(0)")))
                return std::pair{-1, QString()};
            return std::pair{int(CurrentQuestion), box->text()};
        };
        const auto shows = [&p](int n) { return std::pair{n, p.questionText(n, true)}; };

        QTest::mouseClick(w->numberLabel(5), Qt::LeftButton);
        QTest::mouseClick(w->optionLabel(5, 2), Qt::LeftButton);
        QTest::mouseClick(w->numberLabel(7), Qt::LeftButton);
        card[5 - 1] = exam::CardAnswered;
        card[7 - 1] = exam::CardCurrent;
        QCOMPARE(seenCard(w, p.lastQuestion()), colourNames(card));
        QCOMPARE(previous(), shows(6));
        card[7 - 1] = exam::CardUnanswered;
        card[6 - 1] = exam::CardCurrent;
        QCOMPARE(seenCard(w, p.lastQuestion()), colourNames(card));
        QCOMPARE(previous(), shows(5));
        card[6 - 1] = exam::CardUnanswered;
        card[5 - 1] = exam::CardCurrent;
        QCOMPARE(seenCard(w, p.lastQuestion()), colourNames(card));
        QCOMPARE(previous(), shows(4));
        card[5 - 1] = exam::CardAnswered;
        card[4 - 1] = exam::CardCurrent;
        QCOMPARE(seenCard(w, p.lastQuestion()), colourNames(card));

        // Fill-in (2) answered in one of its blanks, then left for fill-in (1), then for (35).
        typeBlank(w, p.fillIns.at(1).blanks.front(), QStringLiteral("x"));
        QTest::mouseClick(w->numberLabel(37), Qt::LeftButton);
        card[4 - 1] = exam::CardUnanswered;
        card[37 - 1] = exam::CardCurrent;
        QCOMPARE(seenCard(w, p.lastQuestion()), colourNames(card));
        QCOMPARE(previous(), shows(36));
        card[37 - 1] = exam::CardAnswered;
        card[36 - 1] = exam::CardCurrent;
        QCOMPARE(seenCard(w, p.lastQuestion()), colourNames(card));
        QCOMPARE(previous(), shows(35));
        card[36 - 1] = exam::CardUnanswered;
        card[35 - 1] = exam::CardCurrent;
        QCOMPARE(seenCard(w, p.lastQuestion()), colourNames(card));
    }

    // What the results window gives as a blank's answer is what the hand-in takes, and it stands
    // under the question that holds the blank; near misses of it are not taken.
    void resultsAnswersAreTheOnesTheHandInTakes_data() { addSets(); }
    void resultsAnswersAreTheOnesTheHandInTakes()
    {
        QFETCH(int, set);
        const papers::PaperSet &p = papers::paperSet(set);
        const auto named = [&p](int b, int i) {
            const QStringList answers = namedAnswers(p.blanks.at(b - 1).answer);
            return answers.at(std::min(i, int(answers.size()) - 1));
        };
        static const QRegularExpression marker(QStringLiteral("[\\[【](\\d+)[\\]】]"));
        for (int i : {0, 1}) {
            BlankResults right;
            QVERIFY(handInBlanks(set, [&](int b) { return named(b, i); }, right));
            QCOMPARE(right.verdicts, QList<Colour>(15, exam::VerdictRight));
            for (int b = 1; b <= 15; ++b) {
                QStringList lines = right.texts.at(b - 1).split(QStringLiteral("\r\n"));
                QCOMPARE(lines.takeLast(), QStringLiteral("[%1]题正确答案：").arg(b) + p.blanks.at(b - 1).answer);
                QStringList markers;
                for (const QRegularExpressionMatch &m : marker.globalMatch(lines.join(QLatin1Char('\n'))))
                    markers << m.captured(1);
                QVERIFY2(markers.contains(QString::number(b)), qPrintable(QStringLiteral("[%1]").arg(b)));
            }
        }
        BlankResults blankAfter, blankBefore;
        QVERIFY(handInBlanks(set, [&](int b) { return named(b, 0) + QLatin1Char(' '); }, blankAfter));
        QCOMPARE(blankAfter.verdicts, QList<Colour>(15, exam::VerdictWrong));
        QVERIFY(handInBlanks(set, [&](int b) { return QLatin1Char(' ') + named(b, 0); }, blankBefore));
        QCOMPARE(blankBefore.verdicts, QList<Colour>(15, exam::VerdictWrong));
        const auto otherCase = [&](int b) {
            QString text = named(b, 0);
            for (QChar &c : text)
                c = c.isUpper() ? c.toLower() : c.toUpper();
            return text == named(b, 0) ? QString() : text;
        };
        BlankResults cased;
        QVERIFY(handInBlanks(set, otherCase, cased));
        for (int b = 1; b <= 15; ++b)
            QCOMPARE(cased.verdicts.at(b - 1), otherCase(b).isEmpty() ? exam::VerdictNotDone : exam::VerdictWrong);
    }
};

QTEST_MAIN(TestSets)
#include "test_sets.moc"
