/*
 * Loads a language's key file by name, parses it into process-wide state and serves its texts by
 * key. Locale::SetCurrentLanguage fills that state and raises a generation counter; lookup reads
 * the strings directly, while TextCache keeps copies and compares the counter to tell when they
 * are stale. The player's choice is a separate number in the preferences, and storing it loads
 * nothing. Until a first load succeeds the strings are empty and every lookup fails.
 */
#include "localization/Locale.h"

#include <array>

#include "common/Text.h"
#include "engine/Process.h"
#include "ui/Node.h"

namespace crown::Resours::Localization {

namespace {

// The device's language numbers in order, five to a row.
// clang-format off
constexpr std::array<std::string_view, kLanguageCount> kLanguageNames = {
    "Afrikaans", "Arabic", "Basque", "Belarusian", "Bulgarian",         //  0
    "Catalan", "Chinese", "Czech", "Danish", "Dutch",                   //  5
    "English", "Estonian", "Faroese", "Finnish", "French",              // 10
    "German", "Greek", "Hebrew", "Hungarian", "Icelandic",              // 15
    "Indonesian", "Italian", "Japanese", "Korean", "Latvian",           // 20
    "Lithuanian", "Norwegian", "Polish", "Portuguese", "Romanian",      // 25
    "Russian", "SerboCroatian", "Slovak", "Slovenian", "Spanish",       // 30
    "Swedish", "Thai", "Turkish", "Ukrainian", "Vietnamese",            // 35
    "ChineseSimplified", "ChineseTraditional", "Hindi", "Unknown"};     // 40
// clang-format on

bool is_space(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

std::string_view trim(std::string_view s) {
    while (!s.empty() && is_space(s.front())) s.remove_prefix(1);
    while (!s.empty() && is_space(s.back())) s.remove_suffix(1);
    return s;
}

// Length of the line break at `i`, or 0: the two-character breaks win over a plain "\n".
std::size_t break_at(std::string_view text, std::size_t i) {
    if (i + 1 < text.size()) {
        const std::string_view two = text.substr(i, 2);
        if (two == "\r\n" || two == "\n\r") return 2;
    }
    return text[i] == '\n' ? 1 : 0;
}

}  // namespace

std::string language_name(int number) {
    if (number >= 0 && number < kLanguageCount) return std::string(kLanguageNames[number]);
    return std::to_string(number);
}

std::vector<KeyLine> key_file_lines(std::string_view text) {
    std::vector<KeyLine> lines;
    int line_number = 1;
    auto take = [&](std::string_view line) {
        if (line.empty()) return;
        // Only the first separator splits: "a = b=c" gives key "a" and text "b=c", and "a=" gives
        // an empty text.
        const std::size_t sep = line.find_first_of("\t=");
        if (sep == std::string_view::npos) return;
        lines.push_back({line_number, std::string(trim(line.substr(0, sep))),
                         std::string(trim(line.substr(sep + 1)))});
    };
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size();) {
        if (const std::size_t len = break_at(text, i)) {
            take(text.substr(start, i - start));
            // Counted for skipped lines too, so the numbers agree with the file.
            ++line_number;
            i += len;
            start = i;
        } else {
            ++i;
        }
    }
    // The last line may have no break after it; when the file does end in a break, this is empty
    // and is dropped.
    take(text.substr(start));
    return lines;
}

Strings parse_key_file(std::string_view text, std::vector<KeyFileProblem>* problems) {
    Strings strings;
    for (KeyLine& line : key_file_lines(text)) {
        // Keys are meant to be unique; should one come twice, the first text stays.
        auto [it, added] = strings.try_emplace(std::move(line.key), std::move(line.text));
        if (!added && problems) {
            problems->push_back({line.line, "key '" + it->first + "' is already defined"});
        }
    }
    return strings;
}

const std::optional<std::string>& Locale::CurrentLanguage(const Process& process) {
    return process.state<Resours::Localization::Locale::Shared>().currentLanguage;
}

void Locale::SetCurrentLanguage(Process& process, std::optional<std::string_view> name) {
    // Trimming serves this test only; the name goes into the path below just as given.
    if (!name || trim(*name).empty()) return;
    Shared& s = process.state<Resours::Localization::Locale::Shared>();
    const std::string prefix = STR_LOCALIZATION_PREFIX;
    s.currentLanguage = std::string(*name);
    // The name is both folder and file: "German" loads "localization/German/German".
    s.currentLocalizationText =
        process.resources().Load(prefix + *s.currentLanguage + "/" + *s.currentLanguage);
    if (!s.currentLocalizationText) {
        process.log().Warning("Missing locale '" + *s.currentLanguage + "', loading English");
        s.currentLanguage = "English";
        s.currentLocalizationText = process.resources().Load(prefix + "English/English");
    }
    // With English missing too, the strings and the generation stay as they were, so caches go on
    // serving the texts they hold.
    if (!s.currentLocalizationText) {
        process.log().Error("Local language '" + *s.currentLanguage + "' not found");
        return;
    }
    s.CurrentLanguageStrings = parse_key_file(*s.currentLocalizationText);
    // Raised by every successful load, even of the same language, which makes each TextCache read
    // its keys again.
    ++s.generation;
}

int Locale::Generation(const Process& process) {
    return process.state<Resours::Localization::Locale::Shared>().generation;
}

bool Locale::CurrentLanguageHasBeenSet(const Process& process) {
    return process.state<Resours::Localization::Locale::Shared>().currentLanguageHasBeenSet;
}

int Locale::PlayerLanguage(const Process& process) {
    return process.prefs().GetInt(STR_LOCALIZATION_KEY, process.os().DeviceLanguage());
}

void Locale::SetPlayerLanguage(Process& process, int language) {
    process.prefs().SetInt(STR_LOCALIZATION_KEY, language);
    process.prefs().Save();
}

std::string language_resource_path(const Process& process, std::string_view resource) {
    std::string path = Locale::STR_LOCALIZATION_PREFIX;
    // With "German" current, "/BP_NameDes" gives "localization/German/BP_NameDes"; with no
    // language set the middle part is empty.
    path += process.state<Resours::Localization::Locale::Shared>().currentLanguage.value_or("");
    path += resource;
    return path;
}

bool lookup(const Process& process, std::string_view key, std::string& target) {
    if (key.empty()) return false;
    const Strings& strings =
        process.state<Resours::Localization::Locale::Shared>().CurrentLanguageStrings;
    // The map's transparent comparison finds a string_view without building a string for it.
    auto it = strings.find(key);
    if (it == strings.end()) return false;
    if (it->second.find("\\n") == std::string::npos) {
        // Most texts have no line break: copy only what differs.
        if (target != it->second) target = it->second;
    } else {
        target = replace_all(it->second, "\\n", "\n");
    }
    return true;
}

bool TextCache::apply(const Process& process, std::size_t i, std::string& target) {
    if (i >= keys_.size()) return false;
    if (!current_) current_ = &process.state<Resours::Localization::Locale::Shared>().generation;
    const int now = *current_;
    // The cache starts at -1 and the counter at 0, so the first call always fills it, even before
    // any load.
    if (generation_ != now) {
        // Clearing first matters: a key the new language lacks must not keep the old language's
        // text.
        texts_.assign(keys_.size(), std::nullopt);
        for (std::size_t k = 0; k < keys_.size(); ++k) {
            std::string text;
            if (lookup(process, keys_[k], text)) texts_[k] = std::move(text);
        }
        generation_ = now;
    }
    if (!texts_[i]) return false;
    if (target != *texts_[i]) target = *texts_[i];
    return true;
}

// Keeps its own mark, apart from the one apply uses, so neither call hides a load from the other.
// The false comes once per load, and the first call always gives it.
bool TextCache::unchanged(const Process& process) {
    if (!current_) current_ = &process.state<Resours::Localization::Locale::Shared>().generation;
    if (passed_ == *current_) return true;
    passed_ = *current_;
    return false;
}

bool lookup(const Process& process, std::string_view key, ui::Label& target) {
    std::string text;
    // Works on a local string, so the label is touched only when the key was found.
    if (!lookup(process, key, text)) return false;
    target.SetText(text);
    return true;
}

}  // namespace crown::Resours::Localization
