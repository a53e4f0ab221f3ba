#include "quiz/windows.h"

#include "forms/registry.h"
#include "quiz/bank.h"

#include <QJsonArray>

namespace quiz {

using vb::Forms;

namespace {

const QString reviewForm = QStringLiteral("Form3");

struct GroupTexts {
    QString firstQuestionHint;
    QString reviewNote;
};

GroupTexts groupTexts(const QString &group)
{
    const QJsonObject o = vb::contentObject(QStringLiteral(":/quiz/texts.json")).value(group).toObject();
    return {o.value(QLatin1String("firstQuestionHint")).toString(), o.value(QLatin1String("reviewNote")).toString()};
}

QString formOf(const QString &group)
{
    return group == QLatin1String("vb") ? QStringLiteral("Form4") : QStringLiteral("Form48");
}

} // namespace

// ---- Quiz window

QuizWindow::QuizWindow(const QString &group)
    : Form(QStringLiteral("quiz/forms/%1.json").arg(formOf(group))), m_group(group)
{
    connect(comboBox(QStringLiteral("Combo1")), &QComboBox::activated, this, &QuizWindow::combo1Click);
    for (int i : {0, 1})
        connect(button(QStringLiteral("cmd(%1)").arg(i)), &QPushButton::clicked, this, [this, i] { cmdClick(i); });
    for (int i = 0; i < 4; ++i)
        connect(option(QStringLiteral("Optbutton(%1)").arg(i)), &QRadioButton::clicked, this, &QuizWindow::optbuttonClick);
    connect(button(QStringLiteral("Command1")), &QPushButton::clicked, this, &QuizWindow::command1Click);
    connect(button(QStringLiteral("Command2")), &QPushButton::clicked, this, &QuizWindow::command2Click);
}

QString QuizWindow::twinGroup() const
{
    return m_group == QLatin1String("vb") ? QStringLiteral("basics") : QStringLiteral("vb");
}

QString QuizWindow::twinForm() const
{
    return formOf(twinGroup());
}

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
    comboBox(QStringLiteral("Combo1"))->addItems(chapterNames());
    comboBox(QStringLiteral("Combo1"))->setText(QString());
    // The review window, and the other group's quiz window, are built during the quiz.
    Forms::buildAhead(reviewForm, formName());
    Forms::buildAhead(twinForm(), formName());
}

// Puts a quiz window at the start of a chapter: the prompt, the placeholder captions, an empty card.
void QuizWindow::resetForChapter(vb::Form *window)
{
    window->textArea(QStringLiteral("Text1"))->setText(texts().prompt);
    for (int i = 0; i < 4; ++i)
        window->option(QStringLiteral("Optbutton(%1)").arg(i))->setCaption(texts().placeholders[i]);
    for (int q = 1; q <= 40; ++q)
        window->label(answerLabelName(q))->setCaption(QString());
}

void QuizWindow::combo1Click()
{
    m_question = 0;
    const QString chapter = comboBox(QStringLiteral("Combo1"))->text();
    if (findBank(m_group, chapter)) {
        resetForChapter(this);
        // The public-basics window keeps the Visual Basic window loaded, hidden, for its way back.
        if (m_group == QLatin1String("basics"))
            Forms::get(twinForm())->hide();
    } else if (findBank(twinGroup(), chapter)) {
        vb::Form *twin = Forms::get(twinForm());
        twin->comboBox(QStringLiteral("Combo1"))->setText(chapter);
        resetForChapter(twin);
        twin->showWindow();
        hide();
    }
}

void QuizWindow::showHint(const QString &text)
{
    vb::Form *hint = Forms::get(QStringLiteral("Form19"));
    hint->label(QStringLiteral("Label1"))->setCaption(text);
    hint->label(QStringLiteral("Label1"))->setAlign(vb::Align::Center);
    hint->showWindow();
}

void QuizWindow::clearOptions()
{
    for (int i = 0; i < 4; ++i) {
        vb::OptionButton *o = option(QStringLiteral("Optbutton(%1)").arg(i));
        o->setAutoExclusive(false);
        o->setChecked(false);
        o->setAutoExclusive(true);
    }
}

void QuizWindow::cmdClick(int index)
{
    const QString chapter = comboBox(QStringLiteral("Combo1"))->text();
    if (chapter.isEmpty())
        showHint(texts().noChapter);
    vb::TextArea *box = textArea(QStringLiteral("Text1"));
    box->setAlign(vb::Align::Left);
    clearOptions();
    if (index == 0) {
        if (m_question > 1)
            --m_question;
        else
            showHint(groupTexts(m_group).firstQuestionHint);
    } else {
        m_question = std::int16_t(m_question + 1);
    }
    const Bank *bank = findBank(m_group, chapter);
    if (!bank)
        return;
    const int n = int(bank->questions.size());
    if (m_question >= 1 && m_question <= n) {
        const Question &q = bank->questions.at(m_question - 1);
        box->setText(q.lines.join(QLatin1String("\r\n")));
        for (int i = 0; i < 4; ++i)
            option(QStringLiteral("Optbutton(%1)").arg(i))->setCaption(q.options[i].join(QLatin1String("\r\n")));
    } else if (m_question > n) {
        // The end of the chapter: the hint window with whatever it holds.
        Forms::show(QStringLiteral("Form19"));
        m_question = std::int16_t(n);
    }
}

