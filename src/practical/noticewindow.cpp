#include "practical/noticewindow.h"

#include "forms/registry.h"
#include "practical/taskwindow.h"
#include "program/windows.h"

namespace practical {

using vb::Forms;

namespace {

const QString startExamButton = QStringLiteral("Command1");

} // namespace

NoticeWindow::NoticeWindow() : Form(windows::designFile(QStringLiteral("practical"), windows::ExamNotice))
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

} // namespace practical
