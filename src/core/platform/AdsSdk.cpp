#include "AdsSdk.h"

namespace crown {

void NullAdsSdk::Initialize(std::string_view, bool, AdsListener listener) {
    listener_ = std::move(listener);
    if (listener_.on_initialized) listener_.on_initialized();
}

void NullAdsSdk::Load(std::string_view placement) {
    if (listener_.on_load_failed) listener_.on_load_failed(placement, "no advertising service");
}

void NullAdsSdk::Show(std::string_view placement) {
    if (listener_.on_show_failed) listener_.on_show_failed(placement, "no advertising service");
}

}  // namespace crown
