#pragma once
// One of the eight small windows with a message and a button that closes it.
#include "forms/form.h"

namespace app {

class HintWindow : public vb::Form {
    Q_OBJECT
public:
    explicit HintWindow(const QString &name);
    // Writes the message; for the hint window the caller may also centre it.
    void setMessage(const QString &text);
    void setMessageAlignment(vb::Align a);
    QString message() const;
};

} // namespace app
