#include "app/start.h"

#include "app/windows.h"
#include "exam/windows.h"
#include "practical/windows.h"
#include "quiz/windows.h"
#include "study/windows.h"
#include "forms/msgbox.h"
#include "program/maker.h"
#include "forms/pictures.h"
#include "forms/registry.h"
#include "forms/vb.h"
#include "program/windows.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace app {

void prepare()
{
    static bool prepared = false;
    if (prepared)
        return;
    prepared = true;
    vb::installFontSubstitutes();
    vb::installDesktopScheme();
    // Qt's own dialogs, message boxes and edit menus speak Chinese.
    static QTranslator qtTexts;
    if (qtTexts.load(QLocale(QLocale::Chinese, QLocale::China), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qtTexts);
    vb::setProgramTitle(maker::programTitle);
    // Controls without a font of their own use the desktop's default for Simplified Chinese text.
    QApplication::setFont(vb::font(QStringLiteral("宋体"), 9));
    // The program ends by "退出" or the main menu's close box only.
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setWindowIcon(vb::picture(QStringLiteral("icon")));
    defineForms();
    exam::defineForms();
    quiz::defineForms();
    practical::defineForms();
    study::defineForms();
}

void start()
{
    prepare();
    vb::Forms::show(windows::MainMenu);
}

} // namespace app
