// Chapter study: the chapter window with its chapters, sections and overviews.
#include "support/testsupport.h"

#include "forms/msgbox.h"
#include "program/question.h"
#include "study/applications.h"
#include "study/exercises.h"
#include "study/fillins.h"
#include "study/operations.h"
#include "study/windows.h"

#include "study/exercisekeys.h"
#include "study/studytables.h"

#include <QApplication>
#include <QMenu>
#include <QMessageBox>
#include <QTextDocument>

#include <map>
#include <span>

using namespace vb;
using program::CurrentQuestion;
using study::ChapterWindow;
using testing::click;
using testing::find;

namespace {

ChapterWindow *window() { return Forms::get<ChapterWindow>(QStringLiteral("Form2")); }
// The captions of the four options of a choice window before its first question.
const QStringList placeholders{QStringLiteral("第一个答案"), QStringLiteral("第二个答案"),
                               QStringLiteral("第三个答案"), QStringLiteral("第四个答案")};
// The chapter window's overview; none, with the test failed at the caller's line, where its box
// is not found.
std::optional<QString> overview(std::source_location at = std::source_location::current())
{
    return testing::shown(window(), QStringLiteral("Text1"), at);
}
[[nodiscard]] bool chooseChapter(int c)
{
    return testing::passed([c] {
        FIND(OptionButton, option, window(), QStringLiteral("Optton(%1)").arg(c));
        QVERIFY(click(option));
    });
}
// Leaves the operation window by its type list for the fill-in window and comes back.
[[nodiscard]] bool chooseChapterFromOperation(Form *op)
{
    return testing::passed([op] {
        FIND(ComboBox, types, op, QStringLiteral("Combo3"));
        QVERIFY(testing::chooseInList(types, QStringLiteral("填空题")));
        FIND_WINDOW(fill, QStringLiteral("Form5"));
        QVERIFY(fill->isVisible());
        QVERIFY(op->isHidden());
        QVERIFY(!Forms::isLoaded(QStringLiteral("Form6")));
        FIND(ComboBox, back, fill, QStringLiteral("Combo3"));
        QVERIFY(testing::chooseInList(back, QStringLiteral("操作题")));
        QVERIFY(op->isVisible());
        COMPARE_SHOWN(op, QStringLiteral("List1"), QStringLiteral("第一套"));
    });
}

[[nodiscard]] bool chooseSection(int k)
{
    return testing::passed([k] {
        FIND(ListBox, list, window(), QStringLiteral("List1"));
        QVERIFY(testing::clickRow(list, k));
    });
}

// Enters a section's exercises from the chapter window and switches to its application exercises,
// the window `app`.
[[nodiscard]] bool openApplications(int chapter, int section, Form *&app)
{
    return testing::passed([&] {
        QVERIFY(chooseChapter(chapter));
        QVERIFY(chooseSection(section));
        QVERIFY(click(QStringLiteral("Form2"), QStringLiteral("Command1")));
        FIND(ComboBox, types, QStringLiteral("Form6"), QStringLiteral("Combo3"));
        QVERIFY(testing::chooseInList(types, QStringLiteral("应用题")));
        app = Forms::find(QStringLiteral("Form8"));
    });
}

// Chooses set k (from 0) in the set list of an exercise window with the mouse.
[[nodiscard]] bool chooseSet(const QString &form, int k)
{
    return testing::passed([&] {
        FIND(ListBox, list, form, QStringLiteral("List1"));
        QVERIFY2(testing::clickRow(list, k), qPrintable(QStringLiteral("%1, set %2").arg(form).arg(k + 1)));
    });
}

// What the operation window's task label shows for a set: each of its five steps on a line of
// its own, one line feed before the first and two between steps, a step the set lacks empty.
QString operationTask(const study::OperationSet &set)
{
    QString text;
    for (int step = 0; step < 5; ++step)
        text += (step == 0 ? QStringLiteral("\n") : QStringLiteral("\n\n")) + set.steps.value(step);
    return text;
}

// The text that the label `name` of `form` holds, or `design`, its design text, where the window
// is not loaded.
QString heldOr(const QString &form, const QString &name, const QString &design)
{
    return Forms::isLoaded(form) ? testing::shown(form, name).value_or(QString()) : design;
}

// ---- What chapter study offers, as the exercise book gives it (studytables.h, exercisekeys.h).

constexpr int bookChapters = int(std::size(studytables::chapters));
// The caption of chapter c, the chapter window's option Optton(c).
QString chapterCaption(int c)
{
    return QString::fromUtf8(studytables::chapters[c].caption);
}
bool isBasics(int c)
{
    return studytables::chapters[c].basics;
}
QStringList sectionsOf(int c)
{
    QStringList names;
    for (const char *name : studytables::chapters[c].sections)
        if (name)
            names << QString::fromUtf8(name);
    return names;
}
// A section's place in the chapter window: its chapter's option and its row in the section list.
struct Place {
    int chapter = -1;
    int section = -1;
};
Place placeOf(const QString &chapter, const QString &section)
{
    for (int c = 0; c < bookChapters; ++c)
        if (chapterCaption(c) == chapter)
            return {c, int(sectionsOf(c).indexOf(section))};
    return {};
}
const exercisekeys::SectionKeys *bookSection(int c, const QString &section)
{
    const auto find = [&](const auto &table) -> const exercisekeys::SectionKeys * {
        for (const exercisekeys::SectionKeys &s : table)
            if (chapterCaption(c) == QString::fromUtf8(s.chapter) && section == QString::fromUtf8(s.section))
                return &s;
        return nullptr;
    };
    return isBasics(c) ? find(exercisekeys::basics) : find(exercisekeys::vb);
}
// The keys of a section's multiple-choice questions, one letter each, A to D; empty where the book
// has none.
QString bookKeys(int c, const QString &section)
{
    const exercisekeys::SectionKeys *s = bookSection(c, section);
    return s ? QString::fromLatin1(s->keys) : QString();
}
// Whether question q (from 1) of a section has a commentary.
bool bookCommentary(int c, const QString &section, int q)
{
    const exercisekeys::SectionKeys *s = bookSection(c, section);
    return s && QLatin1String(s->commentaries).at(q - 1) == QLatin1Char('y');
}
// The option of a key letter: Optbutton(0) for A, up to Optbutton(3) for D.
QString keyOption(QChar key)
{
    return QStringLiteral("Optbutton(%1)").arg(key.unicode() - u'A');
}
// The kinds of exercise a section offers, in the type list's order.
QStringList bookTypes(int c, const QString &section)
{
    if (isBasics(c))
        return {QStringLiteral("选择题"), QStringLiteral("填空题")};
    for (const studytables::SectionTypes &row : studytables::sectionTypes)
        if (chapterCaption(c) == QString::fromUtf8(row.chapter) && section == QString::fromUtf8(row.section)) {
            QStringList types;
            for (const char *t : row.types)
                if (t)
                    types << QString::fromUtf8(t);
            return types;
        }
    return {};
}
// The sets a section's operation or application window lists, by name.
QStringList bookSets(std::span<const studytables::SectionSets> table, const QString &chapter, const QString &section)
{
    QStringList names;
    for (const studytables::SectionSets &row : table)
        if (chapter == QString::fromUtf8(row.chapter) && section == QString::fromUtf8(row.section))
            for (const char *name : row.sets)
                if (name)
                    names << QString::fromUtf8(name);
    return names;
}
int bookFillIns(const QString &chapter, const QString &section)
{
    for (const studytables::SectionCount &row : studytables::fillIns)
        if (chapter == QString::fromUtf8(row.chapter) && section == QString::fromUtf8(row.section))
            return row.count;
    return 0;
}
// The window of a kind of exercise (for the multiple choices, the one of the chapter's group) and
// the two labels of its header.
struct KindWindow {
    QString form, chapterLabel, sectionLabel;
};
KindWindow windowOf(const QString &kind, bool basics)
{
    for (const studytables::Kind &k : studytables::kinds)
        if (kind == QString::fromUtf8(k.kind))
            return {QString::fromUtf8(basics && k.windows[1] ? k.windows[1] : k.windows[0]),
                    QString::fromUtf8(k.chapterLabel), QString::fromUtf8(k.sectionLabel)};
    return {};
}

// ---- The hint windows' texts, as the exercise book gives them (written out by a script from its
// text, never by hand).

// clang-format off
// The notices the exercise windows write into the notice window: on "上一题" at the start of a
// set and on "下一题" past its last question.
struct SetNotices {
    const char *form;
    bool basics; // the public-basics chapters; else the Visual Basic ones
    const char *start;
    const char *end;
};
const SetNotices setNotices[] = {
    {"Form6", false,
     "如果想重做本套“选择题”，请单击“下一题”按钮。单击“习题类型”旁的下拉三角按钮可选择其它类型习题进行训练。本软件提供了选择题、填空题、操作题、应用题四种习题类型。",
     "本套题已做完！如果想重做，可单击“上一题”按钮。单击“习题类型”旁的下拉三角按钮可选择其它类型习题进行训练。本软件提供了选择题、填空题、操作题、应用题四种习题类型。"},
    {"Form47", true,
     "如果想重做本套题，请单击“下一题”按钮。单击习题类型下拉三角按钮选择“填空题”可切换到“填空题”训练界面。",
     "本套选择题已做完！，如果想重做，请单击“上一题”按钮。单击习题类型下拉三角按钮选择“填空题”可切换到“填空题”训练界面。"},
    {"Form5", false,
     "如果想重做本套“填空题”，请单击“下一题”按钮。单击“习题类型”旁的下拉三角按钮可选择其它类型习题进行训练。本软件提供了选择题、填空题、操作题、应用题四种习题类型。",
     "本套题已做完！如果想重做，可单击“上一题”按钮。单击“习题类型”旁的下拉三角按钮可选择其它类型习题进行训练。本软件提供了选择题、填空题、操作题、应用题四种习题类型。"},
    {"Form5", true,
     "如果想重做本套“填空题”，请单击“下一题”按钮。单击“习题类型”旁的下拉三角按钮可选择其它类型习题进行训练。本软件提供了选择题、填空题、操作题、应用题四种习题类型。",
     "本套填空题已做完！，如果想重做，请单击“上一题”按钮。单击“习题类型”下拉三角按钮选择“选择题”可切换到“选择题”训练界面。单击“返回”按钮，可选择其它章节进行训练。"},
};

// The hint of each "?" button of each operation set, Command1(0) first; none where the set has
// no hint for that step.
struct StepHints {
    const char *chapter;
    const char *section;
    int set; // from 0, the first set
    const char *hints[5];
};
const StepHints stepHints[] = {
    {"Visual Basic程序开发环境",
     "Visual Basic的启动与退出",
     0,
     {"  单击“开始”按钮，依次选择“程序”－“Microsoft Visual Basic 6.0中文版”－“Microsoft Visual Basic 6.0中文版”菜单项即可。",
      "  从“文件”下拉菜单中选择“退出”选项.",
      "\u3000",
      "  ",
      "  "}},
    {"对象及其操作",
     "窗体",
     0,
     {"  在窗体上按右键，弹出快捷菜单，单击“属性窗口”命令可弹出属性窗口，在其内对相应属性进行设置即可.",
      nullptr,
      nullptr,
      nullptr,
      nullptr}},
    {"对象及其操作",
     "控件",
     0,
     {"  在窗体上画一个命令按钮有两种方法。第一种方法步骤如下：（1）单击工具箱中的命令按钮图标，该图标反相显示. （2）把光标移到窗体上，此时光标变为“＋”号。（3）把“＋”号移到窗体的适当位置，按下鼠标左键，不要松开，并向右下方拖动鼠标，窗体上将出现一个方框。（4）随着鼠标向右下方移动，所画的方框逐渐增大。当增大到认为合适的大小时，松开鼠标左键，这样就在窗体上画出一个命令按钮控件。第二种方法步骤：双击工具箱中命令按钮的控件图标，就可以在窗体中央画出该控件。在命令按钮上按右键弹出快捷菜单，单击“属性窗口”命令弹出属性窗口，然后进行相应属性设置即可。",
      "  （1）利用上一题讲的办法在窗体上画出相应的按钮. （2）选择控件也有两种办法。第一种办法：按住Shift键，不要松开，然后单击每个要选择的控件。第二种办法：把光标移到窗体中适当的位置（没有控件的地方），然后拖动鼠标画出一个虚线矩形，在该矩形内的控件即被选择。（3）选好控件后，按住鼠标左键不放，然后移动鼠标，就可以把控件拖到窗体内的任何位置。",
      nullptr,
      nullptr,
      nullptr}},
    {"Visual Basic程序设计基础",
     "常用函数",
     0,
     {"  单击“视图”菜单下的“立即窗口”命令，弹出立即窗口.",
      "  在立即窗口内输入：? int(105.678*100+0.5)/100。",
      "  在立即窗口内输入：Print Val(“234.5”)+Val(“456.8”)。",
      "  在立即窗口内输入：? DateSerial(2000,11,5+10)",
      "  在立即窗口内输入：? Int(Rnd*100)+1"}},
    {"Visual Basic程序设计基础",
     "常用函数",
     1,
     {"  单击“视图”菜单下的“立即窗口”命令，弹出立即窗口。 ",
      "  在立即窗口内输入：Print Mid$(a$,4,3)",
      "  在立即窗口内输入：? Len(a$)",
      "  在立即窗口内输入：Print Ucase$(b$)",
      "  在立即窗口内输入：Print Now"}},
    {"Visual Basic程序设计基础",
     "运算符与表达式",
     0,
     {"  单击“视图”菜单下的“立即窗口”命令，弹出立即窗口。",
      "  在命令窗口输入命令：A$=“Mouse”  B$=“Trap”  C$=A$+B$  ?C$ ",
      "  在命令窗口输入命令：? (9>6)or(8>9).",
      "  在命令窗口输入命令：print Fix(16.8)+Int(-16.8)+Sgn(16.8)",
      "  在命令窗口输入命令：print -72\\9/3 Mod (1-2*3^2)."}},
};
// clang-format on

const SetNotices *bookNotices(const QString &form, bool basics)
{
    for (const SetNotices &n : setNotices)
        if (form == QLatin1String(n.form) && n.basics == basics)
            return &n;
    return nullptr;
}
const StepHints *bookHints(const QString &chapter, const QString &section, int set)
{
    for (const StepHints &h : stepHints)
        if (chapter == QString::fromUtf8(h.chapter) && section == QString::fromUtf8(h.section) && h.set == set)
            return &h;
    return nullptr;
}

// From the chapter window into a section's exercises, by its chapter's option, its row and
// "本章节同步习题训练", then, where `kind` is given, into that kind's window by the type list of
// the multiple-choice window.
[[nodiscard]] bool enterExercises(const QString &chapter, const QString &section, const QString &kind = {})
{
    return testing::passed([&] {
        const Place p = placeOf(chapter, section);
        QVERIFY2(p.section >= 0, qPrintable(chapter + QStringLiteral(" / ") + section));
        QVERIFY(chooseChapter(p.chapter));
        QVERIFY(chooseSection(p.section));
        QVERIFY(click(QStringLiteral("Form2"), QStringLiteral("Command1")));
        if (!kind.isEmpty()) {
            FIND(ComboBox, types, windowOf(QStringLiteral("选择题"), isBasics(p.chapter)).form,
                 QStringLiteral("Combo3"));
            QVERIFY(testing::chooseInList(types, kind));
        }
    });
}

// The way through a section's questions in its exercise window: the window's "上一题" and
// "下一题" (the fill-in window's are its own) and how many questions the book gives the section
// there.
struct Walk {
    QString previous, next;
    int questions = 0;
};
Walk walkOf(const QString &form, const QString &chapter, const QString &section)
{
    if (form == QLatin1String("Form5"))
        return {QStringLiteral("Command1(0)"), QStringLiteral("Command1(1)"), bookFillIns(chapter, section)};
    return {QStringLiteral("cmd(0)"), QStringLiteral("cmd(1)"),
            int(bookKeys(placeOf(chapter, section).chapter, section).size())};
}

QStringList itemsOf(const ComboBox *box)
{
    QStringList all;
    for (int i = 0; i < box->count(); ++i)
        all << box->itemText(i);
    return all;
}
QStringList rowsOf(const ListBox *list)
{
    QStringList all;
    for (int i = 0; i < list->count(); ++i)
        all << list->item(i)->text();
    return all;
}

// ---- The look a handler writes.

// A font in the designer's words: family, points, "bold"; the family is the one named where it is
// among the font's families (a bold 宋体 prefers a real bold face first).
QString fontText(const QFont &f, const QString &family)
{
    const bool named = f.family() == family || f.families().contains(family);
    return QStringLiteral("%1 %2%3")
        .arg(named ? family : f.family())
        .arg(f.pointSizeF())
        .arg(f.bold() ? QStringLiteral(" bold") : QString());
}
QString alignText(Qt::Alignment a)
{
    return a & Qt::AlignHCenter ? QStringLiteral("centred")
           : a & Qt::AlignRight ? QStringLiteral("right")
                                : QStringLiteral("left");
}
QString alignText(Align a)
{
    return a == Align::Center  ? QStringLiteral("centred")
           : a == Align::Right ? QStringLiteral("right")
                               : QStringLiteral("left");
}
QString colourText(const QColor &c)
{
    return c.name();
}
// How a question area shows its text: "<alignment>, <font>, <text colour> on <background>". A text
// box is read as it lays its text out; a label by the alignment it draws with.
std::optional<QString> lookOf(const QString &form, const QString &name, const QString &family,
                              std::source_location at = std::source_location::current())
{
    QWidget *w = testing::find<QWidget>(form, name, at);
    if (!w)
        return std::nullopt;
    if (auto *box = qobject_cast<TextArea *>(w)) {
        const QString drawn = alignText(box->document()->defaultTextOption().alignment());
        if (drawn != alignText(box->align()))
            return QStringLiteral("laid out %1 but aligned %2").arg(drawn, alignText(box->align()));
        return QStringLiteral("%1, %2, %3 on %4")
            .arg(drawn, fontText(box->font(), family), colourText(box->palette().color(QPalette::Text)),
                 colourText(box->palette().color(QPalette::Base)));
    }
    if (auto *label = qobject_cast<Label *>(w))
        return QStringLiteral("%1, %2, %3 on %4")
            .arg(alignText(label->align()), fontText(label->font(), family), colourText(toQColor(label->foreColor())),
                 colourText(toQColor(label->backColor())));
    return QStringLiteral("not a text box or a label");
}
QString look(const QString &align, const QString &font, Colour fore, Colour back)
{
    return QStringLiteral("%1, %2, %3 on %4").arg(align, font, colourText(toQColor(fore)), colourText(toQColor(back)));
}
// The font of each option of a choice window, in order.
QStringList optionFonts(const QString &form)
{
    QStringList fonts;
    for (int i = 0; i < 4; ++i)
        if (const auto *option = testing::find<OptionButton>(form, QStringLiteral("Optbutton(%1)").arg(i)))
            fonts << fontText(option->font(), QString()) + QStringLiteral(" ") + option->font().families().join(u'/');
    return fonts;
}

} // namespace

