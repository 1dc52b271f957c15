#pragma once

#include <array>
#include <string>

#include "scenes/Component.h"

namespace crown {

class Process;

// The shop's catalogue: 14 rows of up to 5 items, what the player owns of them and the item
// view. The numbers come from the shop's tables; until those are read every number is 0.
class Buy_Panel : public Component {
public:
    // A table of 14 rows by 5 items.
    using Grid = std::array<std::array<int, 5>, 14>;

    // Class-wide state, owned by Process.
    struct Shared {
        // Rows 1 to 8: 0 for nothing, else the owned item index + 1.
        std::array<int, 8> stuff_and_being{};
        // Books (entries 0 to 4) and pictures (5 to 9) owned.
        std::array<bool, 10> book_and_picture{};
        // Workshops of rows 11 and 12: 0 or the owned item index + 1.
        std::array<int, 2> business_workshop{};
        int BP_row = 0;  // not stored: the row shown in the item view
        // The catalogue's numbers, read from the shop's table.
        Grid health_data{}, glory_data{}, streng_data{}, moneylost_data{}, cost_data{};
        // Item names and descriptions in the current language.
        std::array<std::array<std::string, 5>, 14> names_data{}, descript_data{};
        // The shop's two tables as text: entry 0 the numbers, entry 1 the names and
        // descriptions in the current language; not stored: loaded from the resources.
        std::array<std::string, 2> parametrs{};
    };

    explicit Buy_Panel(Process& process);

    // Reads what the player owns from the store.
    void Awake() override;

    // Daily health of the owned goods and books.
    int ProPan_Plus_Health() const;
    // Daily glory of the owned goods, books and pictures.
    int ProPan_Plus_Glory() const;
    // Re-reads the item names and descriptions from the names table.
    void BP_Localize();

private:
    Process& process_;
    Shared& s_;
};

}  // namespace crown
