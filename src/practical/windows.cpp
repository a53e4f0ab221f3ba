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

// Start screen
const QString makerLabel = QStringLiteral("Label4");
const QString quitButton = QStringLiteral("Command1");
const QString startLoginButton = QStringLiteral("Command2");

// Login
const QString ticketBox = QStringLiteral("Text1");
const QString checkTicketButton = QStringLiteral("Command1");
const QString leaveLoginButton = QStringLiteral("Command2");

// Exam notice
const QString startExamButton = QStringLiteral("Command1");

// Task window: a button per page, the page's text, the candidate's folder
QString pageButton(int k) { return QStringLiteral("Command%1").arg(k); }
const QString pageBox = QStringLiteral("Text1");
const QString folderLabel = QStringLiteral("Label1");
const QString startVbItem = QStringLiteral("DZYJ");
const QString aboutItem = QStringLiteral("KSGY");
const QString hintItem = QStringLiteral("TS");
// The about window's text and the reference-program window's listing
const QString aboutText = QStringLiteral("Label1");
const QString referenceListing = QStringLiteral("Text1");

// The paper chooser's list of sets
const QString chooserSetList = QStringLiteral("Combo1");

// Exam bar
const QString minuteTimer = QStringLiteral("Timer1");
const QString secondTimer = QStringLiteral("Timer2");
const QString showHideLabel = QStringLiteral("Label1");
const QString minutesLabel = QStringLiteral("Label5");
const QString secondsLabel = QStringLiteral("Label3");
const QString handInLabel = QStringLiteral("Label6");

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
    vb::ComboBox *sets = Forms::get(windows::PaperChooser)->comboBox(chooserSetList);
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
    label(makerLabel)->setCaption(label(makerLabel)->caption() + maker::companyName);
    connect(button(quitButton), &QPushButton::clicked, this, [this] { leave(windows::PaperChooser); });
    connect(button(startLoginButton), &QPushButton::clicked, this, [this] { leave(windows::Login); });
}

void StartWindow::leave(const QString &next)
{
    unload();
    Forms::show(next);
}

// ---- Login

LoginWindow::LoginWindow() : Form(QStringLiteral("practical/forms/Form14.json"))
{
    connect(button(checkTicketButton), &QPushButton::clicked, this, &LoginWindow::checkTicket);
    connect(button(leaveLoginButton), &QPushButton::clicked, this, [this] { leave(windows::PaperChooser); });
}

void LoginWindow::leave(const QString &next)
{
    unload();
    Forms::show(next);
}

void LoginWindow::checkTicket()
{
    const QString typed = textBox(ticketBox)->text();
    if (typed == text("ticket")) {
        const QStringList lines = strings(texts().value(QLatin1String("confirmLines")));
        const QString prompt = QStringList{lines.at(0) + text("ticket"), lines.at(1) + text("name"),
                                           lines.at(2) + text("idCard"), lines.at(3)}
                                   .join(QLatin1Char('\n'));
        if (vb::messageBox(this, prompt, text("confirmTitle"), vb::MsgButtons::YesNo, vb::MsgIcon::Warning) ==
            vb::MsgAnswer::Yes)
            leave(windows::ExamNotice);
        else
            showWindow();
    } else if (typed.isEmpty()) {
        vb::messageBox(this, text("empty"), QString(), vb::MsgButtons::Ok, vb::MsgIcon::Warning);
        showWindow();
    } else {
        if (vb::messageBox(this, text("wrongStart") + typed + text("wrongEnd"), QString(), vb::MsgButtons::YesNo,
                           vb::MsgIcon::Warning, true) == vb::MsgAnswer::Yes)
            leave(windows::PaperChooser);
        else
            showWindow();
    }
}

// ---- Exam notice

NoticeWindow::NoticeWindow() : Form(QStringLiteral("practical/forms/Form15.json"))
{
    connect(button(startExamButton), &QPushButton::clicked, this, &NoticeWindow::startExam);
}

// The task window and the exam bar are built while the learner reads the notice.
void NoticeWindow::load()
{
    Forms::buildAhead(windows::PracticalTask, formName());
    Forms::buildAhead(windows::ExamBar, formName());
}

void NoticeWindow::closeBox()
{
    unload();
    Forms::show(windows::PaperChooser);
}

void NoticeWindow::startExam()
{
    Forms::show(windows::ExamBar);
    Forms::show(windows::PracticalTask);
    Forms::get<TaskWindow>(windows::PracticalTask)->showPage(1, true);
    unload();
}

// ---- Task window

