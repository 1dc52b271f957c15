#pragma once

#include "engine/Component.h"

namespace crown {

class Process;

// The family: parents, wife, girlfriends and friends in nine places, working and resting in
// turns. Until the family can be filled, every place is empty and the family gives nothing.
class Family_Panel : public Component {
public:
    explicit Family_Panel(Process& process) : process_(process) {}

    // The day step: members finish their turns of work and rest.
    void Active_Checking();
    // Daily health the family brings (the wife of type 1, healer friends).
    int ProPan_Health() const;
    // Extra share of the daily health gain (0.4 with a working wife of type 2).
    float Health_Modificator() const;
    // Share of the daily glory gain left by a crowded household (1 for up to three places).
    float Glory_Modificator();
    // Money the parents send while they work.
    int Parents_Profit() const;
    // Army strength the wife and the friends in arms bring.
    int Streng_Family() const;
    // Share of the smith's price left by the blacksmiths among friends (1 with none).
    float BlackSwith_Modificator() const;
    // Extra share of the business yield the family's trader and merchant's daughter bring.
    float Business_Modificator() const;
    // What the family's banker and moneylender add to the bank's loan limit.
    int Bank_Limit() const;

private:
    Process& process_;
};

}  // namespace crown
