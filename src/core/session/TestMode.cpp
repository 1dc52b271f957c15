/*
 * On start, compares the stored player name with the access name and shows or hides the test
 * buttons to match; an unset or empty environment variable gives the default name.
 */
#include "session/TestMode.h"

#include <cstdlib>

#include "engine/Process.h"
#include "ui/Node.h"

namespace crown {

std::string TestMode::AccessName() {
    const char* set = std::getenv(kAccessNameVariable);
    return set != nullptr && *set != '\0' ? std::string(set) : std::string(kDefaultAccessName);
}

void TestMode::Start() {
    person_name = process_.prefs().GetString("name");
    // The whole name, letter case and spaces included.
    const bool on = person_name == AccessName();
    for (ui::Node* n : test_button) ui::show(n, on);
}

}  // namespace crown
