/*
 * Binds the names of the simulation's five windows to functions that create their forms, so that
 * other code can reach a form by name through Forms.
 */
#include "practical/windows.h"

#include "forms/registry.h"
#include "practical/exambar.h"
#include "practical/loginwindow.h"
#include "practical/noticewindow.h"
#include "practical/startwindow.h"
#include "program/windows.h"

namespace practical {

using vb::Forms;

void defineForms()
{
    // The name given here must be the one the form's constructor passes to designFile.
    Forms::define(windows::PracticalStart, [] { return new StartWindow; });
    Forms::define(windows::Login, [] { return new LoginWindow; });
    Forms::define(windows::ExamNotice, [] { return new NoticeWindow; });
    Forms::define(windows::PracticalTask, [] { return new TaskWindow; });
    Forms::define(windows::ExamBar, [] { return new ExamBar; });
}

} // namespace practical
