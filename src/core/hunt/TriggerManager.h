#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Component.h"

namespace crown {

class Process;

// A hit zone of the animal figures ("Telo", the body; "Golova", the head): passes the 2D trigger
// contacts on its object to whoever listens, by the zone's name and the name of what touched it.
class TriggerManager : public Component {
public:
    // A listener of the contacts: (the zone's own name, the other object's name).
    using Handler = std::function<void(const std::string&, const std::string&)>;

    // The two process-wide events and their listeners; nothing here is stored.
    struct Shared {
        std::vector<std::pair<int, Handler>> TriggerEntered;
        std::vector<std::pair<int, Handler>> TriggerExited;
        int next_handle = 1;
    };

    TriggerManager(Process& process, std::string name);

    // The zone's object name.
    const std::string& name() const { return name_; }

    // Listens to contacts starting on any zone; returns the handle to stop with.
    static int SubscribeEntered(Process& process, Handler fn);
    static void UnsubscribeEntered(Process& process, int handle);
    // Listens to contacts ending on any zone.
    static int SubscribeExited(Process& process, Handler fn);
    static void UnsubscribeExited(Process& process, int handle);

    // Something named `other` started or stopped touching this zone.
    void OnTriggerEnter2D(std::string_view other);
    void OnTriggerExit2D(std::string_view other);

private:
    Process& process_;
    std::string name_;
};

}  // namespace crown
