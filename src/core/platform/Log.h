#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace crown {

// How serious a debug log line is.
enum class LogLevel { Debug, Warning, Error };

// The debug log: never shown to the player.
class Log {
public:
    virtual ~Log() = default;
    // Writes one line.
    virtual void Write(LogLevel level, std::string_view message) = 0;
    void Debug(std::string_view message) { Write(LogLevel::Debug, message); }
    void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
    void Error(std::string_view message) { Write(LogLevel::Error, message); }
};

// Writes lines to a C stream (standard error for the game and the driver).
class StreamLog final : public Log {
public:
    explicit StreamLog(std::FILE* out, LogLevel min_level = LogLevel::Debug)
        : out_(out), min_level_(min_level) {}
    void Write(LogLevel level, std::string_view message) override;

private:
    std::FILE* out_;
    LogLevel min_level_;
};

// Keeps every line in memory, for tests.
class CapturedLog final : public Log {
public:
    struct Line {
        LogLevel level;
        std::string text;
    };
    void Write(LogLevel level, std::string_view message) override {
        lines_.push_back({level, std::string(message)});
    }
    const std::vector<Line>& lines() const { return lines_; }
    // True when some line contains `part`.
    bool Contains(std::string_view part) const;
    void Clear() { lines_.clear(); }

private:
    std::vector<Line> lines_;
};

// Short name of a level for printing.
const char* to_string(LogLevel level);

}  // namespace crown
