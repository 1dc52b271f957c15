#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace crown {
class Process;
namespace ui {
class Label;
}
}  // namespace crown

namespace crown::Resours::Localization {

// A language's key file as read: key to text, keys compared byte by byte (case matters).
using Strings = std::map<std::string, std::string, std::less<>>;

// How many language numbers the device can report (0 Afrikaans ... 43 Unknown).
inline constexpr int kLanguageCount = 44;

// The English name of a device language number, which is also its folder name; a number outside
// the table names itself in digits (so it has no folder and ends up in English).
std::string language_name(int number);

// Something wrong in a key file, by its line (1 for the first).
struct KeyFileProblem {
    int line = 0;
    std::string what;
};

// One key line of a key file as the game reads it: its number (1 for the first line), the key and
// the text, both trimmed.
struct KeyLine {
    int line = 0;
    std::string key;
    std::string text;
};

// The key lines of a key file in file order, cut and split as parse_key_file does; lines without
// a separator are left out, a key met again is kept each time.
std::vector<KeyLine> key_file_lines(std::string_view text);

// Reads a key file: lines end at "\r\n", "\n\r" or "\n" (a lone "\r" does not end a line), the
// first tab or "=" splits key from text, both trimmed; lines without either are skipped. A key
// met again keeps its first text and, when `problems` is given, is reported there.
Strings parse_key_file(std::string_view text, std::vector<KeyFileProblem>* problems = nullptr);

// The current language and its texts, for the whole run of the program.
class Locale {
public:
    // Class-wide state, owned by Process; nothing here is stored.
    struct Shared {
        // The current language's name; none until a language is set.
        std::optional<std::string> currentLanguage;
        // Set once by the first text label to start; the panels' tables wait for it.
        bool currentLanguageHasBeenSet = false;
        // The current language's key file.
        Strings CurrentLanguageStrings;
        // The key file last loaded, as text.
        std::optional<std::string> currentLocalizationText;
        // Counts the key files loaded, so that a reader can tell whether its texts are still
        // those of the current language. Not stored.
        int generation = 0;
    };

    // Preference key of the stored language number.
    static constexpr const char* STR_LOCALIZATION_KEY = "locale";
    // First part of every language resource path.
    static constexpr const char* STR_LOCALIZATION_PREFIX = "localization/";

    // The current language's name, or none before the first one is set.
    static const std::optional<std::string>& CurrentLanguage(const Process& process);
    // Loads a language's key file by name, falling back to English; a blank name is ignored.
    static void SetCurrentLanguage(Process& process, std::optional<std::string_view> name);
    // True once the first text label has loaded the language.
    static bool CurrentLanguageHasBeenSet(const Process& process);
    // Changes each time a key file is loaded: texts read under the same number are current.
    static int Generation(const Process& process);
    // The stored language number, or the device's own when none is stored.
    static int PlayerLanguage(const Process& process);
    // Stores the language number and flushes the store at once.
    static void SetPlayerLanguage(Process& process, int language);
};

// Path of one of the current language's resources: "localization/<language>" + `resource`
// (`resource` starts with "/").
std::string language_resource_path(const Process& process, std::string_view resource);

// Copies the text of `key` into `target`, every backslash-n made a line break; an empty or
// missing key leaves `target` as it was. True when it copied.
bool lookup(const Process& process, std::string_view key, std::string& target);
// The same for a label's text.
bool lookup(const Process& process, std::string_view key, ui::Label& target);

// The texts of a fixed list of keys in the current language, as `lookup` gives them, read from
// the key file again only when another one has been loaded: what a panel reloads every day costs
// a comparison per text while the language stays. Not stored.
class TextCache {
public:
    TextCache() = default;
    explicit TextCache(std::vector<std::string> keys) : keys_(std::move(keys)) {}

    // Copies the text of key number `i` into `target`, as `lookup` would; false, leaving
    // `target` as it was, when the language has no such key.
    bool apply(const Process& process, std::size_t i, std::string& target);
    // True when no key file has been loaded since the last call: an owner whose targets nobody
    // else writes, and which applies every text after a false, may then skip its pass.
    bool unchanged(const Process& process);

private:
    std::vector<std::string> keys_;
    std::vector<std::optional<std::string>> texts_;
    int generation_ = -1;
    int passed_ = -1;
    // The language's counter of key files, found once: it lives as long as the process that
    // owns this cache.
    const int* current_ = nullptr;
};

}  // namespace crown::Resours::Localization
