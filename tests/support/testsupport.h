#pragma once
// Helpers for driving the program's windows as a learner does.
#include "forms/form.h"
#include "forms/registry.h"

#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>

namespace testing {

// Prepares the program for a headless test: fonts, windows, no real-time timers, no desktop
// calls or started programs; message boxes stay real, modal boxes.
void prepareProgramWithRealBoxes();
// The same, and every message box is answered "OK" (or its first button) without a modal loop.
void prepareProgram();
// Unloads every window and deletes them, and sets the question number back to 0.
void resetProgram();
// Addresses handed to the desktop since the last reset.
QList<QUrl> &openedAddresses();

// A window's control by its designer name; fails the test when it is not there.
template <class T = QWidget> T *find(const QString &form, const QString &name)
{
    vb::Form *f = vb::Forms::find(form);
    if (!f)
        return nullptr;
    return qobject_cast<T *>(f->control(name));
}
void click(const QString &form, const QString &name);
void rightPress(QWidget *w);
// Types a text key by key, Chinese characters included (as an input method delivers them).
void typeText(QWidget *w, const QString &text);
// A window that stands in for one the program has not built, so that the ways to it can be tried.
void defineStandIn(const QString &name);
// Lets deferred deletions run.
void settle();

} // namespace testing
