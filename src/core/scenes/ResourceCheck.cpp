#include "scenes/ResourceCheck.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <optional>
#include <set>

#include "common/Text.h"
#include "engine/Process.h"
#include "family/EventPanel.h"
#include "localization/DropDownLocale.h"
#include "localization/Locale.h"
#include "localization/Localization_Battle.h"
#include "localization/Localization_Event.h"
#include "shop/ShopTables.h"
#include "trade/MarketTable.h"
#include "war/BattleTables.h"

namespace crown {

namespace {

using Resours::Localization::KeyLine;

// -- What each resource must look like ------------------------------------------------------

// How a table's cell must read.
struct CellRule {
    // A whole number within [min, max]; else text.
    bool number = false;
    int min = 0, max = 0;
};

enum class Format { KeyFile, Table };

// One resource the game ships and how it must read. A new table the game comes to read is one
// more line of kRules.
struct ResourceRule {
    // The whole path of a resource all languages share; for a language's own, what follows
    // "localization/<Language>" (empty for the key file, which is named after the language).
    const char* path;
    bool per_language;
    Format format;
    // What to say when it is not there.
    const char* missing;
    // A table: exactly `rows` lines of `cells` cells cut at tabs, each as `cell` says but the
    // first `leading` of a line, which are as `lead` says.
    int rows = 0, cells = 0;
    CellRule cell{};
    int leading = 0;
    CellRule lead{};
    // The game's own reader of the table, whose verdict comes first: what it cannot read is
    // what matters most.
    bool (*read)(std::string_view text, std::vector<TableProblem>* problems) = nullptr;
};

bool read_numbers(std::string_view text, std::vector<TableProblem>* problems) {
    Buy_Panel::Shared scratch;
    return read_shop_numbers(text, scratch, problems);
}

bool read_names(std::string_view text, std::vector<TableProblem>* problems) {
    Buy_Panel::Shared scratch;
    return read_shop_names(text, scratch, problems);
}

bool read_cards(std::string_view text, std::vector<TableProblem>* problems) {
    std::vector<BattleCard> scratch;
    return read_battle_cards(text, scratch, problems);
}

bool read_market(std::string_view text, std::vector<TableProblem>* problems) {
    Market_Trade::Shared scratch;
    return read_market_table(text, scratch, problems);
}

// No reward or loss of an event comes near this; a code of a person offered is 1 to 21.
constexpr int kEventAmountMax = 100'000'000;

const ResourceRule kRules[] = {
    {.path = "",
     .per_language = true,
     .format = Format::KeyFile,
     .missing = "the English key file is missing"},
    {.path = kShopNumbersResource,
     .per_language = false,
     .format = Format::Table,
     .missing = "the shop's table is missing",
     .rows = kShopRows,
     .cells = kShopNumbersPerRow,
     .cell = {.number = true, .min = 0, .max = kShopNumberMax},
     .read = read_numbers},
    {.path = kShopNamesResource,
     .per_language = true,
     .format = Format::Table,
     .missing = "the shop's table is missing",
     .rows = kShopRows,
     .cells = kShopNamesPerRow,
     .cell = {.number = false},
     .read = read_names},
    {.path = kMarketResource,
     .per_language = false,
     .format = Format::Table,
     .missing = "the market's table is missing",
     .rows = kMarketRows,
     .cells = kMarketPerRow,
     .cell = {.number = true, .min = 0, .max = kMarketNumberMax},
     .read = read_market},
    {.path = Resours::Localization::Localization_Event::kResource,
     .per_language = true,
     .format = Format::Table,
     .missing = "the event table is missing",
     .rows = EventPanel::kRows,
     .cells = EventPanel::kCellsPerRow,
     .cell = {.number = false},
     .leading = 2,
     .lead = {.number = true, .min = -kEventAmountMax, .max = kEventAmountMax}},
    {.path = kBattleCardsResource,
     .per_language = false,
     .format = Format::Table,
     .missing = "the battle cards table is missing",
     .rows = kBattleCards,
     .cells = 4,
     .cell = {.number = true, .min = 0, .max = kBattleNumberMax},
     .read = read_cards},
    {.path = kBattlePrizeResource,
     .per_language = false,
     .format = Format::Table,
     .missing = "the battle prize table is missing",
     .rows = kBattleRows * kBattleVariants,
     .cells = kBattleCells,
     .cell = {.number = true, .min = -kBattleNumberMax, .max = kBattleNumberMax}},
    {.path = Resours::Localization::Localization_Battle::kResource,
     .per_language = true,
     .format = Format::Table,
     .missing = "the battle story table is missing",
     .rows = kBattleRows * kBattleVariants,
     .cells = kBattleCells,
     .cell = {.number = false}},
};

// Past this many problems in one file the rest are only counted: the file is damaged either way.
constexpr int kMaxProblemsPerFile = 12;

// -- One file's copy and what is wrong with it ------------------------------------------------

struct Problem {
    int line;
    std::string what;
};

// One resource as one language (or every language) has it.
struct Copy {
    std::string language;  // empty for a shared resource
    std::string path;
    std::optional<std::string> text;  // none when it is missing or cannot be read
    std::vector<Problem> problems;
    // A key file's lines, or a table's rows cut into cells; filled once its text reads.
    std::vector<KeyLine> keys;
    std::vector<std::vector<std::string>> rows;
    // False once something so basic is wrong that comparing it with English would only repeat it.
    bool comparable = false;

