#pragma once
// The exam bar: the time left, the task window shown or hidden, and the hand-in.
#include "exam/rules.h"
#include "forms/form.h"

namespace practical {

class ExamBar : public vb::Form {
    Q_OBJECT
public:
    ExamBar();
    void load() override;
protected:
    void closeBox() override {}
    // The bar stays in reach: a window manager that minimises it (its own way, or by showing the
    // desktop), however often, sees it back on screen at once, above the other windows.
    void changeEvent(QEvent *e) override;
    void showEvent(QShowEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *e) override;
private:
    void comeBackSoon();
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
