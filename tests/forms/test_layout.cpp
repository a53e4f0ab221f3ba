// Every caption of every window fits its control: each window of the program is opened, and
// the windows whose captions change are walked through every text they show (each exercise
// section, question, operation set and hint; each quiz chapter and question and its review; each
// paper's headings). Every label, option button, command button and frame caption is laid out
// in its control's font and width; no control may sit on its frame's top line, and none may lie
// under another where the learner must see or click it. Set
// LAYOUT_SHOTS to a folder to keep a picture of every window checked.
// Every window also opens as its design file says: the window's own values, and every control's
// place, font, colours, border, cursor, tooltip, accessible name, alignment and text.
// Each question's answer, key and verdict colour show in the question's column of the card, as the
// design places the columns: in the quiz review and in the results of a handed-in paper.
#include "support/testsupport.h"

#include "exam/paperplaces.h"
#include "quiz/quizkeys.h"

#include "content/content.h"
#include "exam/windows.h"
#include "forms/controls.h"
#include "papers/paper.h"
#include "quiz/bank.h"
#include "study/windows.h"

#include <QAccessible>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QJsonArray>
#include <QListWidget>
#include <QMenuBar>
#include <QTextDocument>

using namespace vb;

// The sibling that lies on the part of a control the learner must see or click: the whole of a
// control that takes clicks or typing, the ink of a label's or a frame's caption. The sibling may
// be the control's own or one of a frame that holds it. Lines are drawn beneath every control, as
// designed, and are left out.
static QString coverOf(const QWidget *w, const Form *form)
{
    if (qobject_cast<const Line *>(w) || !w->isVisible())
        return QString();
    const bool caption = qobject_cast<const Label *>(w) || qobject_cast<const Frame *>(w);
    // Designs place controls edge to edge, and places in twips round to whole pixels: the
    // outermost pixel of a control, or of its caption's ink, may touch a neighbour.
    const QRect need = (caption ? captionInk(w) : w->rect()).adjusted(1, 1, -1, -1);
    if (need.isEmpty())
        return QString();
    for (const QWidget *a = w; a != form && a->parentWidget(); a = a->parentWidget()) {
        const QRect there(w->mapTo(a->parentWidget(), need.topLeft()), need.size());
        const QObjectList &siblings = a->parentWidget()->children();
        for (qsizetype i = siblings.indexOf(const_cast<QWidget *>(a)) + 1; i < siblings.size(); ++i) {
            const auto *s = qobject_cast<const QWidget *>(siblings.at(i));
            if (s && s->isVisible() && !s->isWindow() && !s->testAttribute(Qt::WA_TransparentForMouseEvents) &&
                s->geometry().intersects(there))
                return s->objectName();
        }
    }
    return QString();
}

// A value in the designer's notation, read here apart from the program's own reader: "&H" and
// hexadecimal digits, with or without a closing '&', or decimal digits.
static std::optional<quint32> designerValue(const QString &text)
{
    bool ok = false;
    quint32 value = 0;
    if (text.startsWith(QLatin1String("&H"), Qt::CaseInsensitive)) {
        QString digits = text.mid(2);
        if (digits.endsWith(QLatin1Char('&')))
            digits.chop(1);
        value = digits.toUInt(&ok, 16);
    } else {
        value = text.toUInt(&ok, 10);
    }
    return ok ? std::optional<quint32>(value) : std::nullopt;
}

// A label of a design: where it stands in its window's client area (its frames' places added), in
// twips, and the colour the design gives it.
struct DesignedLabel {
    QString name;
    QString caption;
    QRect at;
    std::optional<Colour> back;
};
static void collectLabels(const QJsonArray &controls, QPoint origin, QList<DesignedLabel> &into)
{
    for (const QJsonValue &v : controls) {
        const QJsonObject c = v.toObject();
        const QJsonArray r = c.value(QLatin1String("rect")).toArray();
        const QRect at(origin + QPoint(r.at(0).toInt(), r.at(1).toInt()), QSize(r.at(2).toInt(), r.at(3).toInt()));
        if (c.value(QLatin1String("type")).toString() == QLatin1String("label")) {
            std::optional<Colour> back;
            if (c.contains(QLatin1String("back")))
                back = designerValue(c.value(QLatin1String("back")).toString());
            into << DesignedLabel{c.value(QLatin1String("name")).toString(),
                                  c.value(QLatin1String("caption")).toString(), at, back};
        }
        collectLabels(c.value(QLatin1String("controls")).toArray(), at.topLeft(), into);
    }
}

// What the column of one question should show: its number label, by its caption in the design,
// in the question's verdict colour (none: the design's), and the cells under it, each by the
// caption of its row's heading, with their texts.
struct CardColumn {
    QString number;
    std::optional<Colour> colour;
    QList<std::pair<QString, QString>> cells;
};

// The learner's verdict colours: red for a right answer, yellow for a wrong one, pink for none.
constexpr Colour RightColour = 0x000000FF;
constexpr Colour WrongColour = 0x0000FFFF;
constexpr Colour NotDoneColour = 0x00FF80FF;

// The answer the table below gives to question k, from 1, of a key's alternatives (letters or
// texts): every third the key, the next a wrong one, the next none.
enum class Given { Right, Wrong, None };
static Given givenFor(int k)
{
    return k % 3 == 1 ? Given::Right : k % 3 == 2 ? Given::Wrong : Given::None;
}
static Colour colourOf(Given g, Colour right = RightColour)
{
    return g == Given::Right ? right : g == Given::Wrong ? WrongColour : NotDoneColour;
}

// An alignment in the words of a design.
static QString alignmentName(Qt::Alignment a)
{
    switch (a & Qt::AlignHorizontal_Mask) {
    case Qt::AlignLeft: return QStringLiteral("left");
    case Qt::AlignHCenter: return QStringLiteral("center");
    case Qt::AlignRight: return QStringLiteral("right");
    default: return QStringLiteral("0x%1").arg(int(a & Qt::AlignHorizontal_Mask), 0, 16);
    }
}

// ---- A design as the learner should see it. Twips, colours and fonts are converted here, apart
// from the program's own reader, so that a fault in the reader shows.

