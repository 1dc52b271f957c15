#pragma once

#include <memory>
#include <string>

#include "platform/AdsSdk.h"
#include "platform/Audio.h"
#include "platform/Log.h"
#include "platform/Os.h"
#include "platform/Physics2D.h"
#include "platform/PrefStore.h"
#include "platform/Random.h"
#include "platform/Scheduler.h"
#include "platform/TextResources.h"
#include "scenes/SceneManager.h"

namespace crown {

// The platform services one run of the game uses; Process owns them.
struct Services {
    std::unique_ptr<PrefStore> prefs;
    std::unique_ptr<TextResources> resources;
    std::unique_ptr<Random> random;
    std::unique_ptr<Log> log;
    std::unique_ptr<Audio> audio;
    std::unique_ptr<AdsSdk> ads;
    std::unique_ptr<Os> os;
    std::unique_ptr<Physics2D> physics;

    // Fills every service left empty with its in-memory or silent stand-in.
    void fill_defaults();
};

// One run of the program: the platform services, the scheduler, the scenes and the game's
// process-wide state, which survives scene loads. Tests make a fresh one each time.
class Process {
public:
    explicit Process(Services services);
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    PrefStore& prefs() const { return *services_.prefs; }
    TextResources& resources() const { return *services_.resources; }
    Random& random() const { return *services_.random; }
    Log& log() const { return *services_.log; }
    Audio& audio() const { return *services_.audio; }
    AdsSdk& ads() const { return *services_.ads; }
    Os& os() const { return *services_.os; }
    Physics2D& physics() const { return *services_.physics; }
    Scheduler& scheduler() { return scheduler_; }
    SceneManager& scenes() { return scenes_; }
    // The scene in play; nullptr before Start.
    Scene* scene() const { return scenes_.current(); }

    // The platform's decimal separator for "F1", "F2" and plain reals.
    std::string decimal_separator() const { return os().DecimalSeparator(); }

    // Opens the first scene.
    void Start();
    // Runs one frame of `real_seconds`, then carries out a pending scene load and ends the
    // store's batch of writes.
    void Frame(double real_seconds);
    // Ends an input event outside a frame: its writes are committed.
    void AfterInput();

private:
    // Declared first so the services outlive everything that uses them.
    Services services_;
    Scheduler scheduler_;
    SceneManager scenes_;
};

}  // namespace crown
