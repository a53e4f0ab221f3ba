#include "study/windows.h"

#include "forms/msgbox.h"
#include "forms/registry.h"

#include <QApplication>
#include <QJsonArray>
#include <map>
#include <optional>

namespace study {

using vb::Forms;

const std::vector<Chapter> &chapters()
{
    static const std::vector<Chapter> all = [] {
        std::vector<Chapter> out;
        for (const QJsonValue &cv : vb::contentObject(QStringLiteral(":/study/chapters.json")).value(QLatin1String("chapters")).toArray()) {
            Chapter c;
            c.caption = cv.toObject().value(QLatin1String("caption")).toString();
            for (const QJsonValue &sv : cv.toObject().value(QLatin1String("sections")).toArray()) {
                c.sections << sv.toObject().value(QLatin1String("name")).toString();
                c.overviews << sv.toObject().value(QLatin1String("overview")).toString();
            }
            if (c.caption.isEmpty() || c.sections.isEmpty() || c.sections.contains(QString()) || c.overviews.contains(QString()))
                qFatal("the study chapters are malformed");
            out.push_back(c);
        }
        if (out.size() != 18)
            qFatal("the study chapters are not 18");
        return out;
    }();
    return all;
}

ChapterWindow::ChapterWindow() : Form(QStringLiteral("study/forms/Form2.json"))
{
    for (int i = 0; i < 18; ++i)
        connect(option(QStringLiteral("Optton(%1)").arg(i)), &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                chapterHandling();
        });
    connect(listBox(QStringLiteral("List1")), &QListWidget::currentRowChanged, this, &ChapterWindow::sectionHandling);
    connect(button(QStringLiteral("Command1")), &QPushButton::clicked, this, &ChapterWindow::command1Click);
    connect(button(QStringLiteral("Command3")), &QPushButton::clicked, this, &ChapterWindow::command3Click);
}

void ChapterWindow::load()
{
    option(QStringLiteral("Optton(14)"))->setChecked(true);
    listBox(QStringLiteral("List1"))->setListIndex(0);
    // The two multiple-choice windows are built while the learner chooses a section.
    Forms::buildAhead(QStringLiteral("Form6"), formName());
    Forms::buildAhead(QStringLiteral("Form47"), formName());
}

// Every chapter's sections and overviews, in the fonts of the list and the overview box.
void ChapterWindow::drawAhead()
{
    for (const Chapter &c : chapters()) {
        drawTexts(listBox(QStringLiteral("List1"))->font(), c.sections);
        drawTexts(textArea(QStringLiteral("Text1"))->font(), c.overviews);
    }
}

int ChapterWindow::chosenChapter() const
{
    for (int i = 0; i < 18; ++i)
        if (option(QStringLiteral("Optton(%1)").arg(i))->isChecked())
            return i;
    return -1;
}

// A chapter chosen: its sections in the list, the first one selected and its overview shown.
void ChapterWindow::chapterHandling()
{
    vb::ListBox *list = listBox(QStringLiteral("List1"));
    list->clear();
    textArea(QStringLiteral("Text1"))->setText(QString());
    const int c = chosenChapter();
    if (c >= 0)
        for (const QString &section : chapters().at(c).sections)
            list->addItemText(section);
    list->setListIndex(0);
    button(QStringLiteral("Command1"))->setEnabled(true);
}

void ChapterWindow::sectionHandling()
{
    const int c = chosenChapter();
    const int k = listBox(QStringLiteral("List1"))->listIndex();
    if (c < 0 || k < 0 || k >= chapters().at(c).overviews.size())
        return;
    textArea(QStringLiteral("Text1"))->setText(chapters().at(c).overviews.at(k));
}

void ChapterWindow::command1Click()
{
    if (textArea(QStringLiteral("Text1"))->text().isEmpty()) {
        vb::messageBox(this, QStringLiteral("请先选择学习章节"), QString());
        return;
    }
    for (const char *name : {"Form6", "Form7", "Form5", "Form8"})
        Forms::unload(QString::fromLatin1(name));
    vb::CurrentQuestion = 0;
    const int c = chosenChapter();
    const QString target = c >= 14 ? QStringLiteral("Form47") : QStringLiteral("Form6");
    Forms::get<ChoiceWindow>(target)->open(chapters().at(c).caption, listBox(QStringLiteral("List1"))->text());
    hide();
    Forms::show(QStringLiteral("Form58"));
}

void ChapterWindow::command3Click()
{
    unload();
    Forms::show(QStringLiteral("Form59"));
}

// ---- Multiple-choice exercises

