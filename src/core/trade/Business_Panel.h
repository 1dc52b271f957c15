#pragma once

#include "engine/Component.h"

namespace crown {

class Process;

// Villages, towns and the bank's loans.
class Business_Panel : public Component {
public:
    // Class-wide state, owned by Process.
    struct Shared {
        int selo_number = 0;         // villages owned, stored under "selo_number"
        int town_number = 0;         // towns owned, stored under "town_number"
        int borrow_titul_limit = 0;  // not stored: the loan limit of the title
        int loan_persent = 0;        // not stored: the day's interest on the loan
    };

    explicit Business_Panel(Process& process);

    // Reads the villages and towns from the store.
    void Awake() override;
    // Villages and towns owned as buildings.
    int Amount_Buildings() const;
    // Daily profit of the villages, towns and workshops.
    int Business_Profit() const;
    // The day step: villages and towns produce.
    void Produce_InDay();
    // Refreshes the profit lines of the villages and towns.
    void Profit_TMP_Update();
    // Recomputes the loan limit; refreshes the loan lines.
    void Borrow_Limit();
    void Borrow_Update();

private:
    Process& process_;
    Shared& s_;
};

}  // namespace crown
