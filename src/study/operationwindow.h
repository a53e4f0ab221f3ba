#pragma once
// The operation exercise window: a set's steps, each with a button for its hint.
#include "forms/form.h"

namespace study {

class OperationWindow : public vb::Form {
    Q_OBJECT
public:
    OperationWindow();
    void load() override;
    // Enters the window from another exercise window, for a chapter and section.
    static void enter(const QString &chapter, const QString &section);
protected:
    void closeBox() override { goBack(); }
private:
    int currentSet() const;   // index into the operation sets, or -1
    void showSet();
    void showStepHint(int step);
    void goBack();
};

} // namespace study