class TestStudy : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { testing::prepareProgram(); }
    void init()
    {
        Forms::show(QStringLiteral("Form59"));
        QVERIFY(click(QStringLiteral("Form59"), QStringLiteral("Command1")));
    }
    void cleanup()
    {
        testing::resetProgram();
        setMessageBoxResponder([](const MsgRequest &) { return MsgAnswer::Ok; });
    }

    void opensOnTheFirstPublicBasicsSection()
    {
        QCOMPARE(Forms::loaded(), QStringList{QStringLiteral("Form2")});
        QCOMPARE(window()->windowTitle(), QStringLiteral("学习科目"));
        const int firstBasics = int(std::find_if(std::begin(studytables::chapters), std::end(studytables::chapters),
                                                 [](const studytables::Chapter &c) { return c.basics; }) -
                                    std::begin(studytables::chapters));
        QCOMPARE(chapterCaption(firstBasics), QStringLiteral("数据结构与算法"));
        QCOMPARE(window()->chosenChapter(), firstBasics);
        // The keyboard starts on the chapter shown chosen.
        FIND(OptionButton, chosen, window(), QStringLiteral("Optton(%1)").arg(firstBasics));
        QCOMPARE(chosen->caption(), chapterCaption(firstBasics));
        QVERIFY(chosen->isChecked());
        QCOMPARE(window()->focusWidget(), chosen);
        FIND(ListBox, list, window(), QStringLiteral("List1"));
        QCOMPARE(list->count(), 8);
        QCOMPARE(list->text(), QStringLiteral("算法"));
        COMPARE_FOUND(overview(), QStringLiteral("    本部分主要掌握算法的基本概念，算法复杂度的概念和意义。"));
        FIND(Button, wayIn, window(), QStringLiteral("Command1"));
        QVERIFY(wayIn->isEnabled());
    }

    void quotedOverviews_data()
    {
        QTest::addColumn<int>("chapter");
        QTest::addColumn<int>("section");
        QTest::addColumn<QString>("text");
        QTest::newRow("0,0") << 0 << 0 << "    本部分主要了解Visual Basic的特点，各个版本的功能与适用层次。";
        QTest::newRow("0,1") << 0 << 1 << "    本部分主要掌握Visual Basic的启动和退出方法。";
        QTest::newRow("3,0") << 3 << 0 << "    本部分主要掌握Visual Basic提供的基本数据类型的定义和使用方法";
        QTest::newRow("11,0") << 11 << 0 << "    本部分主要了解对话框的分类与特点、了解自定义对话框和通用对话框的使用";
        QTest::newRow("17,1") << 17 << 1 << "    本部分主要掌握数据模型，实体联系模型及E－R图，从E－R图导出关系数据模型。";
    }
    void quotedOverviews()
    {
        QFETCH(int, chapter);
        QFETCH(int, section);
        QFETCH(QString, text);
        QVERIFY(chooseChapter(chapter));
        QCOMPARE(window()->chosenChapter(), chapter);
        FIND(ListBox, list, window(), QStringLiteral("List1"));
        QCOMPARE(list->listIndex(), 0);
        QVERIFY(chooseSection(section));
        COMPARE_FOUND(overview(), text);
    }

    void everySectionShowsItsOwnOverview()
    {
        QSet<QString> seen;
        const int counts[] = {3, 3, 3, 4, 4, 3, 3, 3, 3, 2, 3, 3, 3, 3, 8, 3, 5, 4};
        QCOMPARE(std::size(studytables::chapters), std::size(counts));
        QCOMPARE(study::chapters().size(), std::size(counts));
        for (int c = 0; c < bookChapters; ++c) {
            QVERIFY(chooseChapter(c));
            FIND(ListBox, list, window(), QStringLiteral("List1"));
            QCOMPARE(list->count(), counts[c]);
            FIND(OptionButton, option, window(), QStringLiteral("Optton(%1)").arg(c));
            QCOMPARE(option->text(), chapterCaption(c));
            for (int k = 0; k < counts[c]; ++k) {
                QVERIFY(chooseSection(k));
                QCOMPARE(list->text(), sectionsOf(c).value(k));
                FOUND(text, overview());
                QVERIFY(text.startsWith(QStringLiteral("    本部分主要")));
                seen.insert(text);
            }
        }
        QCOMPARE(seen.size(), 63);
    }

    void anEmptyOverviewStopsTheWayIn()
    {
        QList<MsgRequest> boxes;
        setMessageBoxResponder([&boxes](const MsgRequest &r) { boxes << r; return MsgAnswer::Ok; });
        FIND(TextArea, box, window(), QStringLiteral("Text1"));
        QVERIFY(testing::replaceText(box, QString()));
        COMPARE_FOUND(overview(), QString());
        CurrentQuestion = 5;
        QVERIFY(click(QStringLiteral("Form2"), QStringLiteral("Command1")));
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes.first().text, QStringLiteral("请先选择学习章节"));
        QCOMPARE(boxes.first().buttons, MsgButtons::Ok);
        QCOMPARE(boxes.first().icon, MsgIcon::None);
        QCOMPARE(CurrentQuestion, std::int16_t(5));
        QVERIFY(window()->isVisible());
        QVERIFY(chooseSection(1));               // a new section fills the box again
        FOUND(refilled, overview());
        QVERIFY(!refilled.isEmpty());
    }

    // The real box, with the program's title and no icon; a screen reader's "返回" pressed under it unloads the
    // chapter window safely.
    void emptyOverviewBoxForReal()
    {
        setMessageBoxResponder(nullptr);
        FIND(TextArea, box, window(), QStringLiteral("Text1"));
        QVERIFY(testing::replaceText(box, QString()));
        testing::SeenBox seen;
        bool iconShown = true;
        testing::answerNextBox(QStringLiteral("确定"), &seen, [&iconShown] {
            const auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            QVERIFY(box);
            iconShown = box->icon() != QMessageBox::NoIcon || !box->iconPixmap().isNull();
        });
        QVERIFY(click(QStringLiteral("Form2"), QStringLiteral("Command1")));
        QCOMPARE(seen.text, QStringLiteral("请先选择学习章节"));
        QVERIFY2(!iconShown, "the box shows an icon");
        QCOMPARE(seen.title, programTitle());
        QCOMPARE(seen.buttons, QStringList{QStringLiteral("确定")});
        QVERIFY(window()->isVisible());

        QPointer<Form> chapterWindow = window();
        testing::answerNextBox(QString(), nullptr, [] {
            FIND(QWidget, back, QStringLiteral("Form2"), QStringLiteral("Command3"));
            QVERIFY(testing::accessiblePress(back));
        });
        QVERIFY(click(QStringLiteral("Form2"), QStringLiteral("Command1")));
        QVERIFY(!QApplication::activeModalWidget());
        testing::settle();
        QVERIFY(!chapterWindow);
        QCOMPARE(Forms::loaded(), QStringList{QStringLiteral("Form59")});
        FIND_WINDOW(menu, QStringLiteral("Form59"));
        QVERIFY(menu->isVisible());
    }

    // The type list acts on a choice in its list only: the focus leaving it, or Enter on typed
    // text, switches nothing.
    void typeListActsOnlyOnAChoice()
    {
        QVERIFY(chooseChapter(3));
        QVERIFY(chooseSection(2));
        QVERIFY(click(QStringLiteral("Form2"), QStringLiteral("Command1")));
        FIND(ComboBox, choiceTypes, QStringLiteral("Form6"), QStringLiteral("Combo3"));
        QVERIFY(testing::chooseInList(choiceTypes, QStringLiteral("填空题")));
        FIND_WINDOW(fill, QStringLiteral("Form5"));
        QVERIFY(fill->isVisible());
        FIND(ComboBox, types, fill, QStringLiteral("Combo3"));
        QCOMPARE(types->currentText(), QStringLiteral("填空题"));
        QCOMPARE(types->currentIndex(), types->findText(QStringLiteral("填空题")));
        QVERIFY(click(QStringLiteral("Form5"), QStringLiteral("Command1(1)")));
        QVERIFY(click(QStringLiteral("Form5"), QStringLiteral("Command1(1)")));
        QCOMPARE(CurrentQuestion, std::int16_t(2));

        // Into the list and out again by a click on "分析".
        QVERIFY(click(types->lineEdit()));
        QVERIFY(click(QStringLiteral("Form5"), QStringLiteral("Command2")));
        QCOMPARE(CurrentQuestion, std::int16_t(2));
        FIND(Label, commentary, QStringLiteral("Form9"), QStringLiteral("Label2"));
        QVERIFY(commentary->caption().contains(QStringLiteral("正确答案是：")));

        // A kind typed over the text, then Enter and the focus moving on: still the fill-in window.
        QVERIFY(click(types->lineEdit()));
        QVERIFY(testing::key(types, Qt::Key_A, Qt::ControlModifier));
        QVERIFY(testing::typeText(types, QStringLiteral("选择题")));
        QVERIFY(testing::key(types, Qt::Key_Return));
        FIND(TextBox, answer, fill, QStringLiteral("Text1"));
        QVERIFY(click(answer));
        QVERIFY(fill->isVisible());
        QCOMPARE(CurrentQuestion, std::int16_t(2));

        // An arrow key in the list is a choice, as on the desktop.
        QVERIFY(click(types->lineEdit()));
        QVERIFY(testing::key(types, Qt::Key_Up));
        QVERIFY(fill->isHidden());
        FIND_WINDOW(choice, QStringLiteral("Form6"));
        QVERIFY(choice->isVisible());
    }

    void theWayIntoTheExercises_data()
    {
        QTest::addColumn<int>("chapter");
        QTest::addColumn<int>("section");
        QTest::addColumn<QString>("form");
        QTest::newRow("过程 / 参数") << 8 << 1 << "Form6";
        QTest::newRow("数据库设计基础 / 数据模型") << 17 << 1 << "Form47";
    }
    void theWayIntoTheExercises()
    {
        QFETCH(int, chapter);
        QFETCH(int, section);
        QFETCH(QString, form);
        QVERIFY(chooseChapter(chapter));
        QVERIFY(chooseSection(section));
        FIND(ListBox, list, window(), QStringLiteral("List1"));
        const QString sectionName = list->text();
        CurrentQuestion = 7;
        QVERIFY(click(QStringLiteral("Form2"), QStringLiteral("Command1")));
        study::ChoiceWindow *w = Forms::get<study::ChoiceWindow>(form);
        QVERIFY(w->isVisible());
        QVERIFY(window()->isHidden());
        FIND_WINDOW(notes, QStringLiteral("Form58"));
        QVERIFY(notes->isVisible());
        QCOMPARE(CurrentQuestion, std::int16_t(0));
        COMPARE_SHOWN(w, QStringLiteral("Label3"), chapterCaption(chapter));
        COMPARE_SHOWN(w, QStringLiteral("Label4"), sectionName);
        FIND(ComboBox, types, w, QStringLiteral("Combo3"));
        QCOMPARE(types->text(), QStringLiteral("选择题"));
        COMPARE_SHOWN(w, QStringLiteral("List1"), QStringLiteral("第一套"));
        for (int i = 0; i < 4; ++i) {
            FIND(OptionButton, option, w, QStringLiteral("Optbutton(%1)").arg(i));
            QCOMPARE(option->caption(), placeholders.at(i));
            QVERIFY(!option->isChecked());
        }
        if (form == QLatin1String("Form6")) {
            COMPARE_SHOWN(w, QStringLiteral("Text2"), QStringLiteral("请单击“下一题”按钮开始做第一套题"));
            QCOMPARE(types->count(), 3);   // 选择题, 填空题, 应用题
        } else {
            COMPARE_SHOWN(w, QStringLiteral("Label1"), QStringLiteral("请单击“下一题”按钮开始做第一套题"));
            QCOMPARE(types->count(), 2);
        }

        // A walk through the section: judge, commentary, the two notices.
        const QString group = form == QLatin1String("Form6") ? QStringLiteral("vb") : QStringLiteral("basics");
        const std::vector<study::Exercise> *questions = study::exercises(group, chapterCaption(chapter), sectionName);
        QVERIFY(questions && !questions->empty());
        const QString keys = bookKeys(chapter, sectionName);
        QCOMPARE(int(questions->size()), int(keys.size()));
        const int key = keys.front().unicode() - u'A';
        QVERIFY(click(form, QStringLiteral("cmd(0)")));
        FIND_WINDOW(notice, QStringLiteral("Form38"));
        QVERIFY(notice->isVisible());
        FIND(Label, noticeText, QStringLiteral("Form38"), QStringLiteral("Label1"));
        QVERIFY(noticeText->caption().startsWith(QStringLiteral("如果想重做本套")));
        QVERIFY(click(form, QStringLiteral("cmd(1)")));
        QCOMPARE(CurrentQuestion, std::int16_t(1));
        const study::Exercise &first = questions->front();
        FIND(OptionButton, right, w, keyOption(keys.front()));
        QVERIFY(click(right));
        FIND(TextBox, verdict, w, QStringLiteral("Text1"));
        QCOMPARE(verdict->text(), QStringLiteral("正确"));
        FIND(OptionButton, wrong, w, QStringLiteral("Optbutton(%1)").arg((key + 1) % 4));
        QVERIFY(click(wrong));
        QCOMPARE(verdict->text(), QStringLiteral("错误"));
        QVERIFY(click(form, QStringLiteral("Command1")));
        COMPARE_SHOWN(QStringLiteral("Form9"), QStringLiteral("Label2"), first.commentary);
        // On and back, then back again at question 1: the redo notice, and question 1 stays to be
        // answered. A step clears the verdict and the options, and clearing them chooses nothing.
        QVERIFY(click(form, QStringLiteral("cmd(1)")));
        QCOMPARE(verdict->text(), QString());
        for (int i = 0; i < 4; ++i) {
            FIND(OptionButton, option, w, QStringLiteral("Optbutton(%1)").arg(i));
            QVERIFY(!option->isChecked());
        }
        QVERIFY(click(form, QStringLiteral("cmd(0)")));
        QCOMPARE(CurrentQuestion, std::int16_t(1));
        // Closed before the step it is looked for after (a section of one question shows a notice
        // at either step).
        QVERIFY(click(QStringLiteral("Form38"), QStringLiteral("Command1")));
        QVERIFY(click(form, QStringLiteral("cmd(0)")));
        FIND_WINDOW(redoNotice, QStringLiteral("Form38"));
        QVERIFY(redoNotice->isVisible());
        FIND(Label, redoText, redoNotice, QStringLiteral("Label1"));
        QVERIFY(redoText->caption().startsWith(QStringLiteral("如果想重做本套")));
        QCOMPARE(CurrentQuestion, std::int16_t(1));
        COMPARE_SHOWN(w, form == QLatin1String("Form6") ? QStringLiteral("Text2") : QStringLiteral("Label1"),
                      first.lines.join(QStringLiteral("\r\n")));
        QVERIFY(click(right));
        QCOMPARE(verdict->text(), QStringLiteral("正确"));
        for (int q = 1; q <= keys.size(); ++q)
            QVERIFY(click(form, QStringLiteral("cmd(1)")));
        QCOMPARE(CurrentQuestion, std::int16_t(keys.size()));
        FIND(Label, doneText, QStringLiteral("Form38"), QStringLiteral("Label1"));
        QVERIFY(doneText->caption().contains(QStringLiteral("已做完")));

        QVERIFY(click(form, QStringLiteral("Command5")));
        testing::settle();
        QVERIFY(!Forms::isLoaded(form));
        QVERIFY(window()->isVisible());
        COMPARE_SHOWN(window(), QStringLiteral("List1"), sectionName);
        QCOMPARE(CurrentQuestion, std::int16_t(0));
    }

    // Every question of every section, and every set, in each window that steps through them: at
    // each one the window shows and judges what belongs to that question or set, not to another.
    // The sections, how many questions or sets each has, the keys, which questions have a
    // commentary, the kinds each section offers and the names of its sets are the exercise
    // book's; the texts are the program's own. In each section:
    // - the type list offers the section's kinds, and a set list names its sets;
    // - the choice windows: the question, its four options, "正确" for the book's key and "错误"
    //   for another option, and "分析": its commentary, or for a question without one what the
    //   commentary window holds (the Visual Basic window's step closes that window, so it shows
    //   empty; the public-basics window's step leaves it on show with its text); past the last
    //   question the count stays at the last, and the key is still right there;
    // - the fill-in window: the question, and "分析" with the answer typed there beside its own;
    //   past the last question the count stays at the last;
    // - the operation window: the set's steps, and each "?" button's hint (where the set has none
    //   for that step, the hint window keeps its text);
    // - the application window: the set's task, its reference program on "提示" (a set without one
    //   writes nothing and shows nothing) and exactly its sample windows on "图示".
    void everyQuestionShowsAndJudgesItsOwn_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("kind"); // picked in the choice window's type list; none: the choice window
        QTest::addColumn<int>("count");    // questions or sets in all
        const auto row = [](const char *name, const char *form, const char *group, const char *kind, int count) {
            QTest::newRow(name) << QString::fromUtf8(form) << QString::fromUtf8(group) << QString::fromUtf8(kind)
                                << count;
        };
        row("Form6, choices of the Visual Basic chapters", "Form6", "vb", "", 219);
        row("Form47, choices of the public basics", "Form47", "basics", "", 77);
        row("Form5, fill-ins of the Visual Basic chapters", "Form5", "vb", "填空题", 110);
        row("Form5, fill-ins of the public basics", "Form5", "basics", "填空题", 67);
        row("Form7, operation sets", "Form7", "vb", "操作题", 6);
        row("Form8, application sets", "Form8", "vb", "应用题", 33);
    }
    void everyQuestionShowsAndJudgesItsOwn()
    {
        QFETCH(QString, form);
        QFETCH(QString, group);
        QFETCH(QString, kind);
        QFETCH(int, count);
        const QString choiceForm = group == QLatin1String("vb") ? QStringLiteral("Form6") : QStringLiteral("Form47");
        const QHash<QString, QString> backButton{{QStringLiteral("Form6"), QStringLiteral("Command5")},
                                                 {QStringLiteral("Form47"), QStringLiteral("Command5")},
                                                 {QStringLiteral("Form5"), QStringLiteral("Command3")},
                                                 {QStringLiteral("Form7"), QStringLiteral("Command8")},
                                                 {QStringLiteral("Form8"), QStringLiteral("Command5")}};
        const QString crlf = QStringLiteral("\r\n");
        QStringList sampleForms; // every window that "图示" shows for some set
        for (const study::ApplicationSet &set : study::applicationSets())
            for (const QString &sample : set.samples)
                if (!sampleForms.contains(sample))
                    sampleForms << sample;
        const auto commentary = [] { return heldOr(QStringLiteral("Form9"), QStringLiteral("Label2"), QString()); };

        const bool sets = form == QLatin1String("Form7") || form == QLatin1String("Form8");
        int walked = 0;
        // The sections, their questions or sets and the keys as the book gives them; the texts
        // from the program's content.
        for (int c = 0; c < bookChapters; ++c) {
            if (isBasics(c) != (group == QLatin1String("basics")))
                continue;
            const QString caption = chapterCaption(c);
            const QStringList sections = sectionsOf(c);
            for (int s = 0; s < sections.size(); ++s) {
                const QString &section = sections.at(s);
                const QString keys = bookKeys(c, section);
                const QStringList setNames =
                    form == QLatin1String("Form7")   ? bookSets(studytables::operationSets, caption, section)
                    : form == QLatin1String("Form8") ? bookSets(studytables::applicationSets, caption, section)
                                                     : QStringList();
                const int n = form == QLatin1String("Form5") ? bookFillIns(caption, section)
                              : sets                         ? int(setNames.size())
                                                             : int(keys.size());
                if (n == 0)
                    continue; // no sets of that kind in this section
                const std::vector<study::Exercise> *questions = study::exercises(group, caption, section);
                const std::vector<study::FillIn> *fillIns = study::fillIns(caption, section);
                QVERIFY2(questions && fillIns, qPrintable(section));
                std::map<int, const study::OperationSet *> operations; // by set number
                for (const study::OperationSet &set : study::operationSets())
                    if (set.chapter == caption && set.section == section)
                        operations[set.set] = &set;
                std::map<int, const study::ApplicationSet *> applications;
                for (const study::ApplicationSet &set : study::applicationSets())
                    if (set.chapter == caption && set.section == section)
                        applications[set.set] = &set;
                const int held = form == QLatin1String("Form5")   ? int(fillIns->size())
                                 : form == QLatin1String("Form7") ? int(operations.size())
                                 : form == QLatin1String("Form8") ? int(applications.size())
                                                                  : int(questions->size());
                QVERIFY2(held == n, qPrintable(QStringLiteral("%1 %2 / %3: the book has %4, the program %5")
                                                   .arg(form, caption, section)
                                                   .arg(n)
                                                   .arg(held)));

                QVERIFY(chooseChapter(c));
                QVERIFY(chooseSection(s));
                QVERIFY(click(QStringLiteral("Form2"), QStringLiteral("Command1")));
                if (!kind.isEmpty()) {
                    FIND(ComboBox, types, choiceForm, QStringLiteral("Combo3"));
                    QVERIFY2(testing::chooseInList(types, kind), qPrintable(section));
                }
                FIND_WINDOW(w, form);
                QVERIFY2(w->isVisible(), qPrintable(section));
                // The type list offers the section's kinds; a set list names the section's sets.
                FIND(ComboBox, types, w, QStringLiteral("Combo3"));
                QVERIFY2(itemsOf(types) == bookTypes(c, section),
                         qPrintable(QStringLiteral("%1 %2 / %3: the type list offers %4")
                                        .arg(form, caption, section, itemsOf(types).join(u'/'))));
                if (sets) {
                    FIND(ListBox, setList, w, QStringLiteral("List1"));
                    QVERIFY2(rowsOf(setList) == setNames,
                             qPrintable(QStringLiteral("%1 %2 / %3: the set list names %4")
                                            .arg(form, caption, section, rowsOf(setList).join(u'/'))));
                }

                for (int k = 0; k < n; ++k) {
                    const QString where =
                        QStringLiteral("%1 %2 / %3, %4 %5 of %6")
                            .arg(form, caption, section, sets ? QStringLiteral("set") : QStringLiteral("question"))
                            .arg(k + 1)
                            .arg(n);
                    const auto choice = [&] {
                        const study::Exercise &e = questions->at(k);
                        const bool vbWindow = form == QLatin1String("Form6");
                        QVERIFY(click(form, QStringLiteral("cmd(1)")));
                        QVERIFY(testing::showsThere(where, form,
                                                    vbWindow ? QStringLiteral("Text2") : QStringLiteral("Label1"),
                                                    e.lines.join(crlf)));
                        for (int i = 0; i < 4; ++i)
                            QVERIFY(testing::showsThere(where, form, QStringLiteral("Optbutton(%1)").arg(i),
                                                        e.options[i].join(crlf)));
                        // The Visual Basic window's step closed the commentary; the public-basics
                        // window's left the one of the question before on show.
                        if (vbWindow)
                            QVERIFY2(!Forms::isLoaded(QStringLiteral("Form9")), qPrintable(where));
                        else if (const Form *kept = Forms::find(QStringLiteral("Form9")); k > 0)
                            QVERIFY2(kept && kept->isVisible(), qPrintable(where));
                        // The book's key is right, another option wrong.
                        const int key = keys.at(k).unicode() - u'A';
                        QVERIFY(click(form, keyOption(keys.at(k))));
                        QVERIFY(testing::showsThere(where + QStringLiteral(", key %1").arg(keys.at(k)), form,
                                                    QStringLiteral("Text1"), QStringLiteral("正确")));
                        QVERIFY(click(form, QStringLiteral("Optbutton(%1)").arg((key + 1 + k % 3) % 4)));
                        QVERIFY(testing::showsThere(where, form, QStringLiteral("Text1"), QStringLiteral("错误")));
                        const bool commented = bookCommentary(c, section, k + 1);
                        QVERIFY2(commented == !e.commentary.isEmpty(),
                                 qPrintable(where + QStringLiteral(": a commentary where the book has none, or none "
                                                                   "where it has one")));
                        const QString held = commentary();
                        QVERIFY(click(form, QStringLiteral("Command1")));
                        FIND_WINDOW(shown, QStringLiteral("Form9"));
                        QVERIFY2(shown->isVisible(), qPrintable(where));
                        QVERIFY(testing::showsThere(where, QStringLiteral("Form9"), QStringLiteral("Label2"),
                                                    commented ? e.commentary : held));
                    };
                    const auto fillIn = [&] {
                        const study::FillIn &f = fillIns->at(k);
                        QVERIFY(click(form, QStringLiteral("Command1(1)")));
                        QVERIFY(testing::showsThere(where, form, QStringLiteral("Label2"), f.text));
                        QVERIFY(testing::showsThere(where, form, QStringLiteral("Text1"), QString()));
                        QVERIFY2(!Forms::isLoaded(QStringLiteral("Form9")), qPrintable(where));
                        FIND(TextBox, answer, form, QStringLiteral("Text1"));
                        QVERIFY(click(form, QStringLiteral("Text1")));
                        const QString typed = QStringLiteral("answer %1").arg(k + 1);
                        QVERIFY(testing::typeText(answer, typed));
                        QVERIFY(click(form, QStringLiteral("Command2")));
                        FIND_WINDOW(shown, QStringLiteral("Form9"));
                        QVERIFY2(shown->isVisible(), qPrintable(where));
                        QVERIFY(testing::showsThere(where, QStringLiteral("Form9"), QStringLiteral("Label2"),
                                                    QStringLiteral("你输入的答案是：") + typed +
                                                        QStringLiteral("\n\n") + f.answer + QStringLiteral("\n\n ")));
                    };
                    const auto operation = [&] {
                        const study::OperationSet &set = *operations.at(k);
                        QVERIFY(chooseSet(form, k));
                        QVERIFY(testing::showsThere(where, form, QStringLiteral("Label3"), operationTask(set)));
                        for (int step = 0; step < 5; ++step) {
                            const QString held =
                                heldOr(QStringLiteral("Form30"), QStringLiteral("Label1"), QStringLiteral("Label1"));
                            QVERIFY(click(form, QStringLiteral("Command1(%1)").arg(step)));
                            FIND_WINDOW(hint, QStringLiteral("Form30"));
                            QVERIFY2(hint->isVisible(), qPrintable(where));
                            QVERIFY(testing::showsThere(where + QStringLiteral(", \"?\" of step %1").arg(step + 1),
                                                        QStringLiteral("Form30"), QStringLiteral("Label1"),
                                                        set.hints[step].value_or(held)));
                        }
                    };
                    const auto application = [&] {
                        const study::ApplicationSet &set = *applications.at(k);
                        QVERIFY(chooseSet(form, k));
                        QVERIFY(testing::showsThere(where, form, QStringLiteral("Text1"), set.task.join(crlf)));

                        // "提示"
                        const auto referenceShown = [] {
                            const Form *reference = Forms::find(QStringLiteral("Form51"));
                            return reference && reference->isVisible();
                        };
                        const bool wasShown = referenceShown();
                        const QString held = heldOr(QStringLiteral("Form51"), QStringLiteral("Text1"), QString());
                        QVERIFY(click(form, QStringLiteral("Command1")));
                        if (!set.program.isEmpty()) {
                            QVERIFY2(referenceShown(), qPrintable(where));
                            QVERIFY(testing::showsThere(where, QStringLiteral("Form51"), QStringLiteral("Text1"),
                                                        set.program.join(crlf)));
                        } else {
                            QVERIFY2(referenceShown() == wasShown, qPrintable(where));
                            if (Forms::isLoaded(QStringLiteral("Form51")))
                                QVERIFY(testing::showsThere(where, QStringLiteral("Form51"), QStringLiteral("Text1"),
                                                            held));
                            // Closed by its close box, it stays closed.
                            if (wasShown)
                                Forms::find(QStringLiteral("Form51"))->close();
                            testing::settle();
                            QVERIFY(click(form, QStringLiteral("Command1")));
                            QVERIFY2(!referenceShown(), qPrintable(where));
                        }

                        // "图示", with every sample window closed by its close box first.
                        for (const QString &sample : sampleForms)
                            if (Form *open = Forms::find(sample); open && open->isVisible())
                                open->close();
                        testing::settle();
                        QVERIFY(click(form, QStringLiteral("Command3")));
                        for (const QString &sample : sampleForms) {
                            const Form *f = Forms::find(sample);
                            QVERIFY2((f && f->isVisible()) == set.samples.contains(sample),
                                     qPrintable(QStringLiteral("%1: %2 %3")
                                                    .arg(where, sample,
                                                         set.samples.contains(sample) ? QStringLiteral("not on show")
                                                                                      : QStringLiteral("on show"))));
                        }
                    };
                    const bool passed = form == QLatin1String("Form5")   ? testing::passed(fillIn)
                                        : form == QLatin1String("Form7") ? testing::passed(operation)
                                        : form == QLatin1String("Form8") ? testing::passed(application)
                                                                         : testing::passed(choice);
                    QVERIFY2(passed, qPrintable(where));
                    ++walked;
                }
                // Past the last question the count stays at the book's last; a choice there is
                // judged against its key still.
                if (!sets) {
                    const bool fill = form == QLatin1String("Form5");
                    QVERIFY(click(form, fill ? QStringLiteral("Command1(1)") : QStringLiteral("cmd(1)")));
                    QVERIFY2(CurrentQuestion == n,
                             qPrintable(QStringLiteral("%1 %2 / %3: past question %4 the count is %5")
                                            .arg(form, caption, section)
                                            .arg(n)
                                            .arg(CurrentQuestion)));
                    if (!fill) {
                        QVERIFY(click(form, keyOption(keys.back())));
                        QVERIFY(testing::showsThere(
                            QStringLiteral("%1 %2 / %3, past question %4").arg(form, caption, section).arg(n), form,
                            QStringLiteral("Text1"), QStringLiteral("正确")));
                    }
                }
                QVERIFY(click(form, backButton.value(form)));
                testing::settle();
                QVERIFY2(window()->isVisible(), qPrintable(section));
            }
        }
        QCOMPARE(walked, count);
    }

    // The way into the exercises from the chapter window starts the exercise windows of the new
    // section afresh: each window it unloads is loaded again on the new section, and the
    // public-basics choice window, which it keeps, is written over. Each row leaves a window with
    // the learner's work in it on one section, hidden by a switch to another kind, goes back to
    // the chapter window from there (the window left stays loaded, hidden), chooses a section
    // with other content and enters the same window again: it shows the new section, its kinds,
    // its sets and its first question or task, nothing of the first.
    void theWayInStartsEachExerciseWindowOnTheNewSection_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("kind");    // picked in the choice window to enter it; none: the choice window
        QTest::addColumn<QString>("leaveBy"); // the kind it is left for
        QTest::addColumn<QString>("firstChapter");
        QTest::addColumn<QString>("firstSection");
        QTest::addColumn<QString>("chapter");
        QTest::addColumn<QString>("section");
        const auto row = [](const char *name, const char *form, const char *kind, const char *leaveBy,
                            const char *firstChapter, const char *firstSection, const char *chapter,
                            const char *section) {
            QTest::newRow(name) << QString::fromUtf8(form) << QString::fromUtf8(kind) << QString::fromUtf8(leaveBy)
                                << QString::fromUtf8(firstChapter) << QString::fromUtf8(firstSection)
                                << QString::fromUtf8(chapter) << QString::fromUtf8(section);
        };
        // Sections whose type lists differ (操作题 and 应用题), whose set lists differ in length.
        row("Form6, left for the fill-ins", "Form6", "", "填空题", "Visual Basic程序设计基础", "常用函数",
            "Visual Basic控制结构", "选择控制结构");
        row("Form5, left for the choices", "Form5", "填空题", "选择题", "Visual Basic程序设计基础", "常用函数",
            "Visual Basic控制结构", "选择控制结构");
        row("Form7, two sets, then one", "Form7", "操作题", "选择题", "Visual Basic程序设计基础", "常用函数",
            "Visual Basic程序设计基础", "运算符与表达式");
        row("Form8, four sets, then one", "Form8", "应用题", "选择题", "常用标准控件", "按钮控件和选择控件",
            "Visual Basic控制结构", "选择控制结构");
        row("Form47, kept, left for the fill-ins", "Form47", "", "填空题", "数据结构与算法", "算法", "数据库设计基础",
            "数据模型");
    }
    void theWayInStartsEachExerciseWindowOnTheNewSection()
    {
        QFETCH(QString, form);
        QFETCH(QString, kind);
        QFETCH(QString, leaveBy);
        QFETCH(QString, firstChapter);
        QFETCH(QString, firstSection);
        QFETCH(QString, chapter);
        QFETCH(QString, section);
        const Place first = placeOf(firstChapter, firstSection);
        const Place place = placeOf(chapter, section);
        QVERIFY(first.section >= 0 && place.section >= 0);
        const bool basics = isBasics(place.chapter);
        const KindWindow entered = windowOf(kind.isEmpty() ? QStringLiteral("选择题") : kind, basics);
        QCOMPARE(entered.form, form);
        const QString choice = windowOf(QStringLiteral("选择题"), basics).form;
        const QString left = windowOf(leaveBy, basics).form;
        const QHash<QString, QString> backButton{{QStringLiteral("Form6"), QStringLiteral("Command5")},
                                                 {QStringLiteral("Form47"), QStringLiteral("Command5")},
                                                 {QStringLiteral("Form5"), QStringLiteral("Command3")}};
        const bool choices = kind.isEmpty();
        const QString crlf = QStringLiteral("\r\n");
        const auto enter = [&](Place p) {
            QVERIFY(chooseChapter(p.chapter));
            QVERIFY(chooseSection(p.section));
            QVERIFY(click(QStringLiteral("Form2"), QStringLiteral("Command1")));
            if (!choices) {
                FIND(ComboBox, types, choice, QStringLiteral("Combo3"));
                QVERIFY(testing::chooseInList(types, kind));
            }
            FIND_WINDOW(w, form);
            QVERIFY(w->isVisible());
        };

        // The first section: work left in the window.
        QVERIFY(testing::passed([&] { enter(first); }));
        if (choices) {
            QVERIFY(click(form, QStringLiteral("cmd(1)")));
            QVERIFY(click(form, QStringLiteral("Optbutton(1)")));
            FOUND(verdict, testing::shown(form, QStringLiteral("Text1")));
            QVERIFY(!verdict.isEmpty());
        } else if (form == QLatin1String("Form5")) {
            QVERIFY(click(form, QStringLiteral("Command1(1)")));
            QVERIFY(click(form, QStringLiteral("Text1")));
            FIND(TextBox, answer, form, QStringLiteral("Text1"));
            QVERIFY(testing::typeText(answer, QStringLiteral("Popup")));
        } else {
            FIND(ListBox, sets, form, QStringLiteral("List1"));
            QVERIFY(chooseSet(form, sets->count() - 1));
        }
        FIND(ComboBox, types, form, QStringLiteral("Combo3"));
        QVERIFY(testing::chooseInList(types, leaveBy));
        FIND_WINDOW(leftFor, left);
        QVERIFY(leftFor->isVisible());
        QVERIFY(click(left, backButton.value(left)));
        testing::settle();
        QVERIFY(window()->isVisible());
        QVERIFY2(Forms::isLoaded(form), "the window left is still loaded, hidden");

        // The new section.
        QVERIFY(testing::passed([&] { enter(place); }));
        FIND_WINDOW(w, form);
        const QString where = QStringLiteral("%1 on %2 / %3, after %4").arg(form, chapter, section, firstSection);
        QVERIFY(testing::showsThere(where, form, entered.chapterLabel, chapter));
        QVERIFY(testing::showsThere(where, form, entered.sectionLabel, section));
        FIND(ComboBox, typeList, w, QStringLiteral("Combo3"));
        QVERIFY2(itemsOf(typeList) == bookTypes(place.chapter, section),
                 qPrintable(where + QStringLiteral(": the type list offers ") + itemsOf(typeList).join(u'/')));
        FIND(ListBox, setList, w, QStringLiteral("List1"));
        const QStringList sets =
            form == QLatin1String("Form7")   ? bookSets(studytables::operationSets, chapter, section)
            : form == QLatin1String("Form8") ? bookSets(studytables::applicationSets, chapter, section)
            : form == QLatin1String("Form5") ? QStringList{QStringLiteral("共一套")}
                                             : QStringList{QString::fromUtf8(studytables::setNames[0])};
        QVERIFY2(rowsOf(setList) == sets,
                 qPrintable(where + QStringLiteral(": the set list names ") + rowsOf(setList).join(u'/')));
        QCOMPARE(setList->listIndex(), 0);

        if (form == QLatin1String("Form7")) {
            const study::OperationSet *task = nullptr;
            for (const study::OperationSet &s : study::operationSets())
                if (s.chapter == chapter && s.section == section && s.set == 0)
                    task = &s;
            QVERIFY(task);
            QVERIFY(testing::showsThere(where, form, QStringLiteral("Label3"), operationTask(*task)));
        } else if (form == QLatin1String("Form8")) {
            const study::ApplicationSet *task = nullptr;
            for (const study::ApplicationSet &s : study::applicationSets())
                if (s.chapter == chapter && s.section == section && s.set == 0)
                    task = &s;
            QVERIFY(task);
            QVERIFY(testing::showsThere(where, form, QStringLiteral("Text1"), task->task.join(crlf)));
        } else if (form == QLatin1String("Form5")) {
            QVERIFY(testing::showsThere(where, form, QStringLiteral("Label2"),
                                        QStringLiteral("请单击“下一题”按钮开始做填空题")));
            FIND(Label, prompt, w, QStringLiteral("Label2"));
            QCOMPARE(prompt->align(), Align::Center);
            QVERIFY(testing::showsThere(where, form, QStringLiteral("Text1"), QString()));
            const std::vector<study::FillIn> *questions = study::fillIns(chapter, section);
            QVERIFY(questions && !questions->empty());
            QVERIFY(click(form, QStringLiteral("Command1(1)")));
            QVERIFY(testing::showsThere(where, form, QStringLiteral("Label2"), questions->front().text));
        } else {
            const QString area = form == QLatin1String("Form6") ? QStringLiteral("Text2") : QStringLiteral("Label1");
            QVERIFY(testing::showsThere(where, form, area, QStringLiteral("请单击“下一题”按钮开始做第一套题")));
            // The Visual Basic window is loaded afresh: the prompt in the question box's own font, no
            // verdict and no option on. The public-basics window keeps what the way in does not
            // write: the size of its last step, the verdict.
            FOUND(prompt, lookOf(form, area, QStringLiteral("宋体")));
            QCOMPARE(prompt, look(QStringLiteral("centred"),
                                  basics ? QStringLiteral("宋体 14 bold") : QStringLiteral("宋体 18 bold"), 0x00FF0000,
                                  0x00E0E0E0));
            if (!basics) {
                QVERIFY(testing::showsThere(where, form, QStringLiteral("Text1"), QString()));
                for (int i = 0; i < 4; ++i) {
                    FIND(OptionButton, option, w, QStringLiteral("Optbutton(%1)").arg(i));
                    QVERIFY2(!option->isChecked(),
                             qPrintable(where + QStringLiteral(": ") + option->objectName() + QStringLiteral(" on")));
                }
            }
            const std::vector<study::Exercise> *questions =
                study::exercises(basics ? QStringLiteral("basics") : QStringLiteral("vb"), chapter, section);
            QVERIFY(questions && !questions->empty());
            QVERIFY(click(form, QStringLiteral("cmd(1)")));
            QVERIFY(testing::showsThere(where, form, area, questions->front().lines.join(crlf)));
            const QString keys = bookKeys(place.chapter, section);
            QVERIFY(!keys.isEmpty());
            QVERIFY(click(form, keyOption(keys.front())));
            QVERIFY(testing::showsThere(where, form, QStringLiteral("Text1"), QStringLiteral("正确")));
        }
    }

    // The question area of a choice window and of the fill-in window, and the options, after each
    // step and switch: the way in centres the prompt in the question box's own font; "下一题" and
    // "上一题" set the question flush left at 14 points, in both directions, at either end and
    // before the first question too; a switch back centres the prompt again and keeps the size.
    // The fill-in window's question centres its prompt on every entry, a switch back too, and
    // sets each question flush left, in its own font and colours throughout. The options keep the
    // font they open with.
    void theQuestionsLookAfterEachStepAndSwitch_data()
    {
        QTest::addColumn<QString>("chapter");
        QTest::addColumn<QString>("section");
        QTest::newRow("Form6") << QStringLiteral("Visual Basic控制结构") << QStringLiteral("选择控制结构");
        QTest::newRow("Form47") << QStringLiteral("数据结构与算法") << QStringLiteral("栈和队列");
    }
    void theQuestionsLookAfterEachStepAndSwitch()
    {
        QFETCH(QString, chapter);
        QFETCH(QString, section);
        const Place place = placeOf(chapter, section);
        QVERIFY(place.section >= 0);
        const QString form = windowOf(QStringLiteral("选择题"), isBasics(place.chapter)).form;
        const QString area = form == QLatin1String("Form6") ? QStringLiteral("Text2") : QStringLiteral("Label1");
        const int n = int(bookKeys(place.chapter, section).size());
        QVERIFY(n >= 3);
        const QString songti = QStringLiteral("宋体");
        const QString centredPrompt =
            look(QStringLiteral("centred"), QStringLiteral("宋体 18 bold"), 0x00FF0000, 0x00E0E0E0);
        const QString centred14 =
            look(QStringLiteral("centred"), QStringLiteral("宋体 14 bold"), 0x00FF0000, 0x00E0E0E0);
        const QString question = look(QStringLiteral("left"), QStringLiteral("宋体 14 bold"), 0x00FF0000, 0x00E0E0E0);
        const QString fillPrompt =
            look(QStringLiteral("centred"), QStringLiteral("宋体 15.75"), 0x00000080, 0x00FFFFFF);
        const QString fillQuestion = look(QStringLiteral("left"), QStringLiteral("宋体 15.75"), 0x00000080, 0x00FFFFFF);
        QStringList fonts; // of the options, as the window opens
        // After each step: the question area's look, and the options' fonts.
        const auto after = [&](const QString &step, const QString &expected) {
            return testing::passed([&] {
                FOUND(shown, lookOf(form, area, songti));
                QVERIFY2(shown == expected,
                         qPrintable(
                             QStringLiteral("%1 %2, after %3: %4, not %5").arg(form, section, step, shown, expected)));
                QVERIFY2(optionFonts(form) == fonts, qPrintable(QStringLiteral("%1, after %2: the options in %3")
                                                                    .arg(form, step, optionFonts(form).join(u','))));
            });
        };
        const auto fillAfter = [&](const QString &step, const QString &expected) {
            return testing::passed([&] {
                FOUND(shown, lookOf(QStringLiteral("Form5"), QStringLiteral("Label2"), songti));
                QVERIFY2(
                    shown == expected,
                    qPrintable(QStringLiteral("Form5 %1, after %2: %3, not %4").arg(section, step, shown, expected)));
            });
        };
        const auto step = [&](const QString &name) {
            return click(form, name == QStringLiteral("上一题") ? QStringLiteral("cmd(0)") : QStringLiteral("cmd(1)"));
        };
        const auto fillStep = [](const QString &name) {
            return click(QStringLiteral("Form5"), name == QStringLiteral("上一题") ? QStringLiteral("Command1(0)")
                                                                                   : QStringLiteral("Command1(1)"));
        };
        const auto switchTo = [](const QString &from, const QString &kind) {
            return testing::passed([&] {
                FIND(ComboBox, types, from, QStringLiteral("Combo3"));
                QVERIFY(testing::chooseInList(types, kind));
            });
        };

        QVERIFY(chooseChapter(place.chapter));
        QVERIFY(chooseSection(place.section));
        QVERIFY(click(QStringLiteral("Form2"), QStringLiteral("Command1")));
        fonts = optionFonts(form);
        QCOMPARE(fonts.size(), 4);
        QVERIFY(after(QStringLiteral("the way in"), centredPrompt));
        QVERIFY(step(QStringLiteral("上一题"))); // before the first question: the prompt stays
        QCOMPARE(CurrentQuestion, std::int16_t(0));
        QVERIFY(after(QStringLiteral("上一题 before the first question"), question));
        for (const char *name : {"下一题", "下一题", "上一题", "上一题"}) {
            QVERIFY(step(QString::fromUtf8(name)));
            QVERIFY(after(QStringLiteral("%1, on question %2").arg(QString::fromUtf8(name)).arg(CurrentQuestion),
                          question));
        }
        QCOMPARE(CurrentQuestion, std::int16_t(1));

        // To the fill-in window and back.
        QVERIFY(switchTo(form, QStringLiteral("填空题")));
        QVERIFY(fillAfter(QStringLiteral("the switch in"), fillPrompt));
        for (const char *name : {"下一题", "下一题", "上一题"}) {
            QVERIFY(fillStep(QString::fromUtf8(name)));
            QVERIFY(fillAfter(QStringLiteral("%1, on question %2").arg(QString::fromUtf8(name)).arg(CurrentQuestion),
                              fillQuestion));
        }
        QVERIFY(switchTo(QStringLiteral("Form5"), QStringLiteral("选择题")));
        QVERIFY(after(QStringLiteral("the switch back"), centred14));
        for (int q = 1; q <= n + 1; ++q) {
            QVERIFY(step(QStringLiteral("下一题")));
            QVERIFY(after(QStringLiteral("下一题, on question %1").arg(CurrentQuestion), question));
        }
        QCOMPARE(CurrentQuestion, std::int16_t(n));
        QVERIFY(step(QStringLiteral("上一题")));
        QVERIFY(after(QStringLiteral("上一题 from the last question"), question));

        // The fill-in window again, left after a question was on show: its prompt centred again.
        QVERIFY(switchTo(form, QStringLiteral("填空题")));
        QVERIFY(fillAfter(QStringLiteral("a switch back"), fillPrompt));
        QVERIFY(fillStep(QStringLiteral("上一题")));
        QVERIFY(fillAfter(QStringLiteral("上一题 before the first question"), fillQuestion));
    }

    // The public-basics choice window stays loaded, hidden, while the learner works in the
    // fill-in window. Entered again from the chapter window, after a question was on show, it
    // shows the prompt and the four placeholder captions again and turns the fourth option off:
    // an option among the first three that was on stays on, and so does the verdict.
    void theWayInAgainTurnsOffTheFourthOptionOnly_data()
    {
        QTest::addColumn<int>("on");
        QTest::newRow("(B) on, stays on") << 1;
        QTest::newRow("(D) on, turned off") << 3;
    }
    void theWayInAgainTurnsOffTheFourthOptionOnly()
    {
        QFETCH(int, on);
        QVERIFY(chooseChapter(study::publicBasicsFirst()));
        QVERIFY(click(QStringLiteral("Form2"), QStringLiteral("Command1")));
        const QPointer<Form> kept = Forms::find(QStringLiteral("Form47"));
        QVERIFY(kept && kept->isVisible());
        QVERIFY(click(QStringLiteral("Form47"), QStringLiteral("cmd(1)")));
        FIND(OptionButton, chosen, kept, QStringLiteral("Optbutton(%1)").arg(on));
        QVERIFY(click(chosen));
        QVERIFY(chosen->isChecked());
        FOUND(verdict, testing::shown(kept, QStringLiteral("Text1")));
        QVERIFY(verdict == QStringLiteral("正确") || verdict == QStringLiteral("错误"));
        FIND(ComboBox, types, kept, QStringLiteral("Combo3"));
        QVERIFY(testing::chooseInList(types, QStringLiteral("填空题")));
        QVERIFY(kept && kept->isHidden());
        QVERIFY(click(QStringLiteral("Form5"), QStringLiteral("Command3")));
        testing::settle();
        QVERIFY(window()->isVisible());

        QVERIFY(click(QStringLiteral("Form2"), QStringLiteral("Command1")));
        QCOMPARE(Forms::find(QStringLiteral("Form47")), kept.data());
        QVERIFY(kept->isVisible());
        COMPARE_SHOWN(kept, QStringLiteral("Label1"), QStringLiteral("请单击“下一题”按钮开始做第一套题"));
        for (int i = 0; i < 4; ++i) {
            FIND(OptionButton, option, kept, QStringLiteral("Optbutton(%1)").arg(i));
            QCOMPARE(option->caption(), placeholders.at(i));
            QVERIFY2(option->isChecked() == (i == on && on != 3), qPrintable(option->objectName()));
        }
        COMPARE_SHOWN(kept, QStringLiteral("Text1"), verdict);
    }

    // A choice window left hidden by a switch to another kind of exercise, after a question was on
    // show, and entered again by that window's type list: the prompt, the four placeholder
    // captions, an empty verdict and the set list of the window it came from. The switch leaves
    // the option that was on as it was.
    void switchingBackToChoicesShowsThePlaceholders_data()
    {
        QTest::addColumn<int>("chapter");
        QTest::addColumn<int>("section");
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("via");
        QTest::addColumn<QString>("other");
        QTest::addColumn<QString>("set");
        QTest::newRow("Form6 by the fill-in window") << 3 << 2 << "Form6" << "填空题" << "Form5" << "共一套";
        QTest::newRow("Form47 by the fill-in window") << 15 << 2 << "Form47" << "填空题" << "Form5" << "共一套";
        QTest::newRow("Form6 by the operation window") << 3 << 2 << "Form6" << "操作题" << "Form7" << "第一套";
        QTest::newRow("Form6 by the application window") << 5 << 1 << "Form6" << "应用题" << "Form8" << "共一套";
    }
    void switchingBackToChoicesShowsThePlaceholders()
    {
        QFETCH(int, chapter);
        QFETCH(int, section);
        QFETCH(QString, form);
        QFETCH(QString, via);
        QFETCH(QString, other);
        QFETCH(QString, set);
        QVERIFY(chooseChapter(chapter));
        QVERIFY(chooseSection(section));
        QVERIFY(click(QStringLiteral("Form2"), QStringLiteral("Command1")));
        const QPointer<Form> kept = Forms::find(form);
        QVERIFY(kept && kept->isVisible());
        QVERIFY(click(form, QStringLiteral("cmd(1)")));
        FIND(OptionButton, second, kept, QStringLiteral("Optbutton(1)"));
        QVERIFY(second->caption().startsWith(QStringLiteral("(B)")));
        QVERIFY(click(second));
        FOUND(verdict, testing::shown(kept, QStringLiteral("Text1")));
        QVERIFY(!verdict.isEmpty());

        FIND(ComboBox, types, kept, QStringLiteral("Combo3"));
        QVERIFY(testing::chooseInList(types, via));
        QVERIFY(kept && kept->isHidden());
        FIND(ComboBox, otherTypes, other, QStringLiteral("Combo3"));
        QVERIFY(testing::chooseInList(otherTypes, QStringLiteral("选择题")));

        QCOMPARE(Forms::find(form), kept.data());
        QVERIFY(kept->isVisible());
        QCOMPARE(CurrentQuestion, std::int16_t(0));
        COMPARE_SHOWN(kept, form == QLatin1String("Form6") ? QStringLiteral("Text2") : QStringLiteral("Label1"),
                      QStringLiteral("请单击“下一题”按钮开始做第一套题"));
        for (int i = 0; i < 4; ++i) {
            FIND(OptionButton, option, kept, QStringLiteral("Optbutton(%1)").arg(i));
            QCOMPARE(option->caption(), placeholders.at(i));
        }
        QVERIFY(second->isChecked());
        COMPARE_SHOWN(kept, QStringLiteral("Text1"), QString());
        COMPARE_SHOWN(kept, QStringLiteral("List1"), set);
    }

    void everyExerciseHasItsShape()
    {
        int total = 0;
        for (const study::Chapter &c : study::chapters()) {
            for (const QString &s : c.sections) {
                const std::vector<study::Exercise> *questions = study::exercises(c.group, c.caption, s);
                QVERIFY2(questions, qPrintable(s));
                for (std::size_t q = 0; q < questions->size(); ++q) {
                    QVERIFY(questions->at(q).lines.first().startsWith(QString::number(q + 1)));
                    for (int i = 0; i < 4; ++i)
                        QVERIFY(questions->at(q).options[i].first().startsWith(QStringLiteral("(%1)").arg(QChar(u'A' + i))));
                }
                total += int(questions->size());
            }
        }
        QVERIFY(total > 0);
    }

    void fillInExercisesAndTheSwitches_data()
    {
        QTest::addColumn<int>("chapter");
        QTest::addColumn<int>("section");
        QTest::addColumn<QString>("choice");
        QTest::newRow("菜单程序设计 / 弹出式菜单") << 10 << 2 << "Form6";
        QTest::newRow("程序设计基础 / 面向对象的程序设计") << 15 << 2 << "Form47";
    }
    void fillInExercisesAndTheSwitches()
    {
        QFETCH(int, chapter);
        QFETCH(int, section);
        QFETCH(QString, choice);
        QVERIFY(chooseChapter(chapter));
        QVERIFY(chooseSection(section));
        const QString chapterCaption = ::chapterCaption(chapter);
        FIND(ListBox, list, window(), QStringLiteral("List1"));
        const QString sectionName = list->text();
        QVERIFY(click(QStringLiteral("Form2"), QStringLiteral("Command1")));
        FIND(ComboBox, types, choice, QStringLiteral("Combo3"));
        QVERIFY(testing::chooseInList(types, QStringLiteral("填空题")));

        FIND_WINDOW(fill, QStringLiteral("Form5"));
        QVERIFY(fill->isVisible());
        FIND_WINDOW(choiceWindow, choice);
        QVERIFY(choiceWindow->isHidden());
        COMPARE_SHOWN(fill, QStringLiteral("Label6"), chapterCaption);
        COMPARE_SHOWN(fill, QStringLiteral("Label3"), sectionName);
        FIND(Label, question, fill, QStringLiteral("Label2"));
        QCOMPARE(question->caption(), QStringLiteral("请单击“下一题”按钮开始做填空题"));
        QCOMPARE(question->align(), Align::Center);
        COMPARE_SHOWN(fill, QStringLiteral("List1"), QStringLiteral("共一套"));
        QCOMPARE(CurrentQuestion, std::int16_t(0));

        const std::vector<study::FillIn> *questions = study::fillIns(chapterCaption, sectionName);
        QVERIFY(questions && !questions->empty());
        QVERIFY(click(QStringLiteral("Form5"), QStringLiteral("Command1(0)")));
        FIND(Label, notice, QStringLiteral("Form38"), QStringLiteral("Label1"));
        QVERIFY(notice->caption().startsWith(QStringLiteral("如果想重做本套“填空题”")));
        QVERIFY(click(QStringLiteral("Form5"), QStringLiteral("Command1(1)")));
        QCOMPARE(question->caption(), questions->front().text);
        QCOMPARE(question->align(), Align::Left);
        FIND(TextBox, answer, fill, QStringLiteral("Text1"));
        // An answer typed to question 1, and "分析" beside its key.
        const auto analyseFirst = [&] {
            QVERIFY(click(answer));
            QVERIFY(testing::typeText(answer, QStringLiteral("Popup")));
            QVERIFY(click(QStringLiteral("Form5"), QStringLiteral("Command2")));
            COMPARE_SHOWN(QStringLiteral("Form9"), QStringLiteral("Label2"),
                          QStringLiteral("你输入的答案是：Popup\n\n") + questions->front().answer +
                              QStringLiteral("\n\n "));
        };
        QVERIFY(testing::passed(analyseFirst));
        // On and back, then back again at question 1: the redo notice, and question 1 stays, with
        // its answer to compare with.
        QVERIFY(click(QStringLiteral("Form5"), QStringLiteral("Command1(1)")));
        QVERIFY(click(QStringLiteral("Form5"), QStringLiteral("Command1(0)")));
        QCOMPARE(CurrentQuestion, std::int16_t(1));
        // Closed before the step it is looked for after (a section of one question shows a notice
        // at either step).
        QVERIFY(click(QStringLiteral("Form38"), QStringLiteral("Command1")));
        QVERIFY(click(QStringLiteral("Form5"), QStringLiteral("Command1(0)")));
        FIND_WINDOW(redoNotice, QStringLiteral("Form38"));
        QVERIFY(redoNotice->isVisible());
        FIND(Label, redoText, redoNotice, QStringLiteral("Label1"));
        QVERIFY(redoText->caption().startsWith(QStringLiteral("如果想重做本套“填空题”")));
        QCOMPARE(CurrentQuestion, std::int16_t(1));
        QCOMPARE(question->caption(), questions->front().text);
        QVERIFY(testing::passed(analyseFirst));
        for (std::size_t q = 1; q <= questions->size(); ++q)
            QVERIFY(click(QStringLiteral("Form5"), QStringLiteral("Command1(1)")));
        QCOMPARE(CurrentQuestion, std::int16_t(questions->size()));
        QVERIFY(!Forms::isLoaded(QStringLiteral("Form9")));
        FIND(Label, doneNotice, QStringLiteral("Form38"), QStringLiteral("Label1"));
        QVERIFY(doneNotice->caption().startsWith(choice == QLatin1String("Form47")
                                                     ? QStringLiteral("本套填空题已做完！，")
                                                     : QStringLiteral("本套题已做完！")));
        QCOMPARE(answer->text(), QString());

        // Back to the multiple-choice window of the same section.
        FIND(ComboBox, fillTypes, fill, QStringLiteral("Combo3"));
        QVERIFY(testing::chooseInList(fillTypes, QStringLiteral("选择题")));
        study::ChoiceWindow *back = Forms::get<study::ChoiceWindow>(choice);
        QVERIFY(back->isVisible());
        QVERIFY(fill->isHidden());
        COMPARE_SHOWN(back, QStringLiteral("List1"), QStringLiteral("共一套"));
        COMPARE_SHOWN(back, QStringLiteral("Label4"), sectionName);
        QCOMPARE(CurrentQuestion, std::int16_t(0));
    }

    // The fill-in window stays loaded, hidden, while the learner works in another exercise window.
    // Entered again by that window's type list, it starts the section again: the start prompt,
    // centred, the one set, an empty answer box and no question counted; the question and the
    // answer typed before are gone. Its own kind picked in its own list only counts again: the
    // question and the typed answer stay.
    void theFillInWindowEnteredAgainStartsAfresh_data()
    {
        QTest::addColumn<int>("chapter");
        QTest::addColumn<int>("section");
        QTest::addColumn<QString>("kind"); // the kind the fill-in window is left for
        QTest::newRow("by Form6") << 3 << 2 << "选择题";
        QTest::newRow("by Form47") << 15 << 2 << "选择题";
        QTest::newRow("by the operation window") << 3 << 2 << "操作题";
    }
    void theFillInWindowEnteredAgainStartsAfresh()
    {
        QFETCH(int, chapter);
        QFETCH(int, section);
        QFETCH(QString, kind);
        // The section's multiple-choice window, and the window the fill-in window is left for.
        const QString wayIn =
            chapter >= study::publicBasicsFirst() ? QStringLiteral("Form47") : QStringLiteral("Form6");
        const QString other = kind == QStringLiteral("操作题") ? QStringLiteral("Form7") : wayIn;
        QVERIFY(chooseChapter(chapter));
        QVERIFY(chooseSection(section));
        const QString chapterCaption = ::chapterCaption(chapter);
        FIND(ListBox, list, window(), QStringLiteral("List1"));
        const QString sectionName = list->text();
        const std::vector<study::FillIn> *questions = study::fillIns(chapterCaption, sectionName);
        QVERIFY(questions && questions->size() >= 2);
        QVERIFY(click(QStringLiteral("Form2"), QStringLiteral("Command1")));
        FIND(ComboBox, choiceTypes, wayIn, QStringLiteral("Combo3"));
        QVERIFY(testing::chooseInList(choiceTypes, QStringLiteral("填空题")));
        const QPointer<Form> fill = Forms::find(QStringLiteral("Form5"));
        QVERIFY(fill && fill->isVisible());
        FIND(Label, question, fill, QStringLiteral("Label2"));
        FIND(TextBox, answer, fill, QStringLiteral("Text1"));
        FIND(ComboBox, fillTypes, fill, QStringLiteral("Combo3"));
        // Question 2 on show, an answer typed to it.
        QVERIFY(click(QStringLiteral("Form5"), QStringLiteral("Command1(1)")));
        QVERIFY(click(QStringLiteral("Form5"), QStringLiteral("Command1(1)")));
        QCOMPARE(question->caption(), questions->at(1).text);
        QVERIFY(click(answer));
        QVERIFY(testing::typeText(answer, QStringLiteral("Popup")));
        QCOMPARE(answer->text(), QStringLiteral("Popup"));

        QVERIFY(testing::chooseInList(fillTypes, QStringLiteral("填空题")));
        QVERIFY(fill->isVisible());
        QCOMPARE(CurrentQuestion, std::int16_t(0));
        QCOMPARE(question->caption(), questions->at(1).text);
        QCOMPARE(answer->text(), QStringLiteral("Popup"));

        QVERIFY(testing::chooseInList(fillTypes, kind));
        QVERIFY(fill && fill->isHidden());
        FIND_WINDOW(otherWindow, other);
        QVERIFY(otherWindow->isVisible());
        FIND(ComboBox, otherTypes, otherWindow, QStringLiteral("Combo3"));
        QVERIFY(testing::chooseInList(otherTypes, QStringLiteral("填空题")));

        QCOMPARE(Forms::find(QStringLiteral("Form5")), fill.data());
        QVERIFY(fill->isVisible());
        QVERIFY(otherWindow->isHidden());
        COMPARE_SHOWN(fill, QStringLiteral("Label6"), chapterCaption);
        COMPARE_SHOWN(fill, QStringLiteral("Label3"), sectionName);
        QCOMPARE(question->caption(), study::fillTexts().value(QLatin1String("prompt")).toString());
        QCOMPARE(question->align(), Align::Center);
        QCOMPARE(answer->text(), QString());
        FIND(ListBox, sets, fill, QStringLiteral("List1"));
        QCOMPARE(sets->count(), 1);
        COMPARE_SHOWN(fill, QStringLiteral("List1"), QStringLiteral("共一套"));
        QCOMPARE(fillTypes->currentText(), QStringLiteral("填空题"));
        QCOMPARE(CurrentQuestion, std::int16_t(0));
        // The count starts again: the next step shows question 1.
        QVERIFY(click(QStringLiteral("Form5"), QStringLiteral("Command1(1)")));
        QCOMPARE(question->caption(), questions->front().text);
    }

    // The operation and application windows stay loaded, hidden, while the learner works in the
    // fill-in window. Entered again by its type list, each shows its section's first set again,
    // whichever set the learner had chosen.
    void aSetWindowEnteredAgainShowsItsFirstSet_data()
    {
        QTest::addColumn<int>("chapter");
        QTest::addColumn<int>("section");
        QTest::addColumn<QString>("kind");
        QTest::newRow("operation window, 常用函数") << 3 << 2 << "操作题";
        QTest::newRow("application window, 按钮控件和选择控件") << 5 << 1 << "应用题";
    }
    void aSetWindowEnteredAgainShowsItsFirstSet()
    {
        QFETCH(int, chapter);
        QFETCH(int, section);
        QFETCH(QString, kind);
        const bool operation = kind == QStringLiteral("操作题");
        const QString form = operation ? QStringLiteral("Form7") : QStringLiteral("Form8");
        const QString taskControl = operation ? QStringLiteral("Label3") : QStringLiteral("Text1");
        QVERIFY(chooseChapter(chapter));
        QVERIFY(chooseSection(section));
        const QString chapterCaption = ::chapterCaption(chapter);
        FIND(ListBox, list, window(), QStringLiteral("List1"));
        const QString sectionName = list->text();
        // The task of set k of the section: an operation set's steps, an application set's lines
        // joined by CR LF.
        const auto task = [&](int k) {
            QString text;
            if (operation) {
                for (const study::OperationSet &s : study::operationSets())
                    if (s.chapter == chapterCaption && s.section == sectionName && s.set == k)
                        text = operationTask(s);
            } else {
                for (const study::ApplicationSet &s : study::applicationSets())
                    if (s.chapter == chapterCaption && s.section == sectionName && s.set == k)
                        text = s.task.join(QStringLiteral("\r\n"));
            }
            return text;
        };
        QVERIFY(!task(0).isEmpty() && !task(1).isEmpty() && task(0) != task(1));

        QVERIFY(click(QStringLiteral("Form2"), QStringLiteral("Command1")));
        FIND(ComboBox, choiceTypes, QStringLiteral("Form6"), QStringLiteral("Combo3"));
        QVERIFY(testing::chooseInList(choiceTypes, kind));
        const QPointer<Form> kept = Forms::find(form);
        QVERIFY(kept && kept->isVisible());
        COMPARE_SHOWN(kept, taskControl, task(0));
        FIND(ListBox, sets, kept, QStringLiteral("List1"));
        QVERIFY(testing::clickRow(sets, 1));
        COMPARE_SHOWN(kept, QStringLiteral("List1"), QStringLiteral("第二套"));
        COMPARE_SHOWN(kept, taskControl, task(1));

        FIND(ComboBox, types, kept, QStringLiteral("Combo3"));
        QVERIFY(testing::chooseInList(types, QStringLiteral("填空题")));
        QVERIFY(kept && kept->isHidden());
        FIND(ComboBox, fillTypes, QStringLiteral("Form5"), QStringLiteral("Combo3"));
        QVERIFY(testing::chooseInList(fillTypes, kind));

        QCOMPARE(Forms::find(form), kept.data());
        QVERIFY(kept->isVisible());
        COMPARE_SHOWN(kept, QStringLiteral("Combo3"), kind);
        COMPARE_SHOWN(kept, QStringLiteral("List1"), QStringLiteral("第一套"));
        COMPARE_SHOWN(kept, taskControl, task(0));
    }

    // The four public-basics chapters, the last one too, keep to their own exercise windows and
    // their quiz window all the way; the last Visual Basic chapter keeps to the Visual Basic ones.
    void eachGroupKeepsToItsWindows_data()
    {
        QTest::addColumn<int>("chapter");
        QTest::addColumn<bool>("basics");
        QTest::newRow("数据文件") << 13 << false;
        QTest::newRow("数据结构与算法") << 14 << true;
        QTest::newRow("程序设计基础") << 15 << true;
        QTest::newRow("软件工程基础") << 16 << true;
        QTest::newRow("数据库设计基础") << 17 << true;
    }
    void eachGroupKeepsToItsWindows()
    {
        QFETCH(int, chapter);
        QFETCH(bool, basics);
        const QString choice = basics ? QStringLiteral("Form47") : QStringLiteral("Form6");
        const QString otherChoice = basics ? QStringLiteral("Form6") : QStringLiteral("Form47");
        const QStringList types = basics ? QStringList{QStringLiteral("选择题"), QStringLiteral("填空题")}
                                         : QStringList{QStringLiteral("选择题"), QStringLiteral("填空题"), QStringLiteral("应用题")};
        const auto shown = [](const QString &form) { return Forms::isLoaded(form) && Forms::find(form)->isVisible(); };
        const auto items = [](ComboBox *box) {
            QStringList all;
            for (int i = 0; i < box->count(); ++i)
                all << box->itemText(i);
            return all;
        };
        const QString caption = chapterCaption(chapter);
        QVERIFY(chooseChapter(chapter));
        FIND(ListBox, list, window(), QStringLiteral("List1"));
        QVERIFY(chooseSection(list->count() - 1));
        const QString sectionName = list->text();

        QVERIFY(click(QStringLiteral("Form2"), QStringLiteral("Command1")));
        QVERIFY(shown(choice));
        QVERIFY(!shown(otherChoice));
        FIND_WINDOW(choiceWindow, choice);
        COMPARE_SHOWN(choiceWindow, QStringLiteral("Label3"), caption);
        FIND(ComboBox, choiceTypes, choiceWindow, QStringLiteral("Combo3"));
        QCOMPARE(items(choiceTypes), types);

        QVERIFY(testing::chooseInList(choiceTypes, QStringLiteral("填空题")));
        FIND_WINDOW(fill, QStringLiteral("Form5"));
        QVERIFY(fill->isVisible());
        FIND(ComboBox, fillTypes, fill, QStringLiteral("Combo3"));
        QCOMPARE(items(fillTypes), types);
        const std::vector<study::FillIn> *questions = study::fillIns(caption, sectionName);
        QVERIFY(questions && !questions->empty());
        for (std::size_t q = 0; q <= questions->size(); ++q)
            QVERIFY(click(QStringLiteral("Form5"), QStringLiteral("Command1(1)")));
        FIND(Label, notice, QStringLiteral("Form38"), QStringLiteral("Label1"));
        QVERIFY(notice->caption().startsWith(basics ? QStringLiteral("本套填空题已做完！，")
                                                    : QStringLiteral("本套题已做完！如果")));

        QVERIFY(testing::chooseInList(fillTypes, QStringLiteral("选择题")));
        QVERIFY(shown(choice));
        QVERIFY(!shown(otherChoice));
        QVERIFY(fill->isHidden());
        COMPARE_SHOWN(choice, QStringLiteral("Label3"), caption);

        // Its quiz: back to the menu, "测验评析", the chapter chosen in the list.
        QVERIFY(click(choice, QStringLiteral("Command5")));
        testing::settle();
        QVERIFY(click(QStringLiteral("Form2"), QStringLiteral("Command3")));
        testing::settle();
        QVERIFY(click(QStringLiteral("Form59"), QStringLiteral("Command2")));
        FIND(ComboBox, chapters, QStringLiteral("Form4"), QStringLiteral("Combo1"));
        QVERIFY(testing::chooseInList(chapters, caption));
        QCOMPARE(shown(QStringLiteral("Form48")), basics);
        QCOMPARE(shown(QStringLiteral("Form4")), !basics);
        COMPARE_SHOWN(basics ? QStringLiteral("Form48") : QStringLiteral("Form4"), QStringLiteral("Combo1"), caption);
    }

    // Every switch of the type list, from each exercise window to each kind its list can offer:
    // the window shown with the kind in its list, the source hidden, the windows unloaded (all
    // exercise windows are loaded before the pick, so that each unload shows and nothing else
    // goes), the question count and the set list of a multiple-choice window entered.
    void everySwitchOfTheTypeList_data()
    {
        QTest::addColumn<int>("chapter");
        QTest::addColumn<int>("section");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QStringList>("unloaded");
        QTest::addColumn<QString>("set");   // checked where the window shown is a multiple-choice one
        QTest::addColumn<int>("count");
        struct Section { int chapter, section; };
        const Section operation{3, 2};       // 常用函数: multiple choice, fill-in, operation
        const Section application{5, 1};     // 按钮控件和选择控件: multiple choice, fill-in, application
        const Section basics{15, 2};         // 面向对象的程序设计: multiple choice, fill-in
        const auto row = [](const char *name, Section s, const char *from, const char *kind, const char *to,
                            QStringList unloaded, const char *set = "", int count = 0) {
            QTest::newRow(name) << s.chapter << s.section << QString::fromUtf8(from) << QString::fromUtf8(kind)
                                << QString::fromUtf8(to) << unloaded << QString::fromUtf8(set) << count;
        };
        row("Form6 选择题", operation, "Form6", "选择题", "Form6", {}, "第一套");
        row("Form6 填空题", operation, "Form6", "填空题", "Form5", {"Form7", "Form8"});
        row("Form6 操作题", operation, "Form6", "操作题", "Form7", {"Form5", "Form8"});
        row("Form6 应用题", application, "Form6", "应用题", "Form8", {"Form5", "Form7"});
        row("Form47 选择题", basics, "Form47", "选择题", "Form47", {}, "第一套");
        row("Form47 填空题", basics, "Form47", "填空题", "Form5", {"Form7", "Form8"});
        row("Form5 选择题", operation, "Form5", "选择题", "Form6", {"Form7", "Form8"}, "共一套");
        row("Form5 选择题, public basics", basics, "Form5", "选择题", "Form47", {"Form7", "Form8"}, "共一套");
        row("Form5 填空题", operation, "Form5", "填空题", "Form5", {});
        row("Form5 操作题", operation, "Form5", "操作题", "Form7", {"Form6", "Form8"});
        row("Form5 应用题", application, "Form5", "应用题", "Form8", {"Form6", "Form7"});
        row("Form7 选择题", operation, "Form7", "选择题", "Form6", {"Form5", "Form8"}, "第一套");
        row("Form7 填空题", operation, "Form7", "填空题", "Form5", {"Form6", "Form8"});
        row("Form7 操作题", operation, "Form7", "操作题", "Form7", {});
        row("Form8 选择题", application, "Form8", "选择题", "Form6", {"Form5", "Form7"}, "共一套");
        row("Form8 填空题", application, "Form8", "填空题", "Form5", {"Form6", "Form7"});
        row("Form8 应用题, which keeps the count", application, "Form8", "应用题", "Form8", {"Form5", "Form6", "Form7"}, "", 3);
    }
    void everySwitchOfTheTypeList()
    {
        QFETCH(int, chapter);
        QFETCH(int, section);
        QFETCH(QString, from);
        QFETCH(QString, kind);
        QFETCH(QString, to);
        QFETCH(QStringList, unloaded);
        QFETCH(QString, set);
        QFETCH(int, count);
        QVERIFY(chooseChapter(chapter));
        QVERIFY(chooseSection(section));
        QVERIFY(click(QStringLiteral("Form2"), QStringLiteral("Command1")));
        const bool basics = isBasics(chapter);
        const QString wayIn = windowOf(QStringLiteral("选择题"), basics).form;
        QVERIFY(Forms::isLoaded(wayIn));
        // The kind whose window the switch starts from, and the window the kind picked enters, as the
        // book pairs them.
        QString fromKind;
        for (const studytables::Kind &k : studytables::kinds)
            if (windowOf(QString::fromUtf8(k.kind), basics).form == from)
                fromKind = QString::fromUtf8(k.kind);
        QVERIFY(!fromKind.isEmpty());
        const KindWindow target = windowOf(kind, basics);
        QCOMPARE(target.form, to);
        if (from != wayIn) {
            FIND(ComboBox, wayInTypes, wayIn, QStringLiteral("Combo3"));
            QVERIFY(testing::chooseInList(wayInTypes, fromKind));
        }
        FIND_WINDOW(source, from);
        QVERIFY(source->isVisible());
        for (const char *name : {"Form5", "Form6", "Form7", "Form8"})
            QVERIFY(Forms::get(QString::fromLatin1(name)));
        CurrentQuestion = 3;
        QStringList stay = Forms::loaded();
        for (const QString &name : unloaded)
            QVERIFY(stay.removeAll(name) == 1);

        FIND(ComboBox, types, source, QStringLiteral("Combo3"));
        QVERIFY(testing::chooseInList(types, kind));
        QCOMPARE(Forms::loaded(), stay);
        FIND_WINDOW(shown, to);
        QVERIFY(shown->isVisible());
        COMPARE_SHOWN(shown, QStringLiteral("Combo3"), kind);
        FIND_WINDOW(sourceAfter, from);
        QCOMPARE(sourceAfter->isVisible(), from == to);
        QCOMPARE(CurrentQuestion, std::int16_t(count));
        if (!set.isEmpty()) {
            COMPARE_SHOWN(shown, QStringLiteral("List1"), set);
        }
        // The window entered names the same section in its header and offers its kinds.
        COMPARE_SHOWN(shown, target.chapterLabel, chapterCaption(chapter));
        COMPARE_SHOWN(shown, target.sectionLabel, sectionsOf(chapter).value(section));
        FIND(ComboBox, shownTypes, shown, QStringLiteral("Combo3"));
        QCOMPARE(itemsOf(shownTypes), bookTypes(chapter, sectionsOf(chapter).value(section)));
    }

    void everySectionHasFillIns()
    {
        int total = 0;
        for (const study::Chapter &c : study::chapters())
            for (const QString &s : c.sections) {
                const std::vector<study::FillIn> *questions = study::fillIns(c.caption, s);
                QVERIFY2(questions && !questions->empty(), qPrintable(s));
                for (const study::FillIn &f : *questions)
                    QVERIFY(f.answer.startsWith(QStringLiteral("正确答案是：")));
                total += int(questions->size());
            }
        QCOMPARE(total, 177);
    }

    void operationExercises()
    {
        QVERIFY(chooseChapter(3));
        QVERIFY(chooseSection(2));               // 常用函数: two sets
        QVERIFY(click(QStringLiteral("Form2"), QStringLiteral("Command1")));
        FIND(ComboBox, types, QStringLiteral("Form6"), QStringLiteral("Combo3"));
        QCOMPARE(types->count(), 3);
        QVERIFY(testing::chooseInList(types, types->itemText(2)));
        FIND_WINDOW(op, QStringLiteral("Form7"));
        QVERIFY(op->isVisible());
        FIND_WINDOW(choice, QStringLiteral("Form6"));
        QVERIFY(choice->isHidden());
        FIND(ListBox, sets, op, QStringLiteral("List1"));
        QCOMPARE(sets->count(), 2);
        QCOMPARE(sets->text(), QStringLiteral("第一套"));
        FIND(Label, taskLabel, op, QStringLiteral("Label3"));
        const QString task = taskLabel->caption();
        QCOMPARE(task.count(QLatin1Char('\n')), 9);
        QVERIFY(task.startsWith(QStringLiteral("\n1.请通过立即窗口试验下列函数操作：\n\n2.将数据105.678保留两位小数")));
        QVERIFY(testing::clickRow(sets, 1));
        FIND(Button, third, op, QStringLiteral("Command1(2)"));
        QVERIFY(click(third));
        COMPARE_SHOWN(QStringLiteral("Form30"), QStringLiteral("Label1"),
                      QStringLiteral("  在立即窗口内输入：? Len(a$)"));
        QVERIFY(click(QStringLiteral("Form30"), QStringLiteral("Command1")));

        // A step without a hint leaves the hint window's design text.
        QVERIFY(chooseChapterFromOperation(op));
        QCOMPARE(CurrentQuestion, std::int16_t(0));
    }

    // A hint window never holds the window under it: while the notice of the way in, a notice at
    // an end of a set or a step hint is open, the exercise window under it still takes the
    // learner's clicks (a step, an option, the answer box, a "?" button, a set), and the hint
    // window stays open. Only the hint window of a row stands over the exercise window: the
    // notice of the way in is closed by its button first in the others.
    void hintWindowsLeaveTheWindowUnderThemFree_data()
    {
        QTest::addColumn<QString>("hint");
        QTest::addColumn<QString>("form"); // the window under it
        QTest::addColumn<QString>("chapter");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("kind"); // picked after the way in; none: the multiple-choice window
        QTest::addColumn<bool>("atEnd");   // the notice past the last question; else the one at the start
        const auto row = [](const char *name, const char *hint, const char *form, const char *chapter,
                            const char *section, const char *kind, bool atEnd) {
            QTest::newRow(name) << QString::fromUtf8(hint) << QString::fromUtf8(form) << QString::fromUtf8(chapter)
                                << QString::fromUtf8(section) << QString::fromUtf8(kind) << atEnd;
        };
        row("Form58 over Form6", "Form58", "Form6", "过程", "参数", "", false);
        row("Form58 over Form47", "Form58", "Form47", "数据库设计基础", "数据模型", "", false);
        row("Form38 over Form6, at the start", "Form38", "Form6", "Visual Basic程序开发环境",
            "Visual Basic的启动与退出", "", false);
        row("Form38 over Form6, at the end", "Form38", "Form6", "Visual Basic程序开发环境", "Visual Basic的启动与退出",
            "", true);
        row("Form38 over Form47, at the start", "Form38", "Form47", "数据结构与算法", "线性表及其顺序存储结构", "",
            false);
        row("Form38 over Form47, at the end", "Form38", "Form47", "数据结构与算法", "线性表及其顺序存储结构", "", true);
        row("Form38 over Form5, at the start", "Form38", "Form5", "对话框程序设计", "其他对话框", "填空题", false);
        row("Form38 over Form5, at the end", "Form38", "Form5", "对话框程序设计", "其他对话框", "填空题", true);
        row("Form38 over Form5, at the end of a public-basics section", "Form38", "Form5", "数据结构与算法", "算法",
            "填空题", true);
        row("Form30 over Form7", "Form30", "Form7", "Visual Basic程序设计基础", "常用函数", "操作题", false);
    }
    void hintWindowsLeaveTheWindowUnderThemFree()
    {
        QFETCH(QString, hint);
        QFETCH(QString, form);
        QFETCH(QString, chapter);
        QFETCH(QString, section);
        QFETCH(QString, kind);
        QFETCH(bool, atEnd);
        const Place place = placeOf(chapter, section);
        QVERIFY(place.section >= 0);
        const bool fill = form == QLatin1String("Form5");
        const auto [previous, next, n] = walkOf(form, chapter, section);
        const QString keys = bookKeys(place.chapter, section);

        QVERIFY(enterExercises(chapter, section, kind));
        FIND_WINDOW(under, form);
        QVERIFY(under->isVisible());
        if (hint != QLatin1String("Form58"))
            QVERIFY(click(QStringLiteral("Form58"), QStringLiteral("Command1")));
        // The hint window brought up over the exercise window.
        if (hint == QLatin1String("Form30")) {
            QVERIFY(click(form, QStringLiteral("Command1(0)")));
        } else if (hint == QLatin1String("Form38")) {
            QVERIFY(n >= 2);
            for (int q = 0; q <= (atEnd ? n : -1); ++q)
                QVERIFY(click(form, next));
            if (!atEnd)
                QVERIFY(click(form, previous));
        }
        const QPointer<Form> open = Forms::find(hint);
        QVERIFY2(open && open->isVisible(), qPrintable(hint + QStringLiteral(" is not on show")));

        // The window under it answers.
        if (form == QLatin1String("Form7")) {
            const StepHints *book = bookHints(chapter, section, 0);
            const StepHints *second = bookHints(chapter, section, 1);
            QVERIFY(book && second && book->hints[1] && second->hints[2]);
            QVERIFY(click(form, QStringLiteral("Command1(1)")));
            COMPARE_SHOWN(hint, QStringLiteral("Label1"), QString::fromUtf8(book->hints[1]));
            QVERIFY(chooseSet(form, 1));
            COMPARE_SHOWN(form, QStringLiteral("List1"), QString::fromUtf8(studytables::setNames[1]));
            QVERIFY(click(form, QStringLiteral("Command1(2)")));
            COMPARE_SHOWN(hint, QStringLiteral("Label1"), QString::fromUtf8(second->hints[2]));
        } else {
            const int landing = atEnd ? n - 1 : 1;
            QVERIFY(click(form, atEnd ? previous : next));
            QCOMPARE(CurrentQuestion, std::int16_t(landing));
            if (fill) {
                QVERIFY(click(form, QStringLiteral("Text1")));
                FIND(TextBox, answer, form, QStringLiteral("Text1"));
                QVERIFY(testing::typeText(answer, QStringLiteral("Popup")));
                COMPARE_SHOWN(form, QStringLiteral("Text1"), QStringLiteral("Popup"));
            } else {
                QVERIFY(click(form, keyOption(keys.at(landing - 1))));
                COMPARE_SHOWN(form, QStringLiteral("Text1"), QStringLiteral("正确"));
            }
        }
        QVERIFY2(open && open->isVisible(), qPrintable(hint + QStringLiteral(" closed under the learner's clicks")));
    }

    // The notice window left open takes each new notice in place: walked through a section with
    // it open, the window that "上一题" opened at the start keeps the start notice up to the last
    // question, shows the end notice past it, and the start notice again at the start; it is the
    // same window throughout.
    void anOpenNoticeTakesEachNewNotice_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("chapter");
        QTest::addColumn<QString>("section");
        QTest::newRow("Form6") << QStringLiteral("Form6") << QStringLiteral("Visual Basic程序开发环境")
                               << QStringLiteral("Visual Basic的启动与退出");
        QTest::newRow("Form47") << QStringLiteral("Form47") << QStringLiteral("数据结构与算法")
                                << QStringLiteral("线性表及其顺序存储结构");
        QTest::newRow("Form5, a Visual Basic section")
            << QStringLiteral("Form5") << QStringLiteral("对话框程序设计") << QStringLiteral("其他对话框");
        QTest::newRow("Form5, a public-basics section")
            << QStringLiteral("Form5") << QStringLiteral("数据结构与算法") << QStringLiteral("算法");
    }
    void anOpenNoticeTakesEachNewNotice()
    {
        QFETCH(QString, form);
        QFETCH(QString, chapter);
        QFETCH(QString, section);
        const Place place = placeOf(chapter, section);
        QVERIFY(place.section >= 0);
        const bool fill = form == QLatin1String("Form5");
        const SetNotices *book = bookNotices(form, isBasics(place.chapter));
        QVERIFY(book);
        const QString start = QString::fromUtf8(book->start), end = QString::fromUtf8(book->end);
        const auto [previous, next, n] = walkOf(form, chapter, section);
        QVERIFY(n >= 2);

        QVERIFY(enterExercises(chapter, section, fill ? QStringLiteral("填空题") : QString()));
        QVERIFY(click(QStringLiteral("Form58"), QStringLiteral("Command1")));
        QVERIFY(click(form, previous));
        const QPointer<Form> notice = Forms::find(QStringLiteral("Form38"));
        QVERIFY2(notice && notice->isVisible(), "上一题 at the start shows no notice");
        const auto shows = [&](const QString &step, int question, const QString &text) {
            return testing::passed([&] {
                const QString where = QStringLiteral("%1 %2 / %3, %4").arg(form, chapter, section, step);
                QVERIFY2(notice && notice->isVisible() && Forms::find(QStringLiteral("Form38")) == notice,
                         qPrintable(where + QStringLiteral(": the notice window opened at the start is gone")));
                QVERIFY2(CurrentQuestion == question,
                         qPrintable(where + QStringLiteral(": question %1 counted").arg(CurrentQuestion)));
                QVERIFY(testing::showsThere(where, QStringLiteral("Form38"), QStringLiteral("Label1"), text));
            });
        };
        QVERIFY(shows(QStringLiteral("上一题 at the start"), 0, start));
        for (int q = 1; q <= n; ++q) {
            QVERIFY(click(form, next));
            QVERIFY(shows(QStringLiteral("下一题 to question %1").arg(q), q, start));
        }
        QVERIFY(click(form, next));
        QVERIFY(shows(QStringLiteral("下一题 past the last question"), n, end));
        for (int q = n - 1; q >= 1; --q) {
            QVERIFY(click(form, previous));
            QVERIFY(shows(QStringLiteral("上一题 to question %1").arg(q), q, end));
        }
        QVERIFY(click(form, previous));
        QVERIFY(shows(QStringLiteral("上一题 at question 1"), 1, start));
    }

    // The step-hint window left open takes each hint in place, from "?" to "?", from set to set
    // and from section to section, the operation window left by "返回" and entered again between
    // them: each "?" with a hint writes it into the window opened by the first, and one without a
    // hint leaves what that window shows. Closed by its button, it opens again with its design
    // text for a step without a hint.
    void anOpenStepHintWindowTakesEachHint()
    {
        QPointer<Form> hint;
        QString shown = QStringLiteral("Label1");
        for (const studytables::SectionSets &row : studytables::operationSets) {
            const QString chapter = QString::fromUtf8(row.chapter), section = QString::fromUtf8(row.section);
            QVERIFY(enterExercises(chapter, section, QStringLiteral("操作题")));
            for (int k = 0; k < int(std::size(row.sets)) && row.sets[k]; ++k) {
                const StepHints *book = bookHints(chapter, section, k);
                QVERIFY2(book, qPrintable(section));
                QVERIFY(chooseSet(QStringLiteral("Form7"), k));
                for (int step = 0; step < 5; ++step) {
                    const QString where = QStringLiteral("Form7 %1 / %2, %3, \"?\" of step %4")
                                              .arg(chapter, section, QString::fromUtf8(row.sets[k]))
                                              .arg(step + 1);
                    QVERIFY(click(QStringLiteral("Form7"), QStringLiteral("Command1(%1)").arg(step)));
                    if (!hint)
                        hint = Forms::find(QStringLiteral("Form30"));
                    QVERIFY2(hint && hint->isVisible() && Forms::find(QStringLiteral("Form30")) == hint,
                             qPrintable(where + QStringLiteral(": the hint window opened first is gone")));
                    if (book->hints[step])
                        shown = QString::fromUtf8(book->hints[step]);
                    QVERIFY(testing::showsThere(where, QStringLiteral("Form30"), QStringLiteral("Label1"), shown));
                }
            }
            QVERIFY(click(QStringLiteral("Form7"), QStringLiteral("Command8")));
            testing::settle();
            QVERIFY(window()->isVisible());
            QVERIFY2(hint && hint->isVisible(), qPrintable(section + QStringLiteral(": 返回 closed the hint window")));
        }

        QVERIFY(click(QStringLiteral("Form30"), QStringLiteral("Command1")));
        testing::settle();
        QVERIFY(!Forms::isLoaded(QStringLiteral("Form30")));
        QVERIFY(enterExercises(QStringLiteral("对象及其操作"), QStringLiteral("窗体"), QStringLiteral("操作题")));
        const StepHints *book = bookHints(QStringLiteral("对象及其操作"), QStringLiteral("窗体"), 0);
        QVERIFY(book && !book->hints[1]);
        QVERIFY(click(QStringLiteral("Form7"), QStringLiteral("Command1(1)")));
        FIND_WINDOW(again, QStringLiteral("Form30"));
        QVERIFY(again->isVisible());
        COMPARE_SHOWN(again, QStringLiteral("Label1"), QStringLiteral("Label1"));
    }

    void applicationExercises()
    {
        Form *app = nullptr;
        QVERIFY(openApplications(5, 1, app));    // 按钮控件和选择控件: four sets
        QVERIFY(app && app->isVisible());
        FIND_WINDOW(choice, QStringLiteral("Form6"));
        QVERIFY(choice->isHidden());
        FIND(ListBox, sets, app, QStringLiteral("List1"));
        QCOMPARE(sets->count(), 4);
        QCOMPARE(sets->text(), QStringLiteral("第一套"));
        FIND(TextArea, task, app, QStringLiteral("Text1"));
        const QString first = task->text();
        QVERIFY(first != QStringLiteral("Text1") && !first.isEmpty());
        QVERIFY(testing::clickRow(sets, 2));
        QVERIFY(task->text() != first);
        QVERIFY(click(QStringLiteral("Form8"), QStringLiteral("Command3")));
        FIND_WINDOW(sample, QStringLiteral("Form41"));
        QVERIFY(sample->isVisible());
        QVERIFY(click(QStringLiteral("Form8"), QStringLiteral("Command1")));
        FIND_WINDOW(reference, QStringLiteral("Form51"));
        QVERIFY(reference->isVisible());
        FIND(TextArea, program, reference, QStringLiteral("Text1"));
        QVERIFY(program->text() != QStringLiteral("Text1"));
        QVERIFY(testing::rightPress(task->viewport()));
        FIND(QMenu, popup, app, QStringLiteral("popmenu"));
        QVERIFY(popup->isVisible());
        QVERIFY(testing::key(popup, Qt::Key_Escape));
        QTRY_VERIFY(!popup->isVisible());
        QVERIFY(click(QStringLiteral("Form8"), QStringLiteral("Command5")));
        testing::settle();
        QVERIFY(!Forms::isLoaded(QStringLiteral("Form8")));
        QVERIFY(!Forms::isLoaded(QStringLiteral("Form6")));
        QVERIFY(window()->isVisible());
        FIND_WINDOW(sampleLeft, QStringLiteral("Form41"));
        QVERIFY(sampleLeft->isVisible());   // sample windows live on their own
    }

    // "上一题" and "下一题" of the Visual Basic window close the commentary "分析" opened, so that
    // no commentary stands beside another question and a later "分析" on a question without one
    // shows an empty window. The public-basics window leaves it open, with the commentary of the
    // question it was opened on. Each row opens "分析" on a question with a commentary that comes
    // before one without (found in the group's bank), then steps: onto that question, back, or
    // back with no question on show (after "选择题" chosen again), and presses "分析" again.
    void aStepClosesTheCommentary_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<bool>("restart");
        QTest::addColumn<QString>("step");
        QTest::newRow("Form6 下一题, onto a question without commentary") << "Form6" << false << "cmd(1)";
        QTest::newRow("Form6 上一题") << "Form6" << false << "cmd(0)";
        QTest::newRow("Form6 上一题, no question on show") << "Form6" << true << "cmd(0)";
        QTest::newRow("Form47 下一题, onto a question without commentary") << "Form47" << false << "cmd(1)";
        QTest::newRow("Form47 上一题") << "Form47" << false << "cmd(0)";
        QTest::newRow("Form47 上一题, no question on show") << "Form47" << true << "cmd(0)";
    }
    void aStepClosesTheCommentary()
    {
        QFETCH(QString, form);
        QFETCH(bool, restart);
        QFETCH(QString, step);
        const bool closes = form == QLatin1String("Form6");
        const QString group = closes ? QStringLiteral("vb") : QStringLiteral("basics");
        const QString commentaryWindow = QStringLiteral("Form9");
        const QString questionArea = closes ? QStringLiteral("Text2") : QStringLiteral("Label1");

        // The first section of the group with a question a that has a commentary and a next one
        // that has none, as the book gives them.
        int chapter = -1, section = -1, a = 0;
        for (int c = 0; c < bookChapters && a == 0; ++c) {
            const QStringList sections = sectionsOf(c);
            for (int k = 0; isBasics(c) == !closes && k < sections.size() && a == 0; ++k)
                for (int q = 1; q < bookKeys(c, sections.at(k)).size() && a == 0; ++q)
                    if (bookCommentary(c, sections.at(k), q) && !bookCommentary(c, sections.at(k), q + 1)) {
                        chapter = c;
                        section = k;
                        a = q;
                    }
        }
        QVERIFY2(a > 0, qPrintable(group));
        const std::vector<study::Exercise> *questions =
            study::exercises(group, chapterCaption(chapter), sectionsOf(chapter).at(section));
        QVERIFY(questions && int(questions->size()) > a);
        const auto text = [questions](int q) { return questions->at(q - 1).lines.join(QStringLiteral("\r\n")); };
        const auto commentary = [questions](int q) { return questions->at(q - 1).commentary; };
        const QString where =
            QStringLiteral("%1, %2 / %3").arg(form, chapterCaption(chapter), sectionsOf(chapter).at(section));
        const auto at = [&where](const QString &what) { return (where + QStringLiteral(": ") + what).toLocal8Bit(); };

        QVERIFY(chooseChapter(chapter));
        QVERIFY(chooseSection(section));
        QVERIFY(click(QStringLiteral("Form2"), QStringLiteral("Command1")));
        for (int q = 1; q <= a; ++q)
            QVERIFY(click(form, QStringLiteral("cmd(1)")));
        QCOMPARE(CurrentQuestion, std::int16_t(a));
        QVERIFY(click(form, QStringLiteral("Command1")));
        const QPointer<Form> opened = Forms::find(commentaryWindow);
        QVERIFY2(opened && opened->isVisible(),
                 at(QStringLiteral("分析 at question %1 shows no commentary").arg(a)).constData());
        COMPARE_SHOWN(opened, QStringLiteral("Label2"), commentary(a));
        if (restart) {
            FIND(ComboBox, types, form, QStringLiteral("Combo3"));
            QVERIFY(testing::chooseInList(types, QStringLiteral("选择题")));
            QCOMPARE(CurrentQuestion, std::int16_t(0));
            QVERIFY2(opened && opened->isVisible(),
                     at(QStringLiteral("选择题 chosen again closed the commentary")).constData());
        }

        QVERIFY(click(form, step));
        const bool next = step == QLatin1String("cmd(1)");
        const int landing = restart ? 0 : next ? a + 1 : std::max(a - 1, 1);
        QCOMPARE(CurrentQuestion, std::int16_t(landing));
        COMPARE_SHOWN(form, questionArea, text(landing >= 1 ? landing : a));
        const QString stepName = QStringLiteral("%1 from question %2")
                                     .arg(next ? QStringLiteral("下一题") : QStringLiteral("上一题"))
                                     .arg(restart ? 0 : a);
        if (closes) {
            QVERIFY2(!Forms::isLoaded(commentaryWindow),
                     at(stepName + QStringLiteral(" left the commentary loaded")).constData());
        } else {
            QVERIFY2(opened && opened->isVisible(),
                     at(stepName + QStringLiteral(" closed the commentary")).constData());
            COMPARE_SHOWN(opened, QStringLiteral("Label2"), commentary(a));
        }

        // "分析" again: the commentary of the question on show, where it has one; else what the
        // window holds: nothing in a window the step closed.
        QVERIFY(click(form, QStringLiteral("Command1")));
        FIND_WINDOW(again, commentaryWindow);
        QVERIFY2(again->isVisible(),
                 at(QStringLiteral("分析 after ") + stepName + QStringLiteral(" shows no window")).constData());
        const QString expected = landing >= 1 && bookCommentary(chapter, sectionsOf(chapter).at(section), landing)
                                     ? commentary(landing)
                                 : closes ? QString()
                                          : commentary(a);
        FOUND(shownText, testing::shown(again, QStringLiteral("Label2")));
        QVERIFY2(shownText == expected,
                 at(QStringLiteral("分析 at question %1 after %2 shows \"%3\"").arg(landing).arg(stepName, shownText))
                     .constData());
    }

    // The set lists of the operation and application windows name every set of a section with the
    // most sets, and a click on each row shows that set's own task.
    void everySetByItsName_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("form");
        QTest::addColumn<int>("count"); // the sets of the section with the most
        QTest::newRow("operation") << QStringLiteral("操作题") << QStringLiteral("Form7") << 2;
        QTest::newRow("application") << QStringLiteral("应用题") << QStringLiteral("Form8") << 4;
    }
    void everySetByItsName()
    {
        QFETCH(QString, kind);
        QFETCH(QString, form);
        QFETCH(int, count);
        const bool operation = form == QLatin1String("Form7");
        // The section of the kind with the most sets, and its sets' names, as the book gives them.
        const std::span<const studytables::SectionSets> book =
            operation ? std::span<const studytables::SectionSets>(studytables::operationSets)
                      : std::span<const studytables::SectionSets>(studytables::applicationSets);
        const auto setCount = [](const studytables::SectionSets &s) {
            return std::count_if(std::begin(s.sets), std::end(s.sets),
                                 [](const char *name) { return name != nullptr; });
        };
        const studytables::SectionSets &mostSets = *std::max_element(
            book.begin(), book.end(), [&](const auto &x, const auto &y) { return setCount(x) < setCount(y); });
        const QStringList names =
            bookSets(book, QString::fromUtf8(mostSets.chapter), QString::fromUtf8(mostSets.section));
        QCOMPARE(int(names.size()), count);
        for (int i = 0; i < count; ++i)
            QCOMPARE(names.at(i), QString::fromUtf8(studytables::setNames[i]));
        // Each set of the kind: its section, number and the task the window shows for it.
        struct Set {
            QString chapter, section;
            int set;
            QString task;
        };
        std::vector<Set> all;
        if (operation) {
            for (const study::OperationSet &s : study::operationSets())
                all.push_back({s.chapter, s.section, s.set, operationTask(s)});
        } else {
            for (const study::ApplicationSet &s : study::applicationSets())
                all.push_back({s.chapter, s.section, s.set, s.task.first()});
        }
        const Set most{QString::fromUtf8(mostSets.chapter), QString::fromUtf8(mostSets.section), 0, QString()};
        const Place place = placeOf(most.chapter, most.section);
        QVERIFY(place.section >= 0);
        const int chapter = place.chapter;
        const int section = place.section;
        const QString where = QStringLiteral("%1, %2 / %3").arg(form, most.chapter, most.section);

        QVERIFY(chooseChapter(chapter));
        QVERIFY(chooseSection(section));
        QVERIFY(click(QStringLiteral("Form2"), QStringLiteral("Command1")));
        FIND(ComboBox, types, QStringLiteral("Form6"), QStringLiteral("Combo3"));
        QVERIFY(testing::chooseInList(types, kind));
        FIND_WINDOW(w, form);
        QVERIFY(w->isVisible());
        FIND(ListBox, sets, w, QStringLiteral("List1"));
        QCOMPARE(sets->count(), count);
        for (int i = 0; i < count; ++i)
            QVERIFY2(
                sets->item(i)->text() == names.at(i),
                qPrintable(QStringLiteral("%1: row %2 reads \"%3\"").arg(where).arg(i).arg(sets->item(i)->text())));

        // Each row clicked, the first again last.
        QList<int> rows;
        for (int i = 1; i < count; ++i)
            rows << i;
        rows << 0;
        for (int i : rows) {
            QVERIFY(testing::clickRow(sets, i));
            const QString row = QStringLiteral("%1, %2").arg(where, names.at(i));
            QVERIFY2(sets->listIndex() == i, qPrintable(row + QStringLiteral(": the click chose no row")));
            const auto own = std::find_if(all.begin(), all.end(), [&](const Set &s) {
                return s.chapter == most.chapter && s.section == most.section && s.set == i;
            });
            QVERIFY2(own != all.end(), qPrintable(row));
            FOUND(task, testing::shown(w, operation ? QStringLiteral("Label3") : QStringLiteral("Text1")));
            const QString shownTask = operation ? task : task.section(QStringLiteral("\r\n"), 0, 0);
            QVERIFY2(shownTask == own->task,
                     qPrintable(row + QStringLiteral(": the task shown is \"%1\"")
                                          .arg(shownTask.left(80).replace(QLatin1Char('\n'), QStringLiteral("\\n")))));
        }
    }

    void aSetWithoutReferenceProgramHasNoHint()
    {
        Form *app = nullptr;
        QVERIFY(openApplications(12, 1, app));   // Visual Basic工程结构
        QVERIFY(app);
        FIND(TextArea, task, app, QStringLiteral("Text1"));
        QVERIFY(!task->text().isEmpty());
        QVERIFY(click(QStringLiteral("Form8"), QStringLiteral("Command1")));
        QVERIFY(!Forms::isLoaded(QStringLiteral("Form51")) || Forms::find(QStringLiteral("Form51"))->isHidden());
        QVERIFY(click(QStringLiteral("Form8"), QStringLiteral("Command5")));
        testing::settle();
    }

    // Every section the book gives application sets, entered: the set list names its sets.
    void everyApplicationSectionHasItsSets()
    {
        int sets = 0;
        for (const studytables::SectionSets &row : studytables::applicationSets) {
            const QString chapter = QString::fromUtf8(row.chapter), section = QString::fromUtf8(row.section);
            const Place place = placeOf(chapter, section);
            QVERIFY2(place.section >= 0, qPrintable(section));
            Form *app = nullptr;
            QVERIFY(openApplications(place.chapter, place.section, app));
            QVERIFY2(app && app->isVisible(), qPrintable(section));
            FIND(ListBox, appSets, app, QStringLiteral("List1"));
            const QStringList names = bookSets(studytables::applicationSets, chapter, section);
            QVERIFY2(rowsOf(appSets) == names,
                     qPrintable(QStringLiteral("%1 / %2: %3").arg(chapter, section, rowsOf(appSets).join(u'/'))));
            sets += appSets->count();
            QVERIFY(click(QStringLiteral("Form8"), QStringLiteral("Command5")));
            testing::settle();
            QVERIFY(window()->isVisible());
        }
        QCOMPARE(sets, 33);
    }

    void returnLeadsToAFreshMenuAndAFreshWindow()
    {
        QVERIFY(chooseChapter(8));
        QVERIFY(click(QStringLiteral("Form2"), QStringLiteral("Command3")));
        testing::settle();
        QCOMPARE(Forms::loaded(), QStringList{QStringLiteral("Form59")});
        QVERIFY(click(QStringLiteral("Form59"), QStringLiteral("Command1")));
        QCOMPARE(window()->chosenChapter(), study::publicBasicsFirst());
        COMPARE_SHOWN(window(), QStringLiteral("List1"), QStringLiteral("算法"));
    }
};

QTEST_MAIN(TestStudy)
#include "test_study.moc"