namespace {

QJsonObject choiceTexts()
{
    static const QJsonObject t = vb::contentObject(QStringLiteral(":/study/choice-texts.json"));
    return t;
}

using SectionKey = std::pair<QString, QString>;

std::map<SectionKey, std::vector<Exercise>> readExercises(const QString &group)
{
    std::map<SectionKey, std::vector<Exercise>> out;
    const QString resource = QStringLiteral(":/study/choices-%1.json").arg(group);
    for (const QJsonValue &sv : vb::contentObject(resource).value(QLatin1String("sections")).toArray()) {
        const QJsonObject so = sv.toObject();
        std::vector<Exercise> list;
        for (const QJsonValue &qv : so.value(QLatin1String("questions")).toArray()) {
            const QJsonObject q = qv.toObject();
            Exercise e;
            for (const QJsonValue &l : q.value(QLatin1String("lines")).toArray())
                e.lines << l.toString();
            const QJsonArray options = q.value(QLatin1String("options")).toArray();
            for (int i = 0; i < 4 && i < options.size(); ++i)
                for (const QJsonValue &l : options.at(i).toArray())
                    e.options[i] << l.toString();
            const QString key = q.value(QLatin1String("key")).toString();
            e.key = key.isEmpty() ? -1 : key.at(0).unicode() - u'A';
            e.commentary = q.value(QLatin1String("commentary")).toString();
            if (e.lines.isEmpty() || options.size() != 4 || e.key < 0 || e.key > 3)
                qFatal("%s: a question is malformed", qPrintable(resource));
            list.push_back(e);
        }
        out[{so.value(QLatin1String("chapter")).toString(), so.value(QLatin1String("section")).toString()}] = list;
    }
    return out;
}

} // namespace

const std::vector<Exercise> *exercises(const QString &group, const QString &chapter, const QString &section)
{
    static std::map<QString, std::map<SectionKey, std::vector<Exercise>>> all;
    auto it = all.find(group);
    if (it == all.end())
        it = all.emplace(group, readExercises(group)).first;
    const auto found = it->second.find({chapter, section});
    return found == it->second.end() ? nullptr : &found->second;
}

ChoiceWindow::ChoiceWindow(const QString &group)
    : Form(QStringLiteral("study/forms/%1.json").arg(group == QLatin1String("vb") ? QStringLiteral("Form6") : QStringLiteral("Form47"))),
      m_group(group)
{
    for (int i : {0, 1})
        connect(button(QStringLiteral("cmd(%1)").arg(i)), &QPushButton::clicked, this, [this, i] { cmdClick(i); });
    for (int i = 0; i < 4; ++i)
        connect(option(QStringLiteral("Optbutton(%1)").arg(i)), &QRadioButton::clicked, this, &ChoiceWindow::optbuttonClick);
    connect(button(QStringLiteral("Command1")), &QPushButton::clicked, this, &ChoiceWindow::command1Click);
    connect(comboBox(QStringLiteral("Combo3")), &QComboBox::activated, this, &ChoiceWindow::combo3Click);
    connect(button(QStringLiteral("Command5")), &QPushButton::clicked, this, &ChoiceWindow::command5Click);
    if (isVb())
        connect(listBox(QStringLiteral("List1")), &QListWidget::currentRowChanged, this, [this](int row) {
            if (row == 0)
                showWindow();
        });
}

// The type list: from the section-type table for the Visual Basic chapters, the two common types
// for the public-basics chapters.
void ChoiceWindow::load()
{
    // The windows of the other exercise types are built during the exercises.
    Forms::buildAhead(QStringLiteral("Form5"), formName());
    if (isVb()) {
        Forms::buildAhead(QStringLiteral("Form7"), formName());
        Forms::buildAhead(QStringLiteral("Form8"), formName());
    }
    vb::ComboBox *types = comboBox(QStringLiteral("Combo3"));
    if (!isVb()) {
        types->addItems({QStringLiteral("选择题"), QStringLiteral("填空题")});
        return;
    }
    types->clear();
    listBox(QStringLiteral("List1"))->clear();
    auto *chapterWindow = Forms::get<ChapterWindow>(QStringLiteral("Form2"));
    const int c = chapterWindow->chosenChapter();
    if (c < 0 || c > 13)
        return;
    const QString section = chapterWindow->listBox(QStringLiteral("List1"))->text();
    for (const QJsonValue &v : vb::contentObject(QStringLiteral(":/study/types.json")).value(QLatin1String("sections")).toArray()) {
        const QJsonObject row = v.toObject();
        if (row.value(QLatin1String("chapter")).toString() == chapters().at(c).caption &&
            row.value(QLatin1String("section")).toString() == section) {
            for (const QJsonValue &t : row.value(QLatin1String("types")).toArray())
                types->addItem(t.toString());
            break;
        }
    }
}

void ChoiceWindow::setQuestion(const QString &text)
{
    if (isVb())
        textArea(QStringLiteral("Text2"))->setText(text);
    else
        label(QStringLiteral("Label1"))->setCaption(text);
}

