#pragma once

#include "support/TemporaryFolder.h"

#include <optional>
#include <vector>

/// Another program, running beside the test. It is ended with the test at the latest.
class Program {
public:
    explicit Program(std::vector<std::string> command);
    ~Program();

    /// All that it has written to its standard output and error so far.
    std::string Output() const;
    /// False when the text has not come within half a minute.
    [[nodiscard]] bool AwaitOutput(std::string_view text) const;
    void Signal(int signal) const;
    /// Waits for its end, and answers its exit code; -1 when a signal killed it.
    int Finish();

private:
    std::string OutputPath() const { return _folder.Path() + "/output"; }

    TemporaryFolder _folder;
    int _process = 0;
    std::optional<int> _exitCode;
};

/// An X server of the test's own. Windows that are opened while it lives appear on it.
class VirtualDisplay {
public:
    VirtualDisplay();

    /// Works the mouse and the keyboard with xdotool, and answers what that prints.
    static std::string Do(const std::string& commands);

private:
    Program _server;
};
