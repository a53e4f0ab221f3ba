/*
 * Runs the multiple-choice exercises of one group of chapters. Entry writes the chapter and
 * section names into two labels, and those captions are then the key by which the questions are
 * looked up again on each turn, verdict and commentary. The position is program::CurrentQuestion,
 * counted from 1 and shared with the other exercise windows; 0 means that the opening prompt is
 * still showing. Turning moves the count and repaints, while judging and commentary only read it,
 * so the labels must hold the exact names before a button is used.
 */
#include "study/choicewindow.h"

#include "forms/registry.h"
#include "program/question.h"
#include "program/windows.h"
#include "study/exercisewindows.h"

namespace study {

using vb::Forms;

namespace {

const QString previousButton = QStringLiteral("cmd(0)");
const QString nextButton = QStringLiteral("cmd(1)");
QString answerOption(int i) { return QStringLiteral("Optbutton(%1)").arg(i); }
const QString commentaryButton = QStringLiteral("Command1");
const QString backButton = QStringLiteral("Command5");
const QString setList = QStringLiteral("List1");
const QString questionBox = QStringLiteral("Text2");     // the Visual Basic window's question
const QString questionLabel = QStringLiteral("Label1");  // the public-basics window's question
const QString chapterLabel = QStringLiteral("Label3");
const QString sectionLabel = QStringLiteral("Label4");
const QString verdictBox = QStringLiteral("Text1");

} // namespace

// The group picks the design: "vb" gets the Visual Basic one, any other value the public-basics
// one. It is fixed for the window's life, because the names of the controls used later depend on
// it.
ChoiceWindow::ChoiceWindow(const QString &group)
    : Form(windows::designFile(QStringLiteral("study"), group == QLatin1String("vb") ? windows::VbChoices : windows::BasicsChoices)),
      m_group(group)
{
    connect(button(previousButton), &QPushButton::clicked, this, [this] { turnQuestion(false); });
    connect(button(nextButton), &QPushButton::clicked, this, [this] { turnQuestion(true); });
    // The four options share one slot. It needs no index, because it tests the right option rather
    // than the one picked.
    for (int i = 0; i < 4; ++i)
        connect(option(answerOption(i)), &vb::OptionButton::chosen, this, &ChoiceWindow::judgeAnswer);
    connect(button(commentaryButton), &QPushButton::clicked, this, &ChoiceWindow::showCommentary);
    connectTypeList(this, chapterLabel, sectionLabel);
    connect(button(backButton), &QPushButton::clicked, this, &ChoiceWindow::goBack);
    if (isVb())
        connect(listBox(setList), &QListWidget::currentRowChanged, this, [this](int row) {
            // An emptied list has row -1, which must not bring the window up.
            if (row == 0)
                showWindow();
        });
}

// The type list: from the section-type table for the Visual Basic chapters, the two common types
// for the public-basics chapters.
void ChoiceWindow::load()
{
    // The windows of the other exercise types are built during the exercises.
    Forms::buildAhead(windows::FillIns, formName());
    // The switch table has no row that leads from the public-basics window to these two kinds, so
    // only the Visual Basic window prepares them.
    if (isVb()) {
        Forms::buildAhead(windows::Operations, formName());
        Forms::buildAhead(windows::Applications, formName());
    }
    vb::ComboBox *types = comboBox(typeList);
    if (!isVb()) {
        types->addItems({kinds::Choice, kinds::FillIn});
        return;
    }
    types->clear();
    listBox(setList)->clear();
    addChosenSectionTypes(types);
}

void ChoiceWindow::setQuestion(const QString &text)
{
    if (isVb())
        textArea(questionBox)->setText(text);
    else
        label(questionLabel)->setCaption(text);
}

// Both designs need the same look, but the text area takes its size directly while the label takes
// it through its font.
void ChoiceWindow::setQuestionLook(vb::Align a, double points)
{
    if (isVb()) {
        textArea(questionBox)->setAlign(a);
        textArea(questionBox)->setFontSize(points);
    } else {
        vb::Label *l = label(questionLabel);
        l->setAlign(a);
        // A changed copy of the font has to be set back to take effect; copying the current one
        // keeps its family and style.
        QFont f = l->font();
        f.setPointSizeF(points);
        l->setFont(f);
    }
}

// The section's header and the centred opening prompt.
void ChoiceWindow::showSectionStart(const QString &chapter, const QString &sectionName)
{
    label(chapterLabel)->setCaption(chapter);
    label(sectionLabel)->setCaption(sectionName);
    if (isVb())
        textArea(questionBox)->setAlign(vb::Align::Center);
    else
        label(questionLabel)->setAlign(vb::Align::Center);
    // The prompt goes through setQuestion, so it fills the same control that the questions later
    // replace.
    setQuestion(choiceTexts().value(QLatin1String("openPrompt")).toString());
}

// The options' captions before the first question.
void ChoiceWindow::showOptionPlaceholders()
{
    // These are narrow literals, hence the decoding from UTF-8 below.
    static const char *captions[] = {"第一个答案", "第二个答案", "第三个答案", "第四个答案"};
    for (int i = 0; i < 4; ++i)
        option(answerOption(i))->setCaption(QString::fromUtf8(captions[i]));
}

// Leaves CurrentQuestion alone; goBack has zeroed it when the window was last left that way.
void ChoiceWindow::open(const QString &chapter, const QString &sectionName)
{
    showSectionStart(chapter, sectionName);
    showOptionPlaceholders();
    comboBox(typeList)->setText(kinds::Choice);
    vb::ListBox *sets = listBox(setList);
    // Cleared first, so that opening again does not pile up names. The one item is set 0, "第一套".
    sets->clear();
    sets->addItemText(exerciseSetName(0));
    showWindow();
    option(answerOption(3))->setValue(false);
    sets->setListIndex(0);
}

// Entered from the fill-in or operation window: header, centred prompt, the one-item set list,
// the option captions and an empty verdict.
void ChoiceWindow::enterFromExercise(const QString &form, const QString &chapter, const QString &sectionName,
                                     const QString &set)
{
    // The window is shown before it is filled, since load() empties the set list of the Visual
    // Basic window and would wipe an item added earlier.
    Forms::show(form);
    Forms::get<ChoiceWindow>(form)->enterSection(chapter, sectionName, set);
}

void ChoiceWindow::enterSection(const QString &chapter, const QString &sectionName, const QString &set)
{
    // Setting the text from code does not start a switch: the type list listens to activated,
    // which Qt sends for the user's picks.
    comboBox(typeList)->setText(kinds::Choice);
    showSectionStart(chapter, sectionName);
    vb::ListBox *sets = listBox(setList);
    sets->clear();
    sets->addItemText(set);
    sets->setListIndex(0);
    showOptionPlaceholders();
    textBox(verdictBox)->setText(QString());
}

// Looks the questions up by what the header labels say now. The result points into a table kept
// for the whole run, so callers may hold it but do not own it; it is nullptr when no section has
// these names.
const std::vector<Exercise> *ChoiceWindow::section() const
{
    return exercises(m_group, label(chapterLabel)->caption(), label(sectionLabel)->caption());
}

// Notices are kept per group, so the same key, such as "end", can give a different text in each
// window. An absent key gives an empty text.
void ChoiceWindow::notice(const char *key)
{
    showNotice(choiceTexts().value(m_group).toObject().value(QLatin1String(key)).toString());
}

// "上一题" and "下一题".
void ChoiceWindow::turnQuestion(bool forward)
{
    // The commentary belongs to the question being left, so its window goes before the next one
    // appears.
    if (isVb())
        Forms::unload(windows::Commentary);
    // Undoes the centring of the opening prompt.
    setQuestionLook(vb::Align::Left, 14);
    textBox(verdictBox)->setText(QString());
    for (int i = 0; i < 4; ++i)
        option(answerOption(i))->setValue(false);
    // Going back stops at the first question: from 3 the count becomes 2, from 1 it stays 1 with a
    // notice and question 1 is written again. From 0 it stays 0, and the prompt text is left
    // standing.
    if (!forward) {
        if (program::CurrentQuestion > 1)
            --program::CurrentQuestion;
        else
            notice("redo");
    } else {
        program::CurrentQuestion = std::int16_t(program::CurrentQuestion + 1);
    }
    const std::vector<Exercise> *questions = section();
    if (!questions)
        return;
    const int n = int(questions->size());
    // The count starts at 1 and the vector at 0. With 10 questions, a step forward from 10 gives
    // 11, which shows the notice and puts the count back to 10; the tenth question's text stays,
    // and a step back then reaches 9.
    if (program::CurrentQuestion >= 1 && program::CurrentQuestion <= n) {
        const Exercise &e = questions->at(program::CurrentQuestion - 1);
        setQuestion(e.lines.join(QLatin1String("\r\n")));
        for (int i = 0; i < 4; ++i)
            option(answerOption(i))->setCaption(e.options[i].join(QLatin1String("\r\n")));
    } else if (program::CurrentQuestion > n) {
        notice("end");
        program::CurrentQuestion = std::int16_t(n);
    }
}

// An answer chosen: the verdict beside it.
void ChoiceWindow::judgeAnswer()
{
    const std::vector<Exercise> *questions = section();
    // Before the first question the count is 0, so picking one of the placeholder options gives no
    // verdict.
    if (!questions || program::CurrentQuestion < 1 || program::CurrentQuestion > int(questions->size()))
        return;
    // The key is also the option's index: for key 2 the answer is right exactly when Optbutton(2)
    // is on.
    const int key = questions->at(program::CurrentQuestion - 1).key;
    const bool right = option(answerOption(key))->isChecked();
    textBox(verdictBox)->setText(choiceTexts().value(right ? QLatin1String("right") : QLatin1String("wrong")).toString());
}

void ChoiceWindow::showCommentary()
{
    const std::vector<Exercise> *questions = section();
    // The caption is written before the window is shown, and only for a question in range that has
    // a commentary; the window opens in either case.
    if (questions && program::CurrentQuestion >= 1 && program::CurrentQuestion <= int(questions->size())) {
        const QString &commentary = questions->at(program::CurrentQuestion - 1).commentary;
        if (!commentary.isEmpty())
            Forms::get(windows::Commentary)->label(commentaryText)->setCaption(commentary);
    }
    Forms::show(windows::Commentary);
}

void ChoiceWindow::goBack()
{
    // The count is shared, so it is zeroed here for the next section to begin at its prompt.
    // Closing the window by its box takes this path too.
    program::CurrentQuestion = 0;
    unload();
    Forms::show(windows::Chapters);
}

} // namespace study
