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
/// An empty folder for the group's game data.
const std::string& DataFolder();

}  // namespace bench
