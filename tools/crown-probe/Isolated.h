#pragma once

#include <cstddef>
#include <functional>
#include <string>

namespace crown::probe {

// How a child process ended.
struct Outcome {
    enum Kind { Exited, Signalled, TimedOut, TooMuchMemory };
    Kind kind = Exited;
    int code = 0;        // the exit status, or the signal
    std::string report;  // what the child wrote to its report pipe
    // "exited 1", "crashed with signal 11 (Segmentation fault)", "hung: no end after 60 s".
    std::string describe() const;
    bool exited(int status) const { return kind == Exited && code == status; }
};

// Limits on each child.
struct Limits {
    double seconds = 120;                             // a child still running then has hung
    std::size_t memory_bytes = std::size_t{3} << 30;  // resident memory beyond this is runaway
};

// Runs `count` bodies, each in a child process of its own, up to `parallel` at a time, so that
// a crash, a hang or runaway memory in one is reported instead of ending the probe. A body gets
// its index and a descriptor to write its report to, and returns the child's exit status.
// `done` hears each outcome in the parent, in the order the children end.
void run_children(std::size_t count, int parallel,
                  const std::function<int(std::size_t index, int report_fd)>& body,
                  const std::function<void(std::size_t index, const Outcome& outcome)>& done,
                  Limits limits = {});

// Writes all of `text` to a descriptor.
void write_all(int fd, const std::string& text);

}  // namespace crown::probe
