/*
 * Relays trigger contacts from the zones to listeners held in two process-wide lists, one for
 * contacts starting and one for contacts ending. Subscribing puts a handler on a list under a
 * numeric handle, and a contact callback sends the zone's own name to the matching list.
 */
#include "hunt/TriggerManager.h"

#include <algorithm>

#include "engine/Process.h"

namespace crown {

namespace {

using Handlers = std::vector<std::pair<int, TriggerManager::Handler>>;

int subscribe(TriggerManager::Shared& s, Handlers& list, TriggerManager::Handler fn) {
    // Both lists draw on this one counter, so a handle given to the other event's unsubscribe
    // matches nothing there.
    const int handle = s.next_handle++;
    list.emplace_back(handle, std::move(fn));
    return handle;
}

void unsubscribe(Handlers& list, int handle) {
    std::erase_if(list, [handle](const auto& h) { return h.first == handle; });
}

// Calls a snapshot in subscription order: a listener removed during the round is still called in
// it, and one added first hears the next contact.
void raise(const Handlers& list, const std::string& zone, std::string_view other) {
    if (list.empty()) return;
    // A listener may come or go while the others hear it.
    const Handlers copy = list;
    const std::string who(other);
    for (const auto& [handle, fn] : copy) fn(zone, who);
}

}  // namespace

TriggerManager::TriggerManager(Process& process, std::string name)
    : process_(process), name_(std::move(name)) {}

int TriggerManager::SubscribeEntered(Process& process, Handler fn) {
    auto& s = process.state<Shared>();
    return subscribe(s, s.TriggerEntered, std::move(fn));
}

void TriggerManager::UnsubscribeEntered(Process& process, int handle) {
    unsubscribe(process.state<Shared>().TriggerEntered, handle);
}

int TriggerManager::SubscribeExited(Process& process, Handler fn) {
    auto& s = process.state<Shared>();
    return subscribe(s, s.TriggerExited, std::move(fn));
}

void TriggerManager::UnsubscribeExited(Process& process, int handle) {
    unsubscribe(process.state<Shared>().TriggerExited, handle);
}

void TriggerManager::OnTriggerEnter2D(std::string_view other) {
    raise(process_.state<Shared>().TriggerEntered, name_, other);
}

void TriggerManager::OnTriggerExit2D(std::string_view other) {
    raise(process_.state<Shared>().TriggerExited, name_, other);
}

}  // namespace crown
