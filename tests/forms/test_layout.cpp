// Every caption of every window fits its control: each window of the program is opened, and
// the windows whose captions change are walked through every text they show (each exercise
// section, question, operation set and hint; each quiz chapter and question and its review; each
// paper's headings). Every label, option button, command button and frame caption is laid out
// in its control's font and width; no control may sit on its frame's top line, and none may lie
// under another where the learner must see or click it. Set
// LAYOUT_SHOTS to a folder to keep a picture of every window checked.
// Every window also opens with its single-line text boxes aligned and its combo boxes' texts as
// its design file says.
// Each question's answer, key and verdict colour show in the question's column of the card, as the
// design places the columns: in the quiz review and in the results of a handed-in paper.
#include "support/testsupport.h"

#include "content/content.h"
#include "exam/windows.h"
#include "forms/controls.h"
#include "papers/paper.h"
#include "quiz/bank.h"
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
                back = content::parseColour(c.value(QLatin1String("back")).toString());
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
                    FIND(QListWidget, sections, QStringLiteral("Form2"), QStringLiteral("List1"));
                    clickRow(sections, si);
                    study::OperationWindow::enter(c.caption, s);
                    QVERIFY(check(QStringLiteral("Form7"), variant));
                    FIND(QListWidget, sets, QStringLiteral("Form7"), QStringLiteral("List1"));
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
            const int n = int(bank.questions.size());
            for (int k = 1; k <= n; ++k) {
                const Given given = givenFor(k);
                const int key = bank.questions[k - 1].key.unicode() - u'A';
                const int chosen = given == Given::Right ? key : (key + 1) % 4;
                QVERIFY(testing::click(quiz, QStringLiteral("cmd(1)")));
                if (given != Given::None)
                    QVERIFY(testing::click(quiz, QStringLiteral("Optbutton(%1)").arg(chosen)));
                columns << CardColumn{QString::number(k),
                                      colourOf(given),
                                      {{answers, given == Given::None ? QString() : QString(QChar(u'A' + chosen))},
                                       {keys, QString(bank.questions[k - 1].key)}}};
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
            const papers::PaperSet &p = papers::paperSet(1);
            Forms::show(QStringLiteral("Form59"));
            QVERIFY(testing::click(QStringLiteral("Form59"), QStringLiteral("Command4")));
            QVERIFY(testing::click(QStringLiteral("Form10"), QStringLiteral("Command2")));
            auto *paper = Forms::get<exam::PaperWindow>(p.form);
            QVERIFY(paper->isVisible());
            for (int q = 1; q <= 35; ++q) {
                const Given given = givenFor(q);
                const int key = p.choices.at(q - 1).key.unicode() - u'A';
                if (given != Given::None) {
                    QTest::mouseClick(paper->numberLabel(q), Qt::LeftButton);
                    QTest::mouseClick(paper->optionLabel(q, (given == Given::Right ? key : (key + 1) % 4) + 1),
                                      Qt::LeftButton);
                }
                columns << CardColumn{
                    QStringLiteral("(%1)").arg(q), colourOf(given, q == 1 ? p.firstRightColour : RightColour), {}};
            }
            for (int b = 1; b <= 15; ++b) {
                const QStringList &accepted = p.blanks.at(b - 1).accepted;
                const Given given = givenFor(35 + b);
                const QString typed = given == Given::Right   ? accepted.first()
                                      : given == Given::Wrong ? QStringLiteral("？")
                                                              : QString();
                if (!typed.isEmpty()) {
                    paper->blankBox(b)->setFocus();
                    testing::typeText(paper->blankBox(b), typed);
                }
                columns << CardColumn{
                    QStringLiteral("[%1]").arg(b), colourOf(accepted.contains(typed) ? Given::Right : given), {}};
            }
            QVERIFY(testing::click(p.form, QStringLiteral("Command2")));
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
