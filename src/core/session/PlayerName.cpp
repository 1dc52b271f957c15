#include "session/PlayerName.h"

#include "common/Text.h"
#include "platform/PrefStore.h"

namespace crown {

std::string clean_name(std::string_view name) {
    // Two marks on a letter are all any language of the game needs (Vietnamese stacks two).
    // What is dropped goes first, so that it takes none of the name's characters.
    return utf8_prefix(limit_stacked_marks(without_layout_controls(name), 2), kNameCharacters);
}

std::string stored_name(const PrefStore& prefs, std::string_view key) {
    return clean_name(prefs.GetString(key));
}

}  // namespace crown
