// bench [NAME...]: measures the named figures, or all of them.

#include "bench/Bench.h"

#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <vector>

namespace bench {
namespace {

// One registered group. Its figures are the names `main` accepts on the command line, so a name
// that is reported but not listed here would be refused as unknown.
struct Entry {
    std::vector<std::string_view> figures;
    std::function<void()> measure;
};

// Views into argv, which lasts as long as the process. Empty means that every figure is wanted.
std::vector<std::string_view> wanted;
std::string dataFolder;

// A local static, since groups in other source files register during static initialization, whose
// order between files is not fixed. The list is made on the first call, whichever group comes
// first.
std::vector<Entry>& Entries() {
    static std::vector<Entry> entries;
    return entries;
}

bool IsWanted(std::string_view figure) {
    return wanted.empty() || std::ranges::count(wanted, figure) > 0;
}

bool IsKnown(std::string_view figure) {
    return std::ranges::any_of(Entries(),
                               [&](const Entry& entry) { return std::ranges::count(entry.figures, figure) > 0; });
}

// True only if the measurement returned normally: an uncaught exception or a crash gives a nonzero
// status. The parent removes the folder, so it goes even when the child dies.
bool MeasureInOwnProcess(const Entry& entry) {
    // Set before the fork, so that the child inherits the finished name. mkdtemp replaces the X's
    // in place.
    dataFolder = std::filesystem::temp_directory_path() / "tavrin-bench-XXXXXX";
    if (!mkdtemp(dataFolder.data()))
        return false;
    const pid_t child = fork();
    if (child == 0) {
        entry.measure();
        // Without this exit the child would return to the loop in `main` and measure the remaining
        // groups too.
        std::exit(0);
    }
    // Stays -1 when the fork or the wait fails, which then counts as a failure.
    int status = -1;
    waitpid(child, &status, 0);
    std::filesystem::remove_all(dataFolder);
    return status == 0;
}

double Seconds(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double Median(std::vector<double>& values) {
    std::ranges::sort(values);
    // For an even number of values this is the upper of the middle two: of 500 it takes index 250.
    // There must be at least one value.
    return values[values.size() / 2];
}

}  // namespace

Group::Group(std::initializer_list<std::string_view> figures, std::function<void()> measure) {
    Entries().push_back({figures, std::move(measure)});
}

void Report(std::string_view name, double value, std::string_view unit) {
    if (IsWanted(name))
        fmt::print("{} {:.4g} {}\n", name, value, unit);
    // A pipe is buffered, and a child that aborts later would lose the lines it had already
    // printed.
    std::fflush(stdout);
}

double MedianSeconds(int runs, const std::function<void()>& work) {
    std::vector<double> times(runs);
    for (double& time : times)
        time = Seconds(work);
    return Median(times);
}

double MedianRatio(int runs, const std::function<void()>& work, const std::function<void()>& reference,
                   const std::function<void(bool isWork)>& between) {
    const auto timed = [&](bool isWork) {
        if (between)
            between(isWork);
        return Seconds(isWork ? work : reference);
    };
    std::vector<double> ratios(runs);
    for (double& ratio : ratios) {
        // A statement of its own, because the operands of a division may be evaluated in either
        // order and `work` has to be timed first.
        const double worked = timed(true);
        ratio = worked / timed(false);
    }
    return Median(ratios);
}

const std::string& DataFolder() {
    return dataFolder;
}

}  // namespace bench

int main(int argc, char** argv) {
    using namespace bench;
    wanted.assign(argv + 1, argv + argc);
    if (const auto unknown = std::ranges::find_if_not(wanted, IsKnown); unknown != wanted.end()) {
        fmt::print(stderr, "bench: there is no figure named {}\n", *unknown);
        return 2;
    }
    bool succeeded = true;
    // One wanted figure runs its whole group, and Report drops the others. A failed group does not
    // stop those after it, but makes the exit code 1.
    for (const Entry& entry : Entries())
        if (std::ranges::any_of(entry.figures, IsWanted))
            succeeded &= MeasureInOwnProcess(entry);
    return succeeded ? 0 : 1;
}
