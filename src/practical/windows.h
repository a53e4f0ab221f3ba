#pragma once
// The computer-based exam simulation: start screen, login, exam notice, task window and exam bar.
#include "exam/rules.h"
#include "forms/form.h"
#include "program/windows.h"

namespace practical {

void defineForms();

// The path of the Visual Basic development environment that "启动VisualBasic" starts.
extern const QString developmentEnvironment;

class StartWindow : public vb::Form {
    Q_OBJECT
public:
    StartWindow();
protected:
    void closeBox() override { leave(windows::PaperChooser); }
private:
    void leave(const QString &next);
};

class LoginWindow : public vb::Form {
    Q_OBJECT
public:
    LoginWindow();
protected:
    void closeBox() override { leave(windows::PaperChooser); }
private:
    void checkTicket();
    void leave(const QString &next);
};

class NoticeWindow : public vb::Form {
    Q_OBJECT
public:
    NoticeWindow();
    void load() override;
protected:
    void closeBox() override;
private:
    void startExam();
};

class TaskWindow : public vb::Form {
    Q_OBJECT
public:
    TaskWindow();
    void load() override;
    // Shows page k (1..3) of the current paper set; the notice's copy of page 1 on the start.
    void showPage(int k, bool noticeCopy = false);
    // The page text of page k for the chooser's current set.
    static QString pageText(int k, bool noticeCopy);
    // The reference answer of the page on show, as the reference-program window shows it.
    QString hintText() const;
protected:
    void closeBox() override;
    void drawAhead() override;
private:
    void showReferenceAnswer();
};

class ExamBar : public vb::Form {
    Q_OBJECT
public:
    ExamBar();
    void load() override;
protected:
    void closeBox() override {}
private:
    void tickMinute();
    void tickSecond();
    void showOrHideTasks();
    void handIn();
    void timeUp();
    void endExam(const QString &next);
    exam::Countdown m_countdown;
    bool m_asking = false;   // one of the bar's message boxes waits for its answer
    bool m_timeUp = false;   // the countdown has run out
};

} // namespace practical
