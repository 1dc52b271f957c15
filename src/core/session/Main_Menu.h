#pragma once

#include <array>
#include <string>

#include "engine/Component.h"

namespace crown {

class Process;
namespace ui {
class Button;
class Group;
class InputField;
class Label;
}  // namespace ui

// The main menu: continue the live game, load one of three save slots, or start a new game.
class Main_Menu : public Component {
public:
    explicit Main_Menu(Process& process) : process_(process) {}

    // Reads whether a game exists and which slot it belongs to, then prepares the slot list.
    void Start() override;

    // Records the running game into its slot (class-wide: the game scene calls it too).
    static void Saves_Record(Process& process);
    // Brings slot `k_save` back into the live keys and makes it the running game's slot.
    static void Saves_Reproduce(Process& process, int k_save);

    // Continues the live game.
    void Menu_Continue();
    // The new game's confirmation, name dialog and starting classes.
    void NewGame_Sure_Open();
    void NewGame_Sure_Exit();
    void NewGame_Open();
    void NewGame_Input_Select();
    void NewGame_Input_End();
    void NewGame_Difficulty_Open();
    void Difficulty_Button(int difficulty_enter);
    void Game_Begin();
    // Writes every starting value of a new game of class `difficulty_enter`.
    void NewGame_Data(int difficulty_enter);

    // The slot list.
    void Save_Slots_Start();
    void Save_Slots_Memory();
    void Save_Slots_Text(int i);
    void Save_Slot_Open();
    void Save_Slot_Exit();
    void Save_Slot_Button(int save_number);
    void Save_Sure_Exit();
    void Save_Load();

    int cont_button_yes = 0;
    int save_current = 0;
    std::array<bool, 3> save_be{};
    std::string person_name;
    int difficulty = 0;

    // Per-scene references, set by the scene assembly.
    std::array<ui::Label*, 3> name_save{}, day_save{}, titul_save{};
    ui::Group* saves_panel = nullptr;
    ui::Group* saves_sure = nullptr;
    ui::Group* newgame_sure = nullptr;
    ui::Group* newgame_panel = nullptr;
    ui::Group* difficulty_panel = nullptr;
    ui::Group* cut_scene = nullptr;
    ui::InputField* inputField = nullptr;
    ui::Label* enter_text = nullptr;
    ui::Label* difficulty_text = nullptr;
    ui::Label* newgame_sure_text = nullptr;
    ui::Label* saves_sure_text = nullptr;
    ui::Button* button_begin = nullptr;
    ui::Button* button_saves = nullptr;
    ui::Button* cont_button = nullptr;
    ui::Button* Peasant_button = nullptr;
    ui::Button* Craftsman_button = nullptr;

private:
    void show_difficulty();
    // The slot a new game will record into.
    int next_slot() const;
    // Says what the new game will do to the slot it takes.
    void show_newgame_sure();
    // A text of the language with {0} and {1} filled in; `target` keeps its text when the key
    // is missing.
    void fill(ui::Label* target, const std::string& key, const std::string& a,
              const std::string& b = {});
    Process& process_;
};

}  // namespace crown
