#pragma once
// The login: the candidate types the ticket number and confirms who they are.
#include "forms/form.h"
#include "program/windows.h"

namespace practical {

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

} // namespace practical