// 15 twips make one pixel, rounded to the nearest.
static int pixels(const QJsonValue &twips)
{
    return qRound(twips.toDouble() / 15);
}
static QPoint pixelPoint(const QJsonValue &v)
{
    const QJsonArray a = v.toArray();
    return QPoint(pixels(a.at(0)), pixels(a.at(1)));
}
static QRect pixelRect(const QJsonValue &v)
{
    const QJsonArray a = v.toArray();
    return QRect(pixels(a.at(0)), pixels(a.at(1)), pixels(a.at(2)), pixels(a.at(3)));
}
static QString pointText(QPoint p)
{
    return QStringLiteral("%1,%2").arg(p.x()).arg(p.y());
}
static QString sizeText(QSize s)
{
    return QStringLiteral("%1x%2").arg(s.width()).arg(s.height());
}
static QString rectText(const QRect &r)
{
    return pointText(r.topLeft()) + QLatin1Char(' ') + sizeText(r.size());
}
static QString yesNo(bool on)
{
    return on ? QStringLiteral("yes") : QStringLiteral("no");
}

// The colours of the classic desktop scheme the windows were designed on that a control shows
// where its design gives none: the face of labels, frames, buttons and option buttons, the ground
// of text boxes and lists, and every text.
constexpr QRgb ButtonFace = 0xD4D0C8;
constexpr QRgb WindowBackground = 0xFFFFFF;
constexpr QRgb WindowText = 0x000000;

// A designer colour as it shows: 0x00BBGGRR, blue in the high byte; a value with the top bit set
// names a colour of the desktop scheme (those the designs use; another is named as it is).
static QString designedColour(const QJsonValue &v)
{
    const std::optional<quint32> read = designerValue(v.toString());
    if (!read)
        return QStringLiteral("unreadable ") + v.toString();
    const quint32 c = *read;
    if (!(c & 0x80000000u))
        return QColor(int(c & 0xFF), int(c >> 8 & 0xFF), int(c >> 16 & 0xFF)).name();
    switch (c & 0x7FFFFFFFu) {
    case 0x05: return QColor(WindowBackground).name(); // window background
    case 0x08:                                         // window text
    case 0x12: return QColor(WindowText).name();       // button text
    case 0x09:                                         // caption text
    case 0x0E: return QColor(Qt::white).name();        // highlighted text
    case 0x0B:                                         // inactive border
    case 0x0F: return QColor(ButtonFace).name();       // button face
    case 0x18: return QColor(QRgb(0xFFFFE1)).name();   // tooltip background
    }
    return QStringLiteral("the system colour ") + v.toString();
}
// A designed colour, or the default where the design gives none.
static QString designedColour(const QJsonObject &entry, const char *key, QRgb otherwise)
{
    const QJsonValue v = entry.value(QLatin1String(key));
    return v.isUndefined() ? QColor(otherwise).name() : designedColour(v);
}

// A font as a design names it; a control without one has its window's, and a window without one
// the program's, 宋体 9.
struct DesignedFont {
    QString family = QStringLiteral("宋体");
    double points = 9;
    bool bold = false;
    bool underline = false;
};
static DesignedFont designedFont(const QJsonValue &v, const DesignedFont &otherwise)
{
    if (!v.isObject())
        return otherwise;
    const QJsonObject f = v.toObject();
    return {f.value(QLatin1String("name")).toString(), f.value(QLatin1String("size")).toDouble(),
            f.value(QLatin1String("bold")).toBool(), f.value(QLatin1String("underline")).toBool()};
}
static QString fontText(const QString &family, double points, bool bold, bool underline)
{
    return QStringLiteral("%1 %2%3%4")
        .arg(family)
        .arg(points)
        .arg(bold ? QStringLiteral(" bold") : QString())
        .arg(underline ? QStringLiteral(" underlined") : QString());
}
static QString fontText(const DesignedFont &f)
{
    return fontText(f.family, f.points, f.bold, f.underline);
}
// A font in the words of its design, where it names the designed family among its families (a
// bold 宋体 puts a family with a real bold face first).
static QString fontText(const QFont &f, const QString &designedFamily)
{
    QString family = f.families().join(QLatin1Char('/'));
    if (f.families().contains(designedFamily) || f.family() == designedFamily)
        family = designedFamily;
    else if (family.isEmpty())
        family = f.family();
    return fontText(family, f.pointSizeF(), f.bold(), f.underline());
}

static QString alignmentName(Align a)
{
    return alignmentName(a == Align::Center ? Qt::AlignHCenter : a == Align::Right ? Qt::AlignRight : Qt::AlignLeft);
}

static QString cursorName(Qt::CursorShape s)
{
    switch (s) {
    case Qt::ArrowCursor: return QStringLiteral("arrow");
    case Qt::PointingHandCursor: return QStringLiteral("hand");
    case Qt::IBeamCursor: return QStringLiteral("I-beam");
    default: return QString::number(int(s));
    }
}

// A text as a message quotes it, on one line.
static QString quoted(const QString &text)
{
    QString q = text;
    q.replace(QLatin1Char('\r'), QLatin1String("\\r")).replace(QLatin1Char('\n'), QLatin1String("\\n"));
    return QLatin1Char('"') + q + QLatin1Char('"');
}
// A value as a message gives it: a long quoted text cut short.
static QString shortened(const QString &value)
{
    return value.startsWith(QLatin1Char('"')) && value.size() > 48 ? value.left(45) + QStringLiteral("…\"") : value;
}

// The paper design with a set's changes, as its paper file gives them: each named control's
// keys replaced ("rect", "name", "font", ...), further controls put into named frames. Built here
// from the files, apart from the paper window's own building, so that a fault there shows.
static void changeControls(QJsonArray &controls, const QJsonObject &changes, const QJsonObject &added)
{
    for (qsizetype i = 0; i < controls.size(); ++i) {
        QJsonObject c = controls[i].toObject();
        const QString name = c.value(QLatin1String("name")).toString();
        const QJsonObject change = changes.value(name).toObject();
        for (auto it = change.begin(); it != change.end(); ++it)
            c.insert(it.key(), it.value());
        if (c.contains(QLatin1String("controls"))) {
            QJsonArray inner = c.value(QLatin1String("controls")).toArray();
            changeControls(inner, changes, added);
            for (const QJsonValue &v : added.value(name).toArray())
                inner.append(v);
            c.insert(QStringLiteral("controls"), inner);
        }
        controls[i] = c;
    }
}