    void add(int line, std::string what) { problems.push_back({line, std::move(what)}); }
};

std::string in_quotes(std::string_view s) {
    return "'" + std::string(s) + "'";
}

// Number of the text's last line, and whether the text stops inside it rather than after a
// line break (a trailing "\n\r" is one break, so its "\r" ends no line).
std::pair<int, bool> last_line(std::string_view text) {
    const std::size_t lf = text.rfind('\n');
    const std::string_view tail = lf == std::string_view::npos ? text : text.substr(lf + 1);
    const int lines = 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n'));
    return {lines, !(tail.empty() || tail == "\r")};
}

// True when the text is UTF-8 of one to three bytes a letter and holds no control character but
// tabs, carriage returns and line ends, as a file in good order is: told in one quick pass.
// Anything else goes the careful way below, which names what is wrong and where.
bool plainly_clean(std::string_view text) {
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const auto* const end = p + text.size();
    const auto follows = [&](std::ptrdiff_t n, unsigned char low, unsigned char high) {
        return end - p > n && p[n] >= low && p[n] <= high;
    };
    while (p < end) {
        const unsigned char c = *p;
        if (c < 0x80) {
            if ((c < 0x20 && c != '\t' && c != '\r' && c != '\n') || c == 0x7F) return false;
            ++p;
        } else if (c >= 0xC2 && c <= 0xDF && follows(1, 0x80, 0xBF)) {
            p += 2;
        } else if (c >= 0xE0 && c <= 0xEF &&
                   follows(1, c == 0xE0 ? 0xA0 : 0x80, c == 0xED ? 0x9F : 0xBF) &&
                   follows(2, 0x80, 0xBF)) {
            p += 3;
        } else {
            return false;
        }
    }
    return true;
}

// Every line holding a byte that is not UTF-8, or a control character the game has no use for,
// is named by its first such byte. True when there is none.
bool check_encoding(std::string_view text, Copy& copy) {
    if (plainly_clean(text)) return true;
    auto hex = [](unsigned char c) {
        const char* digits = "0123456789ABCDEF";
        return std::string("0x") + digits[c >> 4] + digits[c & 15];
    };
    bool clean = true;
    int number = 1;
    for (std::size_t start = 0; start <= text.size(); ++number) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = text.substr(start, end - start);
        start = end + 1;
        if (const std::size_t bad = invalid_utf8_at(line); bad != std::string_view::npos) {
            copy.add(number, "not UTF-8 text (byte " + hex(static_cast<unsigned char>(line[bad])) +
                                 " at column " + std::to_string(bad + 1) + ")");
            clean = false;
            continue;
        }
        for (std::size_t i = 0; i < line.size(); ++i) {
            const auto c = static_cast<unsigned char>(line[i]);
            if ((c < 0x20 && c != '\t' && c != '\r') || c == 0x7F) {
                copy.add(number,
                         "a control character (" + hex(c) + ") at column " + std::to_string(i + 1));
                clean = false;
                break;
            }
        }
    }
    return clean;
}

void check_ending(std::string_view text, Copy& copy) {
    if (const auto [line, inside] = last_line(text); inside) {
        copy.add(line, "the file ends inside this line, with no line break: is it cut short?");
    }
}

// -- Key files -----------------------------------------------------------------------------

void check_key_file(const std::string& text, Copy& copy) {
    copy.keys = Resours::Localization::key_file_lines(text);
    if (copy.keys.empty()) {
        copy.add(1, "the key file holds no keys");
        return;
    }
    check_ending(text, copy);
    std::set<std::string_view> seen;
    for (const KeyLine& k : copy.keys) {
        if (!seen.insert(k.key).second) {
            copy.add(k.line, "key " + in_quotes(k.key) + " is already defined");
        } else if (k.text.empty()) {
            copy.add(k.line, "key " + in_quotes(k.key) + " has no text");
        } else if (k.text.find('\r') != std::string::npos) {
            copy.add(k.line,
                     "key " + in_quotes(k.key) + " holds a carriage return that ends no line");
        }
    }
    copy.comparable = true;
}

// A cell's or a text's kind, as English and a translation must share it.
enum class Kind { Empty, Number, Text };

// The whole number a text reads as, an optional sign before it and white space around it.
std::optional<long long> whole_number(std::string_view s) {
    s = trim(s);
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    long long v = 0;
    const auto res = std::from_chars(s.data(), s.data() + s.size(), v);
    if (s.empty() || res.ec != std::errc() || res.ptr != s.data() + s.size()) return std::nullopt;
    return v;
}

Kind kind_of(std::string_view s) {
    if (trim(s).empty()) return Kind::Empty;
    return whole_number(s) ? Kind::Number : Kind::Text;
}

// What a translation's text or cell is where English has another kind, or nothing when they
// agree.
std::optional<std::string> kind_mismatch(std::string_view text, std::string_view english) {
    const Kind mine = kind_of(text), theirs = kind_of(english);
    if (mine == theirs) return std::nullopt;
    const std::string is = mine == Kind::Empty    ? "is empty"
                           : mine == Kind::Number ? "is a number (" + std::string(trim(text)) + ")"
                                                  : "is text";
    const char* has = theirs == Kind::Empty    ? "nothing"
                      : theirs == Kind::Number ? "a number"
                                               : "text";
    return is + " where English has " + has;
}

// The "{n}" places a text fills in.
std::set<std::string> placeholders(std::string_view text) {
    std::set<std::string> found;
    for (std::size_t open = text.find('{'); open != std::string_view::npos;
         open = text.find('{', open + 1)) {
        const std::size_t close = text.find('}', open);
        if (close == std::string_view::npos) break;
        const std::string_view inside = text.substr(open + 1, close - open - 1);
        if (!inside.empty() && inside.find_first_not_of("0123456789") == std::string_view::npos) {
            found.insert(std::string(text.substr(open, close - open + 1)));
        }
    }
    return found;
}

// Every language's keys against English's: the same keys, texts of the same kind, the same
// places to fill. A key every other language has (two at least) but English lacks is English's
// loss, not their surplus.
void compare_key_files(std::vector<Copy>& copies) {
    Copy& english = copies.front();
    if (!english.comparable) return;
    std::map<std::string_view, const KeyLine*> reference;
    for (const KeyLine& k : english.keys) reference.try_emplace(k.key, &k);

    std::vector<Copy*> others;
    for (Copy& c : copies) {
        if (&c != &english && c.comparable) others.push_back(&c);
    }
    auto holds = [](const Copy& c, std::string_view key) {
        return std::any_of(c.keys.begin(), c.keys.end(),
                           [&](const KeyLine& k) { return k.key == key; });
    };
    std::set<std::string_view> lost;
    if (others.size() >= 2) {
        std::string everyone;
        for (const Copy* c : others) {
            everyone += everyone.empty() ? "" : c == others.back() ? " and " : ", ";
            everyone += c->language;
        }
        for (const KeyLine& k : others.front()->keys) {
            if (reference.count(k.key) != 0 || lost.count(k.key) != 0) continue;
            if (std::all_of(others.begin(), others.end(),
                            [&](const Copy* c) { return holds(*c, k.key); })) {
                lost.insert(k.key);
                english.add(0,
                            "key " + in_quotes(k.key) + " is missing (" + everyone + " have it)");
            }
        }
    }
    for (Copy* c : others) {
        std::set<std::string_view> has;
        for (const KeyLine& k : c->keys) {
            if (!has.insert(k.key).second || k.text.empty()) continue;
            const auto it = reference.find(k.key);
            if (it == reference.end()) {
                if (lost.count(k.key) == 0) {
                    c->add(k.line, "key " + in_quotes(k.key) + " is not in English");
                }
                continue;
            }
            const std::string& theirs = it->second->text;
            if (const auto what = kind_mismatch(k.text, theirs)) {
                c->add(k.line, "key " + in_quotes(k.key) + " " + *what);
                continue;
            }
            const auto mine = placeholders(k.text), wanted = placeholders(theirs);
            for (const std::string& p : wanted) {
                if (mine.count(p) == 0) {
                    c->add(k.line,
                           "key " + in_quotes(k.key) + " lacks " + p + ", which English has");
                }
            }
            for (const std::string& p : mine) {
                if (wanted.count(p) == 0) {
                    c->add(k.line,
                           "key " + in_quotes(k.key) + " holds " + p + ", which English has not");
                }
            }
        }
        for (const KeyLine& k : english.keys) {
            if (has.count(k.key) == 0) {
                c->add(0, "key " + in_quotes(k.key) + " is missing (English has it)");
            }
        }
    }
}

// -- Tables --------------------------------------------------------------------------------

void check_table(const ResourceRule& rule, const std::string& text, Copy& copy) {
    if (rule.read) {
        std::vector<TableProblem> found;
        if (!rule.read(text, &found)) {
            for (TableProblem& p : found) copy.add(p.line, std::move(p.what));
            return;
        }
    }
    check_ending(text, copy);
    // Line n is row n; the line break after the last row ends it and starts none.
    std::string_view rest = text;
    if (!rest.empty() && rest.back() == '\n') rest.remove_suffix(1);
    std::size_t start = 0;
    while (true) {
        const std::size_t end = rest.find('\n', start);
        copy.rows.push_back(split_cells(rest.substr(
            start, end == std::string_view::npos ? std::string_view::npos : end - start)));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    const int rows = static_cast<int>(copy.rows.size());
    bool shaped = rows == rule.rows;
    if (rows > rule.rows) {
        copy.add(rule.rows + 1, "a row too many: the table has " + std::to_string(rule.rows) +
                                    ", the file " + std::to_string(rows));
    } else if (rows < rule.rows) {
        copy.add(rows, "the file ends after row " + std::to_string(rows) + " of " +
                           std::to_string(rule.rows));
    }
    for (int r = 0; r < rows; ++r) {
        const auto& cells = copy.rows[r];
        if (static_cast<int>(cells.size()) != rule.cells) {
            copy.add(r + 1, std::to_string(cells.size()) + " cells, a row holds " +
                                std::to_string(rule.cells) +
                                (cells.size() > static_cast<std::size_t>(rule.cells)
                                     ? ": a tab too many, or two rows run together?"
                                     : ": a cell lost, or a row broken in two?"));
            shaped = false;
        }
        for (std::size_t f = 0; f < cells.size(); ++f) {
            const std::string cell = "cell " + std::to_string(f + 1);
            const CellRule& as = static_cast<int>(f) < rule.leading ? rule.lead : rule.cell;
            if (!as.number) {
                if (cells[f].find('\r') != std::string::npos) {
                    copy.add(r + 1, cell + " holds a carriage return (save with plain line feeds)");
                }
                continue;
            }
            const auto v = whole_number(cells[f]);
            // A translation's broken number is told once, not again as a change of kind.
            if (!v || *v < as.min || *v > as.max) shaped = false;
            if (!v) {
                copy.add(r + 1,
                         cell + " (" + in_quotes(trim(cells[f])) + ") is not a whole number");
            } else if (*v < as.min || *v > as.max) {
                copy.add(r + 1, cell + " is " + std::to_string(*v) + ", outside " +
                                    std::to_string(as.min) + " to " + std::to_string(as.max));
            }
        }
    }
    copy.comparable = shaped;
}

// Each text cell of a language's table against the same cell in English.
void compare_tables(std::vector<Copy>& copies) {
    const Copy& english = copies.front();
    if (!english.comparable) return;
    for (Copy& c : copies) {
        if (&c == &english || !c.comparable) continue;
        for (std::size_t r = 0; r < c.rows.size(); ++r) {
            for (std::size_t f = 0; f < c.rows[r].size(); ++f) {
                if (const auto what = kind_mismatch(c.rows[r][f], english.rows[r][f])) {
                    c.add(static_cast<int>(r + 1), "cell " + std::to_string(f + 1) + " " + *what);
                }
            }
        }
    }
}

// -- The languages -------------------------------------------------------------------------

std::string key_file(const std::string& language) {
    return std::string(Resours::Localization::Locale::STR_LOCALIZATION_PREFIX) + language + "/" +
           language;
}

// Every language whose key file is there in any shape, English first, then the drop-down's, then
// the others a device may ask for; English is there even when its file is not.
std::vector<std::string> shipped_languages(const TextResources& resources) {
    std::vector<int> order;
    for (const auto& choice : DropDownLocale::kChoices) order.push_back(choice.language);
    for (int n = 0; n < Resours::Localization::kLanguageCount; ++n) {
        if (std::find(order.begin(), order.end(), n) == order.end()) order.push_back(n);
    }
    std::vector<std::string> languages = {"English"};
    for (int n : order) {
        const std::string name = Resours::Localization::language_name(n);
        if (name == "English") continue;
        std::string problem;
        if (resources.Load(key_file(name), &problem) || !problem.empty()) {
            languages.push_back(name);
        }
    }
    return languages;
}

std::string path_of(const ResourceRule& rule, const std::string& language) {
    if (!rule.per_language) return rule.path;
    if (rule.format == Format::KeyFile) return key_file(language);
    return std::string(Resours::Localization::Locale::STR_LOCALIZATION_PREFIX) + language +
           rule.path;
}

void report(const Copy& copy, ResourceCheck& check) {
    const int shown = std::min<int>(static_cast<int>(copy.problems.size()), kMaxProblemsPerFile);
    for (int i = 0; i < shown; ++i) {
        check.problems.push_back({copy.path, copy.problems[i].line, copy.problems[i].what});
    }
    if (static_cast<int>(copy.problems.size()) > shown) {
        check.problems.push_back(
            {copy.path, 0,
             "and " + std::to_string(copy.problems.size() - shown) + " more problems"});
    }
}

}  // namespace

ResourceCheck check_resources(const TextResources& resources) {
    ResourceCheck check;
    const std::vector<std::string> languages = shipped_languages(resources);
    for (const ResourceRule& rule : kRules) {
        std::vector<Copy> copies;
        for (const std::string& language : languages) {
            Copy copy;
            copy.language = rule.per_language ? language : "";
            copy.path = path_of(rule, language);
            std::string problem;
            copy.text = resources.Load(copy.path, &problem);
            if (!problem.empty()) {
                copy.add(0, problem);
            } else if (!copy.text) {
                copy.add(0, rule.missing);
            } else {
                ++check.files;
                if (check_encoding(*copy.text, copy)) {
                    if (rule.format == Format::KeyFile) {
                        check_key_file(*copy.text, copy);
                    } else {
                        check_table(rule, *copy.text, copy);
                    }
                }
            }
            copies.push_back(std::move(copy));
            if (!rule.per_language) break;
        }
        if (rule.per_language) {
            if (rule.format == Format::KeyFile) {
                compare_key_files(copies);
            } else {
                compare_tables(copies);
            }
        }
        for (const Copy& copy : copies) report(copy, check);
    }
    return check;
}

std::string describe(const TextResources& resources, const ResourceProblem& problem) {
    return resources.Where(problem.resource) + ":" + std::to_string(problem.line) + ": " +
           problem.what;
}

std::vector<std::string> check_start(const Process& process) {
    std::vector<std::string> lines;
    for (const ResourceProblem& p : check_resources(process.resources()).problems) {
        lines.push_back(describe(process.resources(), p));
    }
    return lines;
}

}  // namespace crown
