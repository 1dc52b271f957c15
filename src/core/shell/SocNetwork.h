#pragma once

#include <string_view>

#include "engine/Component.h"

namespace crown {

class Process;

// Opens the web page a link button names.
class SocNetwork : public Component {
public:
    explicit SocNetwork(Process& process) : process_(process) {}
    // Bound to link buttons, each with its own address.
    void OpenSocNetwork(std::string_view url_network);

private:
    Process& process_;
};

}  // namespace crown
