#pragma once
// Designer units and values: twips, 0x00BBGGRR colours, the designer's font names.
#include "content/content.h"

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QPoint>
#include <QRect>
#include <QString>
#include <cstdint>
#include <optional>

class QWidget;

namespace vb {

// 15 twips make one device-independent pixel.
constexpr int twips(int t) { return (t + (t >= 0 ? 7 : -7)) / 15; }
inline QRect rect(int left, int top, int width, int height)
{
    return QRect(twips(left), twips(top), twips(width), twips(height));
}
inline QPoint point(int x, int y) { return QPoint(twips(x), twips(y)); }

// A designer colour, blue in the high byte; values with the top bit set name a colour of the
// desktop scheme (content::parseColour reads the designer's notation).
using Colour = content::Colour;
constexpr Colour Black = 0x00000000;
QColor toQColor(Colour c);
// Gives the program's windows the colours of the classic desktop scheme they were designed on.
void installDesktopScheme();
// Applies a designer background and text colour to a widget's palette.
void paint(QWidget *w, std::optional<Colour> back, std::optional<Colour> fore,
           QPalette::ColorRole backRole = QPalette::Window,
           QPalette::ColorRole foreRole = QPalette::WindowText);

// The designer's text alignments, by their numbers.
enum class Align { Left = 0, Right = 1, Center = 2 };

// Registers Debian substitutes for the designer's font families; call once before any window.
void installFontSubstitutes();
QFont font(const QString &family, double points, bool bold = false, bool underline = false);


} // namespace vb
