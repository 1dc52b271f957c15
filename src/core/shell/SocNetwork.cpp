/*
 * Hands a link button's address to the operating system to open.
 */
#include "shell/SocNetwork.h"

#include "engine/Process.h"

namespace crown {

void SocNetwork::OpenSocNetwork(std::string_view url_network) {
    process_.os().OpenUrl(url_network);
}

}  // namespace crown
