/*
 * Prepares the figures that the scene's first NewDay will apply.
 */
#include "stats/End_Data.h"

#include "stats/Data_Money.h"

namespace crown {

void End_Data::Start() {
    data_.Parametrs_Recalculation();
}

}  // namespace crown
