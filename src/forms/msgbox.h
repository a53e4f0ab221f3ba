#pragma once
// Modal message boxes with OK, OK/Cancel or Yes/No and an icon.
#include <QString>
#include <functional>

class QWidget;

namespace vb {

enum class MsgButtons { Ok, OkCancel, YesNo };
enum class MsgIcon { None, Information, Warning, Question, Critical };
enum class MsgAnswer { Ok, Cancel, Yes, No };

struct MsgRequest {
    QString text;
    QString title;
    MsgButtons buttons;
    MsgIcon icon;
    bool secondIsDefault;
};

// Shows a modal box over the owner's window and waits for the learner's answer. A box without a
// caption of its own carries the program's title. The owner's window stays alive until the box
// has returned, even when it is unloaded meanwhile; the box then closes as if cancelled (No,
// Cancel, or OK for a box that has nothing else), and the waiting handler goes on to its end.
MsgAnswer messageBox(QWidget *owner, const QString &text, const QString &title,
                     MsgButtons buttons = MsgButtons::Ok, MsgIcon icon = MsgIcon::None,
                     bool secondIsDefault = false);

// The caption of a box that has none of its own.
void setProgramTitle(const QString &title);
QString programTitle();

// Tests answer message boxes through this instead of a modal loop; pass nullptr to restore.
void setMessageBoxResponder(std::function<MsgAnswer(const MsgRequest &)> responder);

} // namespace vb
