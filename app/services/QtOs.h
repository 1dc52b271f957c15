#pragma once

#include <QPointer>
#include <QWindow>

#include "platform/Os.h"

namespace crown {

// The desktop's stand-in for the phone's system: language and number format from the system
// locale, "background" by minimising the window, web links in the default browser, and the end
// of the program as the end of its event loop.
class QtOs final : public Os {
public:
    int DeviceLanguage() const override;
    std::string DecimalSeparator() const override;
    void MoveToBackground() override;
    void OpenUrl(std::string_view url) override;
    void Quit() override;

    // The window to minimise when the game is sent to the background.
    void set_window(QWindow* window) { window_ = window; }

private:
    QPointer<QWindow> window_;
};

// The game's device-language number (0 Afrikaans ... 43 Unknown) for a Qt language.
int device_language_of(int qt_language);

}  // namespace crown