void ChoiceWindow::setQuestionLook(vb::Align a, double points)
{
    if (isVb()) {
        textArea(QStringLiteral("Text2"))->setAlign(a);
        textArea(QStringLiteral("Text2"))->setFontSize(points);
    } else {
        vb::Label *l = label(QStringLiteral("Label1"));
        l->setAlign(a);
        QFont f = l->font();
        f.setPointSizeF(points);
        l->setFont(f);
    }
}

void ChoiceWindow::open(const QString &chapter, const QString &sectionName)
{
    label(QStringLiteral("Label3"))->setCaption(chapter);
    label(QStringLiteral("Label4"))->setCaption(sectionName);
    if (isVb())
        textArea(QStringLiteral("Text2"))->setAlign(vb::Align::Center);
    else
        label(QStringLiteral("Label1"))->setAlign(vb::Align::Center);
    setQuestion(choiceTexts().value(QLatin1String("openPrompt")).toString());
    static const char *captions[] = {"第一个答案", "第二个答案", "第三个答案", "第四个答案"};
    for (int i = 0; i < 4; ++i)
        option(QStringLiteral("Optbutton(%1)").arg(i))->setCaption(QString::fromUtf8(captions[i]));
    comboBox(QStringLiteral("Combo3"))->setText(QStringLiteral("选择题"));
    vb::ListBox *sets = listBox(QStringLiteral("List1"));
    sets->clear();
    sets->addItemText(QStringLiteral("第一套"));
    showWindow();
    vb::OptionButton *d = option(QStringLiteral("Optbutton(3)"));
    d->setAutoExclusive(false);
    d->setChecked(false);
    d->setAutoExclusive(true);
    sets->setListIndex(0);
}

// Entered from the fill-in or operation window: header, centred prompt, the one-item set list,
// the option captions and an empty verdict.
void ChoiceWindow::enterFromExercise(const QString &form, const QString &chapter, const QString &sectionName,
                                     const QString &set)
{
    Forms::show(form);
    Forms::get<ChoiceWindow>(form)->enterSection(chapter, sectionName, set);
}

void ChoiceWindow::enterSection(const QString &chapter, const QString &sectionName, const QString &set)
{
    comboBox(QStringLiteral("Combo3"))->setText(QStringLiteral("选择题"));
    label(QStringLiteral("Label3"))->setCaption(chapter);
    label(QStringLiteral("Label4"))->setCaption(sectionName);
    if (isVb())
        textArea(QStringLiteral("Text2"))->setAlign(vb::Align::Center);
    else
        label(QStringLiteral("Label1"))->setAlign(vb::Align::Center);
    setQuestion(choiceTexts().value(QLatin1String("openPrompt")).toString());
    vb::ListBox *sets = listBox(QStringLiteral("List1"));
    sets->clear();
    sets->addItemText(set);
    sets->setListIndex(0);
    static const char *captions[] = {"第一个答案", "第二个答案", "第三个答案", "第四个答案"};
    for (int i = 0; i < 4; ++i)
        option(QStringLiteral("Optbutton(%1)").arg(i))->setCaption(QString::fromUtf8(captions[i]));
    textBox(QStringLiteral("Text1"))->setText(QString());
}

const std::vector<Exercise> *ChoiceWindow::section() const
{
    return exercises(m_group, label(QStringLiteral("Label3"))->caption(), label(QStringLiteral("Label4"))->caption());
}

void ChoiceWindow::notice(const char *key)
{
    vb::Form *n = Forms::get(QStringLiteral("Form38"));
    n->label(QStringLiteral("Label1"))->setCaption(choiceTexts().value(m_group).toObject().value(QLatin1String(key)).toString());
    n->showWindow();
}

void ChoiceWindow::cmdClick(int index)
{
    if (isVb())
        Forms::unload(QStringLiteral("Form9"));
    setQuestionLook(vb::Align::Left, 14);
    textBox(QStringLiteral("Text1"))->setText(QString());
    for (int i = 0; i < 4; ++i) {
        vb::OptionButton *o = option(QStringLiteral("Optbutton(%1)").arg(i));
        o->setAutoExclusive(false);
        o->setChecked(false);
        o->setAutoExclusive(true);
    }
    if (index == 0) {
        if (vb::CurrentQuestion > 1)
            --vb::CurrentQuestion;
        else
            notice("redo");
    } else {
        vb::CurrentQuestion = std::int16_t(vb::CurrentQuestion + 1);
    }
    const std::vector<Exercise> *questions = section();
    if (!questions)
        return;
    const int n = int(questions->size());
    if (vb::CurrentQuestion >= 1 && vb::CurrentQuestion <= n) {
        const Exercise &e = questions->at(vb::CurrentQuestion - 1);
        setQuestion(e.lines.join(QLatin1String("\r\n")));
        for (int i = 0; i < 4; ++i)
            option(QStringLiteral("Optbutton(%1)").arg(i))->setCaption(e.options[i].join(QLatin1String("\r\n")));
    } else if (vb::CurrentQuestion > n) {
        notice("end");
        vb::CurrentQuestion = std::int16_t(n);
    }
}

