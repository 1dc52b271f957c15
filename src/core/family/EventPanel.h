#pragma once

#include <vector>

#include "engine/Component.h"

namespace crown {

class Process;

// The daily-event panel: one-off news queued by every subsystem and the day's event.
class EventPanel : public Component {
public:
    // Class-wide state, owned by Process.
    struct Shared {
        // Rows of the event table waiting to be shown as text-only news, oldest first.
        std::vector<int> text_only_events;  // not stored: news of this run only
        int type_work = 0;                  // not stored: the kind of the last finished work shift
        int when_work = 0;                  // not stored: days left for an event about that work
    };

    explicit EventPanel(Process& process);

    // Queues the text-only event of the given row of the event table.
    void Event_Only_Text_Promt(int row);
    // A work shift of kind `type` has ended: the next days may bring news of it.
    static void Work_Event(Process& process, int type);
    // Shows the day's news and event.
    void Open_Event();

private:
    Process& process_;
    Shared& s_;
};

}  // namespace crown