// The design of a paper set's window: the one paper design with the set's window values (client
// area; a background, null for the desktop's), places and changes of its controls, controls added
// to frames, the fill-in card's controls (in Frame4) and its keyboard order. The choice card's
// number and option labels are laid out by the window, from no design entry, and are left out.
static QJsonObject paperDesign(const papers::PaperSet &p)
{
    QJsonObject design = content::object(QStringLiteral(":/exam/forms/paper.json"));
    design.insert(QStringLiteral("name"), p.form);
    for (const QString &key : {QStringLiteral("client"), QStringLiteral("back")}) {
        if (p.window.value(key).isNull())
            design.remove(key);
        else if (p.window.contains(key))
            design.insert(key, p.window.value(key));
    }
    QJsonObject changes = p.window.value(QLatin1String("changes")).toObject();
    const QJsonObject places = p.window.value(QLatin1String("places")).toObject();
    for (auto it = places.begin(); it != places.end(); ++it) {
        QJsonObject change = changes.value(it.key()).toObject();
        change.insert(QStringLiteral("rect"), it.value());
        changes.insert(it.key(), change);
    }
    QJsonObject added = p.window.value(QLatin1String("add")).toObject();
    QJsonArray fillInCard = added.value(QLatin1String("Frame4")).toArray();
    for (const QJsonValue &v : p.fillInCard)
        fillInCard.append(v);
    added.insert(QStringLiteral("Frame4"), fillInCard);
    QJsonArray controls = design.value(QLatin1String("controls")).toArray();
    changeControls(controls, changes, added);
    design.insert(QStringLiteral("controls"), controls);
    design.insert(QStringLiteral("keyboard"), QJsonArray::fromStringList(p.keyboard));
    return design;
}

// Every window's design, by window: each design file of a forms folder, and for the window of
// each paper set its paper design.
static QList<std::pair<QString, QJsonObject>> windowDesigns()
{
    QList<std::pair<QString, QJsonObject>> designs;
    QDirIterator files(QStringLiteral(":/"), {QStringLiteral("*.json")}, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        if (QFileInfo(path).dir().dirName() != QLatin1String("forms"))
            continue;
        if (path == QLatin1String(":/exam/forms/paper.json")) {
            for (int s = 1; s <= papers::setCount(); ++s)
                if (papers::hasPaperSet(s))
                    designs.emplace_back(papers::formName(s), paperDesign(papers::paperSet(s)));
        } else {
            const QJsonObject design = content::object(path);
            designs.emplace_back(design.value(QLatin1String("name")).toString(), design);
        }
    }
    return designs;
}

// One window as it opens against its design: what differs, one line each ("Form6.Text2 text
// colour #000000, designed #0000ff"), but for the values the window writes as it opens, which are
// taken out of `writtenByLoad` as they are met.
class DesignCheck {
public:
    DesignCheck(const Form *form, const QJsonObject &design, QSet<QString> &writtenByLoad, QStringList &wrong)
        : m_form(form), m_design(design), m_writtenByLoad(writtenByLoad), m_wrong(wrong),
          m_entries(testing::designEntries(design))
    {
        m_font = designedFont(design.value(QLatin1String("font")), DesignedFont());
    }

    void run()
    {
        checkWindow();
        for (const QJsonObject &e : std::as_const(m_entries))
            checkEntry(e);
    }

private:
    const Form *m_form;
    const QJsonObject &m_design;
    QSet<QString> &m_writtenByLoad;
    QStringList &m_wrong;
    QList<QJsonObject> m_entries;
    DesignedFont m_font;

    // Notes a value of a control (or of the window: an empty name) that shows otherwise than
    // designed.
    void compare(const QString &name, const QString &what, const QString &shown, const QString &designed)
    {
        const QString where = m_form->formName() + (name.isEmpty() ? QString() : QLatin1Char('.') + name);
        if (shown != designed && !m_writtenByLoad.remove(where + QLatin1Char(' ') + what))
            m_wrong << QStringLiteral("%1 %2 %3, designed %4").arg(where, what, shortened(shown), shortened(designed));
    }

    void checkWindow()
    {
        const QJsonObject &d = m_design;
        compare(QString(), QStringLiteral("title"), quoted(m_form->windowTitle()),
                quoted(d.value(QLatin1String("caption")).toString()));
        // The client area lies below the menu bar of a window that has one.
        const QWidget *client = m_form;
        for (const QJsonValue &v : d.value(QLatin1String("controls")).toArray())
            if (const auto *w = qobject_cast<const QWidget *>(m_form->object(v[QLatin1String("name")].toString())))
                client = w->parentWidget();
        const QRect designed = pixelRect(d.value(QLatin1String("client")));
        compare(QString(), QStringLiteral("client size"), sizeText(client->size()), sizeText(designed.size()));
        if (d.value(QLatin1String("place")).toString() != QLatin1String("default"))
            compare(QString(), QStringLiteral("place"), pointText(m_form->geometry().topLeft()),
                    pointText(designed.topLeft()));
        compare(QString(), QStringLiteral("back colour"),
                m_form->palette().color(QPalette::Active, QPalette::Window).name(),
                designedColour(d, "back", ButtonFace));
        compare(QString(), QStringLiteral("font"), fontText(m_form->font(), m_font.family), fontText(m_font));

        const Qt::WindowFlags flags = m_form->windowFlags();
        QStringList border{flags & Qt::FramelessWindowHint ? QStringLiteral("no title bar")
                                                           : QStringLiteral("title bar")};
        if (flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint))
            border << QStringLiteral("minimise and maximise");
        border << (m_form->minimumSize() == m_form->maximumSize() ? QStringLiteral("fixed size")
                                                                  : QStringLiteral("sizable"));
        const QString designedBorder = d.value(QLatin1String("border")).toString();
        QStringList bordered{designedBorder == QLatin1String("none") ? QStringLiteral("no title bar")
                                                                     : QStringLiteral("title bar")};
        if (designedBorder == QLatin1String("sizable"))
            bordered << QStringLiteral("minimise and maximise") << QStringLiteral("sizable");
        else
            bordered << QStringLiteral("fixed size");
        compare(QString(), QStringLiteral("border"), border.join(QLatin1String(", ")),
                bordered.join(QLatin1String(", ")));
        compare(QString(), QStringLiteral("on top"), yesNo(flags & Qt::WindowStaysOnTopHint),
                yesNo(d.value(QLatin1String("topmost")).toBool()));
        compare(QString(), QStringLiteral("in the taskbar"), yesNo(m_form->inTaskbar()),
                yesNo(d.value(QLatin1String("taskbar")).toBool(true)));

