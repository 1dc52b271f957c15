/*
 * Gives errors their log names and answers for a service without advertisements. Each answer comes
 * inside the call itself, so a caller must be ready for its listener to run before Initialize,
 * Load or Show returns.
 */
#include "AdsSdk.h"

namespace crown {

const char* to_string(AdError error) {
    switch (error) {
        case AdError::NotInitialized:
            return "NOT_INITIALIZED";
        case AdError::NotSupported:
            return "NOT_SUPPORTED";
        case AdError::NoFill:
            return "NO_FILL";
        case AdError::NotReady:
            return "NOT_READY";
        case AdError::AlreadyShowing:
            return "ALREADY_SHOWING";
        case AdError::Internal:
            return "INTERNAL_ERROR";
    }
    return "UNKNOWN";
}

void NullAdsSdk::Initialize(std::string_view, bool, AdsInitListener l) {
    // Set before the callback, so a listener that asks IsInitialized() already sees true.
    initialized_ = true;
    if (l.on_complete) l.on_complete();
}

void NullAdsSdk::Load(std::string_view placement, AdsLoadListener l) {
    if (l.on_failed) l.on_failed(placement, AdError::NoFill, "no advertising service");
}

void NullAdsSdk::Show(std::string_view placement, AdsShowListener l) {
    if (l.on_failure) l.on_failure(placement, AdError::NotReady, "no advertising service");
}

}  // namespace crown
