/*
 * Shows one battle card's cost and strength range, and hands the card to the battle dialog through
 * the state Battle_Panel shares.
 */
#include "war/Battle_Item.h"

#include "common/Format.h"
#include "ui/Node.h"
#include "war/Battle_Panel.h"

namespace crown {

void Battle_Item::Start() {
    ui::set_text(Health_text, "- " + FormatNumberWithSpaces(health_cost));
    ui::set_text(Streng_text,
                 FormatNumberWithSpaces(streng_min) + " - " + FormatNumberWithSpaces(streng_max));
}

void Battle_Item::Battle_Messedge_Open() {
    ui::show(Battle_Messedge, true);
    if (Battle_Messedge_image) Battle_Messedge_image->SetSprite(Item_image);
    if (!Battle_Messedge_Script) return;
    // The shared values must be in place before Begin_BP, which prints the health cost and
    // strength range from them.
    Battle_Panel::Shared& s = Battle_Messedge_Script->shared();
    s.Row = row_item;
    s.HealthCost = health_cost;
    s.Streng_Min = streng_min;
    s.Streng_Max = streng_max;
    Battle_Messedge_Script->Begin_BP();
}

}  // namespace crown