TaskWindow::TaskWindow() : Form(QStringLiteral("practical/forms/Form16.json"))
{
    for (int k = 1; k <= 3; ++k)
        connect(button(pageButton(k)), &QPushButton::clicked, this, [this, k] { showPage(k); });
    connect(menuItem(startVbItem), &QAction::triggered, this, [] { vb::startProgram(developmentEnvironment); });
    connect(menuItem(aboutItem), &QAction::triggered, this, [] {
        Forms::get(windows::About)->label(aboutText)->setCaption(text("about"));
        Forms::show(windows::About);
    });
    connect(menuItem(hintItem), &QAction::triggered, this, &TaskWindow::showReferenceAnswer);
    for (int k = 1; k <= 3; ++k)
        button(pageButton(k))->setBackColor(PageNotOnShow);
}

void TaskWindow::load()
{
    label(folderLabel)->setCaption(candidateFolder());
}

// The three pages of the current set, and the notice's copy of the first; the set is the
// chooser's, read only while the chooser is loaded.
void TaskWindow::drawAhead()
{
    if (!Forms::isLoaded(windows::PaperChooser))
        return;
    drawTexts(textArea(pageBox)->font(), {pageText(1, true), pageText(1, false), pageText(2, false),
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
        Forms::unload(windows::ReferenceProgram);
    for (int b = 1; b <= 3; ++b)
        button(pageButton(b))->setBackColor(b == k ? PageOnShow : PageNotOnShow);
    textArea(pageBox)->setText(pageText(k, noticeCopy));
}

QString TaskWindow::hintText() const
{
    QStringList hint;
    const int s = currentSet();
    for (int k = 1; k <= 3 && hint.isEmpty(); ++k)
        if (s && button(pageButton(k))->backColor() == PageOnShow)
            hint = strings(setContent(s).value(QLatin1String("hints")).toObject().value(QString::number(k)));
    // 86 lines: an empty first line, the hint from the second, empty lines after it.
    QStringList shown(86);
    for (int i = 0; i < hint.size() && i + 1 < 86; ++i)
        shown[i + 1] = hint.at(i);
    return shown.join(QLatin1String("\r\n"));
}

void TaskWindow::showReferenceAnswer()
{
    vb::Form *reference = Forms::get(windows::ReferenceProgram);
    reference->textArea(referenceListing)->setText(hintText());
    reference->showWindow();
}

// ---- Exam bar

ExamBar::ExamBar() : Form(QStringLiteral("practical/forms/Form49.json"))
{
    connect(label(showHideLabel), &vb::Label::clicked, this, &ExamBar::showOrHideTasks);
    connect(label(handInLabel), &vb::Label::clicked, this, &ExamBar::handIn);
    timer(minuteTimer)->onTick([this] { tickMinute(); });
    timer(secondTimer)->onTick([this] { tickSecond(); });
}

void ExamBar::load()
{
    m_countdown = exam::Countdown{};
}

void ExamBar::tickSecond()
{
    m_countdown.secondTick();
    label(secondsLabel)->setCaption(QString::number(m_countdown.seconds));
}

void ExamBar::tickMinute()
{
    const exam::Countdown::Event event = m_countdown.minuteTick();
    label(minutesLabel)->setCaption(QString::number(m_countdown.minutes));
    if (event == exam::Countdown::Event::Warning) {
        Forms::show(windows::TimeWarning);
    } else if (event == exam::Countdown::Event::TimeUp) {
        timer(minuteTimer)->setEnabled(false);
        timer(secondTimer)->setEnabled(false);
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
    endExam(windows::ExamNotice);
}

void ExamBar::showOrHideTasks()
{
    vb::Label *toggle = label(showHideLabel);
    if (toggle->caption() == QStringLiteral("隐藏窗口")) {
        Forms::get(windows::PracticalTask)->hide();
        toggle->setCaption(QStringLiteral("显示窗口"));
    } else if (toggle->caption() == QStringLiteral("显示窗口")) {
        Forms::show(windows::PracticalTask);
        toggle->setCaption(QStringLiteral("隐藏窗口"));
    }
}

void ExamBar::handIn()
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
        endExam(windows::PaperChooser);
    else if (m_timeUp)
        timeUp();
}

void ExamBar::endExam(const QString &next)
{
    Forms::unload(windows::PracticalTask);
    unload();
    Forms::show(next);
}

// ---- Registry

void defineForms()
{
    Forms::define(windows::PracticalStart, [] { return new StartWindow; });
    Forms::define(windows::Login, [] { return new LoginWindow; });
    Forms::define(windows::ExamNotice, [] { return new NoticeWindow; });
    Forms::define(windows::PracticalTask, [] { return new TaskWindow; });
    Forms::define(windows::ExamBar, [] { return new ExamBar; });
}

} // namespace practical
