// Every caption of every window fits its control: each window of the program is opened, and
// the windows whose captions change are walked through every text they show (each exercise
// section, question, operation set and hint; each quiz chapter and question and its review; each
// paper's headings). Every label, option button, command button and frame caption is laid out
// in its control's font and width; no control may sit on its frame's top line, and none may lie
// under another where the learner must see or click it. Set
// LAYOUT_SHOTS to a folder to keep a picture of every window checked.
// Every window also opens with its single-line text boxes aligned and its combo boxes' texts as
// its design file says.
#include "support/testsupport.h"

#include "forms/controls.h"
#include "papers/paper.h"
#include "study/windows.h"

#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLineEdit>
#include <QListWidget>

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

// Every control entry of a design, those inside frames too.
static void collectEntries(const QJsonArray &controls, QList<QJsonObject> &into)
{
    for (const QJsonValue &v : controls) {
        into << v.toObject();
        collectEntries(v.toObject().value(QLatin1String("controls")).toArray(), into);
    }
}

// A text box's alignment in the words of a design.
static QString alignmentName(Qt::Alignment a)
{
    switch (a & Qt::AlignHorizontal_Mask) {
    case Qt::AlignLeft: return QStringLiteral("left");
    case Qt::AlignHCenter: return QStringLiteral("center");
    case Qt::AlignRight: return QStringLiteral("right");
    default: return QStringLiteral("0x%1").arg(int(a & Qt::AlignHorizontal_Mask), 0, 16);
    }
}

class TestLayout : public QObject {
    Q_OBJECT
private:
    QStringList m_misfits;
    QSet<QString> m_reported;

    [[nodiscard]] bool check(const QString &formName, const QString &variant = QString())
    {
        return testing::passed([&] {
            Form *form = Forms::find(formName);
            QVERIFY2(form, qPrintable(formName));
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

    static void clickRow(QListWidget *list, int row)
    {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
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
                    auto *sections = testing::find<QListWidget>(QStringLiteral("Form2"), QStringLiteral("List1"));
                    QVERIFY(sections);
                    clickRow(sections, si);
                    study::OperationWindow::enter(c.caption, s);
                    QVERIFY(check(QStringLiteral("Form7"), variant));
                    auto *sets = testing::find<QListWidget>(QStringLiteral("Form7"), QStringLiteral("List1"));
                    QVERIFY(sets);
                    for (int r = 0; r < sets->count(); ++r) {
                        clickRow(sets, r);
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
                auto *chapters = testing::find<QComboBox>(quiz, QStringLiteral("Combo1"));
                QVERIFY(chapters);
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
                    auto *chapterBox = testing::find<QComboBox>(quiz, QStringLiteral("Combo1"));
                    QVERIFY(chapterBox);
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

private slots:
    void initTestCase() { testing::prepareProgram(); }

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

    // Each window as it opens, against its design file as compiled into the program: a single-line
    // text box aligns its text as designed (left where the design names no alignment), and a combo
    // box shows the design's text.
    void textBoxesAndComboBoxesOpenAsDesigned()
    {
        // Combo boxes whose window's load writes their text over the design's: the chooser shows
        // the first set; the fill-in and public-basics windows fill their type lists on load, and
        // the first kind shows until the way in sets the kind.
        const QSet<QString> writtenByLoad{QStringLiteral("Form10.Combo1"), QStringLiteral("Form5.Combo3"),
                                          QStringLiteral("Form47.Combo3")};
        QStringList wrong;
        int textBoxes = 0, comboBoxes = 0;
        QDirIterator designs(QStringLiteral(":/"), {QStringLiteral("*.json")}, QDir::Files, QDirIterator::Subdirectories);
        while (designs.hasNext()) {
            const QString path = designs.next();
            if (QFileInfo(path).dir().dirName() != QLatin1String("forms"))
                continue;
            QFile file(path);
            QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
            const QJsonObject design = QJsonDocument::fromJson(file.readAll()).object();
            QList<QJsonObject> entries;
            collectEntries(design.value(QLatin1String("controls")).toArray(), entries);
            // One design serves the window of every paper set.
            QStringList windows{design.value(QLatin1String("name")).toString()};
            if (path == QLatin1String(":/exam/forms/paper.json")) {
                windows.clear();
                for (int s = 1; s <= papers::setCount(); ++s)
                    if (papers::hasPaperSet(s))
                        windows << papers::formName(s);
            }
            for (const QString &window : windows) {
                QVERIFY2(Forms::show(window), qPrintable(path + QLatin1String(": no window ") + window));
                for (const QJsonObject &e : entries) {
                    const QString type = e.value(QLatin1String("type")).toString();
                    const QString name = e.value(QLatin1String("name")).toString();
                    const QString control = window + QLatin1Char('.') + name;
                    if (type == QLatin1String("text") && !e.value(QLatin1String("multiline")).toBool()) {
                        ++textBoxes;
                        const auto *box = testing::find<QLineEdit>(window, name);
                        const QString designed = e.value(QLatin1String("align")).toString(QStringLiteral("left"));
                        const QString shown = box ? alignmentName(box->alignment()) : QStringLiteral("no text box");
                        if (shown != designed)
                            wrong << QStringLiteral("%1 aligned %2, designed %3").arg(control, shown, designed);
                    } else if (type == QLatin1String("combo") && !writtenByLoad.contains(control)) {
                        ++comboBoxes;
                        const auto *combo = testing::find<QComboBox>(window, name);
                        const QString designed = e.value(QLatin1String("text")).toString();
                        const QString shown = combo ? combo->currentText() : QStringLiteral("no combo box");
                        if (shown != designed)
                            wrong << QStringLiteral("%1 shows \"%2\", designed \"%3\"").arg(control, shown, designed);
                    }
                }
                testing::resetProgram();
            }
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1String("; "))));
        QVERIFY2(textBoxes > 0 && comboBoxes > 0, "no design with a text box or a combo box was found");
    }
};

QTEST_MAIN(TestLayout)
#include "test_layout.moc"
