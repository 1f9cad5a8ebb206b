// Kills the save driver at random moments and checks what each kill left.
//   save_kill [--kills N] [--seed S] [--keep]     (default: 50 kills, seed 1)
//   save_kill --drive FOLDER --seed S             (the driver itself, until killed)
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>

#include "kill/save_check.h"
#include "kill/save_game.h"

namespace {

namespace fs = std::filesystem;

// An empty drive selects the killing role; a folder in it turns the process into the driver.
struct Options {
    int kills = 50;
    std::uint32_t seed = 1;
    bool keep = false;
    std::string drive;
};

// An option with a value takes the next argument by advancing i. As the last argument it has no
// value, matches no branch and ends as an unknown argument with exit code 2.
Options parse(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--kills" && hasValue) options.kills = std::atoi(argv[++i]);
        else if (arg == "--seed" && hasValue) options.seed = static_cast<std::uint32_t>(std::strtoul(argv[++i], nullptr, 10));
        else if (arg == "--drive" && hasValue) options.drive = argv[++i];
        else if (arg == "--keep") options.keep = true;
        else {
            std::fprintf(stderr, "save_kill: unknown argument %s\n", arg.c_str());
            std::exit(2);
        }
    }
    return options;
}

// Starts the driver on the folder and kills it after `ticks` of its saves and renames, plus a
// short random spin so the kill also lands between them. False when it died by itself.
bool runAndKill(const fs::path& folder, std::uint32_t seed, int ticks, int spin) {
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) return false;
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(pipeEnds[1], STDOUT_FILENO);
        ::close(pipeEnds[0]);
        ::close(pipeEnds[1]);
        // /proc/self/exe is Linux's link to the running program, so the child starts it afresh in
        // the driver role. execl returns only on failure, and _exit then ends the child without
        // flushing stdio buffers copied from the parent.
        const std::string seedText = std::to_string(seed);
        ::execl("/proc/self/exe", "save_kill", "--drive", folder.c_str(), "--seed", seedText.c_str(), nullptr);
        ::_exit(127);
    }
    ::close(pipeEnds[1]);
    char buffer[64];
    int seen = 0;
    bool alive = true;
    // The parent has closed its copy of the write end, so read returns 0 once the child is gone.
    // With that copy open, a driver that died early would leave this loop waiting forever. An
    // error counts as an early end too.
    while (seen < ticks) {
        // Asks for no more than is still missing, so the count stops exactly at ticks: with 100
        // wanted and 60 seen it reads at most 40 bytes, not 64.
        const ssize_t got = ::read(pipeEnds[0], buffer, std::min<std::size_t>(sizeof buffer, std::size_t(ticks - seen)));
        if (got <= 0) {
            alive = false;
            break;
        }
        seen += static_cast<int>(got);
    }
    // An empty loop over a plain int could be optimised away; the atomic addition keeps it taking
    // time. A spin of 0 ends at the first test.
    std::atomic<int> spun{0};
    while (spun.fetch_add(1, std::memory_order_relaxed) < spin) {
    }
    ::kill(child, SIGKILL);
    // Waiting makes sure the child is dead before the caller looks at the folder, and leaves no
    // zombie.
    int status = 0;
    ::waitpid(child, &status, 0);
    ::close(pipeEnds[0]);
    // A failed exec exits with 127 rather than by a signal, so it is reported as false here as
    // well.
    return alive && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

}  // namespace

int main(int argc, char** argv) {
    const Options options = parse(argc, argv);
    // drive() never returns, so the code below belongs to the killing role alone.
    if (!options.drive.empty()) savekill::drive(options.drive, options.seed, STDOUT_FILENO);

    // The process id keeps runs side by side apart. It can be reused, so a leftover folder of that
    // name is removed first.
    const fs::path folder = fs::temp_directory_path() / ("hogs-save-kill-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    const double startingItems = savekill::prepare(folder);

    std::mt19937 random(options.seed);
    // These outlive the single kill, so each check is handed what the earlier ones gathered. The
    // folder carries over too: each driver starts on what the last one left.
    std::set<std::string> seen;
    savekill::Progress progress;
    int halfDone = 0, damaged = 0, journals = 0, temporaries = 0, driverFailures = 0;
    savekill::Findings last;
    for (int kill = 0; kill < options.kills; ++kill) {
        const int ticks = std::uniform_int_distribution<int>(1, 120)(random);
        const int spin = std::uniform_int_distribution<int>(0, 200'000)(random);
        // Gives each kill its own driver seed: seed 2 and kill 7 make 200007. Seeds of
        // neighbouring runs stay apart up to 100,000 kills.
        if (!runAndKill(folder, options.seed * 100'000 + static_cast<std::uint32_t>(kill), ticks, spin)) {
            ++driverFailures;
            std::fprintf(stderr, "kill %d: the driver stopped by itself\n", kill);
        }
        // Runs even if the driver stopped by itself, as its files still tell something.
        last = savekill::check(folder, startingItems, seen, progress);
        halfDone += last.halfDonePurchase;
        journals += last.journalLeft;
        temporaries += last.temporaries;
        damaged += static_cast<int>(last.damaged.size());
        if (last.halfDonePurchase) std::fprintf(stderr, "kill %d: a purchase is half done\n", kill);
        for (const std::string& what : last.damaged) std::fprintf(stderr, "kill %d: %s\n", kill, what.c_str());
    }
    std::printf("kills: %d, half-done purchases: %d, lost or damaged documents: %d, driver failures: %d\n",
                options.kills, halfDone, damaged, driverFailures);
    std::printf("kills between a journal and its documents (rolled forward): %d, temporary files removed: %d\n",
                journals, temporaries);
    std::printf("at the end: %.0f items bought, %d accessories owned, %.0f level wins, %.0f waves, %.0f shots\n",
                last.itemsBought, last.accessoriesOwned, progress.wonCount, progress.wave, progress.fired);
    if (!options.keep) fs::remove_all(folder);
    else std::printf("documents kept in %s\n", folder.c_str());
    // Journals and temporary files found after a kill are only reported; they do not make the run
    // fail.
    return halfDone == 0 && damaged == 0 && driverFailures == 0 ? 0 : 1;
}
