#pragma once
// The application exercise window: a set's task, its reference program and its sample windows.
#include "forms/form.h"

namespace study {

class ApplicationWindow : public vb::Form {
    Q_OBJECT
public:
    ApplicationWindow();
    void load() override;
    // Enters the window from another exercise window, for a chapter and section.
    static void enter(const QString &chapter, const QString &section);
protected:
    void closeBox() override { goBack(); }
private:
    int currentSet() const;   // index into the application sets, or -1
    void showSet();
    void showReferenceProgram();
    void showSamples();
    void goBack();
};

} // namespace study
