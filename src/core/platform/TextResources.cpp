#include "TextResources.h"

#include <fstream>
#include <sstream>

namespace crown {

bool is_safe_resource_path(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.front() == '\\') return false;
    if (path.find('\0') != std::string_view::npos || path.find(':') != std::string_view::npos)
        return false;
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t end = path.find_first_of("/\\", start);
        if (end == std::string_view::npos) end = path.size();
        std::string_view part = path.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        start = end + 1;
    }
    return true;
}

std::optional<std::string> TextResources::Load(std::string_view path) const {
    std::optional<std::string> text = Read(path);
    // Every resource comes through here, so no reader has to know about the mark.
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (text && text->starts_with(kByteOrderMark)) text->erase(0, kByteOrderMark.size());
    return text;
}

FolderTextResources::FolderTextResources(std::filesystem::path root) : root_(std::move(root)) {}

std::string FolderTextResources::Where(std::string_view path) const {
    return (root_ / std::filesystem::path(std::string(path) + ".txt")).string();
}

std::optional<std::string> FolderTextResources::Read(std::string_view path) const {
    // Resource names come from tables and saved settings; never let one climb out of the folder.
    if (!is_safe_resource_path(path)) return std::nullopt;
    std::filesystem::path file = root_ / std::filesystem::path(std::string(path) + ".txt");
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream out;
    out << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return out.str();
}

std::optional<std::string> MemoryTextResources::Read(std::string_view path) const {
    auto it = files_.find(path);
    if (it == files_.end()) return std::nullopt;
    return it->second;
}

}  // namespace crown
