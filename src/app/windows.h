#pragma once
// The application shell: main menu, paper chooser, hint windows, reference-program and
// commentary windows.
#include "forms/form.h"

#include <QStringList>

namespace app {

// Makes the shell's windows known to the registry.
void defineForms();

class MainMenuWindow : public vb::Form {
    Q_OBJECT
public:
    MainMenuWindow();
    void load() override;
protected:
    void closeBox() override { command3Click(); }
private:
    void openActivity(const QString &form);
    void command3Click();
    void label2Click();
    void label5Click();
};

class PaperChooserWindow : public vb::Form {
    Q_OBJECT
public:
    PaperChooserWindow();
    void load() override;
    // The ten set names "第一套" .. "第十套", in order.
    static const QStringList &setNames();
    // The current paper set: the text of the set list.
    QString paperSet() const;
protected:
    void closeBox() override { command1Click(); }
    void showEvent(QShowEvent *e) override;
    void drawAhead() override;
private:
    void buildPaperAhead();
    void command1Click();
    void command2Click();
};

// One of the eight small windows with a message and a button that closes it.
class HintWindow : public vb::Form {
    Q_OBJECT
public:
    explicit HintWindow(const QString &name);
    // Writes the message; for Form19 the caller may also centre it.
    void setMessage(const QString &text);
    void setMessageAlignment(vb::Align a);
    QString message() const;
};

} // namespace app