        QStringList menus;
        if (const auto *bar = m_form->findChild<const QMenuBar *>(QString(), Qt::FindDirectChildrenOnly))
            for (const QAction *a : bar->actions())
                menus << a->text();
        QStringList designedMenus;
        for (const QJsonValue &v : d.value(QLatin1String("menubar")).toArray())
            for (const QJsonObject &e : std::as_const(m_entries))
                if (e.value(QLatin1String("name")) == v)
                    designedMenus << e.value(QLatin1String("caption")).toString();
        compare(QString(), QStringLiteral("menu bar"), menus.join(QLatin1String(" | ")),
                designedMenus.join(QLatin1String(" | ")));

        // The keyboard goes from control to control in the designed order.
        QStringList order;
        for (const QJsonValue &v : d.value(QLatin1String("keyboard")).toArray())
            order << v.toString();
        QStringList chain;
        if (auto *first = qobject_cast<QWidget *>(m_form->object(order.value(0)))) {
            QWidget *w = first;
            do {
                if (order.contains(w->objectName()) && !chain.contains(w->objectName()) &&
                    m_form->object(w->objectName()) == w)
                    chain << w->objectName();
                w = w->nextInFocusChain();
            } while (w != first && chain.size() < order.size());
        }
        compare(QString(), QStringLiteral("keyboard order"), chain.join(QLatin1Char(' ')),
                order.join(QLatin1Char(' ')));
    }

    void checkEntry(const QJsonObject &e)
    {
        const QString type = e.value(QLatin1String("type")).toString();
        const QString name = e.value(QLatin1String("name")).toString();
        QObject *o = m_form->object(name);
        if (type == QLatin1String("timer")) {
            const auto *t = qobject_cast<const Timer *>(o);
            compare(name, QStringLiteral("interval"), t ? QString::number(t->interval()) : QStringLiteral("no timer"),
                    QString::number(e.value(QLatin1String("interval")).toInt()));
            const auto state = [](bool on) { return on ? QStringLiteral("on") : QStringLiteral("off"); };
            compare(name, QStringLiteral("switched"), state(t && t->isEnabled()),
                    state(e.value(QLatin1String("enabled")).toBool(true)));
        } else if (type == QLatin1String("menu")) {
            const auto *m = qobject_cast<const QMenu *>(o);
            QStringList items, designed;
            for (const QAction *a : m ? m->actions() : QList<QAction *>())
                items << a->objectName() + QLatin1Char(' ') + quoted(a->text());
            for (const QJsonValue &v : e.value(QLatin1String("items")).toArray())
                designed << v[QLatin1String("name")].toString() + QLatin1Char(' ') +
                                quoted(v[QLatin1String("caption")].toString());
            compare(name, QStringLiteral("caption"), m ? quoted(m->title()) : QStringLiteral("no menu"),
                    quoted(e.value(QLatin1String("caption")).toString()));
            compare(name, QStringLiteral("items"), items.join(QLatin1String(", ")), designed.join(QLatin1String(", ")));
        } else if (type == QLatin1String("line")) {
            checkLine(e, qobject_cast<Line *>(o));
        } else {
            checkControl(e, qobject_cast<QWidget *>(o));
        }
    }

    // A line as drawn: its pen's colour at both ends and in the middle, and as many pixels thick
    // as designed.
    void checkLine(const QJsonObject &e, Line *line)
    {
        const QString name = e.value(QLatin1String("name")).toString();
        if (!line) {
            compare(name, QStringLiteral("kind"), QStringLiteral("none"), QStringLiteral("line"));
            return;
        }
        QImage ink(line->size(), QImage::Format_ARGB32);
        ink.fill(Qt::transparent);
        line->render(&ink, QPoint(), QRegion(), QWidget::RenderFlags());
        const QPoint from = line->mapFrom(line->parentWidget(), pixelPoint(e.value(QLatin1String("from"))));
        const QPoint to = line->mapFrom(line->parentWidget(), pixelPoint(e.value(QLatin1String("to"))));
        const QString nothing = QStringLiteral("nothing");
        const auto at = [&](QPoint p) {
            return ink.rect().contains(p) && qAlpha(ink.pixel(p)) ? QColor(ink.pixel(p)).name() : nothing;
        };
        const QString colour = designedColour(e, "color", WindowText);
        const QPoint middle = (from + to) / 2;
        compare(name, QStringLiteral("start"), at(from), colour);
        compare(name, QStringLiteral("middle"), at(middle), colour);
        compare(name, QStringLiteral("end"), at(to), colour);
        // Across a level or upright line, at its middle.
        int thick = 0;
        if (from.y() == to.y() || from.x() == to.x()) {
            for (int i = 0; i < (from.y() == to.y() ? ink.height() : ink.width()); ++i)
                thick += at(from.y() == to.y() ? QPoint(middle.x(), i) : QPoint(i, middle.y())) != nothing;
            compare(name, QStringLiteral("width"), QString::number(thick),
                    QString::number(e.value(QLatin1String("width")).toInt(1)));
        }
    }

    void checkControl(const QJsonObject &e, QWidget *w)
    {
        const QString name = e.value(QLatin1String("name")).toString();
        const QString type = e.value(QLatin1String("type")).toString();
        const bool multiline = e.value(QLatin1String("multiline")).toBool();
        auto *label = qobject_cast<Label *>(w);
        auto *button = qobject_cast<Button *>(w);
        auto *option = qobject_cast<OptionButton *>(w);
        auto *frame = qobject_cast<Frame *>(w);
        auto *box = qobject_cast<TextBox *>(w);
        auto *area = qobject_cast<TextArea *>(w);
        auto *combo = qobject_cast<ComboBox *>(w);
        const bool right = type == QLatin1String("label")    ? bool(label)
                           : type == QLatin1String("button") ? bool(button)
                           : type == QLatin1String("option") ? bool(option)
                           : type == QLatin1String("frame")  ? bool(frame)
                           : type == QLatin1String("text")   ? (multiline ? bool(area) : bool(box))
                           : type == QLatin1String("combo")  ? bool(combo)
                                                             : bool(qobject_cast<ListBox *>(w));
        if (!right) {
            compare(name, QStringLiteral("kind"),
                    w ? QString::fromLatin1(w->metaObject()->className()) : QStringLiteral("none"),
                    type + (multiline ? QStringLiteral(" (multi-line)") : QString()));
            return;
        }

        // A combo box may be taller than designed, and is as tall as its text needs.
        const QRect place = pixelRect(e.value(QLatin1String("rect")));
        QRect shownPlace = w->geometry();
        if (combo) {
            const int needs = std::max(place.height(), combo->sizeHint().height());
            compare(name, QStringLiteral("height"), QString::number(w->height()),
                    w->height() >= needs ? QString::number(w->height()) : QStringLiteral("at least %1").arg(needs));
            if (shownPlace.height() > place.height())
                shownPlace.setHeight(place.height());
        }
        compare(name, QStringLiteral("place"), rectText(shownPlace), rectText(place));

        const DesignedFont font = designedFont(e.value(QLatin1String("font")), m_font);
        compare(name, QStringLiteral("font"), fontText(w->font(), font.family), fontText(font));

        // The colours the control paints its text and its ground with. A label and an option
        // button fill their ground only with a colour of their own; without one, what lies beneath
        // shows, and that is the button face the design means.
        const QPalette::ColorRole foreRole = label || option || frame ? QPalette::WindowText
                                             : button                 ? QPalette::ButtonText
                                                                      : QPalette::Text;
        const QPalette::ColorRole backRole = label || option || frame ? QPalette::Window
                                             : button                 ? QPalette::Button
                                                                      : QPalette::Base;
        compare(name, QStringLiteral("text colour"), w->palette().color(QPalette::Active, foreRole).name(),
                designedColour(e, "fore", WindowText));
        const QWidget *ground = w;
        while ((label || option) && !ground->autoFillBackground() && !ground->isWindow())
            ground = ground->parentWidget();
        compare(name, QStringLiteral("back colour"), ground->palette().color(QPalette::Active, backRole).name(),
                designedColour(e, "back", label || option || frame || button ? ButtonFace : WindowBackground));

        // Borders: a label has one only where designed, a text box unless designed without.
        const auto bordered = [](bool on) { return on ? QStringLiteral("single") : QStringLiteral("none"); };
        if (label)
            compare(name, QStringLiteral("border"), bordered(label->frameShape() != QFrame::NoFrame),
                    bordered(e.value(QLatin1String("border")).toBool()));
        if (box || area)
            compare(name, QStringLiteral("border"),
                    bordered(box ? box->hasFrame() : area->frameShape() != QFrame::NoFrame),
                    bordered(!e.value(QLatin1String("borderless")).toBool()));

        compare(name, QStringLiteral("cursor"), cursorName(w->cursor().shape()),
                e.contains(QLatin1String("cursor")) ? cursorName(Qt::PointingHandCursor)
                : box                               ? cursorName(Qt::IBeamCursor)
                                                    : cursorName(Qt::ArrowCursor));
        compare(name, QStringLiteral("tooltip"), quoted(w->toolTip()),
                quoted(e.value(QLatin1String("tooltip")).toString()));
        // A screen reader reads the designed name; a control without one is given none, and is read
        // by what it shows. (On Linux the toolkit reads an editable combo box by its text where it
        // has one, whatever name it is given: there the name given is compared, and the form tests
        // hear the box by the label that titles it.)
        if (e.contains(QLatin1String("accessible")) && !combo) {
            QAccessibleInterface *face = QAccessible::queryAccessibleInterface(w);
            compare(name, QStringLiteral("accessible name"), quoted(face ? face->text(QAccessible::Name) : QString()),
                    quoted(e.value(QLatin1String("accessible")).toString()));
        } else {
            compare(name, QStringLiteral("accessible name"), quoted(w->accessibleName()),
                    quoted(e.value(QLatin1String("accessible")).toString()));
        }

        const QString align = e.value(QLatin1String("align")).toString(QStringLiteral("left"));
        if (label)
            compare(name, QStringLiteral("aligned"), alignmentName(label->align()), align);
        if (box)
            compare(name, QStringLiteral("aligned"), alignmentName(box->alignment()), align);
        if (area)
            compare(name, QStringLiteral("aligned"), alignmentName(area->document()->defaultTextOption().alignment()),
                    align);
        if (box || area)
            compare(name, QStringLiteral("read-only"), yesNo(box ? box->isReadOnly() : area->isReadOnly()),
                    yesNo(e.value(QLatin1String("locked")).toBool()));

        const QString caption = e.value(QLatin1String("caption")).toString();
        if (label)
            compare(name, QStringLiteral("caption"), quoted(label->caption()), quoted(caption));
        if (button)
            compare(name, QStringLiteral("caption"), quoted(button->caption()), quoted(caption));
        if (option)
            compare(name, QStringLiteral("caption"), quoted(option->caption()), quoted(caption));
        if (frame)
            compare(name, QStringLiteral("caption"), quoted(frame->title()), quoted(caption));
        const QString text = e.value(QLatin1String("text")).toString();
        if (box)
            compare(name, QStringLiteral("text"), quoted(box->text()), quoted(text));
        if (area)
            compare(name, QStringLiteral("text"), quoted(area->text()), quoted(text));
        if (combo)
            compare(name, QStringLiteral("text"), quoted(combo->text()), quoted(text));
    }
};

