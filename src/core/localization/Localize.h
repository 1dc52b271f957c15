#pragma once

#include <string>

#include "localization/LocalizeBase.h"

namespace crown::ui {
class Node;
class Label;
}  // namespace crown::ui

namespace crown::Resours::Localization {

// A text label that shows one key of the current language.
class Localize : public LocalizeBase {
public:
    Localize(Process& process, ui::Node* object = nullptr, std::string key = {});

    // The scene object this sits on, set by the scene assembly; its label is found at start.
    ui::Node* object = nullptr;
    // The text label on `object`; none until started, or when the object is not a label.
    ui::Label* text = nullptr;

    // Finds the label, then takes the common start-up step.
    void Start() override;
    // Puts the key's text on the label; a missing label, an empty or missing key changes nothing.
    void UpdateLocale() override;
};

}  // namespace crown::Resours::Localization
