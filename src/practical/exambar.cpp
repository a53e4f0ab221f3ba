#include "practical/exambar.h"

#include "forms/msgbox.h"
#include "forms/registry.h"
#include "forms/windowmanager.h"
#include "practical/tasks.h"
#include "program/windows.h"

#include <QEvent>
#include <QTimer>
#include <QWindow>

namespace practical {

using vb::Forms;

namespace {

const QString minuteTimer = QStringLiteral("Timer1");
const QString secondTimer = QStringLiteral("Timer2");
const QString showHideLabel = QStringLiteral("Label1");
const QString minutesLabel = QStringLiteral("Label5");
const QString secondsLabel = QStringLiteral("Label3");
const QString handInLabel = QStringLiteral("Label6");

} // namespace

ExamBar::ExamBar() : Form(windows::designFile(QStringLiteral("practical"), windows::ExamBar))
{
    // The bar is worked with the mouse only: the keyboard stays with the window the candidate
    // works in, also when a window manager offers the bar the keyboard as it brings it back.
    setWindowFlag(Qt::WindowDoesNotAcceptFocus);
    connect(label(showHideLabel), &vb::Label::clicked, this, &ExamBar::showOrHideTasks);
    connect(label(handInLabel), &vb::Label::clicked, this, &ExamBar::handIn);
    timer(minuteTimer)->onTick([this] { tickMinute(); });
    timer(secondTimer)->onTick([this] { tickSecond(); });
}

void ExamBar::load()
{
    m_countdown = exam::Countdown{};
}

// The bar has no taskbar entry, and Alt+Tab passes it by: nothing else would bring it back. It
// looks again whenever it is told it was minimised and whenever its window goes out of sight (a
// window manager unmaps a window it minimises), once the window manager has finished.
void ExamBar::changeEvent(QEvent *e)
{
    Form::changeEvent(e);
    if (e->type() == QEvent::WindowStateChange && isMinimized())
        comeBackSoon();
}

void ExamBar::showEvent(QShowEvent *e)
{
    Form::showEvent(e);
    windowHandle()->installEventFilter(this);
}

bool ExamBar::eventFilter(QObject *watched, QEvent *e)
{
    if (watched == windowHandle() && e->type() == QEvent::Expose && !windowHandle()->isExposed())
        comeBackSoon();
    return Form::eventFilter(watched, e);
}

void ExamBar::comeBackSoon()
{
    QTimer::singleShot(0, this, [this] { vb::bringBack(this); });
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

} // namespace practical