void ChoiceWindow::optbuttonClick()
{
    const std::vector<Exercise> *questions = section();
    if (!questions || vb::CurrentQuestion < 1 || vb::CurrentQuestion > int(questions->size()))
        return;
    const int key = questions->at(vb::CurrentQuestion - 1).key;
    const bool right = option(QStringLiteral("Optbutton(%1)").arg(key))->isChecked();
    textBox(QStringLiteral("Text1"))->setText(choiceTexts().value(right ? QLatin1String("right") : QLatin1String("wrong")).toString());
}

void ChoiceWindow::command1Click()
{
    const std::vector<Exercise> *questions = section();
    if (questions && vb::CurrentQuestion >= 1 && vb::CurrentQuestion <= int(questions->size())) {
        const QString &commentary = questions->at(vb::CurrentQuestion - 1).commentary;
        if (!commentary.isEmpty())
            Forms::get(QStringLiteral("Form9"))->label(QStringLiteral("Label2"))->setCaption(commentary);
    }
    Forms::show(QStringLiteral("Form9"));
}

// The type list: another kind of exercise of the same section.
void ChoiceWindow::combo3Click()
{
    const QString type = comboBox(QStringLiteral("Combo3"))->text();
    if (type == QStringLiteral("选择题")) {
        vb::CurrentQuestion = 0;
        showWindow();
    } else if (type == QStringLiteral("填空题")) {
        vb::CurrentQuestion = 0;
        FillInWindow::enter(label(QStringLiteral("Label3"))->caption(), label(QStringLiteral("Label4"))->caption());
        hide();
        Forms::unload(QStringLiteral("Form7"));
        Forms::unload(QStringLiteral("Form8"));
    } else if (type == QStringLiteral("应用题") && isVb()) {
        vb::CurrentQuestion = 0;
        ApplicationWindow::enter(label(QStringLiteral("Label3"))->caption(), label(QStringLiteral("Label4"))->caption());
        hide();
        Forms::unload(QStringLiteral("Form5"));
        Forms::unload(QStringLiteral("Form7"));
    } else if (type == QStringLiteral("操作题") && isVb()) {
        vb::CurrentQuestion = 0;
        OperationWindow::enter(label(QStringLiteral("Label3"))->caption(), label(QStringLiteral("Label4"))->caption());
        hide();
        Forms::unload(QStringLiteral("Form5"));
        Forms::unload(QStringLiteral("Form8"));
    }
}

void ChoiceWindow::command5Click()
{
    vb::CurrentQuestion = 0;
    unload();
    Forms::show(QStringLiteral("Form2"));
}

// ---- Fill-in exercises

namespace {

QJsonObject fillTexts()
{
    static const QJsonObject t = vb::contentObject(QStringLiteral(":/study/fill-texts.json"));
    return t;
}

const int publicBasicsFirst = 14;

bool isPublicBasics(const QString &chapter)
{
    for (int c = publicBasicsFirst; c < 18; ++c)
        if (chapters().at(c).caption == chapter)
            return true;
    return false;
}

} // namespace

const std::vector<FillIn> *fillIns(const QString &chapter, const QString &sectionName)
{
    static const std::map<SectionKey, std::vector<FillIn>> all = [] {
        std::map<SectionKey, std::vector<FillIn>> out;
        for (const QJsonValue &sv : vb::contentObject(QStringLiteral(":/study/fillins.json")).value(QLatin1String("sections")).toArray()) {
            const QJsonObject so = sv.toObject();
            std::vector<FillIn> list;
            for (const QJsonValue &qv : so.value(QLatin1String("questions")).toArray()) {
                FillIn f{qv.toObject().value(QLatin1String("text")).toString(), qv.toObject().value(QLatin1String("answer")).toString()};
                if (f.text.isEmpty() || f.answer.isEmpty())
                    qFatal("a fill-in exercise is malformed");
                list.push_back(f);
            }
            out[{so.value(QLatin1String("chapter")).toString(), so.value(QLatin1String("section")).toString()}] = list;
        }
        return out;
    }();
    const auto found = all.find({chapter, sectionName});
    return found == all.end() ? nullptr : &found->second;
}

FillInWindow::FillInWindow() : Form(QStringLiteral("study/forms/Form5.json"))
{
    for (int i : {0, 1})
        connect(button(QStringLiteral("Command1(%1)").arg(i)), &QPushButton::clicked, this, [this, i] { command1Click(i); });
    connect(button(QStringLiteral("Command2")), &QPushButton::clicked, this, &FillInWindow::command2Click);
    connect(comboBox(QStringLiteral("Combo3")), &QComboBox::activated, this, &FillInWindow::combo3Click);
    connect(button(QStringLiteral("Command3")), &QPushButton::clicked, this, &FillInWindow::command3Click);
    connect(listBox(QStringLiteral("List1")), &QListWidget::itemDoubleClicked, this, [this] {
        Forms::show(QStringLiteral("Form6"));
        hide();
    });
}

