#include "forms/itemboxes.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace vb {

// ---- ComboBox

namespace {
// The text box of a combo box. Qt's combo box selects and activates an item whose text matches
// what was typed when editing finishes (Enter or the focus leaving); the box keeps that signal
// to itself, so that only a choice in the list activates an item.
class ComboEdit : public LineText {
public:
    using LineText::LineText;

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
    m_edit = new ComboEdit(this);
    setLineEdit(m_edit);
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);
    setMaxVisibleItems(8);
}

void ComboBox::setText(const QString &text)
{
    m_edit->write([this, &text] {
        const int item = findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (item != currentIndex())
            setCurrentIndex(item);
        setEditText(text);
    });
}

void ComboBox::addItem(const QString &text)
{
    m_edit->write([this, &text] { QComboBox::addItem(text); });
}

void ComboBox::addItems(const QStringList &texts)
{
    m_edit->write([this, &texts] { QComboBox::addItems(texts); });
}

void ComboBox::clear()
{
    m_edit->write([this] { QComboBox::clear(); });
}

void ComboBox::showPopup()
{
    if (window()->isVisible())
        QComboBox::showPopup();
}

// ---- ListBox

ListBox::ListBox(QWidget *parent) : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        if (window()->isVisible())
            return;
        const QModelIndex chosen = currentIndex();
        if (selectionModel()->selectedIndexes() != (chosen.isValid() ? QModelIndexList{chosen} : QModelIndexList{}))
            selectionModel()->select(chosen, QItemSelectionModel::ClearAndSelect);
    });
}

QString ListBox::text() const
{
    const QListWidgetItem *item = currentItem();
    return item ? item->text() : QString();
}

} // namespace vb
