#include "AssetCheck.h"

#include <filesystem>
#include <fstream>
#include <ostream>
#include <set>
#include <sstream>

#include "localization/DropDownLocale.h"
#include "localization/Locale.h"
#include "shop/ShopTables.h"

namespace crown {

namespace {

namespace fs = std::filesystem;

std::string read_all(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The key files of the languages the game offers: each parses without repeats, and holds every
// key the English file holds.
int check_key_files(const fs::path& root, std::ostream& err, int& files) {
    int problems = 0;
    const fs::path english = root / "localization" / "English" / "English.txt";
    if (!fs::is_regular_file(english)) {
        err << english.string() << ":0: the English key file is missing\n";
        return 1;
    }
    const auto english_keys = Resours::Localization::parse_key_file(read_all(english));
    for (const auto& choice : DropDownLocale::kChoices) {
        const std::string name = Resours::Localization::language_name(choice.language);
        const fs::path file = root / "localization" / name / (name + ".txt");
        if (!fs::exists(file)) continue;  // falls back to English, by the rules
        ++files;
        std::vector<Resours::Localization::KeyFileProblem> found;
        const auto keys = Resours::Localization::parse_key_file(read_all(file), &found);
        for (const auto& p : found) {
            err << file.string() << ":" << p.line << ": " << p.what << "\n";
            ++problems;
        }
        for (const auto& [key, text] : english_keys) {
            if (keys.find(key) == keys.end()) {
                err << file.string() << ":0: key '" << key << "' is missing (English has it)\n";
                ++problems;
            }
        }
    }
    return problems;
}

// The shop's numbers table and every language's names table.
int check_shop_tables(const fs::path& root, std::ostream& err, int& files) {
    int problems = 0;
    auto check = [&](const fs::path& file, bool numbers) {
        if (!fs::is_regular_file(file)) {
            err << file.string() << ":0: the shop's table is missing\n";
            ++problems;
            return;
        }
        ++files;
        Buy_Panel::Shared scratch;
        std::vector<TableProblem> found;
        const std::string text = read_all(file);
        if (numbers) {
            read_shop_numbers(text, scratch, &found);
        } else {
            read_shop_names(text, scratch, &found);
        }
        for (const auto& p : found) {
            err << file.string() << ":" << p.line << ": " << p.what << "\n";
            ++problems;
        }
    };
    check(root / (std::string(kShopNumbersResource) + ".txt"), true);
    for (const auto& choice : DropDownLocale::kChoices) {
        const std::string name = Resours::Localization::language_name(choice.language);
        const fs::path file = root / "localization" / name / (std::string("BP_NameDes") + ".txt");
        // Only languages that have a folder must carry the table; English always must.
        if (name == "English" || fs::is_directory(root / "localization" / name)) check(file, false);
    }
    return problems;
}

}  // namespace

int check_assets(const std::string& folder, std::ostream& out, std::ostream& err) {
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) {
        err << folder << ":0: not a folder of game resources\n";
        return 1;
    }
    int files = 0;
    const int problems =
        check_key_files(folder, err, files) + check_shop_tables(folder, err, files);
    if (problems > 0) {
        err << "assets: " << problems << " problem(s)\n";
        return 1;
    }
    out << "assets: " << folder << ": " << files << " files, no problems\n";
    return 0;
}

}  // namespace crown
