#include "session/Reload_DATA.h"

namespace crown {

// The slot copy itself comes with the save slots; the request is counted meanwhile.
void Reload_DATA::Saves_Record() {
    ++records_;
}

}  // namespace crown