// The type list from the chapter window's choice: the section's kinds for a Visual Basic
// chapter, the two common kinds for a public-basics chapter.
void FillInWindow::load()
{
    vb::ComboBox *types = comboBox(QStringLiteral("Combo3"));
    types->clear();
    listBox(QStringLiteral("List1"))->clear();
    auto *chapterWindow = Forms::get<ChapterWindow>(QStringLiteral("Form2"));
    const int c = chapterWindow->chosenChapter();
    if (c >= publicBasicsFirst) {
        types->addItems({QStringLiteral("选择题"), QStringLiteral("填空题")});
        return;
    }
    if (c < 0)
        return;
    const QString sectionName = chapterWindow->listBox(QStringLiteral("List1"))->text();
    for (const QJsonValue &v : vb::contentObject(QStringLiteral(":/study/types.json")).value(QLatin1String("sections")).toArray()) {
        const QJsonObject row = v.toObject();
        if (row.value(QLatin1String("chapter")).toString() == chapters().at(c).caption &&
            row.value(QLatin1String("section")).toString() == sectionName) {
            for (const QJsonValue &t : row.value(QLatin1String("types")).toArray())
                types->addItem(t.toString());
            break;
        }
    }
}

void FillInWindow::enter(const QString &chapter, const QString &sectionName)
{
    Forms::show(QStringLiteral("Form5"));
    vb::Form *w = Forms::get(QStringLiteral("Form5"));
    w->label(QStringLiteral("Label6"))->setCaption(chapter);
    w->label(QStringLiteral("Label3"))->setCaption(sectionName);
    w->label(QStringLiteral("Label2"))->setAlign(vb::Align::Center);
    w->label(QStringLiteral("Label2"))->setCaption(fillTexts().value(QLatin1String("prompt")).toString());
    w->comboBox(QStringLiteral("Combo3"))->setText(QStringLiteral("填空题"));
    vb::ListBox *sets = w->listBox(QStringLiteral("List1"));
    sets->clear();
    sets->addItemText(QStringLiteral("共一套"));
    sets->setListIndex(0);
    w->textBox(QStringLiteral("Text1"))->setText(QString());
}

const std::vector<FillIn> *FillInWindow::section() const
{
    return fillIns(label(QStringLiteral("Label6"))->caption(), label(QStringLiteral("Label3"))->caption());
}

void FillInWindow::command1Click(int index)
{
    Forms::unload(QStringLiteral("Form9"));
    label(QStringLiteral("Label2"))->setAlign(vb::Align::Left);
    vb::Form *notice = Forms::get(QStringLiteral("Form38"));
    const auto showNotice = [notice](const QString &text) {
        notice->label(QStringLiteral("Label1"))->setCaption(text);
        notice->showWindow();
    };
    if (index == 0) {
        if (vb::CurrentQuestion > 1)
            --vb::CurrentQuestion;
        else
            showNotice(fillTexts().value(QLatin1String("startNotice")).toString());
    } else {
        vb::CurrentQuestion = std::int16_t(vb::CurrentQuestion + 1);
    }
    if (const std::vector<FillIn> *questions = section()) {
        const int n = int(questions->size());
        if (vb::CurrentQuestion >= 1 && vb::CurrentQuestion <= n) {
            label(QStringLiteral("Label2"))->setCaption(questions->at(vb::CurrentQuestion - 1).text);
        } else if (vb::CurrentQuestion > n) {
            const bool basics = isPublicBasics(label(QStringLiteral("Label6"))->caption());
            showNotice(fillTexts().value(basics ? QLatin1String("endBasics") : QLatin1String("endVb")).toString());
            vb::CurrentQuestion = std::int16_t(n);
        }
    }
    textBox(QStringLiteral("Text1"))->setText(QString());
}

// The typed answer beside the right one; nothing is judged.
void FillInWindow::command2Click()
{
    const std::vector<FillIn> *questions = section();
    if (questions && vb::CurrentQuestion >= 1 && vb::CurrentQuestion <= int(questions->size())) {
        const QString text = fillTexts().value(QLatin1String("typedPrefix")).toString() +
                             textBox(QStringLiteral("Text1"))->text() + QStringLiteral("\n\n") +
                             questions->at(vb::CurrentQuestion - 1).answer + QStringLiteral("\n\n ");
        Forms::get(QStringLiteral("Form9"))->label(QStringLiteral("Label2"))->setCaption(text);
    }
    Forms::show(QStringLiteral("Form9"));
}

