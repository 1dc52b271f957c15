#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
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
    // The advertising account the scenes start the service with.
    AdsSettings ads_settings;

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
    const AdsSettings& ads_settings() const { return services_.ads_settings; }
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
        HolderBase* held = states_.find(&Key<T>::tag);
        if (held == nullptr) held = &states_.insert(&Key<T>::tag, std::make_unique<Holder<T>>());
        return static_cast<Holder<T>&>(*held).value;
    }
    // The states by their tags: an open-addressed table of a power-of-two size that a lookup
    // walks from one multiplied hash, since the day asks it hundreds of times. The states are
    // destroyed in the reverse order of their making.
    class StateTable {
    public:
        ~StateTable() {
            while (!owned_.empty()) owned_.pop_back();
        }
        HolderBase* find(const void* key) const {
            if (slots_.empty()) return nullptr;
            const std::size_t mask = slots_.size() - 1;
            for (std::size_t i = start(key, mask);; i = (i + 1) & mask) {
                if (slots_[i].first == key) return slots_[i].second;
                if (slots_[i].first == nullptr) return nullptr;
            }
        }
        HolderBase& insert(const void* key, std::unique_ptr<HolderBase> holder) {
            if (2 * (owned_.size() + 1) > slots_.size()) grow();
            HolderBase& made = *holder;
            owned_.push_back(std::move(holder));
            place(key, &made);
            return made;
        }

    private:
        static std::size_t start(const void* key, std::size_t mask) {
            const auto h = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(key)) *
                           0x9E3779B97F4A7C15ull;
            return static_cast<std::size_t>(h >> 32) & mask;
        }
        void place(const void* key, HolderBase* holder) {
            const std::size_t mask = slots_.size() - 1;
            std::size_t i = start(key, mask);
            while (slots_[i].first != nullptr) i = (i + 1) & mask;
            slots_[i] = {key, holder};
        }
        void grow() {
            std::vector<std::pair<const void*, HolderBase*>> old(
                std::max<std::size_t>(64, 2 * slots_.size()));
            old.swap(slots_);
            for (const auto& [key, holder] : old) {
                if (key != nullptr) place(key, holder);
            }
        }
        std::vector<std::pair<const void*, HolderBase*>> slots_;
        std::vector<std::unique_ptr<HolderBase>> owned_;
    };
    // One address per type names its state: cheaper to hash than the type's name.
    template <typename T>
    struct Key {
        static constexpr char tag = 0;
    };
    // Before the scenes, so that every component that holds a reference to a state goes first.
    mutable StateTable states_;
    Scheduler scheduler_;
    SceneManager scenes_;
    std::vector<std::string> start_problems_;
};

}  // namespace crown
