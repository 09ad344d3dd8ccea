#pragma once

#include <functional>
#include <optional>
#include <string>

namespace autoplay {

/// Runs `work` in a child process and answers its text; none when it crashed or threw, which it reports on the standard
/// error stream. The child ends at once, as if killed. Call this only before the game or any thread has been started.
std::optional<std::string> RunInOwnProcess(const std::function<std::string()>& work);

}  // namespace autoplay