// Another kind of exercise of the same section.
void FillInWindow::combo3Click()
{
    const QString type = comboBox(QStringLiteral("Combo3"))->text();
    if (type == QStringLiteral("选择题")) {
        const bool basics = Forms::get<ChapterWindow>(QStringLiteral("Form2"))->chosenChapter() >= publicBasicsFirst;
        vb::CurrentQuestion = 0;
        const QString target = basics ? QStringLiteral("Form47") : QStringLiteral("Form6");
        ChoiceWindow::enterFromExercise(target, label(QStringLiteral("Label6"))->caption(),
                                        label(QStringLiteral("Label3"))->caption(), QStringLiteral("共一套"));
        hide();
        Forms::unload(QStringLiteral("Form7"));
        Forms::unload(QStringLiteral("Form8"));
    } else if (type == QStringLiteral("填空题")) {
        vb::CurrentQuestion = 0;
        showWindow();
    } else if (type == QStringLiteral("应用题")) {
        vb::CurrentQuestion = 0;
        ApplicationWindow::enter(label(QStringLiteral("Label6"))->caption(), label(QStringLiteral("Label3"))->caption());
        Forms::unload(QStringLiteral("Form6"));
        Forms::unload(QStringLiteral("Form7"));
        hide();
    } else if (type == QStringLiteral("操作题")) {
        vb::CurrentQuestion = 0;
        OperationWindow::enter(label(QStringLiteral("Label6"))->caption(), label(QStringLiteral("Label3"))->caption());
        Forms::unload(QStringLiteral("Form6"));
        Forms::unload(QStringLiteral("Form8"));
        hide();
    }
}

void FillInWindow::command3Click()
{
    unload();
    Forms::show(QStringLiteral("Form2"));
}

// ---- Operation exercises

namespace {

struct OperationSet {
    QString chapter, section;
    int set = 0;
    QStringList steps;
    std::array<std::optional<QString>, 5> hints;
};

const std::vector<OperationSet> &operationSets()
{
    static const std::vector<OperationSet> all = [] {
        std::vector<OperationSet> out;
        for (const QJsonValue &v : vb::contentObject(QStringLiteral(":/study/operations.json")).value(QLatin1String("sets")).toArray()) {
            const QJsonObject o = v.toObject();
            OperationSet s;
            s.chapter = o.value(QLatin1String("chapter")).toString();
            s.section = o.value(QLatin1String("section")).toString();
            s.set = o.value(QLatin1String("set")).toInt();
            for (const QJsonValue &step : o.value(QLatin1String("steps")).toArray())
                s.steps << step.toString();
            const QJsonArray hints = o.value(QLatin1String("hints")).toArray();
            for (int k = 0; k < 5 && k < hints.size(); ++k)
                if (!hints.at(k).isNull())
                    s.hints[k] = hints.at(k).toString();
            if (s.steps.isEmpty() || s.steps.size() > 5)
                qFatal("an operation exercise is malformed");
            out.push_back(s);
        }
        return out;
    }();
    return all;
}

// The type list of a Visual Basic section from the section-type table.
void fillTypeList(vb::ComboBox *types)
{
    auto *chapterWindow = Forms::get<ChapterWindow>(QStringLiteral("Form2"));
    const int c = chapterWindow->chosenChapter();
    if (c < 0 || c >= publicBasicsFirst)
        return;
    const QString sectionName = chapterWindow->listBox(QStringLiteral("List1"))->text();
    for (const QJsonValue &v : vb::contentObject(QStringLiteral(":/study/types.json")).value(QLatin1String("sections")).toArray()) {
        const QJsonObject row = v.toObject();
        if (row.value(QLatin1String("chapter")).toString() == chapters().at(c).caption &&
            row.value(QLatin1String("section")).toString() == sectionName) {
            for (const QJsonValue &t : row.value(QLatin1String("types")).toArray())
                types->addItem(t.toString());
            return;
        }
    }
}

const char *setNames[] = {"第一套", "第二套", "第三套", "第四套"};

// A set window's lists on the section chosen in the chapter window: the exercise types and the section's sets.
template <class Set>
void loadSetLists(vb::Form *w, const std::vector<Set> &all)
{
    vb::ComboBox *types = w->comboBox(QStringLiteral("Combo3"));
    vb::ListBox *sets = w->listBox(QStringLiteral("List1"));
    types->clear();
    sets->clear();
    fillTypeList(types);
    auto *chapterWindow = Forms::get<ChapterWindow>(QStringLiteral("Form2"));
    const int c = chapterWindow->chosenChapter();
    if (c < 0 || c >= publicBasicsFirst)
        return;
    const QString sectionName = chapterWindow->listBox(QStringLiteral("List1"))->text();
    for (const Set &s : all)
        if (s.chapter == chapters().at(c).caption && s.section == sectionName)
            sets->addItemText(QString::fromUtf8(setNames[s.set]));
}

// Shows a set window on a section with its first set selected; the selection shows the set, also when it was
// selected already.
void enterSetWindow(const QString &form, const QString &type, const QString &chapterLabel,
                    const QString &chapter, const QString &sectionName)
{
    Forms::show(form);
    vb::Form *w = Forms::get(form);
    w->comboBox(QStringLiteral("Combo3"))->setText(type);
    w->label(chapterLabel)->setCaption(chapter);
    w->label(QStringLiteral("Label4"))->setCaption(sectionName);
    vb::ListBox *sets = w->listBox(QStringLiteral("List1"));
    sets->setListIndex(-1);
    sets->setListIndex(0);
}

// The set a set window shows, by its chapter and section labels and the selected set; -1 for none.
template <class Set>
int shownSet(const vb::Form *w, const std::vector<Set> &all, const QString &chapterLabel)
{
    const QString chapter = w->label(chapterLabel)->caption();
    const QString sectionName = w->label(QStringLiteral("Label4"))->caption();
    const int index = w->listBox(QStringLiteral("List1"))->listIndex();
    for (std::size_t i = 0; i < all.size(); ++i)
        if (all[i].chapter == chapter && all[i].section == sectionName && all[i].set == index)
            return int(i);
    return -1;
}

} // namespace

