#pragma once
// A window's design as the program reads it: the place, colour and font of an entry, and the
// controls made from the entries, each with its designer name, place, font, colours, caption or
// text, accessible name and tooltip. Form builds its windows with these.
// Not applied as given, on purpose: a frame's font and caption colour are its caption's only, and
// never reach its controls (one without its own takes the window's font and the default text
// colour); a combo box is never shorter than its text needs, whatever height its design gives.
#include "forms/controls.h"

#include <QJsonObject>

class QMenu;
class QMenuBar;

namespace vb {

class Form;

// An entry's place, colour and font; a place or colour the program cannot read stops it, naming
// the value.
QRect designRect(const QJsonValue &v);
Colour designColour(const QJsonValue &v);
QFont designFont(const QJsonObject &f);

// The window's menu bar, drawn in the program's own way, empty.
QMenuBar *makeMenuBar(QWidget *window);
// The controls that are no widgets of their own, and the line, which is drawn and takes no input.
Timer *makeTimer(const QJsonObject &entry, QObject *owner);
QMenu *makeMenu(const QJsonObject &entry, QWidget *owner);
Line *makeLine(const QJsonObject &entry, QWidget *container);
// A widget of the entry's kind in `container`, stacked in its layer; `windowFont` is the font of
// a control without one of its own. Null for a kind no design has.
QWidget *makeControl(const QJsonObject &entry, QWidget *container, const Form &form, const QFont &windowFont);

} // namespace vb
