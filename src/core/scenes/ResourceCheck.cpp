#include "scenes/ResourceCheck.h"

#include "engine/Process.h"
#include "localization/DropDownLocale.h"
#include "localization/Locale.h"
#include "shop/ShopTables.h"

namespace crown {

namespace {

using Resours::Localization::language_name;
using Resours::Localization::parse_key_file;

std::string key_file(const std::string& language) {
    return std::string(Resours::Localization::Locale::STR_LOCALIZATION_PREFIX) + language + "/" +
           language;
}

std::string names_table(const std::string& language) {
    return std::string(Resours::Localization::Locale::STR_LOCALIZATION_PREFIX) + language +
           kShopNamesResource;
}

// The languages of the drop-down whose key file is there, English first.
std::vector<std::string> present_languages(const TextResources& resources, ResourceCheck& check) {
    std::vector<std::string> present;
    const auto english = resources.Load(key_file("English"));
    if (!english) {
        check.problems.push_back({key_file("English"), 0, "the English key file is missing"});
    }
    const auto english_keys = parse_key_file(english.value_or(""));
    for (const auto& choice : DropDownLocale::kChoices) {
        const std::string name = language_name(choice.language);
        const auto text = resources.Load(key_file(name));
        if (!text) continue;  // falls back to English, by the rules
        present.push_back(name);
        ++check.files;
        std::vector<Resours::Localization::KeyFileProblem> found;
        const auto keys = parse_key_file(*text, &found);
        for (const auto& p : found) check.problems.push_back({key_file(name), p.line, p.what});
        for (const auto& [key, value] : english_keys) {
            if (keys.find(key) == keys.end()) {
                check.problems.push_back(
                    {key_file(name), 0, "key '" + key + "' is missing (English has it)"});
            }
        }
    }
    return present;
}

void check_table(const TextResources& resources, const std::string& path, bool numbers,
                 ResourceCheck& check) {
    const auto text = resources.Load(path);
    if (!text) {
        check.problems.push_back({path, 0, "the shop's table is missing"});
        return;
    }
    ++check.files;
    Buy_Panel::Shared scratch;
    std::vector<TableProblem> found;
    if (numbers) {
        read_shop_numbers(*text, scratch, &found);
    } else {
        read_shop_names(*text, scratch, &found);
    }
    for (const auto& p : found) check.problems.push_back({path, p.line, p.what});
}

}  // namespace

ResourceCheck check_resources(const TextResources& resources) {
    ResourceCheck check;
    const std::vector<std::string> languages = present_languages(resources, check);
    check_table(resources, kShopNumbersResource, true, check);
    // The English names are the shop's own until a language replaces them: always needed.
    check_table(resources, names_table("English"), false, check);
    for (const std::string& name : languages) {
        if (name != "English") check_table(resources, names_table(name), false, check);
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