OperationWindow::OperationWindow() : Form(QStringLiteral("study/forms/Form7.json"))
{
    connect(listBox(QStringLiteral("List1")), &QListWidget::currentRowChanged, this, &OperationWindow::list1Click);
    for (int k = 0; k < 5; ++k)
        connect(button(QStringLiteral("Command1(%1)").arg(k)), &QPushButton::clicked, this, [this, k] { command1Click(k); });
    connect(comboBox(QStringLiteral("Combo3")), &QComboBox::activated, this, &OperationWindow::combo3Click);
    connect(button(QStringLiteral("Command8")), &QPushButton::clicked, this, &OperationWindow::command8Click);
    // "原题" has no effect.
}

void OperationWindow::load()
{
    loadSetLists(this, operationSets());
}

void OperationWindow::enter(const QString &chapter, const QString &sectionName)
{
    enterSetWindow(QStringLiteral("Form7"), QStringLiteral("操作题"), QStringLiteral("Label5"), chapter, sectionName);
}

int OperationWindow::currentSet() const
{
    return shownSet(this, operationSets(), QStringLiteral("Label5"));
}

// The task: each step on its own line, one line feed before the first and two between steps.
void OperationWindow::list1Click()
{
    vb::Label *task = label(QStringLiteral("Label3"));
    task->setCaption(QString());
    const int i = currentSet();
    if (i < 0)
        return;
    QString text;
    for (int k = 0; k < 5; ++k)
        text += (k == 0 ? QStringLiteral("\n") : QStringLiteral("\n\n")) + operationSets()[i].steps.value(k);
    task->setCaption(text);
}

void OperationWindow::command1Click(int k)
{
    Forms::show(QStringLiteral("Form30"));
    const int i = currentSet();
    if (i < 0 || !operationSets()[i].hints[k])
        return;
    Forms::get(QStringLiteral("Form30"))->label(QStringLiteral("Label1"))->setCaption(*operationSets()[i].hints[k]);
}

// Another kind of exercise of the same section.
void OperationWindow::combo3Click()
{
    const QString type = comboBox(QStringLiteral("Combo3"))->text();
    const QString chapter = label(QStringLiteral("Label5"))->caption();
    const QString sectionName = label(QStringLiteral("Label4"))->caption();
    if (type == QStringLiteral("选择题")) {
        vb::CurrentQuestion = 0;
        ChoiceWindow::enterFromExercise(QStringLiteral("Form6"), chapter, sectionName, QStringLiteral("第一套"));
        hide();
        Forms::unload(QStringLiteral("Form5"));
        Forms::unload(QStringLiteral("Form8"));
    } else if (type == QStringLiteral("填空题")) {
        vb::CurrentQuestion = 0;
        FillInWindow::enter(chapter, sectionName);
        hide();
        Forms::unload(QStringLiteral("Form6"));
        Forms::unload(QStringLiteral("Form8"));
    } else if (type == QStringLiteral("操作题")) {
        vb::CurrentQuestion = 0;
        showWindow();
    }
}

void OperationWindow::command8Click()
{
    unload();
    Forms::show(QStringLiteral("Form2"));
}

// ---- Application exercises

namespace {

struct ApplicationSet {
    QString chapter, section;
    int set = 0;
    QStringList task, program;
    QStringList samples;   // sample windows "图示" shows, in order
};

const std::vector<ApplicationSet> &applicationSets()
{
    static const std::vector<ApplicationSet> all = [] {
        std::vector<ApplicationSet> out;
        const QJsonObject o = vb::contentObject(QStringLiteral(":/study/applications.json"));
        for (const QJsonValue &v : o.value(QLatin1String("sets")).toArray()) {
            const QJsonObject so = v.toObject();
            ApplicationSet s;
            s.chapter = so.value(QLatin1String("chapter")).toString();
            s.section = so.value(QLatin1String("section")).toString();
            s.set = so.value(QLatin1String("set")).toInt();
            for (const QJsonValue &l : so.value(QLatin1String("task")).toArray())
                s.task << l.toString();
            for (const QJsonValue &l : so.value(QLatin1String("program")).toArray())
                s.program << l.toString();
            for (const QJsonValue &l : so.value(QLatin1String("samples")).toArray())
                s.samples << l.toString();
            if (s.task.isEmpty())
                qFatal("an application exercise has no task");
            out.push_back(s);
        }
        return out;
    }();
    return all;
}

} // namespace

