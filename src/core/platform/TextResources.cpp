#include "TextResources.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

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

namespace {

std::string too_large(std::size_t bytes) {
    return "too large: " + std::to_string(bytes) + " bytes, a resource holds at most " +
           std::to_string(TextResources::kMaxBytes);
}

// What a file that is no regular file is, for the message.
std::string not_a_file(mode_t mode) {
    const char* kind = S_ISDIR(mode)    ? "a folder"
                       : S_ISFIFO(mode) ? "a pipe"
                       : S_ISCHR(mode)  ? "a device"
                       : S_ISBLK(mode)  ? "a device"
                       : S_ISSOCK(mode) ? "a socket"
                                        : "something else";
    return std::string("not a regular file (") + kind + ")";
}

std::string cannot_read(int error) {
    return std::string("cannot be read (") + std::strerror(error) + ")";
}

}  // namespace

std::optional<std::string> TextResources::Load(std::string_view path, std::string* problem) const {
    std::string why;
    std::optional<std::string> text = ReadWhole(path, why);
    // Whatever the source, nothing larger than a resource can be comes into the game.
    if (text && text->size() > kMaxBytes) {
        why = too_large(text->size());
        text.reset();
    }
    if (problem) *problem = why;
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
    std::string problem;
    return ReadWhole(path, problem);
}

std::optional<std::string> FolderTextResources::ReadWhole(std::string_view path,
                                                          std::string& problem) const {
    // Resource names come from tables and saved settings; never let one climb out of the folder.
    if (!is_safe_resource_path(path)) return std::nullopt;
    const std::filesystem::path file = root_ / std::filesystem::path(std::string(path) + ".txt");
    // Look before opening: a pipe would block the open or the read for good, and a device such
    // as the zero device never ends.
    struct stat st {};
    if (::stat(file.c_str(), &st) != 0) {
        const int error = errno;
        if (error != ENOENT && error != ENOTDIR) {
            problem = cannot_read(error);
        } else if (::lstat(file.c_str(), &st) == 0) {
            problem = "a link to a file that is not there";
        }
        return std::nullopt;
    }
    if (!S_ISREG(st.st_mode)) {
        problem = not_a_file(st.st_mode);
        return std::nullopt;
    }
    if (static_cast<unsigned long long>(st.st_size) > kMaxBytes) {
        problem = too_large(static_cast<std::size_t>(st.st_size));
        return std::nullopt;
    }
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        problem = cannot_read(errno);
        return std::nullopt;
    }
    std::string text;
    // Looked at again through what was opened, in case the file was swapped in between.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        problem = S_ISREG(st.st_mode) ? cannot_read(errno) : not_a_file(st.st_mode);
        ::close(fd);
        return std::nullopt;
    }
    // Never much past the cap, however the file grows while it is read.
    char buffer[16384];
    while (text.size() <= kMaxBytes) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            problem = cannot_read(errno);
            ::close(fd);
            return std::nullopt;
        }
        if (got == 0) break;
        text.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(fd);
    if (text.size() > kMaxBytes) {
        problem = too_large(text.size());
        return std::nullopt;
    }
    return text;
}

std::optional<std::string> MemoryTextResources::Read(std::string_view path) const {
    auto it = files_.find(path);
    if (it == files_.end()) return std::nullopt;
    return it->second;
}

}  // namespace crown