class TestLayout : public QObject {
    Q_OBJECT
private:
    QStringList m_misfits;
    QSet<QString> m_reported;

    [[nodiscard]] bool check(const QString &formName, const QString &variant = QString())
    {
        return testing::passed([&] {
            FIND_WINDOW(form, formName);
            const QString shots = qEnvironmentVariable("LAYOUT_SHOTS");
            if (!shots.isEmpty()) {
                QString file = formName + (variant.isEmpty() ? QString() : QLatin1Char('-') + variant);
                file.replace(QLatin1Char('/'), QLatin1Char('_'));
                form->grab().save(QDir(shots).filePath(file + QLatin1String(".png")));
            }
            for (const QWidget *w : form->findChildren<QWidget *>()) {
                QString misfit = captionMisfit(w);
                // Nothing in a frame sits on its top line or under its caption.
                if (auto *frame = qobject_cast<const Frame *>(w->parentWidget())) {
                    if (w->y() <= frame->borderTop() + 1 || w->geometry().intersects(frame->captionRect()))
                        misfit = QStringLiteral("sits on the top line of %1").arg(frame->objectName());
                }
                if (misfit.isEmpty()) {
                    const QString cover = coverOf(w, form);
                    if (!cover.isEmpty())
                        misfit = QStringLiteral("lies under %1").arg(cover);
                }
                if (misfit.isEmpty())
                    continue;
                const QString line = formName + QLatin1Char('.') + w->objectName() + QLatin1String(": ") + misfit;
                if (!m_reported.contains(line)) {
                    m_reported.insert(line);
                    m_misfits << line + (variant.isEmpty() ? QString() : QLatin1String(" (") + variant + QLatin1Char(')'));
                }
            }
        });
    }

