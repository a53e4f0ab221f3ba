// Message boxes on small and large screens: three screens side by side, 800x600, 1024x768 and
// 1920x1080, whose windows get no frame from the platform, as on a desktop whose window manager
// frames a box only after it has been placed. A box, with the frame a window manager adds, stays
// on the screen of the window it belongs to, with its buttons, and shows its whole title.
#include "support/testsupport.h"

#include "forms/msgbox.h"
#include "program/windows.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QFontDatabase>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QWindow>

using namespace vb;
using testing::click;
using testing::find;

namespace {

// A frame of the usual size: a title bar and thin borders.
const QMargins usualFrame(4, 30, 4, 4);

QScreen *screenNamed(const QString &name)
{
    for (QScreen *s : QGuiApplication::screens())
        if (s->name() == name)
            return s;
    return nullptr;
}

// Puts a window in the middle of a screen.
[[nodiscard]] bool placeOn(QWidget *w, const QString &screen)
{
    return testing::passed([&] {
        QScreen *s = screenNamed(screen);
        QVERIFY2(s, qPrintable(screen));
        const QRect area = s->availableGeometry();
        w->move(area.center() - QPoint(w->width() / 2, w->height() / 2));
    });
}

[[nodiscard]] bool checkOnScreen(const testing::SeenBox &seen, const QString &screen)
{
    return testing::passed([&] {
        const QRect area = screenNamed(screen)->availableGeometry();
        const QString where = QStringLiteral("%1: box %2x%3 at %4,%5").arg(screen).arg(seen.frame.width())
                                  .arg(seen.frame.height()).arg(seen.frame.x()).arg(seen.frame.y());
        QVERIFY2(seen.shown, qPrintable(where));
        QCOMPARE(seen.screen, area);
        QVERIFY2(area.contains(seen.frame.marginsAdded(usualFrame)), qPrintable(where));
        for (const QRect &b : seen.buttonAreas)
            QVERIFY2(area.contains(b), qPrintable(where));
        // The whole title on the title bar: its text in a bold face of a title bar's usual size, the
        // window's icon and its close button.
        QFont titleFont = QFontDatabase::systemFont(QFontDatabase::TitleFont);
        titleFont.setBold(true);
        titleFont.setPointSizeF(11);
        QVERIFY2(seen.frame.width() >= QFontMetrics(titleFont).horizontalAdvance(seen.title) + 2 * 24, qPrintable(where));
    });
}

} // namespace

