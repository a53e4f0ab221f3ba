#include "exam/windows.h"

#include "forms/registry.h"

#include <QJsonArray>

namespace exam {

using vb::Forms;

namespace {

const QString chooserForm = QStringLiteral("Form10");
const QString resultsForm = QStringLiteral("Form13");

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

// Multiple-choice number n is Label(n + 7) up to 30, then Label(n + 11); its option row is the
// label array Label(n + 37) up to 4, then Label(n + 72).
QString choiceNumberName(int n) { return QStringLiteral("Label%1").arg(n <= 30 ? n + 7 : n + 11); }
QString optionName(int q, int i) { return QStringLiteral("Label%1(%2)").arg(q <= 4 ? q + 37 : q + 72).arg(i); }

} // namespace

// ---- Paper window

QJsonObject PaperWindow::designOf(const papers::PaperSet &paper)
{
    static const QJsonObject common = vb::contentObject(QStringLiteral(":/exam/forms/paper.json"));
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
            connect(optionLabel(q, i), &vb::Label::clicked, this, [this, q, i] { optionClick(q, i); });
    for (int index : {0, 1})
        connect(button(QStringLiteral("Command1(%1)").arg(index)), &QPushButton::clicked, this,
                [this, index] { command1Click(index); });
    connect(button(QStringLiteral("Command2")), &QPushButton::clicked, this, &PaperWindow::command2Click);
    connect(button(QStringLiteral("Command3")), &QPushButton::clicked, this, &PaperWindow::command3Click);
    timer(QStringLiteral("Timer1"))->onTick([this] { timer1Tick(); });
    timer(QStringLiteral("Timer2"))->onTick([this] { timer2Tick(); });
}

void PaperWindow::buildChoiceCard()
{
    const QJsonObject captions = m_paper.choiceCard.value(QLatin1String("captions")).toObject();
    const QJsonObject sizes = m_paper.choiceCard.value(QLatin1String("sizes")).toObject();
    QWidget *card = frame(QStringLiteral("Frame3"));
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
    QWidget *card = frame(QStringLiteral("Frame4"));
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
    return textBox(QStringLiteral("Text%1").arg(b + 2));
}

void PaperWindow::load()
{
    label(QStringLiteral("Label133"))->setCaption(Forms::get(chooserForm)->comboBox(QStringLiteral("Combo1"))->text());
    m_countdown = Countdown{};
    // The results window is built during the exam, so that a hand-in shows it at once.
    Forms::buildAhead(resultsForm, formName());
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
    vb::CurrentQuestion = std::int16_t(n);
    const QString &own = n <= 35 ? m_paper.choices.at(n - 1).clickHeading : m_paper.fillIns.at(n - 36).clickHeading;
    const QString &heading = !own.isEmpty() ? own : n <= 35 ? m_paper.choiceHeading : m_paper.fillInHeading;
    label(m_paper.headingLabel)->setCaption(heading);
    box->setText(m_paper.questionText(n, false));
    cardRefresh(n);
}

void PaperWindow::optionClick(int q, int index)
{
    const auto colours = exam::optionClick(vb::CurrentQuestion, q, index);
    if (!colours)
        return;
    for (int i = 1; i <= 4; ++i)
        optionLabel(q, i)->setBackColor((*colours)[i - 1]);
}

void PaperWindow::showHint(const QString &text)
{
    vb::Form *hint = Forms::get(QStringLiteral("Form19"));
    hint->label(QStringLiteral("Label1"))->setCaption(text);
    hint->label(QStringLiteral("Label1"))->setAlign(vb::Align::Center);
    hint->showWindow();
}

void PaperWindow::command1Click(int index)
{
    vb::TextArea *box = questionBox();
    box->setAlign(vb::Align::Left);
    box->setFontSize(10);
    const Step s = step(vb::CurrentQuestion, index, m_paper.lastQuestion());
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
    vb::CurrentQuestion = s.current;
}

void PaperWindow::timer1Tick()
{
    const Countdown::Event event = m_countdown.minuteTick();
    label(QStringLiteral("Label129"))->setCaption(QString::number(m_countdown.minutes));
    if (event == Countdown::Event::Warning) {
        Forms::show(QStringLiteral("Form17"));
    } else if (event == Countdown::Event::TimeUp) {
        Forms::show(QStringLiteral("Form18"));
        timer(QStringLiteral("Timer1"))->setEnabled(false);
        timer(QStringLiteral("Timer2"))->setEnabled(false);
    }
}

void PaperWindow::timer2Tick()
{
    m_countdown.secondTick();
    label(QStringLiteral("Label131"))->setCaption(QString::number(m_countdown.seconds));
}

void PaperWindow::command2Click()
{
    timer(QStringLiteral("Timer1"))->setEnabled(false);
    timer(QStringLiteral("Timer2"))->setEnabled(false);
    label(QStringLiteral("Label129"))->setCaption(QStringLiteral("89"));
    label(QStringLiteral("Label131"))->setCaption(QStringLiteral("60"));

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
    const Judgement j = judge(rows, boxes, keys);

    vb::Form *results = Forms::get(resultsForm);
    for (int i = 1; i <= 50; ++i)
        results->label(ResultsWindow::verdictLabel(i))->setBackColor(j.verdicts[i - 1]);
    results->showWindow();
    results->label(QStringLiteral("Label2"))->setCaption(QString::number(j.right));
    results->label(QStringLiteral("Label4"))->setCaption(QString::number(j.wrong));
    results->label(QStringLiteral("Label8"))->setCaption(QString::number(j.score));
    results->label(QStringLiteral("Label6"))->setCaption(QString::number(j.notDone));
    unload();
}

void PaperWindow::command3Click()
{
    vb::CurrentQuestion = 0;
    Forms::show(chooserForm);
    unload();
}

// ---- Results window

ResultsWindow::ResultsWindow() : Form(QStringLiteral("exam/forms/Form13.json"))
{
    connect(button(QStringLiteral("Command1")), &QPushButton::clicked, this, &ResultsWindow::command1Click);
    for (int i = 1; i <= 50; ++i)
        connect(label(verdictLabel(i)), &vb::Label::clicked, this, [this, i] { showAnswer(i); });
}

// The question of the current paper set with its correct answer. The set is the chooser's text,
// compared exactly with the ten set names in order; a text that names none writes nothing.
void ResultsWindow::showAnswer(int i)
{
    vb::ComboBox *sets = Forms::get(chooserForm)->comboBox(QStringLiteral("Combo1"));
    for (int s = 1; s <= 10; ++s) {
        if (sets->text() != papers::setName(s))
            continue;
        if (papers::hasPaperSet(s))
            textArea(QStringLiteral("Text18"))->setText(papers::paperSet(s).keyText(i));
        return;
    }
}

QString ResultsWindow::verdictLabel(int i)
{
    int number;
    if (i == 1)
        number = 128;
    else if (i <= 30)
        number = i + 7;
    else if (i <= 35)
        number = i + 11;
    else if (i <= 45)
        number = i + 31;        // [1]..[10]: Label67..Label76
    else if (i <= 47)
        number = i - 6;         // [11], [12]: Label40, Label41
    else
        number = i + 29;        // [13]..[15]: Label77..Label79
    return QStringLiteral("Label%1").arg(number);
}

void ResultsWindow::command1Click()
{
    vb::CurrentQuestion = 0;
    unload();
    Forms::show(chooserForm);
}

// ---- Registry

void defineForms()
{
    for (int s = 1; s <= 10; ++s) {
        if (papers::hasPaperSet(s))
            Forms::define(papers::formName(s), [s] { return new PaperWindow(s); });
    }
    Forms::define(resultsForm, [] { return new ResultsWindow; });
}

} // namespace exam
