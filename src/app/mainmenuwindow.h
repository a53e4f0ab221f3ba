#pragma once
// The main menu: the way into chapter study, the chapter quizzes and the exam simulation.
#include "forms/form.h"

namespace app {

class MainMenuWindow : public vb::Form {
    Q_OBJECT
public:
    MainMenuWindow();
    void load() override;
protected:
    void closeBox() override { quit(); }
private:
    void openActivity(const QString &form);
    void quit();
    void visitWebSite();
    void writeMail();
};

} // namespace app
