// icon-gen: draws the game's pictures from the icon set, one SVG per line of the sprite list.
#include <iostream>
#include <string>
#include <vector>

#include "IconGen.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    return crown::icon_gen::run(args, std::cerr);
}
