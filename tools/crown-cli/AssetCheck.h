#pragma once

#include <iosfwd>
#include <string>

namespace crown {

// Checks the game's resource folder and every resource in it; reports each problem on `err` as
// "file:line: what is wrong". Returns 0 when all is well, 1 otherwise.
int check_assets(const std::string& folder, std::ostream& out, std::ostream& err);

}  // namespace crown
