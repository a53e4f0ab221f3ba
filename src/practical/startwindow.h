#pragma once
// The simulation's start screen: on to the login, or back to the paper chooser.
#include "forms/form.h"
#include "program/windows.h"

namespace practical {

class StartWindow : public vb::Form {
    Q_OBJECT
public:
    StartWindow();
protected:
    void closeBox() override { leave(windows::PaperChooser); }
private:
    void leave(const QString &next);
};

} // namespace practical
