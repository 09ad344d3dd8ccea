/*
 * Runs another program as a child process whose output goes to a file, and builds a virtual
 * display and its input on that. The constructor forks, AwaitOutput polls the file, and Finish
 * reaps the child once and keeps its exit code for later calls. The display sets the environment
 * only when its server has printed a number, so windows must be opened after that.
 */
#include "support/Program.h"

#include "engine/core/Text.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <thread>

using namespace engine;
using namespace std::chrono_literals;

Program::Program(std::vector<std::string> command) {
    std::vector<char*> arguments;
    for (std::string& word : command)
        arguments.push_back(word.data());
    // execvp needs a null at the end. The pointers lead into the words of command, which live
    // until the call.
    arguments.push_back(nullptr);

    const int output = open(OutputPath().c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    _process = fork();
    if (_process == 0) {
        // Ends the child even when the test process dies without running the destructor.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        // An ignored signal would stay ignored through exec.
        std::signal(SIGINT, SIG_DFL);
        dup2(output, STDOUT_FILENO);
        dup2(output, STDERR_FILENO);
        execvp(arguments[0], arguments.data());
        // Unlike exit, this leaves the exit handlers and buffers copied from the parent alone. 127
        // is the shell's code for a command that was not found.
        _exit(127);
    }
    close(output);
    if (_process < 0)
        throw std::runtime_error("Cannot start " + command[0]);
}

Program::~Program() {
    Signal(SIGTERM);
    Finish();
}

std::string Program::Output() const {
    std::ifstream file(OutputPath());
    return {std::istreambuf_iterator<char>(file), {}};
}

bool Program::AwaitOutput(std::string_view text) const {
    for (auto waited = 0ms; waited < 30s && !Contains(Output(), text); waited += 10ms)
        std::this_thread::sleep_for(10ms);
    return Contains(Output(), text);
}

void Program::Signal(int signal) const {
    // Once the child is reaped, its process id may belong to another one.
    if (!_exitCode)
        kill(_process, signal);
}

int Program::Finish() {
    if (int status = 0; !_exitCode) {
        waitpid(_process, &status, 0);
        _exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    return *_exitCode;
}

// The server picks a free display, and prints its number when it is ready.
VirtualDisplay::VirtualDisplay()
    : _server({"sh", "-c", "exec Xvfb -displayfd 1 -screen 0 1280x720x24 -nolisten tcp -noreset 2>/dev/null"}) {
    // The line break shows that the number has been written in full.
    if (!_server.AwaitOutput("\n"))
        throw std::runtime_error("Xvfb did not start");
    setenv("DISPLAY", (":" + Trim(_server.Output())).c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    setenv("ALSOFT_DRIVERS", "null", 1);
}

std::string VirtualDisplay::Do(const std::string& commands) {
    // The split at spaces means that no single argument can contain one.
    Program xdotool(Split("timeout 30 xdotool " + commands, ' '));
    if (xdotool.Finish() != 0)
        throw std::runtime_error("xdotool " + commands + " failed: " + xdotool.Output());
    return Trim(xdotool.Output());
}
