#include "hunt/Ohota_Panel.h"

#include "engine/Process.h"

namespace crown {

Ohota_Panel::Ohota_Panel(Process& process)
    : process_(process), s_(process.state<Ohota_Panel::Shared>()) {}

void Ohota_Panel::New_Day() {
    s_.SecondsRemain = 60;
}

// The hunt's screens come with the hunt.
void Ohota_Panel::OpenOhotaPanel() {}

}  // namespace crown
