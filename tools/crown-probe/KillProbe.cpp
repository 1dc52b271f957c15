/*
 * Kills the real game at chosen moments and checks that its SQLite file still holds a whole state.
 * A forked child plays through ReportingStore, which tells the parent over a pipe when a commit
 * starts and when it has ended. kill_probe follows these messages, sends SIGKILL, reopens the file
 * and compares its digest with the last ended commit and the one under way. It then continues the
 * game on that file, runs Invariants on it and takes the resulting state as the start of the next
 * round in the chain.
 */
#include "KillProbe.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <optional>
#include <thread>

#include "Invariants.h"
#include "Player.h"
#include "ProbeGame.h"
#include "engine/Process.h"
#include "stats/Data_Money.h"
#include "store/SqlitePrefStore.h"

namespace crown::probe {

namespace {

using Clock = std::chrono::steady_clock;

// What a commit carried, as the moments the probe aims at.
enum Tag : std::uint8_t { kAnyTime = 0, kNewDay = 1, kPurchase = 2, kSlotRecord = 3 };
// Tag's values index this array and KillFigures::aimed, and note relies on their order, so a new
// tag needs a place in all of them.
const char* kTagNames[] = {"any time", "a new day", "a purchase", "a slot record"};

// One message of the child: a commit about to start or just ended, and the state it writes.
struct Message {
    // Sent as 16 raw bytes, far below the size up to which a pipe write is atomic, so a read gets
    // one whole message. The padding is spelled out to keep its bytes defined.
    std::uint8_t ended = 0;
    std::uint8_t tag = 0;
    std::uint8_t pad[6] = {};
    std::uint64_t digest = 0;
};

// The game's store as the child runs it: every commit is told to the parent before it starts
// and after it ended, with a digest of the whole state it makes.
class ReportingStore final : public PrefStore {
public:
    ReportingStore(std::unique_ptr<SqlitePrefStore> inner, int fd)
        : inner_(std::move(inner)), fd_(fd) {}
    using PrefStore::GetInt;
    int GetInt(std::string_view key, int fallback) const override {
        return inner_->GetInt(key, fallback);
    }
    float GetFloat(std::string_view key) const override { return inner_->GetFloat(key); }
    std::string GetString(std::string_view key) const override { return inner_->GetString(key); }
    void SetInt(std::string_view key, int value) override {
        note(key);
        inner_->SetInt(key, value);
    }
    void SetFloat(std::string_view key, float value) override {
        note(key);
        inner_->SetFloat(key, value);
    }
    void SetString(std::string_view key, std::string_view value) override {
        note(key);
        inner_->SetString(key, value);
    }
    PrefType TypeOf(std::string_view key) const override { return inner_->TypeOf(key); }
    SaveState GetSaveState() const override { return inner_->GetSaveState(); }
    void Commit() override {
        if (inner_->pending_writes() == 0) {
            tag_ = kAnyTime;
            return;
        }
        Message m;
        // The start goes out before any of the commit's work, so a digest is known for what the
        // file may hold after a kill. If the commit fails, no end is sent and the tag stays for
        // the next try.
        m.tag = tag_;
        m.digest = digest(inner_->values());
        send(m);
        inner_->Commit();
        if (inner_->last_error().empty()) {
            m.ended = 1;
            send(m);
            tag_ = kAnyTime;
        }
    }
    void Save() override {
        Commit();
        inner_->Save();
    }

private:
    // The highest tag among the writes since the last commit wins: day_of_game together with
    // stuff_and_being1 gives kPurchase.
    void note(std::string_view key) {
        // Saves_Record copies every key into the slot, the day among them.
        Tag t = kAnyTime;
        if (key == "day_of_game1" || key == "day_of_game2" || key == "day_of_game3") {
            t = kSlotRecord;
        } else if (key == "day_of_game") {
            t = kNewDay;
        } else if (key.starts_with("stuff_and_being") || key.starts_with("book_and_picture") ||
                   key.starts_with("business_workshop")) {
            t = kPurchase;
        }
        if (t > tag_) tag_ = t;
    }
    // A message that cannot be sent whole ends the child, since the parent could no longer tell
    // which states are possible.
    void send(const Message& m) {
        if (::write(fd_, &m, sizeof m) != static_cast<ssize_t>(sizeof m)) ::_exit(20);
    }
    std::unique_ptr<SqlitePrefStore> inner_;
    int fd_;
    Tag tag_ = kAnyTime;
};

// The child: plays the real game on the file until it is killed.
[[noreturn]] void play_until_killed(const std::filesystem::path& path,
                                    const std::filesystem::path& assets, std::uint64_t seed,
                                    int fd) {
    auto opened = SqlitePrefStore::Open(path);
    if (!opened.store) {
        std::fprintf(stderr, "crown-probe: kill: %s\n", opened.error.c_str());
        ::_exit(10);
    }
    Game game =
        make_game(std::make_unique<ReportingStore>(std::move(opened.store), fd), assets, seed);
    if (!game.started) ::_exit(11);
    // Days, purchases and slot records come often when their buttons are liked.
    Player::Options liking;
    liking.favour = {"game/top_bar/next_day",   "game/day_report/close", "game/buy/buy_button",
                     "game/settings/save_exit", "menu/continue_button",  "game/tabs/being",
                     "game/tabs/belong"};
    liking.favour_weight = 8;
    Player player(*game.process, seed, liking);
    // An orphan gets another parent id, so the child stops playing if the probe itself dies.
    const pid_t parent = ::getppid();
    for (long n = 0; n < 5'000'000 && ::getppid() == parent; ++n) player.Play();
    ::_exit(12);
}

// False means a timeout, an error or end of file alike; the caller's waitpid tells a dead child
// from a quiet one.
bool read_message(int fd, Message& m, int timeout_ms) {
    pollfd p{fd, POLLIN, 0};
    if (::poll(&p, 1, timeout_ms) <= 0) return false;
    return ::read(fd, &m, sizeof m) == static_cast<ssize_t>(sizeof m);
}

std::string hex(std::uint64_t d) {
    char buf[20];
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(d));
    return buf;
}

std::optional<std::uint64_t> stored_digest(const std::filesystem::path& path, std::string& error) {
    auto opened = SqlitePrefStore::Open(path);
    if (!opened.store) {
        error = opened.error;
        return std::nullopt;
    }
    return digest(opened.store->values());
}

}  // namespace