class TestBoxes : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        testing::prepareProgramWithRealBoxes();
        QCOMPARE(QGuiApplication::screens().size(), 3);
    }
    void cleanup() { testing::resetProgram(); }

    void longTicketBoxFitsEveryScreen_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::newRow("800x600") << "small";
        QTest::newRow("1024x768") << "laptop";
        QTest::newRow("1920x1080") << "desktop";
    }
    // The login window's box for a ticket of 10,000 characters: it scrolls, and its buttons
    // work where the learner sees them.
    void longTicketBoxFitsEveryScreen()
    {
        QFETCH(QString, screen);
        Forms::show(windows::Login);
        FIND_WINDOW(login, windows::Login);
        QVERIFY(placeOn(login, screen));
        const QString typed = QStringLiteral("1234567890").repeated(1000);
        FIND(TextBox, ticket, windows::Login, QStringLiteral("Text1"));
        QApplication::clipboard()->setText(typed);
        QVERIFY(click(ticket));
        QVERIFY(testing::key(ticket, Qt::Key_V, Qt::ControlModifier));
        testing::SeenBox seen;
        bool scrolls = false;
        testing::answerNextBox(QStringLiteral("否"), &seen, [&scrolls] {
            auto *text = QApplication::activeModalWidget()->findChild<QTextEdit *>(QStringLiteral("messageText"));
            scrolls = text && text->isVisible() && text->verticalScrollBar()->isVisible() &&
                      text->verticalScrollBar()->maximum() > 0;
        });
        QVERIFY(click(windows::Login, QStringLiteral("Command1")));
        QVERIFY(checkOnScreen(seen, screen));
        QVERIFY(scrolls);
        QCOMPARE(seen.text, QStringLiteral("准考证号：") + typed + QStringLiteral("不存在，退出登录系统吗？"));
        // "否" was clicked where it stood: the login window stays.
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY(login->isVisible());
    }

    void shortBoxShowsItsWholeTitle_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::newRow("800x600") << "small";
        QTest::newRow("1920x1080") << "desktop";
    }
    // "请先选择学习章节": a short text under the program's long title.
    void shortBoxShowsItsWholeTitle()
    {
        QFETCH(QString, screen);
        Forms::show(windows::Chapters);
        FIND_WINDOW(chapters, windows::Chapters);
        QVERIFY(placeOn(chapters, screen));
        // No overview on show: the way into the exercises asks for a chapter first.
        FIND(TextArea, overview, windows::Chapters, QStringLiteral("Text1"));
        QVERIFY(testing::replaceText(overview, QString()));
        COMPARE_SHOWN(windows::Chapters, QStringLiteral("Text1"), QString());
        testing::SeenBox seen;
        testing::answerNextBox(QStringLiteral("确定"), &seen);
        QVERIFY(click(windows::Chapters, QStringLiteral("Command1")));
        QCOMPARE(seen.text, QStringLiteral("请先选择学习章节"));
        QCOMPARE(seen.title, programTitle());
        QVERIFY(checkOnScreen(seen, screen));
    }

    void handInBoxStandsInTheMiddle_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::newRow("1024x768") << "laptop";
        QTest::newRow("1920x1080") << "desktop";
    }
    // The exam bar lies along the top of the screen; its hand-in question stands in the middle of
    // that screen, clear of the bar and its clock, as on the desktop the program was made for.
    void handInBoxStandsInTheMiddle()
    {
        QFETCH(QString, screen);
        QVERIFY(Forms::show(windows::ExamBar));
        FIND_WINDOW(bar, windows::ExamBar);
        const QRect area = screenNamed(screen)->availableGeometry();
        bar->move(area.left() + 250, area.top());
        testing::SeenBox seen;
        testing::answerNextBox(QStringLiteral("取消"), &seen);
        QVERIFY(click(windows::ExamBar, QStringLiteral("Label6")));
        QVERIFY(checkOnScreen(seen, screen));
        const QRect framed = seen.frame.marginsAdded(usualFrame);
        const QPoint off = framed.center() - area.center();
        QVERIFY2(std::abs(off.x()) <= 8 && std::abs(off.y()) <= 16,
                 qPrintable(QStringLiteral("%1 from the middle").arg(off.y())));
        QVERIFY(!framed.intersects(bar->frameGeometry()));
        QVERIFY(bar->isVisible());
    }

    // A message box waits for its answer over every window of the program, not only over its own:
    // while the exam bar's hand-in question is open, a click delivered through the main menu's
    // window at its "同步训练" clicks nothing; once the question is answered, the same click goes in.
    void aBoxBlocksEveryWindowOfTheProgram()
    {
        QVERIFY(Forms::show(windows::MainMenu));
        QVERIFY(Forms::show(windows::ExamBar));
        FIND_WINDOW(menu, windows::MainMenu);
        FIND(QAbstractButton, study, menu, QStringLiteral("Command1"));
        QSignalSpy clicked(study, &QAbstractButton::clicked);
        QWindow *menuWindow = menu->windowHandle();
        QVERIFY(menuWindow);
        const QPoint at = study->mapTo(menu, study->rect().center());
        bool boxInTheWay = false;
        testing::SeenBox seen;
        testing::answerNextBox(QStringLiteral("取消"), &seen, [&] {
            boxInTheWay = testing::modalInTheWay(study) == QApplication::activeModalWidget();
            QTest::mouseClick(menuWindow, Qt::LeftButton, {}, at);
        });
        QVERIFY(click(windows::ExamBar, QStringLiteral("Label6")));
        QVERIFY(seen.shown);
        QVERIFY(boxInTheWay);
        QCOMPARE(clicked.count(), 0);
        QVERIFY(menu->isVisible());
        QTest::mouseClick(menuWindow, Qt::LeftButton, {}, at);
        QCOMPARE(clicked.count(), 1);
    }

    void minimisedBoxComesBack_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("after");
        QTest::addColumn<bool>("minimiseBox");
        QTest::addColumn<bool>("minimiseWindow");
        QTest::newRow("hand-in") << windows::ExamBar << "Label6" << "确定" << windows::PaperChooser << true << true;
        QTest::newRow("wrong ticket") << windows::Login << "Command1" << "否" << windows::Login << true << true;
        QTest::newRow("box alone") << windows::ExamBar << "Label6" << "确定" << windows::PaperChooser << true << false;
        QTest::newRow("window alone") << windows::Login << "Command1" << "否" << windows::Login << false << true;
    }
    // A window manager minimises a box and the window it belongs to together, whatever the box
    // asks for, or either of them alone. The box comes back at once with its window, and still
    // takes its answer.
    void minimisedBoxComesBack()
    {
        QFETCH(QString, window);
        QFETCH(QString, button);
        QFETCH(QString, answer);
        QFETCH(QString, after);
        QFETCH(bool, minimiseBox);
        QFETCH(bool, minimiseWindow);
        QVERIFY(Forms::show(window));
        FIND_WINDOW(owner, window);
        QVERIFY(placeOn(owner, QStringLiteral("laptop")));
        if (window == windows::Login) {
            FIND(QWidget, ticket, windows::Login, QStringLiteral("Text1"));
            QVERIFY(testing::typeText(ticket, QStringLiteral("12")));
        }
        bool minimised = false, back = false;
        testing::SeenBox seen;
        testing::answerNextBox(answer, &seen, [&] {
            QWidget *box = QApplication::activeModalWidget();
            if (minimiseBox)
                box->windowHandle()->setWindowState(Qt::WindowMinimized);
            if (minimiseWindow)
                owner->windowHandle()->setWindowState(Qt::WindowMinimized);
            minimised = QTest::qWaitFor(
                [&] { return (minimiseBox && box->isMinimized()) || (minimiseWindow && owner->isMinimized()); }, 1000);
            back = QTest::qWaitFor([&] {
                return box->isVisible() && !box->isMinimized() && !owner->isMinimized() && owner->isVisible() &&
                       QApplication::activeModalWidget() == box;
            }, 1000);
        });
        QVERIFY(click(window, button));
        QVERIFY(seen.shown);
        QVERIFY(minimised);
        QVERIFY(back);
        QTRY_VERIFY(!QApplication::activeModalWidget());
        FIND_WINDOW(next, after);
        QVERIFY(next->isVisible());
    }
};

int main(int argc, char **argv)
{
    QTemporaryDir dir;
    const QString config = dir.filePath(QStringLiteral("screens.json"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly))
        return 1;
    file.write(R"({"windowFrameMargins": false, "screens": [
        {"name": "small", "x": 0, "y": 0, "width": 800, "height": 600, "logicalDpi": 96},
        {"name": "laptop", "x": 800, "y": 0, "width": 1024, "height": 768, "logicalDpi": 96},
        {"name": "desktop", "x": 1824, "y": 0, "width": 1920, "height": 1080, "logicalDpi": 96}]})");
    file.close();
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + config.toLocal8Bit());
    QApplication app(argc, argv);
    TestBoxes test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_boxes.moc"
