#pragma once
// The exam notice: the candidate reads it, then starts the exam and its clock.
#include "forms/form.h"

namespace practical {

class NoticeWindow : public vb::Form {
    Q_OBJECT
public:
    NoticeWindow();
    void load() override;
protected:
    void closeBox() override;
private:
    void startExam();
};

} // namespace practical