KillFigures kill_probe(const KillRun& run, const Fixes& fixes) {
    KillFigures f;
    TempDir dir("kill");
    Dice dice(run.seed);
    std::filesystem::path path;
    std::uint64_t committed = 0;
    for (int round = 1; round <= run.rounds; ++round) {
        const std::string where = "round " + std::to_string(round);
        // With a chain of 5, rounds 1, 6 and 11 start new files and the others go on with the file
        // of the round before. The digest taken here is what must be found if the kill comes
        // before any commit.
        if ((round - 1) % run.chain == 0) {
            // A new file: a game to continue, as the player left it.
            path = dir / ("chain" + std::to_string(round) + ".sqlite");
            auto opened = SqlitePrefStore::Open(path);
            if (!opened.store) {
                f.failures.push_back(where + ": " + opened.error);
                return f;
            }
            write_continuing_game(*opened.store);
            opened.store->Save();
            committed = digest(opened.store->values());
        }

        // The moment aimed at, and how far past it the kill lands.
        const Tag aim = dice.chance(0.4) ? kAnyTime : static_cast<Tag>(1 + dice.below(3));
        const int nth = 1 + static_cast<int>(dice.below(aim == kSlotRecord ? 2 : 6));
        // For any time the delay is at least 1 ms and runs from the first ended commit. For an
        // aimed kill it runs from the message that the commit starts, so zero strikes at once and
        // a delay of up to 1.5 ms may land inside the commit or after it.
        const auto late = std::chrono::microseconds(aim == kAnyTime    ? 1000 + dice.below(400'000)
                                                    : dice.chance(0.4) ? 0
                                                                       : dice.below(1500));
        const std::uint64_t seed = run.seed * 100'003 + static_cast<std::uint64_t>(round);

        int fds[2];
        if (::pipe(fds) != 0) {
            f.failures.push_back(where + ": no pipe");
            return f;
        }
        std::fflush(stdout);
        std::fflush(stderr);
        const pid_t child = ::fork();
        if (child == 0) {
            ::close(fds[0]);
            play_until_killed(path, run.assets, seed, fds[1]);
        }
        ::close(fds[1]);

        std::optional<std::uint64_t> under_way;
        Message m;
        int seen = 0;
        bool killed = false, started = false;
        Clock::time_point kill_at{};
        const auto deadline = Clock::now() + std::chrono::seconds(90);
        // An ended commit becomes the only state the file may hold; a started one adds its digest
        // as a second possibility.
        auto take = [&](const Message& msg) {
            if (msg.ended) {
                ++f.commits;
                committed = msg.digest;
                under_way.reset();
            } else {
                under_way = msg.digest;
            }
        };
        while (!killed) {
            // A default time_point means no kill is scheduled yet. Once one is, the wait drops to
            // 1 ms so that the kill does not come much later than planned.
            const int wait_ms = kill_at == Clock::time_point{} ? 50 : 1;
            if (read_message(fds[0], m, wait_ms)) {
                take(m);
                if (!started && m.ended) {
                    started = true;
                    if (aim == kAnyTime) kill_at = Clock::now() + late;
                }
                // seen goes up only for starts with the aimed tag, because && stops at the first
                // false test. With nth 3 the third such commit is struck. Messages sent during the
                // sleep stay in the pipe and are read after the kill.
                if (aim != kAnyTime && !m.ended && m.tag == aim && ++seen == nth) {
                    if (late.count() > 0) std::this_thread::sleep_for(late);
                    ::kill(child, SIGKILL);
                    killed = true;
                }
            }
            if (!killed && kill_at != Clock::time_point{} && Clock::now() >= kill_at) {
                ::kill(child, SIGKILL);
                killed = true;
            }
            if (!killed && Clock::now() > deadline) {
                // The moment never came; a kill now is still a kill at a random moment.
                ::kill(child, SIGKILL);
                killed = true;
            }
            int status = 0;
            if (!killed && ::waitpid(child, &status, WNOHANG) == child) {
                f.failures.push_back(where + ": the game ended by itself (status " +
                                     std::to_string(status) + ") before it was killed");
                ::close(fds[0]);
                return f;
            }
        }
        // The child is reaped first, so its write end is closed and the reads below finish at end
        // of file instead of waiting.
        int status = 0;
        ::waitpid(child, &status, 0);
        // Whatever the child told before it died still counts.
        while (::read(fds[0], &m, sizeof m) == static_cast<ssize_t>(sizeof m)) take(m);
        ::close(fds[0]);
        ++f.rounds;
        ++f.aimed[aim];

        std::string error;
        const auto reopened = stored_digest(path, error);
        if (!reopened) {
            f.failures.push_back(where + " (killed at " + kTagNames[aim] + "): " + error);
            continue;
        }
        if (under_way) ++f.mid_commit;
        // A commit must have happened in full or not at all, so just two digests are accepted.
        // Matching under_way means that the commit landed though its end was never told.
        if (*reopened == committed) {
            ++f.as_committed;
        } else if (under_way && *reopened == *under_way) {
            ++f.as_under_way;
        } else {
            f.failures.push_back(
                where + " (killed at " + kTagNames[aim] + "): the reopened store " +
                hex(*reopened) + " is neither the last committed state " + hex(committed) +
                " nor the one under way" + (under_way ? " " + hex(*under_way) : std::string()));
            continue;
        }

        // It loads into the game and every invariant holds there.
        {
            // The braces close the game before the file is opened again for the last digest.
            auto opened = SqlitePrefStore::Open(path);
            if (!opened.store) {
                f.failures.push_back(where + ": " + opened.error);
                continue;
            }
            Game game = make_game(std::move(opened.store), run.assets, seed, run.verbose);
            if (!game.started || !continue_game(*game.process)) {
                f.failures.push_back(where + ": the reopened game does not continue");
                continue;
            }
            // Declared after game so that it is destroyed first, as its destructor still uses the
            // process. fresh_scene_ starts out true, so this one Check also covers the bounds at
            // load although the scene was loaded earlier.
            Invariants inv(*game.process, *game.log, fixes);
            Action looked;
            for (const std::string& w : inv.Check(looked)) {
                f.failures.push_back(where + " (killed at " + kTagNames[aim] + "): reopened: " + w);
            }
            f.max_day = std::max(f.max_day, game.process->state<Data_Money::Shared>().day);
        }
        // Opening and continuing wrote a little; the next round starts from that.
        const auto now = stored_digest(path, error);
        if (!now) {
            f.failures.push_back(where + ": " + error);
            continue;
        }
        committed = *now;
    }
    return f;
}

}  // namespace crown::probe
