#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"

namespace crown {

class Process;
namespace ui {
class Node;
}

// Shows the hidden test buttons only to the developer's own player name.
class TestMode : public Component {
public:
    // The setting that holds the access name, and the name when it is not set.
    static constexpr const char* kAccessNameVariable = "HUMBLE_CROWN_ACCESS_NAME";
    static constexpr const char* kDefaultAccessName = "Qbrix";

    explicit TestMode(Process& process) : process_(process) {}
    void Start() override;
    // The access name in force: the setting's value, or the default.
    static std::string AccessName();

    std::string person_name;
    // The hidden test buttons, set by the scene assembly.
    std::vector<ui::Node*> test_button;

private:
    Process& process_;
};

}  // namespace crown