    // Every window the program has, as it opens.
    [[nodiscard]] bool openEveryWindow()
    {
        return testing::passed([&] {
            for (int i = 1; i < 100; ++i) {
                const QString name = QStringLiteral("Form%1").arg(i);
                if (!Forms::isDefined(name))
                    continue;
                Forms::show(name);
                QVERIFY(check(name));
                testing::resetProgram();
            }
        });
    }

    // Each question of an exercise window in turn, and its commentary.
    [[nodiscard]] bool stepThrough(const QString &form, const QString &next, const QString &analyse, int count,
                                   const QString &variant)
    {
        return testing::passed([&] {
            for (int q = 1; q <= count; ++q) {
                QVERIFY(testing::click(form, next));
                const QString at = variant + QStringLiteral(" #%1").arg(q);
                QVERIFY(check(form, at));
                QVERIFY(testing::click(form, analyse));
                QVERIFY(check(QStringLiteral("Form9"), at));
            }
        });
    }

    // The exercise windows show the chapter and section in their headers, for every section.
    [[nodiscard]] bool walkExerciseWindows()
    {
        return testing::passed([&] {
            for (std::size_t ci = 0; ci < study::chapters().size(); ++ci) {
                const study::Chapter &c = study::chapters()[ci];
                for (int si = 0; si < c.sections.size(); ++si) {
                    const QString &s = c.sections[si];
                    const QString variant = c.caption + QLatin1Char('/') + s;
                    // The operation window lists the sets of the section chosen in the chapter
                    // window, and shows the task of each and its hints.
                    Forms::show(QStringLiteral("Form2"));
                    QVERIFY(testing::click(QStringLiteral("Form2"), QStringLiteral("Optton(%1)").arg(ci)));
                    FIND(QListWidget, sections, QStringLiteral("Form2"), QStringLiteral("List1"));
                    QVERIFY(testing::clickRow(sections, si));
                    study::OperationWindow::enter(c.caption, s);
                    QVERIFY(check(QStringLiteral("Form7"), variant));
                    FIND(QListWidget, sets, QStringLiteral("Form7"), QStringLiteral("List1"));
                    for (int r = 0; r < sets->count(); ++r) {
                        QVERIFY(testing::clickRow(sets, r));
                        const QString at = variant + QLatin1Char(' ') + sets->item(r)->text();
                        QVERIFY(check(QStringLiteral("Form7"), at));
                        for (int k = 0; k < 5; ++k) {
                            QVERIFY(testing::click(QStringLiteral("Form7"), QStringLiteral("Command1(%1)").arg(k)));
                            QVERIFY(check(QStringLiteral("Form30"), at + QStringLiteral(" hint %1").arg(k + 1)));
                        }
                    }
                    study::ApplicationWindow::enter(c.caption, s);
                    QVERIFY(check(QStringLiteral("Form8"), variant));
                    testing::resetProgram();

                    // The fill-in and multiple-choice windows show every question.
                    study::FillInWindow::enter(c.caption, s);
                    QVERIFY(check(QStringLiteral("Form5"), variant));
                    if (const auto *fillIns = study::fillIns(c.caption, s))
                        QVERIFY(stepThrough(QStringLiteral("Form5"), QStringLiteral("Command1(1)"),
                                            QStringLiteral("Command2"), int(fillIns->size()), variant));
                    testing::resetProgram();
                    for (const QString &group : {QStringLiteral("vb"), QStringLiteral("basics")}) {
                        const auto *choices = study::exercises(group, c.caption, s);
                        if (!choices)
                            continue;
                        const QString form = group == QLatin1String("vb") ? QStringLiteral("Form6") : QStringLiteral("Form47");
                        study::ChoiceWindow::enterFromExercise(form, c.caption, s, QStringLiteral("第一套"));
                        QVERIFY(check(form, variant));
                        QVERIFY(stepThrough(form, QStringLiteral("cmd(1)"), QStringLiteral("Command1"), int(choices->size()), variant));
                        testing::resetProgram();
                    }
                }
            }
        });
    }

    // The quiz windows show every question of every chapter; the review window shows the chapter
    // of a quiz, its section names and, after the public basics, a note.
    [[nodiscard]] bool walkQuizzes()
    {
        return testing::passed([&] {
            for (const QString &quiz : {QStringLiteral("Form4"), QStringLiteral("Form48")}) {
                Forms::show(quiz);
                FIND(QComboBox, chapters, quiz, QStringLiteral("Combo1"));
                const QStringList names = [chapters] {
                    QStringList l;
                    for (int i = 0; i < chapters->count(); ++i)
                        l << chapters->itemText(i);
                    return l;
                }();
                for (const QString &chapter : names) {
                    chapters->setEditText(chapter);
                    for (int q = 1; q <= 40; ++q) {
                        QVERIFY(testing::click(quiz, QStringLiteral("cmd(1)")));
                        QVERIFY(check(quiz, chapter + QStringLiteral(" #%1").arg(q)));
                    }
                }
                testing::resetProgram();
                for (const QString &chapter : names) {
                    Forms::show(quiz);
                    FIND(QComboBox, chapterBox, quiz, QStringLiteral("Combo1"));
                    chapterBox->setEditText(chapter);
                    QVERIFY(testing::click(quiz, QStringLiteral("Command1")));
                    QVERIFY(check(QStringLiteral("Form3"), quiz + QLatin1Char('-') + chapter));
                    testing::resetProgram();
                }
            }
        });
    }

    // Each paper shows its start hint and both headings of its card.
    [[nodiscard]] bool walkPapers()
    {
        return testing::passed([&] {
            for (int s = 1; s <= papers::setCount(); ++s) {
                if (!papers::hasPaperSet(s))
                    continue;
                const QString name = papers::formName(s);
                Forms::show(name);
                QVERIFY(testing::click(name, QStringLiteral("Command1(0)")));
                QVERIFY(check(name, QStringLiteral("start")));
                QVERIFY(check(QStringLiteral("Form19"), name));
                for (int q = 1; q <= 36; ++q)
                    QVERIFY(testing::click(name, QStringLiteral("Command1(1)")));
                QVERIFY(check(name, QStringLiteral("fill-in")));
                testing::resetProgram();
            }
        });
    }

