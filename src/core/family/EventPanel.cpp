#include "family/EventPanel.h"

#include "engine/Process.h"

namespace crown {

EventPanel::EventPanel(Process& process)
    : process_(process), s_(process.state<EventPanel::Shared>()) {}

void EventPanel::Event_Only_Text_Promt(int row) {
    s_.text_only_events.push_back(row);
}

void EventPanel::Work_Event(Process& process, int type) {
    process.state<EventPanel::Shared>().type_work = type;
    process.state<EventPanel::Shared>().when_work = 3;
}

// The event table and its panel come with the events; until then the news stays queued.
void EventPanel::Open_Event() {}

}  // namespace crown
