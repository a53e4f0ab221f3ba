#include "support/testsupport.h"

#include "app/start.h"
#include "forms/desktop.h"
#include "forms/msgbox.h"

#include <QApplication>
#include <QJsonArray>

namespace testing {

QList<QUrl> &openedAddresses()
{
    static QList<QUrl> list;
    return list;
}

void prepareProgramWithRealBoxes()
{
    app::prepare();
    vb::Timer::setRealTime(false);
    vb::setDesktopOpener([](const QUrl &u) { openedAddresses() << u; });
    vb::setProgramStarter([](const QString &) {});
}

void prepareProgram()
{
    prepareProgramWithRealBoxes();
    vb::setMessageBoxResponder([](const vb::MsgRequest &) { return vb::MsgAnswer::Ok; });
}

void settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

void resetProgram()
{
    vb::Forms::reset();
    settle();
    vb::CurrentQuestion = 0;
    openedAddresses().clear();
}

void click(const QString &form, const QString &name)
{
    QWidget *w = find(form, name);
    QVERIFY2(w, qPrintable(form + QLatin1Char('.') + name));
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
}

void rightPress(QWidget *w)
{
    QTest::mousePress(w, Qt::RightButton, {}, w->rect().center());
    QTest::mouseRelease(w, Qt::RightButton, {}, w->rect().center());
}

void typeText(QWidget *w, const QString &text)
{
    for (const QChar ch : text) {
        QTest::sendKeyEvent(QTest::Press, w, Qt::Key_unknown, QString(ch), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, w, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    }
}

void defineStandIn(const QString &name)
{
    vb::Forms::define(name, [name] {
        QJsonObject d{{QStringLiteral("name"), name},
                      {QStringLiteral("caption"), name},
                      {QStringLiteral("border"), QStringLiteral("fixed")},
                      {QStringLiteral("client"), QJsonArray{0, 0, 1500, 1500}}};
        return new vb::Form(d);
    });
}

} // namespace testing
