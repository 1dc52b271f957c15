#include "family/EventPanel.h"

#include "scenes/Process.h"

namespace crown {

EventPanel::EventPanel(Process& process) : process_(process), s_(process.event_panel) {}

void EventPanel::Event_Only_Text_Promt(int row) {
    s_.text_only_events.push_back(row);
}

void EventPanel::Work_Event(Process& process, int type) {
    process.event_panel.type_work = type;
    process.event_panel.when_work = 3;
}

// The event table and its panel come with the events; until then the news stays queued.
void EventPanel::Open_Event() {}

}  // namespace crown
