#include "forms/itemboxes.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace vb {

// ---- ComboBox

namespace {
// The text box of a combo box. Qt's combo box selects and activates an item whose text matches
// what was typed when editing finishes (Enter or the focus leaving); the box keeps that signal
// to itself, so that only a choice in the list activates an item.
class ComboEdit : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

protected:
    void focusOutEvent(QFocusEvent *e) override
    {
        const QSignalBlocker quiet(this);
        QLineEdit::focusOutEvent(e);
    }
    void keyPressEvent(QKeyEvent *e) override
    {
        if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
            const QSignalBlocker quiet(this);
            QLineEdit::keyPressEvent(e);
            return;
        }
        QLineEdit::keyPressEvent(e);
    }
};
} // namespace

ComboBox::ComboBox(QWidget *parent) : QComboBox(parent)
{
    setEditable(true);
    setLineEdit(new ComboEdit(this));
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);
    setMaxVisibleItems(8);
}

void ComboBox::setText(const QString &text)
{
    const int item = findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (item != currentIndex())
        setCurrentIndex(item);
    setEditText(text);
}

// ---- ListBox

ListBox::ListBox(QWidget *parent) : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
}

QString ListBox::text() const
{
    const QListWidgetItem *item = currentItem();
    return item ? item->text() : QString();
}

} // namespace vb
