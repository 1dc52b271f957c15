#pragma once

#include <iosfwd>
#include <string>

namespace crown {

// crown-cli simulate: plays the strategies headless and prints their climb.
int run_simulate(int argc, char** argv, const std::string& assets, std::ostream& out,
                 std::ostream& err);

}  // namespace crown
