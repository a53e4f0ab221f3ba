/*
 * Runs one chapter quiz from the choice of a chapter to the hand-over of the answers. The answers
 * are stored nowhere but in the captions of the answer card's labels: chooseAnswer() writes them
 * and showReview() collects them. The chapter is read from the combo box whenever it is needed,
 * and m_question holds the position, with 0 meaning that no question is shown yet. A chapter
 * belonging to the other group is passed to that group's window, the twin.
 */
#include "quiz/quizwindow.h"

#include "forms/registry.h"
#include "program/windows.h"
#include "quiz/bank.h"
#include "quiz/reviewwindow.h"

namespace quiz {

using vb::Forms;

namespace {

const QString chapterBox = QStringLiteral("Combo1");
const QString questionBox = QStringLiteral("Text1");
const QString reviewButton = QStringLiteral("Command1");
const QString backButton = QStringLiteral("Command2");
const QString previousButton = QStringLiteral("cmd(0)");
const QString nextButton = QStringLiteral("cmd(1)");
// Option (A)..(D) as i = 0..3
QString optionName(int i) { return QStringLiteral("Optbutton(%1)").arg(i); }

// The hint window's text
const QString hintText = QStringLiteral("Label1");

QString formOf(const QString &group)
{
    return group == QLatin1String("vb") ? windows::VbQuiz : windows::BasicsQuiz;
}

} // namespace

// The base class is constructed before m_group, so the form name has to be worked out from the
// parameter. All four options share one slot, which finds the ticked one itself.
QuizWindow::QuizWindow(const QString &group)
    : Form(windows::designFile(QStringLiteral("quiz"), formOf(group))), m_group(group)
{
    connect(comboBox(chapterBox), &QComboBox::activated, this, &QuizWindow::chooseChapter);
    connect(button(previousButton), &QPushButton::clicked, this, [this] { turnQuestion(false); });
    connect(button(nextButton), &QPushButton::clicked, this, [this] { turnQuestion(true); });
    for (int i = 0; i < 4; ++i)
        connect(option(optionName(i)), &vb::OptionButton::chosen, this, &QuizWindow::chooseAnswer);
    connect(button(reviewButton), &QPushButton::clicked, this, &QuizWindow::showReview);
    connect(button(backButton), &QPushButton::clicked, this, &QuizWindow::goBack);
}

QString QuizWindow::twinGroup() const
{
    return m_group == QLatin1String("vb") ? QStringLiteral("basics") : QStringLiteral("vb");
}

QString QuizWindow::twinForm() const
{
    return formOf(twinGroup());
}

// Maps a question to its card label, whose numbers follow a formula only in the middle. Question 1
// gives Label9, 6 gives Label16, 33 gives Label70, 34 gives Label71 and 40 gives Label83. Entry 0
// of the first table is filler that lets q index it directly. q must be 1 to 40, since the tables
// are read unchecked.
QString QuizWindow::answerLabelName(int q)
{
    static const int first[] = {0, 9, 4, 6, 12, 14};
    static const int last[] = {71, 74, 76, 78, 80, 81, 83};
    return QStringLiteral("Label%1").arg(q <= 5 ? first[q] : q <= 33 ? 2 * q + 4 : last[q - 34]);
}

vb::Label *QuizWindow::answerLabel(int q) const
{
    return label(answerLabelName(q));
}

void QuizWindow::load()
{
    comboBox(chapterBox)->addItems(chapterNames());
    // Emptied after the names are added, so the quiz starts without a chapter; turnQuestion() and
    // showReview() test for exactly this.
    comboBox(chapterBox)->setText(QString());
    // The review window, and the other group's quiz window, are built during the quiz.
    Forms::buildAhead(windows::Review, formName());
    Forms::buildAhead(twinForm(), formName());
}

// Puts a quiz window at the start of a chapter: the prompt, the placeholder captions, an empty card.
void QuizWindow::resetForChapter(vb::Form *window)
{
    window->textArea(questionBox)->setText(texts().prompt);
    for (int i = 0; i < 4; ++i)
        window->option(optionName(i))->setCaption(texts().placeholders[i]);
    for (int q = 1; q <= 40; ++q)
        window->label(answerLabelName(q))->setCaption(QString());
}

void QuizWindow::chooseChapter()
{
    // Position 0 makes the next step forward land on question 1. A name found in neither group
    // changes nothing beyond this.
    m_question = 0;
    const QString chapter = comboBox(chapterBox)->text();
    if (findBank(m_group, chapter)) {
        resetForChapter(this);
        // The public-basics window keeps the Visual Basic window loaded, hidden, for its way back.
        if (m_group == QLatin1String("basics"))
            Forms::get(twinForm())->hide();
    } else if (findBank(twinGroup(), chapter)) {
        vb::Form *twin = Forms::get(twinForm());
        // The twin reads its chapter from its own box, so the name must be put there before the
        // learner goes on in it.
        twin->comboBox(chapterBox)->setText(chapter);
        resetForChapter(twin);
        twin->showWindow();
        hide();
    }
}

// Sets the hint before showing it. turnQuestion() also shows this window at the end of a chapter,
// without setting a text there.
void QuizWindow::showHint(const QString &text)
{
    vb::Form *hint = Forms::get(windows::Hint);
    hint->label(hintText)->setCaption(text);
    hint->label(hintText)->setAlign(vb::Align::Center);
    hint->showWindow();
}

// Only the ticks go; the answer card keeps its letters. Stepping back to an answered question
// therefore shows no tick, but the answer still counts.
void QuizWindow::clearOptions()
{
    for (int i = 0; i < 4; ++i)
        option(optionName(i))->setValue(false);
}

// One question back or on; before the first question and after the last the window says so.
void QuizWindow::turnQuestion(bool forward)
{
    const QString chapter = comboBox(chapterBox)->text();
    // There is no return here: the question number below still moves, and choosing a chapter later
    // sets it back to 0.
    if (chapter.isEmpty())
        showHint(texts().noChapter);
    vb::TextArea *box = textArea(questionBox);
    box->setAlign(vb::Align::Left);
    clearOptions();
    if (!forward) {
        if (m_question > 1)
            --m_question;
        else
            showHint(groupTexts(m_group).firstQuestionHint);
    } else {
        m_question = std::int16_t(m_question + 1);
    }
    // Only this window's own group is searched. For any other name the question text and captions
    // stay as they were.
    const Bank *bank = findBank(m_group, chapter);
    if (!bank)
        return;
    const int n = int(bank->questions.size());
    // Position 0, left by stepping back before the first question, falls through both branches and
    // shows nothing new.
    if (m_question >= 1 && m_question <= n) {
        const Question &q = bank->questions.at(m_question - 1);
        box->setText(q.lines.join(QLatin1String("\r\n")));
        for (int i = 0; i < 4; ++i)
            option(optionName(i))->setCaption(q.options[i].join(QLatin1String("\r\n")));
    } else if (m_question > n) {
        // The end of the chapter: the hint window with whatever it holds.
        Forms::show(windows::Hint);
        // Puts the position back on the last question: with 25 questions, a step from 25 gives 26
        // and returns to 25. The text of question 25 is still in the box, so it needs no redraw.
        m_question = std::int16_t(n);
    }
}

void QuizWindow::chooseAnswer()
{
    // A tick made before the first question belongs to no question and is not recorded. The upper
    // bound is the number of labels on the card.
    if (m_question < 1 || m_question > 40)
        return;
    static const char *letters[] = {"A", "B", "C", "D"};
    for (int i = 0; i < 4; ++i) {
        if (option(optionName(i))->isChecked()) {
            // Ticking another option replaces the letter, so the last choice counts.
            answerLabel(m_question)->setCaption(QString::fromLatin1(letters[i]));
            return;
        }
    }
}

void QuizWindow::showReview()
{
    const QString chapter = comboBox(chapterBox)->text();
    if (chapter.isEmpty()) {
        Forms::show(windows::NoQuizChapter);
        return;
    }
    hide();
    // The answers are copied out while this window still exists, because its labels are their only
    // store; unload() has to stay last. An empty caption means the question was not done.
    std::array<QString, 40> answers;
    for (int q = 1; q <= 40; ++q)
        answers[q - 1] = answerLabel(q)->caption();
    Forms::get<ReviewWindow>(windows::Review)->showResults(m_group, chapter, answers);
    unload();
}

// Also reached through closeBox(). The review window goes too, as load() asked for it to be built
// ahead. No member is used after unload().
void QuizWindow::goBack()
{
    Forms::unload(windows::Review);
    unload();
    Forms::show(windows::MainMenu);
}

} // namespace quiz
