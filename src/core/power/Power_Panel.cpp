#include "power/Power_Panel.h"

#include "power/YDomaine_Panel.h"

#include "engine/Process.h"

namespace crown {

Power_Panel::Power_Panel(Process& process)
    : process_(process), s_(process.state<Power_Panel::Shared>()) {}

// An empty realm: nothing grows, nothing is owed, nothing is lost.
void Power_Panel::Army_Produce() {}
void Power_Panel::Power_EveryDay() {
    s_.stat_netprofit = 0;
}
void Power_Panel::Army_Lose(int, float) {}
int Power_Panel::Streng_Army() const {
    return 0;
}
int Power_Panel::Army_Cost() const {
    return 0;
}
int Power_Panel::Domains_Glory_Cost() const {
    return 0;
}
int Power_Panel::Amount_Domains(const Process& process) {
    return YDomaine_Panel::Amount_Domains(process);
}
void Power_Panel::Army_More_Buttons(int) {}
void Power_Panel::Streng_Whole_TMP() {}
void Power_Panel::Open_Update() {}
void Power_Panel::Open_Army_Panel() {}
void Power_Panel::Open_YDomaine_Panel() {}
void Power_Panel::Open_YPeople_Panel() {}
void Power_Panel::Open_YVasal_Panel() {}

}  // namespace crown
