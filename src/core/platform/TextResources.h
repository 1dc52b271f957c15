#pragma once

#include <cstddef>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace crown {

// Text files shipped with the game, loaded whole by a path given without its extension
// ("localization/English/English").
class TextResources {
public:
    // The largest resource the game reads, in bytes: far above any table or key file it ships,
    // far below what would hurt to hold.
    static constexpr std::size_t kMaxBytes = std::size_t{1} << 20;

    virtual ~TextResources() = default;
    // The file's whole text, or nothing when there is no such resource or it cannot be read
    // whole (then `problem`, if given, says why; it is left empty for a resource that is simply
    // not there). A UTF-8 byte-order mark at the start, as some editors save one, is not part of
    // the text.
    std::optional<std::string> Load(std::string_view path, std::string* problem = nullptr) const;
    // What to call a resource in a message: its file where there is one, else its path.
    virtual std::string Where(std::string_view path) const { return std::string(path); }

protected:
    // The file's bytes as stored, or nothing.
    virtual std::optional<std::string> Read(std::string_view path) const = 0;
    // The same, saying in `problem` why a resource that is there cannot be read whole; a source
    // that cannot tell keeps to Read.
    virtual std::optional<std::string> ReadWhole(std::string_view path,
                                                 std::string& problem) const {
        (void)problem;
        return Read(path);
    }
};

// Resources read from a folder: `path` names `<root>/<path>.txt`, which must be a regular file
// (a link is followed) of at most kMaxBytes; a pipe or a device is never opened for reading.
class FolderTextResources final : public TextResources {
public:
    explicit FolderTextResources(std::filesystem::path root);
    std::string Where(std::string_view path) const override;
    // The folder the resources come from.
    const std::filesystem::path& root() const { return root_; }

protected:
    std::optional<std::string> Read(std::string_view path) const override;
    std::optional<std::string> ReadWhole(std::string_view path,
                                         std::string& problem) const override;

private:
    std::filesystem::path root_;
};

// Resources held in memory, keyed by the same extensionless paths: for tests.
class MemoryTextResources final : public TextResources {
public:
    // Adds or replaces one resource.
    void Put(std::string path, std::string text) { files_[std::move(path)] = std::move(text); }
    // Takes one resource away.
    void Remove(std::string_view path) {
        if (auto it = files_.find(path); it != files_.end()) files_.erase(it);
    }

protected:
    std::optional<std::string> Read(std::string_view path) const override;

private:
    std::map<std::string, std::string, std::less<>> files_;
};

// True when a resource path stays inside its folder: relative, no "..", no drive or root.
bool is_safe_resource_path(std::string_view path);

}  // namespace crown
