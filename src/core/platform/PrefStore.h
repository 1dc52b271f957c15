#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

namespace crown {

// The type a preference key was last written with.
enum class PrefType { None, Int, Float, Text };

// Why writes of the game have not reached storage, as the player is told it.
enum class SaveFault { None, DiskFull, Locked, Refused, Failed };

// How saving goes. A batch that failed stays pending and goes out whole with the next commit.
struct SaveState {
    // None while every batch ended so far has reached storage.
    SaveFault fault = SaveFault::None;
    // The store's own words for the latest failure; kept after it was saved again.
    std::string error;
    // Commits that failed since the store opened, every retry counted.
    int failed_commits = 0;

    bool saved() const { return fault == SaveFault::None; }
};

// One value to copy from key to key, read as `type`.
struct PrefCopy {
    std::string_view from, to;
    PrefType type;
};

// The persistent map from text keys to 32-bit integers, 32-bit floats and texts.
// An absent key, or a key read with another type than it was written with, reads as 0, 0.0 or "".
class PrefStore {
public:
    virtual ~PrefStore() = default;

    // Reads an integer; 0 when absent or not an integer.
    int GetInt(std::string_view key) const { return GetInt(key, 0); }
    // Reads an integer; `fallback` when absent or not an integer.
    virtual int GetInt(std::string_view key, int fallback) const = 0;
    // Reads a float; 0.0 when absent or not a float.
    virtual float GetFloat(std::string_view key) const = 0;
    // Reads a text; "" when absent or not a text.
    virtual std::string GetString(std::string_view key) const = 0;

    // Writes an integer, replacing whatever the key held.
    virtual void SetInt(std::string_view key, int value) = 0;
    // Writes a float, replacing whatever the key held.
    virtual void SetFloat(std::string_view key, float value) = 0;
    // Writes a text, replacing whatever the key held.
    virtual void SetString(std::string_view key, std::string_view value) = 0;

    // Copies each value to its key as its type reads it (a key absent or of another type gives
    // that type's zero); the same as reading and writing them one at a time, which it does
    // unless the store has a quicker way.
    virtual void Copy(std::span<const PrefCopy> copies);

    // The type the key holds, or None when absent.
    virtual PrefType TypeOf(std::string_view key) const = 0;
    // True when the key holds a value of any type.
    bool HasKey(std::string_view key) const { return TypeOf(key) != PrefType::None; }

    // Ends the current batch of writes (end of a frame or an input event).
    virtual void Commit() = 0;
    // Flushes every write to storage now.
    virtual void Save() = 0;
    // Whether the writes so far have reached storage; the game tells the player when not.
    virtual SaveState GetSaveState() const = 0;
};

// The value held under one key, as the stores keep it in memory.
using PrefValue = std::variant<int, float, std::string>;

// The in-memory map that both stores read from; the SQLite store mirrors it on disk.
class PrefMap {
public:
    // Reads the key as T; nullptr when absent or of another type.
    template <typename T>
    const T* find(std::string_view key) const {
        auto it = values_.find(key);
        if (it == values_.end()) return nullptr;
        return std::get_if<T>(&it->second);
    }
    // Stores a value under the key; false when the key already held exactly that value and type,
    // so that nothing needs writing.
    bool set(std::string_view key, PrefValue value);
    // Copies the value under `from`, read as `type`, to `to`; false when `to` already held it.
    bool copy(std::string_view from, std::string_view to, PrefType type);
    // The type held under the key.
    PrefType type_of(std::string_view key) const;
    // Every key, in no particular order.
    const auto& all() const { return values_; }

private:
    // Hashes a key given as any kind of string, so that a look-up makes no copy.
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const {
            return std::hash<std::string_view>{}(key);
        }
    };
    std::unordered_map<std::string, PrefValue, KeyHash, std::equal_to<>> values_;
};

// A store that lives only as long as the process: for tests and throwaway runs.
class MemoryPrefStore final : public PrefStore {
public:
    using PrefStore::GetInt;
    int GetInt(std::string_view key, int fallback) const override;
    float GetFloat(std::string_view key) const override;
    std::string GetString(std::string_view key) const override;
    void SetInt(std::string_view key, int value) override;
    void SetFloat(std::string_view key, float value) override;
    void SetString(std::string_view key, std::string_view value) override;
    void Copy(std::span<const PrefCopy> copies) override;
    PrefType TypeOf(std::string_view key) const override;
    void Commit() override;
    void Save() override;
    SaveState GetSaveState() const override { return state_; }

    // How many times the batch was ended and the store flushed, for tests.
    int commits() const { return commits_; }
    int saves() const { return saves_; }
    const PrefMap& values() const { return map_; }
    // Makes every commit with writes to send fail for `fault` (a full disk, a lock...), as the
    // real store's would, until called with SaveFault::None; for tests.
    void FailCommits(SaveFault fault, std::string error = "simulated failure");

private:
    void changed(bool really) { pending_ = pending_ || really; }
    // Sends the pending writes, or fails as told.
    void send();
    PrefMap map_;
    int commits_ = 0;
    int saves_ = 0;
    // Writes since the last commit that went through, and the failure commits meet.
    bool pending_ = false;
    SaveFault failing_ = SaveFault::None;
    std::string failing_error_;
    SaveState state_;
};

}  // namespace crown
