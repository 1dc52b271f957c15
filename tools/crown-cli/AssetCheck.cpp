#include "AssetCheck.h"

#include <filesystem>
#include <ostream>

#include "platform/TextResources.h"
#include "scenes/ResourceCheck.h"

namespace crown {

int check_assets(const std::string& folder, std::ostream& out, std::ostream& err) {
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) {
        err << folder << ":0: not a folder of game resources\n";
        return 1;
    }
    // The same check the game makes before it starts, read the way the game reads.
    const FolderTextResources resources(folder);
    const ResourceCheck check = check_resources(resources);
    for (const ResourceProblem& p : check.problems) err << describe(resources, p) << "\n";
    if (!check.problems.empty()) {
        err << "assets: " << check.problems.size() << " problem(s)\n";
        return 1;
    }
    out << "assets: " << folder << ": " << check.files << " files, no problems\n";
    return 0;
}

}  // namespace crown
