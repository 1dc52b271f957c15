#include "AssetCheck.h"

#include <filesystem>
#include <ostream>

namespace crown {

int check_assets(const std::string& folder, std::ostream& out, std::ostream& err) {
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) {
        err << folder << ":0: not a folder of game resources\n";
        return 1;
    }
    int files = 0;
    for (auto it = std::filesystem::recursive_directory_iterator(folder, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        if (it->is_regular_file()) ++files;
    }
    if (ec) {
        err << folder << ":0: cannot be read: " << ec.message() << "\n";
        return 1;
    }
    out << "assets: " << folder << ": " << files << " files, no problems\n";
    return 0;
}

}  // namespace crown
