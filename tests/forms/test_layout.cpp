// Every caption of every window fits its control: each window of the program is opened, and
// the windows whose captions change are walked through every text they show (each exercise
// section, question, operation set and hint; each quiz chapter and question and its review; each
// paper's headings). Every label, option button, command button and frame caption is laid out
// in its control's font and width; no control may sit on its frame's top line, and none may lie
// under another where the learner must see or click it. Set
// LAYOUT_SHOTS to a folder to keep a picture of every window checked.
#include "support/testsupport.h"

#include "forms/controls.h"
#include "papers/paper.h"
#include "study/windows.h"

#include <QComboBox>
#include <QDir>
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

class TestLayout : public QObject {
    Q_OBJECT
private:
    QStringList m_misfits;
    QSet<QString> m_reported;

    void check(const QString &formName, const QString &variant = QString())
    {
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
    }

    // Every window the program has, as it opens.
    void openEveryWindow()
    {
        for (int i = 1; i < 100; ++i) {
            const QString name = QStringLiteral("Form%1").arg(i);
            if (!Forms::isDefined(name))
                continue;
            Forms::show(name);
            check(name);
            testing::resetProgram();
        }
    }

    static void clickRow(QListWidget *list, int row)
    {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
    }

    // Each question of an exercise window in turn, and its commentary.
    void stepThrough(const QString &form, const QString &next, const QString &analyse, int count,
                     const QString &variant)
    {
        for (int q = 1; q <= count; ++q) {
            testing::click(form, next);
            const QString at = variant + QStringLiteral(" #%1").arg(q);
            check(form, at);
            testing::click(form, analyse);
            check(QStringLiteral("Form9"), at);
        }
    }

    // The exercise windows show the chapter and section in their headers, for every section.
    void walkExerciseWindows()
    {
        for (std::size_t ci = 0; ci < study::chapters().size(); ++ci) {
            const study::Chapter &c = study::chapters()[ci];
            for (int si = 0; si < c.sections.size(); ++si) {
                const QString &s = c.sections[si];
                const QString variant = c.caption + QLatin1Char('/') + s;
                // The operation window lists the sets of the section chosen in the chapter
                // window, and shows the task of each and its hints.
                Forms::show(QStringLiteral("Form2"));
                testing::click(QStringLiteral("Form2"), QStringLiteral("Optton(%1)").arg(ci));
                clickRow(testing::find<QListWidget>(QStringLiteral("Form2"), QStringLiteral("List1")), si);
                study::OperationWindow::enter(c.caption, s);
                check(QStringLiteral("Form7"), variant);
                auto *sets = testing::find<QListWidget>(QStringLiteral("Form7"), QStringLiteral("List1"));
                for (int r = 0; r < sets->count(); ++r) {
                    clickRow(sets, r);
                    const QString at = variant + QLatin1Char(' ') + sets->item(r)->text();
                    check(QStringLiteral("Form7"), at);
                    for (int k = 0; k < 5; ++k) {
                        testing::click(QStringLiteral("Form7"), QStringLiteral("Command1(%1)").arg(k));
                        check(QStringLiteral("Form30"), at + QStringLiteral(" hint %1").arg(k + 1));
                    }
                }
                study::ApplicationWindow::enter(c.caption, s);
                check(QStringLiteral("Form8"), variant);
                testing::resetProgram();

                // The fill-in and multiple-choice windows show every question.
                study::FillInWindow::enter(c.caption, s);
                check(QStringLiteral("Form5"), variant);
                if (const auto *fillIns = study::fillIns(c.caption, s))
                    stepThrough(QStringLiteral("Form5"), QStringLiteral("Command1(1)"), QStringLiteral("Command2"),
                                int(fillIns->size()), variant);
                testing::resetProgram();
                for (const QString &group : {QStringLiteral("vb"), QStringLiteral("basics")}) {
                    const auto *choices = study::exercises(group, c.caption, s);
                    if (!choices)
                        continue;
                    const QString form = group == QLatin1String("vb") ? QStringLiteral("Form6") : QStringLiteral("Form47");
                    study::ChoiceWindow::enterFromExercise(form, c.caption, s, QStringLiteral("第一套"));
                    check(form, variant);
                    stepThrough(form, QStringLiteral("cmd(1)"), QStringLiteral("Command1"), int(choices->size()), variant);
                    testing::resetProgram();
                }
            }
        }
    }

    // The quiz windows show every question of every chapter; the review window shows the chapter
    // of a quiz, its section names and, after the public basics, a note.
    void walkQuizzes()
    {
        for (const QString &quiz : {QStringLiteral("Form4"), QStringLiteral("Form48")}) {
            Forms::show(quiz);
            auto *chapters = testing::find<QComboBox>(quiz, QStringLiteral("Combo1"));
            const QStringList names = [chapters] {
                QStringList l;
                for (int i = 0; i < chapters->count(); ++i)
                    l << chapters->itemText(i);
                return l;
            }();
            for (const QString &chapter : names) {
                chapters->setEditText(chapter);
                for (int q = 1; q <= 40; ++q) {
                    testing::click(quiz, QStringLiteral("cmd(1)"));
                    check(quiz, chapter + QStringLiteral(" #%1").arg(q));
                }
            }
            testing::resetProgram();
            for (const QString &chapter : names) {
                Forms::show(quiz);
                testing::find<QComboBox>(quiz, QStringLiteral("Combo1"))->setEditText(chapter);
                testing::click(quiz, QStringLiteral("Command1"));
                check(QStringLiteral("Form3"), quiz + QLatin1Char('-') + chapter);
                testing::resetProgram();
            }
        }
    }

    // Each paper shows its start hint and both headings of its card.
    void walkPapers()
    {
        for (int s = 1; s <= papers::setCount(); ++s) {
            if (!papers::hasPaperSet(s))
                continue;
            const QString name = papers::formName(s);
            Forms::show(name);
            testing::click(name, QStringLiteral("Command1(0)"));
            check(name, QStringLiteral("start"));
            check(QStringLiteral("Form19"), name);
            for (int q = 1; q <= 36; ++q)
                testing::click(name, QStringLiteral("Command1(1)"));
            check(name, QStringLiteral("fill-in"));
            testing::resetProgram();
        }
    }

private slots:
    void initTestCase() { testing::prepareProgram(); }

    void everyControlShowsWhole()
    {
        openEveryWindow();
        walkExerciseWindows();
        walkQuizzes();
        walkPapers();
        // QtTest cuts long failure messages short, so the whole list also goes out as one warning.
        if (!m_misfits.isEmpty())
            qWarning("%s", qPrintable(QLatin1String("controls that do not show whole:\n") + m_misfits.join(QLatin1Char('\n'))));
        QVERIFY2(m_misfits.isEmpty(), qPrintable(QStringLiteral("%1 controls do not show whole: %2")
                                                      .arg(m_misfits.size())
                                                      .arg(m_misfits.join(QLatin1String("; ")))));
    }
};

QTEST_MAIN(TestLayout)
#include "test_layout.moc"
