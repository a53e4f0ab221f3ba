#include "forms/vb.h"

#include <QApplication>
#include <QPalette>
#include <QWidget>

#include <iterator>

namespace vb {

namespace {
// The classic desktop scheme the windows were designed on, by system colour number (the low byte
// of a value with the top bit set), as 0xRRGGBB.
constexpr QRgb desktopScheme[] = {
    0xD4D0C8, // scroll bar
    0x3A6EA5, // desktop
    0x0A246A, // active caption
    0x808080, // inactive caption
    0xD4D0C8, // menu
    0xFFFFFF, // window background
    0x000000, // window frame
    0x000000, // menu text
    0x000000, // window text
    0xFFFFFF, // caption text
    0xD4D0C8, // active border
    0xD4D0C8, // inactive border
    0x808080, // application workspace
    0x0A246A, // highlight
    0xFFFFFF, // highlighted text
    0xD4D0C8, // button face
    0x808080, // button shadow
    0x808080, // grey text
    0x000000, // button text
    0xD4D0C8, // inactive caption text
    0xFFFFFF, // button highlight
    0x404040, // 3D dark shadow
    0xD4D0C8, // 3D light
    0x000000, // tooltip text
    0xFFFFE1, // tooltip background
};

QColor schemeColour(int index)
{
    return QColor(desktopScheme[index]);
}
} // namespace

QColor toQColor(Colour c)
{
    if (c & 0x80000000u) {
        const unsigned index = c & 0xFFu;
        return schemeColour(index < std::size(desktopScheme) ? int(index) : 0x0F);
    }
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

void installDesktopScheme()
{
    QPalette pal(schemeColour(0x12), schemeColour(0x0F), schemeColour(0x14), schemeColour(0x10),
                 schemeColour(0x10), schemeColour(0x08), schemeColour(0x14), schemeColour(0x05),
                 schemeColour(0x0F));
    pal.setColor(QPalette::Midlight, schemeColour(0x16));
    pal.setColor(QPalette::Shadow, schemeColour(0x15));
    pal.setColor(QPalette::Highlight, schemeColour(0x0D));
    pal.setColor(QPalette::HighlightedText, schemeColour(0x0E));
    pal.setColor(QPalette::ToolTipBase, schemeColour(0x18));
    pal.setColor(QPalette::ToolTipText, schemeColour(0x17));
    pal.setColor(QPalette::PlaceholderText, schemeColour(0x11));
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        pal.setColor(QPalette::Disabled, role, schemeColour(0x11));
    QApplication::setPalette(pal);
}

void paint(QWidget *w, std::optional<Colour> back, std::optional<Colour> fore,
           QPalette::ColorRole backRole, QPalette::ColorRole foreRole)
{
    QPalette pal = w->palette();
    if (back) {
        pal.setColor(backRole, toQColor(*back));
        w->setAutoFillBackground(true);
    }
    if (fore)
        pal.setColor(foreRole, toQColor(*fore));
    w->setPalette(pal);
}

void installFontSubstitutes()
{
    QFont::insertSubstitutions(QStringLiteral("宋体"),
                               {QStringLiteral("AR PL UMing CN"), QStringLiteral("Noto Serif CJK SC")});
    QFont::insertSubstitutions(QStringLiteral("楷体_GB2312"),
                               {QStringLiteral("AR PL UKai CN"), QStringLiteral("Noto Serif CJK SC")});
    QFont::insertSubstitutions(QStringLiteral("黑体"),
                               {QStringLiteral("Noto Sans CJK SC"), QStringLiteral("AR PL UMing CN")});
}

QFont font(const QString &family, double points, bool bold, bool underline)
{
    QFont f(family);
    // The usual substitute for 宋体 has one light face only; a real bold serif face is preferred
    // where one is installed, rather than a smeared copy of the light one.
    if (bold && family == QStringLiteral("宋体"))
        f.setFamilies({QStringLiteral("Noto Serif CJK SC"), family});
    f.setPointSizeF(points);
    f.setBold(bold);
    f.setUnderline(underline);
    return f;
}

} // namespace vb
