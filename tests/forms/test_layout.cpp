// Every caption of every window fits its control: each window of the program is opened (the
// exercise windows once for every chapter and section, the review window once for every quiz
// chapter) and each label, option button, command button and frame caption is laid out in its
// control's font and width; no control sits on the top line of its frame. Set LAYOUT_SHOTS to a
// folder to keep a picture of every window checked.
#include "support/testsupport.h"

#include "exam/windows.h"
#include "forms/controls.h"
#include "study/windows.h"

#include <QComboBox>
#include <QDir>
#include <QListWidget>

using namespace vb;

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
            if (misfit.isEmpty())
                continue;
            const QString line = formName + QLatin1Char('.') + w->objectName() + QLatin1String(": ") + misfit;
            if (!m_reported.contains(line)) {
                m_reported.insert(line);
                m_misfits << line + (variant.isEmpty() ? QString() : QLatin1String(" (") + variant + QLatin1Char(')'));
            }
        }
    }

private slots:
    void initTestCase() { testing::prepareProgram(); }

    void everyCaptionFits()
    {
        // Every window the program has, as it opens.
        for (int i = 1; i < 100; ++i) {
            const QString name = QStringLiteral("Form%1").arg(i);
            if (!Forms::isDefined(name))
                continue;
            Forms::show(name);
            check(name);
            testing::resetProgram();
        }
        // The exercise windows show the chapter and section in their headers; the fill-in and
        // multiple-choice windows then show each question of the section in turn, and its
        // commentary.
        const auto stepThrough = [this](const QString &form, const QString &next, const QString &analyse,
                                        int count, const QString &variant) {
            for (int q = 1; q <= count; ++q) {
                testing::click(form, next);
                const QString at = variant + QStringLiteral(" #%1").arg(q);
                check(form, at);
                testing::click(form, analyse);
                check(QStringLiteral("Form9"), at);
            }
        };
        const auto clickRow = [](QListWidget *list, int row) {
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
        };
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

                study::FillInWindow::enter(c.caption, s);
                check(QStringLiteral("Form5"), variant);
                if (const auto *fillIns = study::fillIns(c.caption, s))
                    stepThrough(QStringLiteral("Form5"), QStringLiteral("Command1(1)"), QStringLiteral("Command2"),
                                int(fillIns->size()), variant);
                testing::resetProgram();
                for (const char *group : {"vb", "basics"}) {
                    const auto *choices = study::exercises(QString::fromLatin1(group), c.caption, s);
                    if (!choices)
                        continue;
                    const QString form = QString::fromLatin1(group) == QLatin1String("vb") ? QStringLiteral("Form6")
                                                                                           : QStringLiteral("Form47");
                    study::ChoiceWindow::enterFromExercise(form, c.caption, s, QStringLiteral("第一套"));
                    check(form, variant);
                    stepThrough(form, QStringLiteral("cmd(1)"), QStringLiteral("Command1"), int(choices->size()), variant);
                    testing::resetProgram();
                }
            }
        }
        // The review window shows the chapter of a quiz, its section names and, after the public
        // basics, a note.
        for (const char *quiz : {"Form4", "Form48"}) {
            const QString name = QString::fromLatin1(quiz);
            Forms::show(name);
            const int count = testing::find<QComboBox>(name, QStringLiteral("Combo1"))->count();
            testing::resetProgram();
            for (int i = 0; i < count; ++i) {
                Forms::show(name);
                auto *chapters = testing::find<QComboBox>(name, QStringLiteral("Combo1"));
                chapters->setCurrentIndex(i);
                const QString chapter = chapters->currentText();
                testing::click(name, QStringLiteral("Command1"));
                check(QStringLiteral("Form3"), name + QLatin1Char('-') + chapter);
                testing::resetProgram();
            }
        }
        // The quiz windows show every question of every chapter.
        for (const char *quiz : {"Form4", "Form48"}) {
            const QString name = QString::fromLatin1(quiz);
            Forms::show(name);
            auto *chapters = testing::find<QComboBox>(name, QStringLiteral("Combo1"));
            for (int i = 0; i < chapters->count(); ++i) {
                chapters->setEditText(chapters->itemText(i));
                for (int q = 1; q <= 40; ++q) {
                    testing::click(name, QStringLiteral("cmd(1)"));
                    check(name, chapters->itemText(i) + QStringLiteral(" #%1").arg(q));
                }
            }
            testing::resetProgram();
        }
        // Each paper shows its hint and both headings of its card.
        for (int i = 1; i < 100; ++i) {
            const QString name = QStringLiteral("Form%1").arg(i);
            if (!Forms::isDefined(name) || !Forms::get<exam::PaperWindow>(name)) {
                testing::resetProgram();
                continue;
            }
            Forms::show(name);
            testing::click(name, QStringLiteral("Command1(0)"));
            check(name, QStringLiteral("start"));
            check(QStringLiteral("Form19"), name);
            for (int q = 1; q <= 36; ++q)
                testing::click(name, QStringLiteral("Command1(1)"));
            check(name, QStringLiteral("fill-in"));
            testing::resetProgram();
        }
        // QtTest cuts long failure messages short, so the whole list goes out as one warning.
        if (!m_misfits.isEmpty())
            qWarning("%s", qPrintable(QLatin1String("captions that do not fit:\n") + m_misfits.join(QLatin1Char('\n'))));
        QVERIFY2(m_misfits.isEmpty(), qPrintable(QStringLiteral("%1 captions do not fit: %2").arg(m_misfits.size()).arg(m_misfits.join(QLatin1String("; ")))));
    }
};

QTEST_MAIN(TestLayout)
#include "test_layout.moc"
