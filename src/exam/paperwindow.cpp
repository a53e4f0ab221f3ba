#include "exam/paperwindow.h"

#include "content/content.h"
#include "exam/resultswindow.h"
#include "forms/registry.h"
#include "program/question.h"
#include "program/windows.h"

#include <QJsonArray>

namespace exam {

using vb::Forms;

namespace {

// The paper window's controls
const QString setNameLabel = QStringLiteral("Label133");     // the set's name above the paper
const QString choiceCard = QStringLiteral("Frame3");         // the answer card of the multiple choice
const QString fillInCard = QStringLiteral("Frame4");         // the answer card of the fill-ins
const QString questionArea = QStringLiteral("Text18");
const QString handInButton = QStringLiteral("Command2");
const QString backButton = QStringLiteral("Command3");
const QString minuteTimer = QStringLiteral("Timer1");
const QString secondTimer = QStringLiteral("Timer2");
const QString minutesLabel = QStringLiteral("Label129");
const QString secondsLabel = QStringLiteral("Label131");
// "上一题" (index 0) and "下一题" (index 1).
QString stepButton(int index) { return QStringLiteral("Command1(%1)").arg(index); }
// The box of blank b is Text(b + 2).
QString blankBoxName(int b) { return QStringLiteral("Text%1").arg(b + 2); }
// Multiple-choice number n is Label(n + 7) up to 30, then Label(n + 11); its option row is the
// label array Label(n + 37) up to 4, then Label(n + 72).
QString choiceNumberName(int n) { return QStringLiteral("Label%1").arg(n <= 30 ? n + 7 : n + 11); }
QString optionName(int q, int i) { return QStringLiteral("Label%1(%2)").arg(q <= 4 ? q + 37 : q + 72).arg(i); }

// Controls of other windows
const QString chooserSetList = QStringLiteral("Combo1");     // the paper chooser's list of sets
const QString hintText = QStringLiteral("Label1");           // the hint window's one text

// Changes the named controls anywhere in a design: each change's keys replace the control's own
// ("rect", "caption", "align", ...), and "add" puts further controls into a named container.
void applyChanges(QJsonArray &controls, const QJsonObject &changes, const QJsonObject &additions)
{
    for (qsizetype i = 0; i < controls.size(); ++i) {
        QJsonObject c = controls[i].toObject();
        const QString name = c.value(QLatin1String("name")).toString();
        const QJsonObject change = changes.value(name).toObject();
        for (auto it = change.begin(); it != change.end(); ++it)
            c.insert(it.key(), it.value());
        if (c.contains(QLatin1String("controls"))) {
            QJsonArray inner = c.value(QLatin1String("controls")).toArray();
            applyChanges(inner, changes, additions);
            for (const QJsonValue &v : additions.value(name).toArray())
                inner.append(v);
            c.insert(QStringLiteral("controls"), inner);
        }
        controls[i] = c;
    }
}

QJsonObject cardLabel(const QString &name, const QString &caption, int left, int top, int width, int height,
                  const char *align = "left")
{
    return QJsonObject{{QStringLiteral("type"), QStringLiteral("label")},
                       {QStringLiteral("name"), name},
                       {QStringLiteral("caption"), caption},
                       {QStringLiteral("rect"), QJsonArray{left, top, width, height}},
                       {QStringLiteral("back"), QStringLiteral("&H00FF80FF")},
                       {QStringLiteral("align"), QLatin1String(align)}};
}

} // namespace

QJsonObject PaperWindow::designOf(const papers::PaperSet &paper)
{
    static const QJsonObject common = content::object(QStringLiteral(":/exam/forms/paper.json"));
    QJsonObject design = common;
    design.insert(QStringLiteral("name"), paper.form);
    // Window values of the set: client area, and a background that differs (null: the desktop's).
    for (const char *key : {"client", "back"}) {
        const QString k = QLatin1String(key);
        if (!paper.window.contains(k))
            continue;
        if (paper.window.value(k).isNull())
            design.remove(k);
        else
            design.insert(k, paper.window.value(k));
    }
    QJsonObject changes = paper.window.value(QLatin1String("changes")).toObject();
    const QJsonObject places = paper.window.value(QLatin1String("places")).toObject();
    for (auto it = places.begin(); it != places.end(); ++it) {
        QJsonObject change = changes.value(it.key()).toObject();
        change.insert(QStringLiteral("rect"), it.value());
        changes.insert(it.key(), change);
    }
    QJsonArray controls = design.value(QLatin1String("controls")).toArray();
    applyChanges(controls, changes, paper.window.value(QLatin1String("add")).toObject());
    design.insert(QStringLiteral("controls"), controls);
    return design;
}

PaperWindow::PaperWindow(int set) : Form(designOf(papers::paperSet(set))), m_paper(papers::paperSet(set))
{
    buildChoiceCard();
    buildFillInCard();
    setKeyboardOrder(m_paper.keyboard);

    for (int n = 1; n <= m_paper.lastQuestion(); ++n)
        connect(numberLabel(n), &vb::Label::clicked, this, [this, n] { showQuestion(n); });
    for (const auto &[name, n] : m_paper.moreNumberClicks)
        connect(label(name), &vb::Label::clicked, this, [this, n = n] { showQuestion(n); });
    for (int q = 1; q <= 35; ++q)
        for (int i = 1; i <= 4; ++i)
            connect(optionLabel(q, i), &vb::Label::clicked, this, [this, q, i] { chooseOption(q, i); });
    for (int index : {0, 1})
        connect(button(stepButton(index)), &QPushButton::clicked, this, [this, index] { stepQuestion(index); });
    connect(button(handInButton), &QPushButton::clicked, this, &PaperWindow::handIn);
    connect(button(backButton), &QPushButton::clicked, this, &PaperWindow::goBack);
    timer(minuteTimer)->onTick([this] { tickMinute(); });
    timer(secondTimer)->onTick([this] { tickSecond(); });
}

void PaperWindow::buildChoiceCard()
{
    const QJsonObject captions = m_paper.choiceCard.value(QLatin1String("captions")).toObject();
    const QJsonObject sizes = m_paper.choiceCard.value(QLatin1String("sizes")).toObject();
    QWidget *card = frame(choiceCard);
    for (int n = 1; n <= 35; ++n) {
        const int left = n <= 9 ? 240 * n : n <= 29 ? 2520 + 360 * (n - 10) : 360 + 360 * (n - 30);
        const int top = n <= 29 ? 240 : 1440;
        const QString key = QString::number(n);
        int width = n <= 9 ? 240 : 315;
        int height = n <= 9 ? 190 : 195;
        if (sizes.contains(key)) {
            width = sizes.value(key).toArray().at(0).toInt();
            height = sizes.value(key).toArray().at(1).toInt();
        }
        const QString caption = captions.value(key).toString(QStringLiteral("(%1)").arg(n));
        m_numbers.push_back(static_cast<vb::Label *>(
            addControl(cardLabel(choiceNumberName(n), caption, left, top, width, height, n <= 9 ? "left" : "right"), card)));
        for (int i = 1; i <= 4; ++i) {
            const QString letter = QStringLiteral("[%1]").arg(QChar(u'A' + i - 1));
            addControl(cardLabel(optionName(n, i), letter, left, top + 240 * i, 240, 195), card);
        }
    }
}

void PaperWindow::buildFillInCard()
{
    QWidget *card = frame(fillInCard);
    for (const QJsonValue &v : m_paper.fillInCard)
        addControl(v.toObject(), card);
    for (const papers::FillInQuestion &f : m_paper.fillIns)
        m_numbers.push_back(label(f.label));
}

vb::Label *PaperWindow::numberLabel(int n) const
{
    return m_numbers.at(n - 1);
}

vb::Label *PaperWindow::optionLabel(int q, int i) const
{
    return label(optionName(q, i));
}

vb::TextBox *PaperWindow::blankBox(int b) const
{
    return textBox(blankBoxName(b));
}

vb::TextArea *PaperWindow::questionBox() const
{
    return textArea(questionArea);
}

void PaperWindow::load()
{
    label(setNameLabel)->setCaption(Forms::get(windows::PaperChooser)->comboBox(chooserSetList)->text());
    m_countdown = Countdown{};
    // The results window is built during the exam, so that a hand-in shows it at once.
    Forms::buildAhead(windows::Results, formName());
}

// Every question as its number or a step shows it, in the question box's font.
void PaperWindow::drawAhead()
{
    QFont font = questionBox()->font();
    font.setPointSizeF(10);
    QStringList texts;
    for (int n = 1; n <= m_paper.lastQuestion(); ++n)
        texts << m_paper.questionText(n, false) << m_paper.questionText(n, true);
    drawTexts(font, texts);
}

bool PaperWindow::answered(int n) const
{
    if (n <= 35) {
        OptionRow row;
        for (int i = 1; i <= 4; ++i)
            row[i - 1] = optionLabel(n, i)->backColor();
        return rowAnswered(row);
    }
    QStringList boxes;
    for (int b : m_paper.fillIns.at(n - 36).blanks)
        boxes << blankBox(b)->text();
    return groupAnswered(boxes);
}

void PaperWindow::recolour(int n)
{
    numberLabel(n)->setBackColor(answered(n) ? CardAnswered : CardUnanswered);
}

void PaperWindow::cardRefresh(int except)
{
    for (int n = 1; n <= m_paper.lastQuestion(); ++n)
        if (n != except)
            recolour(n);
}

void PaperWindow::showQuestion(int n)
{
    vb::TextArea *box = questionBox();
    box->setAlign(vb::Align::Left);
    box->setFontSize(10);
    numberLabel(n)->setBackColor(CardCurrent);
    program::CurrentQuestion = std::int16_t(n);
    const QString &own = n <= 35 ? m_paper.choices.at(n - 1).clickHeading : m_paper.fillIns.at(n - 36).clickHeading;
    const QString &heading = !own.isEmpty() ? own : n <= 35 ? m_paper.choiceHeading : m_paper.fillInHeading;
    label(m_paper.headingLabel)->setCaption(heading);
    box->setText(m_paper.questionText(n, false));
    cardRefresh(n);
}

void PaperWindow::chooseOption(int q, int index)
{
    const auto colours = optionClick(program::CurrentQuestion, q, index);
    if (!colours)
        return;
    for (int i = 1; i <= 4; ++i)
        optionLabel(q, i)->setBackColor((*colours)[i - 1]);
}

void PaperWindow::showHint(const QString &text)
{
    vb::Form *hint = Forms::get(windows::Hint);
    hint->label(hintText)->setCaption(text);
    hint->label(hintText)->setAlign(vb::Align::Center);
    hint->showWindow();
}

void PaperWindow::stepQuestion(int index)
{
    vb::TextArea *box = questionBox();
    box->setAlign(vb::Align::Left);
    box->setFontSize(10);
    const Step s = step(program::CurrentQuestion, index, m_paper.lastQuestion());
    if (s.hintBeforeHeading == Step::Hint::Start)
        showHint(m_paper.startHint);
    label(m_paper.headingLabel)->setCaption(s.choiceHeading ? m_paper.choiceHeading : m_paper.fillInHeading);
    if (s.show) {
        numberLabel(s.show)->setBackColor(CardCurrent);
        box->setText(m_paper.questionText(s.show, true));
        if (s.show > 1)
            recolour(s.show - 1);
        if (s.show < m_paper.lastQuestion())
            recolour(s.show + 1);
    }
    if (s.hintAfterHeading == Step::Hint::End)
        showHint(m_paper.endHint);
    program::CurrentQuestion = s.current;
}

void PaperWindow::stopCountdown()
{
    timer(minuteTimer)->setEnabled(false);
    timer(secondTimer)->setEnabled(false);
}

void PaperWindow::tickMinute()
{
    const Countdown::Event event = m_countdown.minuteTick();
    label(minutesLabel)->setCaption(QString::number(m_countdown.minutes));
    if (event == Countdown::Event::Warning) {
        Forms::show(windows::TimeWarning);
    } else if (event == Countdown::Event::TimeUp) {
        Forms::show(windows::TimeUp);
        stopCountdown();
    }
}

void PaperWindow::tickSecond()
{
    m_countdown.secondTick();
    label(secondsLabel)->setCaption(QString::number(m_countdown.seconds));
}

void PaperWindow::handIn()
{
    stopCountdown();
    label(minutesLabel)->setCaption(QStringLiteral("89"));
    label(secondsLabel)->setCaption(QStringLiteral("60"));

    std::array<OptionRow, 35> rows;
    for (int q = 1; q <= 35; ++q)
        for (int i = 1; i <= 4; ++i)
            rows[q - 1][i - 1] = optionLabel(q, i)->backColor();
    std::array<QString, 15> boxes;
    Keys keys;
    for (int b = 1; b <= 15; ++b) {
        boxes[b - 1] = blankBox(b)->text();
        keys.blank[b - 1] = m_paper.blanks.at(b - 1).accepted;
    }
    for (int q = 1; q <= 35; ++q)
        keys.choice[q - 1] = m_paper.choices.at(q - 1).key.unicode() - u'A' + 1;
    keys.firstRight = m_paper.firstRightColour;
    Forms::get<ResultsWindow>(windows::Results)->showJudgement(judge(rows, boxes, keys));
    unload();
}

void PaperWindow::goBack()
{
    program::CurrentQuestion = 0;
    Forms::show(windows::PaperChooser);
    unload();
}

} // namespace exam
