/*
 * Writes log lines from a minimum level upwards to a C stream, and searches the lines captured in
 * memory.
 */
#include "Log.h"

namespace crown {

const char* to_string(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "debug";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "?";
}

void StreamLog::Write(LogLevel level, std::string_view message) {
    if (level < min_level_) return;
    // A string_view need not end in a zero byte, so the precision limits how much is read.
    std::fprintf(out_, "[%s] %.*s\n", to_string(level), static_cast<int>(message.size()),
                 message.data());
    std::fflush(out_);
}

bool CapturedLog::Contains(std::string_view part) const {
    for (const auto& l : lines_) {
        if (l.text.find(part) != std::string::npos) return true;
    }
    return false;
}

}  // namespace crown
