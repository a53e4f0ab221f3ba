#pragma once
// Captions laid out and drawn as the designer's controls lay them out, and what keeps one from
// showing whole in its control.
#include "forms/vb.h"

#include <QTextLayout>
#include <memory>

class QPainter;

namespace vb {

// A caption laid out as the designer's controls lay it out: broken into lines at the width
// (between words, or between any two Chinese characters, an ideographic blank included), at
// CR LF, LF or CR, and every line one em of the font high, as the designer's Chinese fonts are
// (their substitutes have taller lines that the designed sizes have no room for).
class CaptionLayout {
public:
    // Where the lines stand in their box: from the top, or in the middle of its height. Lines
    // taller than the box always stand in the middle, so that most of them shows.
    enum class Place { Top, Middle };
    // width < 0: one line per paragraph, never broken. `squeeze` draws the letters that many
    // pixels closer together.
    CaptionLayout(const QString &text, const QFont &font, int width, Align align = Align::Left, qreal squeeze = 0);
    // The layout that shows the text whole in `box`: the substitute fonts' Latin letters are
    // wider than the designer's, so a caption that overflows is drawn with its letters up to a
    // sixteenth of an em closer together when that makes it fit.
    static CaptionLayout fitted(const QString &text, const QFont &font, const QRect &box, Place place,
                                Align align = Align::Left);
    int lineCount() const { return m_lines; }
    int lineHeight() const { return m_lineHeight; }
    // The room the characters' ink takes.
    QSize inkSize() const { return m_ink.toAlignedRect().size(); }
    // Where the top of the first line goes in `box`.
    QPoint origin(const QRect &box, Place place) const;
    // Where the characters' ink stands when the text is drawn in `box`.
    QRect inkRect(const QRect &box, Place place) const;
    // Whether all the ink stays inside `box`.
    bool fits(const QRect &box, Place place) const;
    // Draws the text in `box`, in the painter's pen.
    void draw(QPainter *p, const QRect &box, Place place) const;
private:
    std::unique_ptr<QTextLayout> m_layout;
    int m_lines = 0;
    int m_lineHeight = 0;
    QRectF m_ink;   // from the top of the first line
};

// What keeps a control's caption from showing whole in its control (the room its ink needs and
// the room it has), or an empty text when it fits. Controls without a caption always fit.
QString captionMisfit(const QWidget *control);
// Where a control's caption shows its ink, in the control's own coordinates; empty for a control
// without a caption.
QRect captionInk(const QWidget *control);

// For the controls that draw text.

// A zero-width space after each ideographic blank: the text breaks there, and a run of blanks
// wraps like the Chinese characters it stands among instead of hanging past the end of the line
// as Latin blanks do.
inline constexpr QChar breakAfterBlank(0x200B);
QString breakableBlanks(const QString &text);
// One em: the line height of the designer's Chinese fonts.
int emOf(const QFont &f);
// The pen of a control's text, greyed while the control is off.
QColor textColour(const QWidget *w, QPalette::ColorRole role);
// Draws a control's caption (a label's, a button's, an option button's) in its place, clipped to
// it, in the colour of `role`.
void drawCaption(QPainter *p, const QWidget *control, QPalette::ColorRole role);

} // namespace vb
