/*
 * Runs the game from its options to its exit code, or just prints the help.
 */
#include "app/Game.h"
#include "app/LaunchOptions.h"

#include <fmt/core.h>

#include <cstdlib>

// The try block spans the whole body, so the host is already destroyed when the handler prints.
int main(int argumentCount, char** arguments) try {
    using namespace Tavrin::App;

    const LaunchOptions options = LaunchOptions::Parse(argumentCount, arguments);
    if (!options.help.empty()) {
        fmt::print("{}", options.help);
        return EXIT_SUCCESS;
    }

    engine::Host host(options.host);
    InstallGame();
    BootGame(options.scene);
    host.Run();
    return EXIT_SUCCESS;
} catch (const std::exception& failure) {
    fmt::print(stderr, "tavrin: {}\n", failure.what());
    return EXIT_FAILURE;
}
