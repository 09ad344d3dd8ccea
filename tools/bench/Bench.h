#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace bench {

/// A set of figures that are measured together, in a process of their own. Define one at namespace scope:
///
///     const bench::Group Wheels({"wheel_step_ratio"}, [] { bench::Report("wheel_step_ratio", ratio, "x"); });
struct Group {
    Group(std::initializer_list<std::string_view> figures, std::function<void()> measure);
};

/// Prints a "name value unit" line.
void Report(std::string_view name, double value, std::string_view unit);
/// The median wall-clock time of `runs` calls.
double MedianSeconds(int runs, const std::function<void()>& work);
/// The median of `runs` ratios of the time of `work` to that of `reference`, timed in turn, so that a busy machine
/// slows both alike. `between` runs untimed before each of them, and is told which comes next.
double MedianRatio(int runs, const std::function<void()>& work, const std::function<void()>& reference,
                   const std::function<void(bool isWork)>& between = {});
/// An empty folder for the group's game data.
const std::string& DataFolder();

}  // namespace bench
