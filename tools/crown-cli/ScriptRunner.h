#pragma once

#include <functional>
#include <iosfwd>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace crown {

class Process;

// A script line that cannot be carried out; the driver stops with exit status 2.
class ScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Plays script lines against a running Process and prints what they ask to see.
class ScriptRunner {
public:
    // Frames per second of game time that `frame` advances at.
    static constexpr int kFramesPerSecond = 60;

    ScriptRunner(Process& process, std::ostream& out) : process_(process), out_(out) {}

    // Runs one line; blank lines and lines starting with '#' do nothing. Throws ScriptError.
    void RunLine(std::string_view line);
    // Runs every line of a stream; a failing line is reported as "<name>:<line>: <what>" on
    // `err`. Returns 0 when all went well, 2 otherwise.
    int RunAll(std::istream& in, std::string_view name, std::ostream& err);

    // Takes the save store's write lock as another program would, held until the handle goes;
    // empty, with the reason set, when it cannot.
    using StoreHolder = std::function<std::shared_ptr<void>(std::string& error)>;
    // Lets `lockstore` hold the save store; without one, `lockstore` fails.
    void set_store_holder(StoreHolder holder) { holder_ = std::move(holder); }

private:
    void frames(double seconds);
    Process& process_;
    std::ostream& out_;
    StoreHolder holder_;
    // The store's write lock while a script holds it.
    std::shared_ptr<void> held_;
};

// Escapes line breaks and backslashes so that one printed value stays on one line.
std::string escape_for_print(std::string_view text);

}  // namespace crown
