/*
 * Answers the game's system requests through Qt. Language numbers come from a fixed table, with
 * Chinese settled beforehand by its script, and the decimal separator is read from the system
 * locale at each call. Minimising needs a window handed over beforehand through set_window, while
 * links and quitting go straight to Qt.
 */
#include "QtOs.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QLocale>
#include <QUrl>

namespace crown {

int device_language_of(int qt_language) {
    switch (static_cast<QLocale::Language>(qt_language)) {
        case QLocale::Afrikaans:
            return 0;
        case QLocale::Arabic:
            return 1;
        case QLocale::Basque:
            return 2;
        case QLocale::Belarusian:
            return 3;
        case QLocale::Bulgarian:
            return 4;
        case QLocale::Catalan:
            return 5;
        // DeviceLanguage settles Chinese before calling this function, so 6 comes back only when
        // the table is asked directly.
        case QLocale::Chinese:
            return 6;
        case QLocale::Czech:
            return 7;
        case QLocale::Danish:
            return 8;
        case QLocale::Dutch:
            return 9;
        case QLocale::English:
            return 10;
        case QLocale::Estonian:
            return 11;
        case QLocale::Faroese:
            return 12;
        case QLocale::Finnish:
            return 13;
        case QLocale::French:
            return 14;
        case QLocale::German:
            return 15;
        case QLocale::Greek:
            return 16;
        case QLocale::Hebrew:
            return 17;
        case QLocale::Hungarian:
            return 18;
        case QLocale::Icelandic:
            return 19;
        case QLocale::Indonesian:
            return 20;
        case QLocale::Italian:
            return 21;
        case QLocale::Japanese:
            return 22;
        case QLocale::Korean:
            return 23;
        case QLocale::Latvian:
            return 24;
        case QLocale::Lithuanian:
            return 25;
        // Both written forms of Norwegian share one number, as Serbian, Croatian and Bosnian do
        // below.
        case QLocale::NorwegianBokmal:
        case QLocale::NorwegianNynorsk:
            return 26;
        case QLocale::Polish:
            return 27;
        case QLocale::Portuguese:
            return 28;
        case QLocale::Romanian:
            return 29;
        case QLocale::Russian:
            return 30;
        case QLocale::Serbian:
        case QLocale::Croatian:
        case QLocale::Bosnian:
            return 31;
        case QLocale::Slovak:
            return 32;
        case QLocale::Slovenian:
            return 33;
        case QLocale::Spanish:
            return 34;
        case QLocale::Swedish:
            return 35;
        case QLocale::Thai:
            return 36;
        case QLocale::Turkish:
            return 37;
        case QLocale::Ukrainian:
            return 38;
        case QLocale::Vietnamese:
            return 39;
        // The table jumps from 39 to 42 because 40 and 41 are the two Chinese scripts, which
        // DeviceLanguage returns itself.
        case QLocale::Hindi:
            return 42;
        default:
            return device_language::kUnknown;
    }
}

int QtOs::DeviceLanguage() const {
    const QLocale locale = QLocale::system();
    if (locale.language() == QLocale::Chinese) {
        // Every script other than Traditional counts as 40, so a system set to Traditional Chinese
        // gives 41 and one set to Simplified gives 40.
        return locale.script() == QLocale::TraditionalChineseScript ? 41 : 40;
    }
    return device_language_of(locale.language());
}

std::string QtOs::DecimalSeparator() const {
    // The result is UTF-8 text and not a single char, since a locale's separator may take more
    // than one byte.
    return QLocale::system().decimalPoint().toStdString();
}

void QtOs::MoveToBackground() {
    // The QPointer turns null when the window is destroyed, so a late call does nothing.
    if (window_) window_->showMinimized();
}

void QtOs::OpenUrl(std::string_view url) {
    const QUrl u(QString::fromUtf8(url.data(), static_cast<qsizetype>(url.size())),
                 QUrl::StrictMode);
    // Only web pages: never a local file or a program's own scheme.
    if (!u.isValid() || (u.scheme() != "https" && u.scheme() != "http")) return;
    QDesktopServices::openUrl(u);
}

void QtOs::Quit() {
    // This only asks the event loop to end: control returns to the caller, whose remaining code
    // still runs.
    QCoreApplication::quit();
}

}  // namespace crown
