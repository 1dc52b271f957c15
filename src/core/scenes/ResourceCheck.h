#pragma once

#include <string>
#include <vector>

#include "platform/TextResources.h"

namespace crown {

class Process;

// Something wrong in one of the game's text resources, by its path and line (0 for the file as a
// whole).
struct ResourceProblem {
    std::string resource;
    int line = 0;
    std::string what;
};

// What a check of the resources read and found.
struct ResourceCheck {
    int files = 0;
    std::vector<ResourceProblem> problems;
};

// Checks the resources the game does not run without: the English key file; every offered
// language's key file that exists (no key twice, every English key present); the shop's numbers
// table; the English names table and that of every language with a key file.
ResourceCheck check_resources(const TextResources& resources);

// "file:line: what", with the file named as the resources name it.
std::string describe(const TextResources& resources, const ResourceProblem& problem);

// The game's start check: every problem of the process's resources, described.
std::vector<std::string> check_start(const Process& process);

}  // namespace crown