    // The window as the learner sees it against the columns it should show, each found in its
    // design: a number label by its caption, a cell as the label that stands in the number's column
    // and in its row's heading's row. Every other label keeps its design colour and, where the
    // design gives it more than its own name, its caption.
    [[nodiscard]] static bool cardShows(const QString &window, const QString &design, const QList<CardColumn> &columns)
    {
        return testing::passed([&] {
            QList<DesignedLabel> labels;
            collectLabels(content::object(design).value(QLatin1String("controls")).toArray(), QPoint(), labels);
            const auto captioned = [&labels](const QString &caption) {
                QList<const DesignedLabel *> found;
                for (const DesignedLabel &l : labels)
                    if (l.caption == caption)
                        found << &l;
                return found.size() == 1 ? found.first() : nullptr;
            };
            QSet<QString> card;
            for (const CardColumn &c : columns) {
                const DesignedLabel *number = captioned(c.number);
                QVERIFY2(number, qPrintable(QStringLiteral("no one label of %1 reads %2").arg(design, c.number)));
                const QString where =
                    window + QLatin1Char('.') + number->name + QStringLiteral(" \"") + c.number + QLatin1Char('"');
                FIND(Label, numberLabel, window, number->name);
                QVERIFY2(numberLabel->caption() == c.number,
                         qPrintable(where + QStringLiteral(" reads \"%1\"").arg(numberLabel->caption())));
                const Colour colour = c.colour.value_or(number->back.value_or(0));
                QVERIFY2(numberLabel->backColor() == colour,
                         qPrintable(where + QStringLiteral(" is %1, not %2")
                                                .arg(numberLabel->backColor(), 8, 16, QLatin1Char('0'))
                                                .arg(colour, 8, 16, QLatin1Char('0'))));
                card << number->name;
                for (const auto &[heading, text] : c.cells) {
                    const DesignedLabel *row = captioned(heading);
                    QVERIFY2(row, qPrintable(design + QLatin1String(": no one row ") + heading));
                    const QPoint at(number->at.center().x(), row->at.center().y());
                    QList<const DesignedLabel *> cell;
                    for (const DesignedLabel &l : labels)
                        if (l.at.contains(at))
                            cell << &l;
                    QVERIFY2(cell.size() == 1, qPrintable(where + QLatin1String(": no one cell in row ") + heading));
                    FIND(Label, cellLabel, window, cell.first()->name);
                    QVERIFY2(cellLabel->caption() == text,
                             qPrintable(QStringLiteral("%1, row %2: %3 reads \"%4\", not \"%5\"")
                                            .arg(where, heading, cell.first()->name, cellLabel->caption(), text)));
                    card << cell.first()->name;
                }
            }
            for (const DesignedLabel &l : labels) {
                if (card.contains(l.name))
                    continue;
                const QString where = window + QLatin1Char('.') + l.name;
                FIND(Label, label, window, l.name);
                QVERIFY2(!l.back || label->backColor() == *l.back,
                         qPrintable(where + QLatin1String(" changed colour")));
                QVERIFY2(l.caption.isEmpty() || l.caption == l.name || label->caption() == l.caption,
                         qPrintable(where + QStringLiteral(" reads \"%1\"").arg(label->caption())));
            }
        });
    }

    // A chapter's quiz taken through the quiz window, then "评析": the review window's 40 columns.
    [[nodiscard]] static bool reviewChapter(const QString &group, const quiz::Bank &bank, QList<CardColumn> &columns)
    {
        return testing::passed([&] {
            const QString quiz = group == QLatin1String("vb") ? QStringLiteral("Form4") : QStringLiteral("Form48");
            Forms::show(QStringLiteral("Form59"));
            QVERIFY(testing::click(QStringLiteral("Form59"), QStringLiteral("Command2")));
            FIND(QComboBox, chapters, QStringLiteral("Form4"), QStringLiteral("Combo1"));
            QVERIFY(testing::chooseInList(chapters, bank.chapter));
            FIND_WINDOW(quizWindow, quiz);
            QVERIFY(quizWindow->isVisible());
            // The review's rows, by their headings in the design.
            const QString answers = QStringLiteral("你选择的答案");
            const QString keys = QStringLiteral("本题正确答案");
            // The chapter's keys as the course book gives them.
            QString bookKeys;
            for (const quizbook::QuizChapter &c : quizbook::quizChapters)
                if (QString::fromUtf16(c.name) == bank.chapter)
                    bookKeys = QString::fromLatin1(c.keys);
            QVERIFY2(!bookKeys.isEmpty(), qPrintable(bank.chapter));
            const int n = int(bookKeys.size());
            for (int k = 1; k <= n; ++k) {
                const Given given = givenFor(k);
                const int key = bookKeys.at(k - 1).unicode() - u'A';
                const int chosen = given == Given::Right ? key : (key + 1) % 4;
                QVERIFY(testing::click(quiz, QStringLiteral("cmd(1)")));
                if (given != Given::None)
                    QVERIFY(testing::click(quiz, QStringLiteral("Optbutton(%1)").arg(chosen)));
                columns << CardColumn{QString::number(k),
                                      colourOf(given),
                                      {{answers, given == Given::None ? QString() : QString(QChar(u'A' + chosen))},
                                       {keys, QString(bookKeys.at(k - 1))}}};
            }
            for (int k = n + 1; k <= 40; ++k)
                columns << CardColumn{QString::number(k), std::nullopt, {{answers, QString()}, {keys, QString()}}};
            QVERIFY(testing::click(quiz, QStringLiteral("Command1")));
            testing::settle();
            FIND_WINDOW(review, QStringLiteral("Form3"));
            QVERIFY(review->isVisible());
        });
    }