void QuizWindow::optbuttonClick()
{
    if (m_question < 1 || m_question > 40)
        return;
    static const char *letters[] = {"A", "B", "C", "D"};
    for (int i = 0; i < 4; ++i) {
        if (option(QStringLiteral("Optbutton(%1)").arg(i))->isChecked()) {
            answerLabel(m_question)->setCaption(QString::fromLatin1(letters[i]));
            return;
        }
    }
}

void QuizWindow::command1Click()
{
    const QString chapter = comboBox(QStringLiteral("Combo1"))->text();
    if (chapter.isEmpty()) {
        Forms::show(QStringLiteral("Form29"));
        return;
    }
    hide();
    vb::Form *review = Forms::get(reviewForm);
    review->showWindow();
    if (m_group == QLatin1String("basics")) {
        vb::TextArea *note = review->textArea(QStringLiteral("Text2"));
        note->setAlign(vb::Align::Center);
        note->setFontSize(20);
        note->setText(groupTexts(m_group).reviewNote);
    }
    review->label(QStringLiteral("Label2"))->setCaption(chapter);
    std::array<QString, 40> answers;
    for (int q = 1; q <= 40; ++q) {
        answers[q - 1] = answerLabel(q)->caption();
        review->label(ReviewWindow::answerLabel(q))->setCaption(answers[q - 1]);
    }
    for (int q = 1; q <= 40; ++q)
        review->label(ReviewWindow::keyLabel(q))->setCaption(QString());
    for (int n = 153; n <= 160; ++n)
        review->label(QStringLiteral("Label%1").arg(n))->setCaption(QString());
    if (const Bank *bank = findBank(m_group, chapter)) {
        const Review r = score(*bank, answers);
        for (std::size_t k = 0; k < bank->sections.size(); ++k)
            review->label(QStringLiteral("Label%1").arg(153 + k))->setCaption(bank->sections[k].name);
        for (std::size_t q = 1; q <= r.keys.size(); ++q) {
            review->label(ReviewWindow::keyLabel(int(q)))->setCaption(QString(r.keys[q - 1]));
            review->label(ReviewWindow::numberLabel(int(q)))->setBackColor(r.verdicts[q - 1]);
        }
        for (std::size_t k = 0; k < r.accuracy.size(); ++k)
            review->label(QStringLiteral("Label%1").arg(157 + k))->setCaption(QString::number(r.accuracy[k]));
        review->textArea(QStringLiteral("Text1"))->setText(r.conclusion);
    }
    unload();
}

void QuizWindow::command2Click()
{
    Forms::unload(reviewForm);
    unload();
    Forms::show(QStringLiteral("Form59"));
}

// ---- Review window

ReviewWindow::ReviewWindow() : Form(QStringLiteral("quiz/forms/Form3.json"))
{
    connect(button(QStringLiteral("Command5")), &QPushButton::clicked, this, &ReviewWindow::command5Click);
    for (int k = 1; k <= 25; ++k)
        connect(label(numberLabel(k)), &vb::Label::clicked, this, [this, k] { showReviewText(k); });
}

QString ReviewWindow::numberLabel(int q)
{
    static const int first[] = {0, 3, 5, 7, 11, 13};
    static const int last[] = {143, 147, 162, 166, 170, 174, 178};
    return QStringLiteral("Label%1").arg(q <= 5 ? first[q] : q <= 33 ? 2 * q + 3 : last[q - 34]);
}

QString ReviewWindow::answerLabel(int q)
{
    static const int first[] = {0, 9, 4, 6, 12, 14};
    static const int last[] = {144, 148, 163, 167, 171, 175, 179};
    return QStringLiteral("Label%1").arg(q <= 5 ? first[q] : q <= 33 ? 2 * q + 4 : last[q - 34]);
}

QString ReviewWindow::keyLabel(int q)
{
    static const int last[] = {142, 146, 161, 165, 169, 173, 177};
    return QStringLiteral("Label%1").arg(q <= 5 ? 98 + q : q <= 33 ? 104 - q : last[q - 34]);
}

void ReviewWindow::command5Click()
{
    hide();
    for (int q = 1; q <= 40; ++q)
        label(numberLabel(q))->setBackColor(NotDone);
    const QString chapter = label(QStringLiteral("Label2"))->caption();
    Forms::show(findBank(QStringLiteral("basics"), chapter) ? QStringLiteral("Form48") : QStringLiteral("Form4"));
}

// The question of number k of the chapter under review with its key; a chapter without a text
// for that number leaves the text as it is, in the new look.
void ReviewWindow::showReviewText(int k)
{
    vb::TextArea *box = textArea(QStringLiteral("Text2"));
    box->setAlign(vb::Align::Left);
    box->setFontSize(10);
    box->setFontName(QStringLiteral("宋体"));
    const QString text = reviewText(label(QStringLiteral("Label2"))->caption(), k);
    if (!text.isEmpty())
        box->setText(text);
}

// ---- Registry

void defineForms()
{
    Forms::define(QStringLiteral("Form4"), [] { return new QuizWindow(QStringLiteral("vb")); });
    Forms::define(QStringLiteral("Form48"), [] { return new QuizWindow(QStringLiteral("basics")); });
    Forms::define(reviewForm, [] { return new ReviewWindow; });
}

} // namespace quiz
