#pragma once
// The designer's boxes of items: the combo box and the list box.
#include "forms/textboxes.h"

#include <QComboBox>
#include <QListWidget>

namespace vb {

// An editable drop-down list: the learner may pick an item or type any text. activated() (the
// designer's Click) comes only from a choice in the list, by mouse, wheel or arrow keys; typed
// text never makes a choice, neither with Enter nor when the focus moves on.
// While its window is not on show, only the program changes its text and items, and its list
// does not drop down.
class ComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit ComboBox(QWidget *parent = nullptr);
    QString text() const { return currentText(); }
    // Shows the text and selects the item that reads exactly so, or none; runs no Click.
    void setText(const QString &text);
    void addItem(const QString &text);
    void addItems(const QStringList &texts);
    void clear();
    void showPopup() override;

private:
    LineText *m_edit;
};

// A list box with one selected item at most; text() is the selected item's text. While its window
// is not on show, the item marked is the one the program chose.
class ListBox : public QListWidget {
    Q_OBJECT
public:
    explicit ListBox(QWidget *parent = nullptr);
    QString text() const;
    int listIndex() const { return currentRow(); }
    void setListIndex(int index) { setCurrentRow(index); }
    void addItemText(const QString &text) { addItem(text); }
};

} // namespace vb