    // Set 1's paper answered and handed in: the results window's verdicts, (1) to (35) and [1] to [15].
    [[nodiscard]] static bool handInSetOne(QList<CardColumn> &columns)
    {
        return testing::passed([&] {
            // The card's places and the keys as the paper gives them.
            using namespace paperplaces;
            const QString form = paperplaces::form(1);
            Forms::show(QStringLiteral("Form59"));
            QVERIFY(testing::click(QStringLiteral("Form59"), QStringLiteral("Command4")));
            QVERIFY(testing::click(QStringLiteral("Form10"), QStringLiteral("Command2")));
            FIND_WINDOW(paper, form);
            QVERIFY(paper->isVisible());
            for (int q = 1; q <= 35; ++q) {
                const Given given = givenFor(q);
                const int key = keyIndex(1, q) - 1;
                if (given != Given::None) {
                    QVERIFY(testing::click(form, numberName(1, q)));
                    QVERIFY(testing::click(form, optionName(1, q, (given == Given::Right ? key : (key + 1) % 4) + 1)));
                }
                columns << CardColumn{QStringLiteral("(%1)").arg(q),
                                      colourOf(given, q == 1 ? Colour(keys(1).firstRight) : RightColour),
                                      {}};
            }
            for (int b = 1; b <= 15; ++b) {
                const QStringList accepted = blankKeys(1, b);
                const Given given = givenFor(35 + b);
                const QString typed = given == Given::Right   ? accepted.first()
                                      : given == Given::Wrong ? QStringLiteral("？")
                                                              : QString();
                if (!typed.isEmpty()) {
                    FIND(TextBox, field, paper, boxName(1, b));
                    QVERIFY(testing::click(field));
                    QVERIFY(testing::typeText(field, typed));
                }
                columns << CardColumn{
                    QStringLiteral("[%1]").arg(b), colourOf(accepted.contains(typed) ? Given::Right : given), {}};
            }
            QVERIFY(testing::click(form, QStringLiteral("Command2")));
            testing::settle();
            FIND_WINDOW(results, QStringLiteral("Form13"));
            QVERIFY(results->isVisible());
        });
    }

private slots:
    void initTestCase() { testing::prepareProgram(); }
    void cleanup() { testing::resetProgram(); }

    void everyControlShowsWhole()
    {
        // A walk stops at its first failed step; the misfits found until then are still told.
        const bool walked = openEveryWindow() && walkExerciseWindows() && walkQuizzes() && walkPapers();
        // QtTest cuts long failure messages short, so the whole list also goes out as one warning.
        if (!m_misfits.isEmpty())
            qWarning("%s", qPrintable(QLatin1String("controls that do not show whole:\n") + m_misfits.join(QLatin1Char('\n'))));
        QVERIFY(walked);
        QVERIFY2(m_misfits.isEmpty(), qPrintable(QStringLiteral("%1 controls do not show whole: %2")
                                                      .arg(m_misfits.size())
                                                      .arg(m_misfits.join(QLatin1String("; ")))));
    }

    // Each window as it opens against its design, as compiled into the program: its title, client
    // size, place, border, back colour, font, taskbar entry, menu bar and keyboard order; each
    // control's place and size, font, text and back colours, border, cursor, tooltip, accessible
    // name, alignment, read-only state and caption or text; a line's ends, colour and width; a
    // timer's interval and state; a menu's caption and items. Where a design leaves a value out,
    // the control shows the default a learner expects: no border on a label, one on a text box,
    // black text (a frame's caption colour stays on its caption), the arrow cursor (the I-beam over
    // a text box), no tooltip, the window's font (the program's 宋体 9 in a window that names none).
    void everyControlOpensAsDesigned()
    {
        // Values a window writes over its design's as it opens (load), with the reason.
        QSet<QString> writtenByLoad{
            // The chooser explains the exam and shows the first set.
            QStringLiteral("Form10.Label2 caption"),
            QStringLiteral("Form10.Combo1 text"),
            // The main menu and the start screen name the maker: web address, mail, company.
            QStringLiteral("Form59.Label2 caption"),
            QStringLiteral("Form59.Label5 caption"),
            QStringLiteral("Form12.Label4 caption"),
            // The chapter window chooses the first section, and shows its overview.
            QStringLiteral("Form2.Text1 text"),
            // The task window shows the candidate's folder.
            QStringLiteral("Form16.Label1 caption"),
            // The fill-in and public-basics windows fill their type lists, and the first kind
            // shows until the way in sets the kind.
            QStringLiteral("Form5.Combo3 text"),
            QStringLiteral("Form47.Combo3 text"),
        };
        // Every paper window shows the name of the set chosen in the chooser.
        for (int s = 1; s <= papers::setCount(); ++s)
            if (papers::hasPaperSet(s))
                writtenByLoad << papers::formName(s) + QLatin1String(".Label133 caption");
        QStringList wrong;
        QStringList unchecked;
        for (int i = 1; i < 100; ++i)
            if (Forms::isDefined(QStringLiteral("Form%1").arg(i)))
                unchecked << QStringLiteral("Form%1").arg(i);
        for (const auto &[window, design] : windowDesigns()) {
            QVERIFY2(Forms::show(window), qPrintable(QLatin1String("no window ") + window));
            FIND_WINDOW(form, window);
            DesignCheck(form, design, writtenByLoad, wrong).run();
            unchecked.removeOne(window);
            testing::resetProgram();
        }
        // QtTest cuts long failure messages short, so the whole list also goes out as one warning.
        if (!wrong.isEmpty())
            qWarning("%s",
                     qPrintable(QLatin1String("shown otherwise than designed:\n") + wrong.join(QLatin1Char('\n'))));
        QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("%1 values shown otherwise than designed: %2")
                                                 .arg(wrong.size())
                                                 .arg(wrong.join(QLatin1String("; ")))));
        // Each value excused above is still written by its window.
        QVERIFY2(writtenByLoad.isEmpty(),
                 qPrintable(QLatin1String("shown as designed after all: ") +
                            QStringList(writtenByLoad.begin(), writtenByLoad.end()).join(QLatin1String(", "))));
        QVERIFY2(unchecked.isEmpty(),
                 qPrintable(QLatin1String("windows without a design: ") + unchecked.join(QLatin1Char(' '))));
    }

    // Each question shows in its own column of the card, as the design places the columns: the
    // review of every chapter's quiz (its answers, keys and number colours) and the verdicts of a
    // handed-in paper (the one results window of every set).
    void everyQuestionShowsInItsColumn_data()
    {
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("chapter");
        for (const QString &group : {QStringLiteral("vb"), QStringLiteral("basics")})
            for (const quiz::Bank &b : quiz::banks(group))
                QTest::addRow("review: %s", qPrintable(b.chapter)) << group << b.chapter;
        QTest::newRow("results") << QString() << QString();
    }
    void everyQuestionShowsInItsColumn()
    {
        QFETCH(QString, group);
        QFETCH(QString, chapter);
        QList<CardColumn> columns;
        if (group.isEmpty()) {
            QVERIFY(handInSetOne(columns));
            QVERIFY(cardShows(QStringLiteral("Form13"), QStringLiteral(":/exam/forms/Form13.json"), columns));
        } else {
            QVERIFY(reviewChapter(group, *quiz::findBank(group, chapter), columns));
            QVERIFY(cardShows(QStringLiteral("Form3"), QStringLiteral(":/quiz/forms/Form3.json"), columns));
        }
    }
};

QTEST_MAIN(TestLayout)
#include "test_layout.moc"
