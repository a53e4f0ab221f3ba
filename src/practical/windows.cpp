#include "practical/windows.h"

#include "program/maker.h"
#include "forms/desktop.h"
#include "forms/msgbox.h"
#include "forms/registry.h"
#include "papers/paper.h"

#include <QFile>
#include <QJsonArray>

namespace practical {

using vb::Forms;

const QString developmentEnvironment = QStringLiteral("c:\\program files\\microsoft Visual studio\\vb98\\vb6.exe");

namespace {

constexpr vb::Colour PageOnShow = 0x80000014;
constexpr vb::Colour PageNotOnShow = 0x80000013;

QJsonObject texts()
{
    static const QJsonObject t = vb::contentObject(QStringLiteral(":/practical/texts.json"));
    return t;
}

QString text(const char *key)
{
    return texts().value(QLatin1String(key)).toString();
}

QStringList strings(const QJsonValue &v)
{
    QStringList out;
    for (const QJsonValue &x : v.toArray())
        out << x.toString();
    return out;
}

// The practical content of set s: its pages' questions and notes, and its reference answers.
QJsonObject setContent(int s)
{
    static QHash<int, QJsonObject> sets;
    auto it = sets.find(s);
    if (it == sets.end()) {
        const QString resource = QStringLiteral(":/practical/set%1.json").arg(s, 2, 10, QLatin1Char('0'));
        it = sets.insert(s, QFile::exists(resource) ? vb::contentObject(resource) : QJsonObject());
    }
    return *it;
}

// The paper set named by the chooser's list, compared exactly with the ten names; 0 for none.
int currentSet()
{
    vb::ComboBox *sets = Forms::get(QStringLiteral("Form10"))->comboBox(QStringLiteral("Combo1"));
    for (int s = 1; s <= 10; ++s)
        if (sets->text() == papers::setName(s))
            return s;
    return 0;
}

QString candidateFolder()
{
    const QString ticket = text("ticket");
    return text("folderPrefix") + ticket.left(4) + ticket.right(4);
}

} // namespace

// ---- Start screen

StartWindow::StartWindow() : Form(QStringLiteral("practical/forms/Form12.json"))
{
    label(QStringLiteral("Label4"))->setCaption(label(QStringLiteral("Label4"))->caption() + maker::companyName);
    connect(button(QStringLiteral("Command1")), &QPushButton::clicked, this, [this] { leave(QStringLiteral("Form10")); });
    connect(button(QStringLiteral("Command2")), &QPushButton::clicked, this, [this] { leave(QStringLiteral("Form14")); });
}

void StartWindow::leave(const QString &next)
{
    unload();
    Forms::show(next);
}

// ---- Login

LoginWindow::LoginWindow() : Form(QStringLiteral("practical/forms/Form14.json"))
{
    connect(button(QStringLiteral("Command1")), &QPushButton::clicked, this, &LoginWindow::command1Click);
    connect(button(QStringLiteral("Command2")), &QPushButton::clicked, this, [this] { leave(QStringLiteral("Form10")); });
}

void LoginWindow::leave(const QString &next)
{
    unload();
    Forms::show(next);
}

void LoginWindow::command1Click()
{
    const QString typed = textBox(QStringLiteral("Text1"))->text();
    if (typed == text("ticket")) {
        const QStringList lines = strings(texts().value(QLatin1String("confirmLines")));
        const QString prompt = QStringList{lines.at(0) + text("ticket"), lines.at(1) + text("name"),
                                           lines.at(2) + text("idCard"), lines.at(3)}
                                   .join(QLatin1Char('\n'));
        if (vb::messageBox(this, prompt, text("confirmTitle"), vb::MsgButtons::YesNo, vb::MsgIcon::Warning) ==
            vb::MsgAnswer::Yes)
            leave(QStringLiteral("Form15"));
        else
            showWindow();
    } else if (typed.isEmpty()) {
        vb::messageBox(this, text("empty"), QString(), vb::MsgButtons::Ok, vb::MsgIcon::Warning);
        showWindow();
    } else {
        if (vb::messageBox(this, text("wrongStart") + typed + text("wrongEnd"), QString(), vb::MsgButtons::YesNo,
                           vb::MsgIcon::Warning, true) == vb::MsgAnswer::Yes)
            leave(QStringLiteral("Form10"));
        else
            showWindow();
    }
}

// ---- Exam notice

NoticeWindow::NoticeWindow() : Form(QStringLiteral("practical/forms/Form15.json"))
{
    connect(button(QStringLiteral("Command1")), &QPushButton::clicked, this, &NoticeWindow::command1Click);
}

// The task window and the exam bar are built while the learner reads the notice.
void NoticeWindow::load()
{
    Forms::buildAhead(QStringLiteral("Form16"), formName());
    Forms::buildAhead(QStringLiteral("Form49"), formName());
}

void NoticeWindow::closeBox()
{
    unload();
    Forms::show(QStringLiteral("Form10"));
}

void NoticeWindow::command1Click()
{
    Forms::show(QStringLiteral("Form49"));
    Forms::show(QStringLiteral("Form16"));
    Forms::get<TaskWindow>(QStringLiteral("Form16"))->showPage(1, true);
    unload();
}

// ---- Task window

TaskWindow::TaskWindow() : Form(QStringLiteral("practical/forms/Form16.json"))
{
    for (int k = 1; k <= 3; ++k)
        connect(button(QStringLiteral("Command%1").arg(k)), &QPushButton::clicked, this, [this, k] { showPage(k); });
    connect(menuItem(QStringLiteral("DZYJ")), &QAction::triggered, this, [] { vb::startProgram(developmentEnvironment); });
    connect(menuItem(QStringLiteral("KSGY")), &QAction::triggered, this, [] {
        Forms::get(QStringLiteral("Form46"))->label(QStringLiteral("Label1"))->setCaption(text("about"));
        Forms::show(QStringLiteral("Form46"));
    });
    connect(menuItem(QStringLiteral("TS")), &QAction::triggered, this, &TaskWindow::tsClick);
    for (int k = 1; k <= 3; ++k)
        button(QStringLiteral("Command%1").arg(k))->setBackColor(PageNotOnShow);
}

void TaskWindow::load()
{
    label(QStringLiteral("Label1"))->setCaption(candidateFolder());
}

// The three pages of the current set, and the notice's copy of the first; the set is the
// chooser's, read only while the chooser is loaded.
void TaskWindow::drawAhead()
{
    if (!Forms::isLoaded(QStringLiteral("Form10")))
        return;
    drawTexts(textArea(QStringLiteral("Text1"))->font(), {pageText(1, true), pageText(1, false), pageText(2, false),
                                                          pageText(3, false)});
}

void TaskWindow::closeBox()
{
    // The exam bar stays and can bring the task window back.
    unload();
}

QString TaskWindow::pageText(int k, bool noticeCopy)
{
    const int s = currentSet();
    const QJsonObject page = setContent(s).value(QLatin1String("pages")).toObject().value(QString::number(k)).toObject();
    QStringList questions = strings(page.value(noticeCopy && page.contains(QLatin1String("notice"))
                                                   ? QLatin1String("notice")
                                                   : QLatin1String("task")));
    const QString note = text("noteHead");
    QStringList lines;
    if (k == 1) {
        const QStringList heads = strings(texts().value(QLatin1String("page1")));
        const QString ticket = text("ticket");
        lines << heads.at(0) << text("folderNoteStart") + ticket.left(4) + ticket.right(4) + text("folderNoteEnd")
              << heads.at(1);
        if (questions.size() == 4)
            lines << QString() << questions.at(0) << note << questions.at(1) << questions.at(2) << note << questions.at(3);
    } else {
        lines << strings(texts().value(k == 2 ? QLatin1String("page2") : QLatin1String("page3"))).value(0)
              << strings(texts().value(QLatin1String("page2"))).at(1);
        if (k == 2 && questions.size() == 4)
            lines << questions.at(0) << note << questions.at(1) << questions.at(2) << note << questions.at(3);
        else if (k == 3 && questions.size() == 2)
            lines << questions.at(0) << note << questions.at(1) << QString() << QString() << QString();
    }
    while (lines.size() < (k == 1 ? 10 : 8))
        lines << QString();
    return lines.join(QLatin1String("\r\n"));
}

void TaskWindow::showPage(int k, bool noticeCopy)
{
    if (!noticeCopy)
        Forms::unload(QStringLiteral("Form51"));
    for (int b = 1; b <= 3; ++b)
        button(QStringLiteral("Command%1").arg(b))->setBackColor(b == k ? PageOnShow : PageNotOnShow);
    textArea(QStringLiteral("Text1"))->setText(pageText(k, noticeCopy));
}

QString TaskWindow::hintText() const
{
    QStringList hint;
    const int s = currentSet();
    for (int k = 1; k <= 3 && hint.isEmpty(); ++k)
        if (s && button(QStringLiteral("Command%1").arg(k))->backColor() == PageOnShow)
            hint = strings(setContent(s).value(QLatin1String("hints")).toObject().value(QString::number(k)));
    // 86 lines: an empty first line, the hint from the second, empty lines after it.
    QStringList shown(86);
    for (int i = 0; i < hint.size() && i + 1 < 86; ++i)
        shown[i + 1] = hint.at(i);
    return shown.join(QLatin1String("\r\n"));
}

void TaskWindow::tsClick()
{
    vb::Form *reference = Forms::get(QStringLiteral("Form51"));
    reference->textArea(QStringLiteral("Text1"))->setText(hintText());
    reference->showWindow();
}

// ---- Exam bar

ExamBar::ExamBar() : Form(QStringLiteral("practical/forms/Form49.json"))
{
    connect(label(QStringLiteral("Label1")), &vb::Label::clicked, this, &ExamBar::label1Click);
    connect(label(QStringLiteral("Label6")), &vb::Label::clicked, this, &ExamBar::label6Click);
    timer(QStringLiteral("Timer1"))->onTick([this] { timer1Tick(); });
    timer(QStringLiteral("Timer2"))->onTick([this] { timer2Tick(); });
}

void ExamBar::load()
{
    m_countdown = exam::Countdown{};
}

void ExamBar::timer2Tick()
{
    m_countdown.secondTick();
    label(QStringLiteral("Label3"))->setCaption(QString::number(m_countdown.seconds));
}

void ExamBar::timer1Tick()
{
    const exam::Countdown::Event event = m_countdown.minuteTick();
    label(QStringLiteral("Label5"))->setCaption(QString::number(m_countdown.minutes));
    if (event == exam::Countdown::Event::Warning) {
        Forms::show(QStringLiteral("Form17"));
    } else if (event == exam::Countdown::Event::TimeUp) {
        timer(QStringLiteral("Timer1"))->setEnabled(false);
        timer(QStringLiteral("Timer2"))->setEnabled(false);
        // With the hand-in question open, the time-up follows its answer.
        m_timeUp = true;
        if (!m_asking)
            timeUp();
    }
}

void ExamBar::timeUp()
{
    m_asking = true;
    vb::messageBox(this, text("timeUp"), QString());
    endExam(QStringLiteral("Form15"));
}

void ExamBar::label1Click()
{
    vb::Label *toggle = label(QStringLiteral("Label1"));
    if (toggle->caption() == QStringLiteral("隐藏窗口")) {
        Forms::get(QStringLiteral("Form16"))->hide();
        toggle->setCaption(QStringLiteral("显示窗口"));
    } else if (toggle->caption() == QStringLiteral("显示窗口")) {
        Forms::show(QStringLiteral("Form16"));
        toggle->setCaption(QStringLiteral("隐藏窗口"));
    }
}

void ExamBar::label6Click()
{
    // One of the bar's boxes at a time: the one waiting decides how the exam ends.
    if (m_asking)
        return;
    // The clock goes on while the question waits.
    m_asking = true;
    const vb::MsgAnswer answer = vb::messageBox(this, text("handInText"), text("handInTitle"),
                                                vb::MsgButtons::OkCancel, vb::MsgIcon::Question);
    m_asking = false;
    if (answer == vb::MsgAnswer::Ok)
        endExam(QStringLiteral("Form10"));
    else if (m_timeUp)
        timeUp();
}

void ExamBar::endExam(const QString &next)
{
    Forms::unload(QStringLiteral("Form16"));
    unload();
    Forms::show(next);
}

// ---- Registry

void defineForms()
{
    Forms::define(QStringLiteral("Form12"), [] { return new StartWindow; });
    Forms::define(QStringLiteral("Form14"), [] { return new LoginWindow; });
    Forms::define(QStringLiteral("Form15"), [] { return new NoticeWindow; });
    Forms::define(QStringLiteral("Form16"), [] { return new TaskWindow; });
    Forms::define(QStringLiteral("Form49"), [] { return new ExamBar; });
}

} // namespace practical
