#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace crown {

// The device language numbers the operating system reports (0 Afrikaans ... 43 Unknown).
namespace device_language {
inline constexpr int kEnglish = 10;
inline constexpr int kUnknown = 43;
}  // namespace device_language

// The phone's operating system as the game sees it.
class Os {
public:
    virtual ~Os() = default;
    // The device's language number.
    virtual int DeviceLanguage() const = 0;
    // The decimal separator of the current number format ("." or ",").
    virtual std::string DecimalSeparator() const = 0;
    // Sends the game to the background; it keeps running.
    virtual void MoveToBackground() = 0;
    // Opens a web address in the system's browser.
    virtual void OpenUrl(std::string_view url) = 0;
    // Ends the program, as closing its window does.
    virtual void Quit() = 0;
};

// A fixed device that records what was asked of it: for tests and the headless driver.
class RecordingOs final : public Os {
public:
    int DeviceLanguage() const override { return language; }
    std::string DecimalSeparator() const override { return decimal_separator; }
    void MoveToBackground() override { ++backgrounded; }
    void OpenUrl(std::string_view url) override { opened.emplace_back(url); }
    void Quit() override { ++quits; }

    int language = device_language::kEnglish;
    std::string decimal_separator = ".";
    int backgrounded = 0;
    int quits = 0;
    std::vector<std::string> opened;
};

}  // namespace crown
