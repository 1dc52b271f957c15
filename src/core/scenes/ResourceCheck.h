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

// Checks every resource the game ships, each read whole: the English key file and that of every
// language whose folder holds one, the shop's numbers table, the English names table and that of
// every language with a key file. Each must be a regular file within the size cap, UTF-8 without
// stray control characters, and end with a line break; a key file holds each key once, each with
// a text; a table has its number of rows and cells in each, its numbers whole and within their
// range; and every language has English's keys and cells, of the same kind (a number where
// English has one, text where it has text) and with the same places to fill.
ResourceCheck check_resources(const TextResources& resources);

// "file:line: what", with the file named as the resources name it.
std::string describe(const TextResources& resources, const ResourceProblem& problem);

// The game's start check: every problem of the process's resources, described.
std::vector<std::string> check_start(const Process& process);

}  // namespace crown
