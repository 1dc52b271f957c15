#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/SceneManager.h"
#include "platform/AdsSdk.h"
#include "platform/Audio.h"
#include "platform/Log.h"
#include "platform/Os.h"
#include "platform/Physics2D.h"
#include "platform/PrefStore.h"
#include "platform/Random.h"
#include "platform/Scheduler.h"
#include "platform/Screen.h"
#include "platform/TextResources.h"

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
    std::unique_ptr<Screen> screen;

    // Fills every service left empty with its in-memory or silent stand-in.
    void fill_defaults();
};

// One run of the program: the platform services, the scheduler, the scenes and the game's
// process-wide state, which survives scene loads. Tests make a fresh one each time.
class Process {
public:
    // Registers the program's scenes with the scene manager; the scene assembly provides it.
    using SceneRegistry = std::function<void(SceneManager&)>;

    explicit Process(Services services, const SceneRegistry& register_scenes = {});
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
    Screen& screen() const { return *services_.screen; }
    Scheduler& scheduler() { return scheduler_; }
    SceneManager& scenes() { return scenes_; }
    // The scene in play; nullptr before Start.
    Scene* scene() const { return scenes_.current(); }

    // The platform's decimal separator for "F1", "F2" and plain reals.
    std::string decimal_separator() const { return os().DecimalSeparator(); }

    // Opens the first scene, unless the scenes' start check finds the game's files damaged: then
    // no scene opens, it returns false and start_problems() says what is wrong.
    bool Start();
    // What kept the last Start from opening the game; empty when it started.
    const std::vector<std::string>& start_problems() const { return start_problems_; }
    // Runs one frame of `real_seconds`, then carries out a pending scene load and ends the
    // store's batch of writes.
    void Frame(double real_seconds);
    // Ends an input event outside a frame: its writes are committed.
    void AfterInput();

    // The class-wide state of one of the game's classes: made on first use, the same object
    // for the rest of the process, so it survives scene loads.
    template <typename T>
    T& state() {
        return find_or_make<T>();
    }
    template <typename T>
    const T& state() const {
        return find_or_make<T>();
    }

private:
    // Declared first so the services outlive everything that uses them.
    Services services_;
    struct HolderBase {
        virtual ~HolderBase() = default;
    };
    template <typename T>
    struct Holder final : HolderBase {
        T value{};
    };
    // Making a state on first use does not change what the process holds, so a const process
    // may do it too.
    template <typename T>
    T& find_or_make() const {
        auto it = states_.find(&Key<T>::tag);
        if (it == states_.end()) {
            it = states_.emplace(&Key<T>::tag, std::make_unique<Holder<T>>()).first;
        }
        return static_cast<Holder<T>&>(*it->second).value;
    }
    // One address per type names its state: cheaper to hash than the type's name.
    template <typename T>
    struct Key {
        static constexpr char tag = 0;
    };
    // Before the scenes, so that every component that holds a reference to a state goes first.
    mutable std::unordered_map<const void*, std::unique_ptr<HolderBase>> states_;
    Scheduler scheduler_;
    SceneManager scenes_;
    std::vector<std::string> start_problems_;
};

}  // namespace crown
