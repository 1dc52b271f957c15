/*
 * Runs each body in a forked child and collects how it ended. run_children keeps up to the allowed
 * number of children alive, reads their report pipes without blocking, reaps those that have ended
 * and kills those past a limit. One loop in the parent does all of this, so a done callback that
 * takes long delays the reading and the limit checks for the other children.
 */
#include "Isolated.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <vector>

namespace crown::probe {

namespace {

using Clock = std::chrono::steady_clock;

struct Child {
    std::size_t index = 0;
    pid_t pid = -1;
    int fd = -1;
    Clock::time_point started;
    Outcome outcome;
    bool killed = false;
};

// The second field of statm counts resident pages, so 256 pages of 4096 bytes make 1 MiB. If the
// file cannot be read, the result is 0 and the memory limit does not trip.
std::size_t resident_bytes(pid_t pid) {
    std::ifstream statm("/proc/" + std::to_string(pid) + "/statm");
    std::size_t size = 0, resident = 0;
    statm >> size >> resident;
    return resident * static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
}

void drain(Child& c) {
    char buf[4096];
    // The read end is non-blocking, so this stops at an empty pipe as well as at end of file.
    for (;;) {
        const ssize_t n = ::read(c.fd, buf, sizeof buf);
        if (n > 0) {
            c.outcome.report.append(buf, static_cast<std::size_t>(n));
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        break;
    }
}

}  // namespace

std::string Outcome::describe() const {
    switch (kind) {
        case Exited:
            return "exited " + std::to_string(code);
        case Signalled:
            return "crashed with signal " + std::to_string(code) + " (" + ::strsignal(code) + ")";
        case TimedOut:
            return "hung: still running when its time was up";
        case TooMuchMemory:
            return "ran away with memory";
    }
    return "?";
}

// A write may take only part of the text, so the loop goes on from where it stopped. Any error but
// an interrupted call ends it with the rest unwritten.
void write_all(int fd, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        done += static_cast<std::size_t>(n);
    }
}

void run_children(std::size_t count, int parallel, const std::function<int(std::size_t, int)>& body,
                  const std::function<void(std::size_t, const Outcome&)>& done, Limits limits) {
    std::vector<Child> running;
    std::size_t next = 0;
    if (parallel < 1) parallel = 1;
    while (next < count || !running.empty()) {
        while (next < count && static_cast<int>(running.size()) < parallel) {
            int fds[2];
            if (::pipe(fds) != 0) {
                std::perror("crown-probe: pipe");
                return;
            }
            // Buffered output is flushed before the fork, since the child would inherit a copy and
            // could print it a second time.
            std::fflush(stdout);
            std::fflush(stderr);
            const pid_t pid = ::fork();
            if (pid < 0) {
                std::perror("crown-probe: fork");
                ::close(fds[0]);
                ::close(fds[1]);
                return;
            }
            if (pid == 0) {
                ::close(fds[0]);
                for (const Child& c : running) ::close(c.fd);
                int status = 3;
                try {
                    status = body(next, fds[1]);
                } catch (const std::exception& e) {
                    write_all(fds[1], std::string("internal error: ") + e.what() + "\n");
                }
                // _exit skips the stdio flush and the exit handlers inherited from the parent, so
                // the flush is done by hand.
                std::fflush(stdout);
                std::fflush(stderr);
                ::_exit(status);
            }
            ::close(fds[1]);
            ::fcntl(fds[0], F_SETFL, ::fcntl(fds[0], F_GETFL) | O_NONBLOCK);
            Child c;
            c.index = next++;
            c.pid = pid;
            c.fd = fds[0];
            c.started = Clock::now();
            running.push_back(std::move(c));
        }
        // poll wakes on output but waits at most 20 ms, so the limits are tested for silent
        // children too.
        std::vector<pollfd> polls;
        for (const Child& c : running) polls.push_back({c.fd, POLLIN, 0});
        ::poll(polls.data(), polls.size(), 20);
        for (std::size_t i = 0; i < running.size();) {
            Child& c = running[i];
            drain(c);
            int status = 0;
            const pid_t r = ::waitpid(c.pid, &status, WNOHANG);
            if (r == c.pid) {
                // Output written between the first drain and the exit is still in the pipe, so it
                // is read before the descriptor closes.
                drain(c);
                ::close(c.fd);
                // A killed child keeps the kind set below; its wait status would only say SIGKILL.
                if (!c.killed) {
                    if (WIFEXITED(status)) {
                        c.outcome.kind = Outcome::Exited;
                        c.outcome.code = WEXITSTATUS(status);
                    } else {
                        c.outcome.kind = Outcome::Signalled;
                        c.outcome.code = WTERMSIG(status);
                    }
                }
                done(c.index, c.outcome);
                // Erasing moves the next child to index i, so i is not advanced.
                running.erase(running.begin() + static_cast<std::ptrdiff_t>(i));
                continue;
            }
            if (!c.killed) {
                const double age = std::chrono::duration<double>(Clock::now() - c.started).count();
                if (age > limits.seconds) {
                    c.outcome.kind = Outcome::TimedOut;
                    c.killed = true;
                } else if (resident_bytes(c.pid) > limits.memory_bytes) {
                    c.outcome.kind = Outcome::TooMuchMemory;
                    c.killed = true;
                }
                if (c.killed) ::kill(c.pid, SIGKILL);
            }
            ++i;
        }
    }
}

}  // namespace crown::probe
