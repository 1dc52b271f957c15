/*
 * Keeps typed preferences in a hash map and imitates saving them, with failures on request. Writes
 * go through PrefMap, which tells whether a value really changed; a real change marks the memory
 * store's batch as pending. Commit and Save both end in send(), which clears that mark or, while a
 * failure is set, records the fault and keeps the batch pending.
 */
#include "PrefStore.h"

#include <bit>
#include <cstdint>

namespace crown {

namespace {

// Floats compare by their bits: -0.0 is not 0.0, and a NaN equals the same NaN.
bool same(const PrefValue& a, const PrefValue& b) {
    // Must come first: std::get<float>(b) below throws when b holds another type.
    if (a.index() != b.index()) return false;
    if (const float* f = std::get_if<float>(&a)) {
        return std::bit_cast<std::uint32_t>(*f) == std::bit_cast<std::uint32_t>(std::get<float>(b));
    }
    return a == b;
}

}  // namespace

bool PrefMap::set(std::string_view key, PrefValue value) {
    auto it = values_.find(key);
    if (it == values_.end()) {
        // A new key counts as a change even when its value is 0 or "", since type_of no longer
        // gives None.
        values_.emplace(std::string(key), std::move(value));
        return true;
    }
    if (same(it->second, value)) return false;
    it->second = std::move(value);
    return true;
}

bool PrefMap::copy(std::string_view from, std::string_view to, PrefType type) {
    // In the order of PrefValue's alternatives, so one index both checks the source's type and
    // picks the zero.
    static const PrefValue kZero[] = {0, 0.0f, std::string()};
    std::size_t index = 0;
    switch (type) {
        case PrefType::Int:
            index = 0;
            break;
        case PrefType::Float:
            index = 1;
            break;
        case PrefType::Text:
            index = 2;
            break;
        case PrefType::None:
            return false;
    }
    auto src = values_.find(from);
    // May refer to an element of values_ itself; the emplace below can rehash, but that leaves
    // references to elements valid.
    const PrefValue& value =
        src != values_.end() && src->second.index() == index ? src->second : kZero[index];
    auto dst = values_.find(to);
    if (dst == values_.end()) {
        values_.emplace(std::string(to), value);
        return true;
    }
    if (same(dst->second, value)) return false;
    dst->second = value;
    return true;
}

PrefType PrefMap::type_of(std::string_view key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return PrefType::None;
    switch (it->second.index()) {
        case 0:
            return PrefType::Int;
        case 1:
            return PrefType::Float;
        default:
            return PrefType::Text;
    }
}

int MemoryPrefStore::GetInt(std::string_view key, int fallback) const {
    if (const int* v = map_.find<int>(key)) return *v;
    // The fallback serves absent keys only: with 2.5f stored, GetInt(key, 7) gives 0.
    return map_.type_of(key) == PrefType::None ? fallback : 0;
}

float MemoryPrefStore::GetFloat(std::string_view key) const {
    const float* v = map_.find<float>(key);
    return v ? *v : 0.0f;
}

std::string MemoryPrefStore::GetString(std::string_view key) const {
    const std::string* v = map_.find<std::string>(key);
    return v ? *v : std::string();
}

void MemoryPrefStore::SetInt(std::string_view key, int value) {
    changed(map_.set(key, value));
}
void MemoryPrefStore::SetFloat(std::string_view key, float value) {
    changed(map_.set(key, value));
}
void MemoryPrefStore::SetString(std::string_view key, std::string_view value) {
    changed(map_.set(key, std::string(value)));
}

void PrefStore::Copy(std::span<const PrefCopy> copies) {
    // Runs in order, so a later copy reads what an earlier one wrote: a to b, then b to c, leaves
    // a's value in c.
    for (const PrefCopy& c : copies) {
        switch (c.type) {
            case PrefType::Int:
                SetInt(c.to, GetInt(c.from));
                break;
            case PrefType::Float:
                SetFloat(c.to, GetFloat(c.from));
                break;
            case PrefType::Text:
                SetString(c.to, GetString(c.from));
                break;
            case PrefType::None:
                break;
        }
    }
}

void MemoryPrefStore::Copy(std::span<const PrefCopy> copies) {
    for (const PrefCopy& c : copies) changed(map_.copy(c.from, c.to, c.type));
}

void MemoryPrefStore::Commit() {
    ++commits_;
    send();
}

void MemoryPrefStore::Save() {
    ++saves_;
    send();
}

void MemoryPrefStore::send() {
    // With nothing pending, even a set failure is not met, and the recorded state stays as it was.
    if (!pending_) return;
    if (failing_ != SaveFault::None) {
        state_.fault = failing_;
        state_.error = failing_error_;
        // pending_ stays true, so one write followed by three failing commits counts 3.
        ++state_.failed_commits;
        return;
    }
    pending_ = false;
    state_.fault = SaveFault::None;
}

void MemoryPrefStore::FailCommits(SaveFault fault, std::string error) {
    // Changes only what later sends meet; a fault already recorded stays until a pending batch
    // goes through.
    failing_ = fault;
    failing_error_ = std::move(error);
}
PrefType MemoryPrefStore::TypeOf(std::string_view key) const {
    return map_.type_of(key);
}

}  // namespace crown
