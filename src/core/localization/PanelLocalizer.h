#pragma once

#include <optional>
#include <string>
#include <utility>

#include "engine/Component.h"
#include "engine/Scene.h"
#include "ui/Node.h"

namespace crown {
class Process;
}

namespace crown::Resours::Localization {

// The current language's own copy of a table ("localization/<language>" + `resource`), or
// nothing when the language has none.
std::optional<std::string> load_language_table(Process& process, const char* resource);
// True once the first label has set the language.
bool language_has_been_set(const Process& process);
// The stored language number.
int stored_language(const Process& process);
// The scene in play, or nullptr.
Scene* scene_in_play(Process& process);

// What the three panel localizers share: each keeps one table of a panel in the current
// language, loaded from "localization/<language>" + `Derived::kResource`. `Derived` says what to
// do with a table found (`Fill`) and after every reload (`Reloaded`, optional).
template <typename Derived>
class PanelLocalizer : public Component {
public:
    // First part of the table's path.
    static constexpr const char* STR_LOCALIZATION_PREFIX = "localization/";

    explicit PanelLocalizer(Process& process) : process_(process) {}

    // The scene object it sits on; none means an object that is always active.
    ui::Node* object = nullptr;

    // Reloads the table of every active localizer of this kind in the scene (the number is not
    // used).
    static void SetCurrentLanguage(Process& process, int /*language*/) {
        Scene* scene = scene_in_play(process);
        if (scene == nullptr) return;
        for (Derived* l : scene->all<Derived>()) {
            if (l->object == nullptr || l->object->active_in_hierarchy()) l->UpdateLocale();
        }
    }

    // Reloads the table once a language has been set.
    void UpdateLocale() {
        // Nothing loads before the first label has set the language.
        if (!language_has_been_set(process_)) return;
        // No English fallback here: a language without its own table keeps the one in use.
        if (auto table = load_language_table(process_, Derived::kResource)) {
            static_cast<Derived*>(this)->Fill(std::move(*table));
        }
        static_cast<Derived*>(this)->Reloaded();
    }

    // Loads the table, then reloads it through the stored language.
    void Start() override {
        UpdateLocale();
        SetCurrentLanguage(process_, stored_language(process_));
    }

    // Nothing more to do after a reload, unless the localizer says otherwise.
    void Reloaded() {}

protected:
    Process& process_;
};

}  // namespace crown::Resours::Localization
