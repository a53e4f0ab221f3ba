#include "app/windows.h"

#include "program/maker.h"
#include "forms/desktop.h"
#include "forms/registry.h"
#include "papers/paper.h"

#include <QJsonArray>

namespace app {

using vb::Forms;

// ---- Main menu

MainMenuWindow::MainMenuWindow() : Form(QStringLiteral("app/forms/Form59.json"))
{
    label(QStringLiteral("Label2"))->setCaption(label(QStringLiteral("Label2"))->caption() + maker::webAddress);
    label(QStringLiteral("Label5"))->setCaption(label(QStringLiteral("Label5"))->caption() + maker::mailAddress);
    connect(button(QStringLiteral("Command1")), &QPushButton::clicked, this,
            [this] { openActivity(QStringLiteral("Form2")); });
    connect(button(QStringLiteral("Command2")), &QPushButton::clicked, this,
            [this] { openActivity(QStringLiteral("Form4")); });
    connect(button(QStringLiteral("Command4")), &QPushButton::clicked, this,
            [this] { openActivity(QStringLiteral("Form10")); });
    connect(button(QStringLiteral("Command3")), &QPushButton::clicked, this, &MainMenuWindow::command3Click);
    connect(label(QStringLiteral("Label2")), &vb::Label::clicked, this, &MainMenuWindow::label2Click);
    connect(label(QStringLiteral("Label5")), &vb::Label::clicked, this, &MainMenuWindow::label5Click);
}

// The menu's three activities are built while the learner reads it.
void MainMenuWindow::load()
{
    for (const char *name : {"Form2", "Form4", "Form10"})
        Forms::buildAhead(QString::fromLatin1(name), formName());
}

void MainMenuWindow::openActivity(const QString &form)
{
    // An activity the program does not have yet leaves the menu on show.
    if (!Forms::show(form))
        return;
    unload();
}

void MainMenuWindow::command3Click()
{
    Forms::endProgram();
}

void MainMenuWindow::label2Click()
{
    vb::openWithDesktop(QUrl(QStringLiteral("http://") + maker::webAddress));
}

void MainMenuWindow::label5Click()
{
    vb::openWithDesktop(QUrl(QStringLiteral("mailto:") + maker::mailAddress));
}

// ---- Paper chooser

namespace {
// The explanation: five paragraphs joined by a lone line feed.
QString explanation()
{
    QStringList paragraphs;
    for (const QJsonValue &v : vb::contentObject(QStringLiteral(":/app/chooser.json")).value(QLatin1String("explanation")).toArray())
        paragraphs << v.toString();
    if (paragraphs.size() != 5)
        qFatal("the paper chooser's explanation is malformed");
    return paragraphs.join(QLatin1Char('\n'));
}
} // namespace

PaperChooserWindow::PaperChooserWindow() : Form(QStringLiteral("app/forms/Form10.json"))
{
    connect(button(QStringLiteral("Command1")), &QPushButton::clicked, this, &PaperChooserWindow::command1Click);
    connect(button(QStringLiteral("Command2")), &QPushButton::clicked, this, &PaperChooserWindow::command2Click);
    connect(comboBox(QStringLiteral("Combo1")), &QComboBox::activated, this, &PaperChooserWindow::buildPaperAhead);
}

void PaperChooserWindow::showEvent(QShowEvent *e)
{
    Form::showEvent(e);
    buildPaperAhead();
    Forms::buildAhead(QStringLiteral("Form12"), formName());
}

void PaperChooserWindow::drawAhead()
{
    drawTexts(label(QStringLiteral("Label2"))->font(), {explanation()});
}

// The written paper of the set on show is built while the learner reads the chooser.
void PaperChooserWindow::buildPaperAhead()
{
    const int k = int(setNames().indexOf(paperSet()));
    if (k >= 0)
        Forms::buildAhead(papers::formName(k + 1), formName());
}

const QStringList &PaperChooserWindow::setNames()
{
    static const QStringList names = [] {
        QStringList n;
        for (int s = 1; s <= 10; ++s)
            n << papers::setName(s);
        return n;
    }();
    return names;
}

QString PaperChooserWindow::paperSet() const
{
    return comboBox(QStringLiteral("Combo1"))->text();
}

void PaperChooserWindow::load()
{
    label(QStringLiteral("Label2"))->setCaption(explanation());
    vb::ComboBox *sets = comboBox(QStringLiteral("Combo1"));
    sets->addItems(setNames());
    sets->setText(setNames().first());
    option(QStringLiteral("Option1"))->setChecked(true);
}

void PaperChooserWindow::command2Click()
{
    bool shown = false;
    bool stopped = false;
    const bool written = option(QStringLiteral("Option1"))->isChecked();
    for (int k = 1; k <= 10 && !stopped; ++k) {
        if (paperSet() == setNames().at(k - 1) && written) {
            shown = Forms::show(papers::formName(k));
            stopped = true;
        }
    }
    if (!shown && option(QStringLiteral("Option2"))->isChecked())
        shown = Forms::show(QStringLiteral("Form12"));
    // With no window to go to (no such set, or a window the program does not have yet) the
    // chooser stays on show.
    if (shown)
        hide();
}

void PaperChooserWindow::command1Click()
{
    unload();
    Forms::show(QStringLiteral("Form59"));
}

// ---- Hint windows

HintWindow::HintWindow(const QString &name) : Form(QStringLiteral("app/forms/%1.json").arg(name))
{
    connect(button(QStringLiteral("Command1")), &QPushButton::clicked, this, &Form::unload);
}

void HintWindow::setMessage(const QString &text)
{
    label(QStringLiteral("Label1"))->setCaption(text);
}

void HintWindow::setMessageAlignment(vb::Align a)
{
    label(QStringLiteral("Label1"))->setAlign(a);
}

QString HintWindow::message() const
{
    return label(QStringLiteral("Label1"))->caption();
}

// ---- Registry

void defineForms()
{
    Forms::define(QStringLiteral("Form59"), [] { return new MainMenuWindow; });
    Forms::define(QStringLiteral("Form10"), [] { return new PaperChooserWindow; });
    for (const char *name : {"Form17", "Form18", "Form19", "Form29", "Form30", "Form38", "Form46", "Form58"}) {
        const QString n = QString::fromLatin1(name);
        Forms::define(n, [n] { return new HintWindow(n); });
    }
    // The reference-program and commentary windows have no behaviour beyond their design.
    Forms::define(QStringLiteral("Form51"), [] { return new vb::Form(QStringLiteral("app/forms/Form51.json")); });
    Forms::define(QStringLiteral("Form9"), [] { return new vb::Form(QStringLiteral("app/forms/Form9.json")); });
}

} // namespace app