ApplicationWindow::ApplicationWindow() : Form(QStringLiteral("study/forms/Form8.json"))
{
    connect(listBox(QStringLiteral("List1")), &QListWidget::currentRowChanged, this, &ApplicationWindow::list1Click);
    connect(button(QStringLiteral("Command1")), &QPushButton::clicked, this, &ApplicationWindow::command1Click);
    connect(button(QStringLiteral("Command3")), &QPushButton::clicked, this, &ApplicationWindow::command3Click);
    connect(comboBox(QStringLiteral("Combo3")), &QComboBox::activated, this, &ApplicationWindow::combo3Click);
    connect(button(QStringLiteral("Command5")), &QPushButton::clicked, this, &ApplicationWindow::command5Click);
}

void ApplicationWindow::load()
{
    loadSetLists(this, applicationSets());
}

void ApplicationWindow::enter(const QString &chapter, const QString &sectionName)
{
    enterSetWindow(QStringLiteral("Form8"), QStringLiteral("应用题"), QStringLiteral("Label3"), chapter, sectionName);
}

int ApplicationWindow::currentSet() const
{
    return shownSet(this, applicationSets(), QStringLiteral("Label3"));
}

void ApplicationWindow::list1Click()
{
    const int i = currentSet();
    if (i >= 0)
        textArea(QStringLiteral("Text1"))->setText(applicationSets()[i].task.join(QLatin1String("\r\n")));
}

// "提示": the set's reference program; a set without one changes nothing.
void ApplicationWindow::command1Click()
{
    const int i = currentSet();
    if (i < 0 || applicationSets()[i].program.isEmpty())
        return;
    vb::Form *reference = Forms::get(QStringLiteral("Form51"));
    reference->textArea(QStringLiteral("Text1"))->setText(applicationSets()[i].program.join(QLatin1String("\r\n")));
    reference->showWindow();
}

// "图示": the set's sample windows.
void ApplicationWindow::command3Click()
{
    const int i = currentSet();
    if (i < 0)
        return;
    for (const QString &form : applicationSets()[i].samples)
        Forms::show(form);
}

void ApplicationWindow::combo3Click()
{
    const QString type = comboBox(QStringLiteral("Combo3"))->text();
    const QString chapter = label(QStringLiteral("Label3"))->caption();
    const QString sectionName = label(QStringLiteral("Label4"))->caption();
    if (type == QStringLiteral("选择题")) {
        vb::CurrentQuestion = 0;
        ChoiceWindow::enterFromExercise(QStringLiteral("Form6"), chapter, sectionName, QStringLiteral("共一套"));
        hide();
        Forms::unload(QStringLiteral("Form5"));
        Forms::unload(QStringLiteral("Form7"));
    } else if (type == QStringLiteral("填空题")) {
        vb::CurrentQuestion = 0;
        FillInWindow::enter(chapter, sectionName);
        hide();
        Forms::unload(QStringLiteral("Form6"));
        Forms::unload(QStringLiteral("Form7"));
    } else if (type == QStringLiteral("应用题")) {
        showWindow();
        for (const char *name : {"Form5", "Form6", "Form7"})
            Forms::unload(QString::fromLatin1(name));
    }
}

void ApplicationWindow::command5Click()
{
    vb::CurrentQuestion = 0;
    Forms::unload(QStringLiteral("Form6"));
    unload();
    Forms::show(QStringLiteral("Form2"));
}

void defineForms()
{
    Forms::define(QStringLiteral("Form2"), [] { return new ChapterWindow; });
    Forms::define(QStringLiteral("Form5"), [] { return new FillInWindow; });
    Forms::define(QStringLiteral("Form7"), [] { return new OperationWindow; });
    Forms::define(QStringLiteral("Form8"), [] { return new ApplicationWindow; });
    // The sample windows show how a task's program looks; they have no behaviour of their own.
    for (const char *name : {"Form31", "Form34", "Form35", "Form39", "Form40", "Form41", "Form42", "Form43", "Form44", "Form55"}) {
        const QString n = QString::fromLatin1(name);
        Forms::define(n, [n] { return new vb::Form(QStringLiteral("study/forms/%1.json").arg(n)); });
    }
    Forms::define(QStringLiteral("Form6"), [] { return new ChoiceWindow(QStringLiteral("vb")); });
    Forms::define(QStringLiteral("Form47"), [] { return new ChoiceWindow(QStringLiteral("basics")); });
}

} // namespace study
