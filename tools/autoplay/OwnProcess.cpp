/*
 * Forks a child that writes its text into a temporary file, which both processes hold open, and
 * reads the file back once the child has ended. Waiting first and reading afterwards works for a
 * text of any length, because a file, unlike a pipe, never fills up and blocks its writer.
 */
#include "autoplay/OwnProcess.h"

#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <memory>
#include <system_error>

namespace autoplay {
namespace {

[[noreturn]] void RunAsChild(const std::function<std::string()>& work, std::FILE* answer) {
    int status = EXIT_SUCCESS;
    try {
        fmt::print(answer, "{}", work());
    } catch (const std::exception& failure) {
        fmt::print(stderr, "{}\n", failure.what());
        status = EXIT_FAILURE;
    }
    // _exit leaves stdio's buffers unwritten, so the answer would be lost without this.
    std::fflush(nullptr);
    _exit(status);
}

}  // namespace

std::optional<std::string> RunInOwnProcess(const std::function<std::string()>& work) {
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> answer(std::tmpfile(), std::fclose);
    // Text still in the buffers would be copied into the child and written twice.
    std::fflush(nullptr);
    const pid_t child = answer ? fork() : -1;
    if (child < 0)
        throw std::system_error(errno, std::generic_category(), "Cannot start a process");
    if (child == 0)
        RunAsChild(work, answer.get());

    int status = -1;
    waitpid(child, &status, 0);
    if (WIFSIGNALED(status))
        fmt::print(stderr, "The process died: {}\n", strsignal(WTERMSIG(status)));
    if (status != 0)
        return std::nullopt;

    // The file position is shared with the child, which left it behind the text.
    std::rewind(answer.get());
    std::string text;
    for (int byte = std::fgetc(answer.get()); byte != EOF; byte = std::fgetc(answer.get()))
        text += static_cast<char>(byte);
    return text;
}

}  // namespace autoplay
