#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "ui/Node.h"

namespace crown {

class Process;

// The map: in trade mode the eleven market cities and their roads, the player moving one road a
// day; in war mode the lands the wars have won and the realm's name.
class Map_Panel : public Component {
public:
    static constexpr int kCities = 11;
    static constexpr int kLands = 13;

    explicit Map_Panel(Process& process) : process_(process) {}

    // The roads from the player's city, and the realm's name.
    void Start() override;

    // Highlights the player's city in blue and the cities one road away in green.
    void Misto_Way();
    void Misto_Way_Green(int misto_number);
    // Moves to a highlighted city.
    void Misto_Select(int misto_number);
    // Prepares the map; `war` tells whether it was opened for a campaign.
    void Map_Panel_Open(int war);
    // The lands the title and the wars open.
    void King_Lands(int number);
    void Kindoms_Lands(int number);
    void Imperator_Lands(int number);
    void Africa_Lands(int number);
    // The realm's name field.
    void Map_Input_Select();
    void Map_Input_End();

    // The cities one road away from city `c` (1 to 11), in the order of the road table.
    static const std::vector<int>& Neighbours(int c);

    // Set while the map was opened from the battles: leaving it goes back there.
    bool war_notrade = false;
    std::string empire_name;

    // Per-scene references, set by the scene assembly.
    ui::Node* War_Section = nullptr;
    ui::Node* Trade_Section = nullptr;
    ui::Node* your_empire_panel = nullptr;
    ui::Node* Ask_Button = nullptr;
    std::array<ui::Node*, kLands> lands{};
    std::array<ui::Node*, kCities> shadows_buttons{};
    std::array<ui::Image*, kCities> shadows_images{};
    ui::InputField* inputField = nullptr;
    ui::Label* enter_text = nullptr;
    ui::Color blue_misto{0.0f, 0.819f, 0.757f, 0.85f};
    ui::Color green_misto{0.0f, 0.8207f, 0.139f, 0.75f};

private:
    void show_land(int index);

    Process& process_;
};

}  // namespace crown
