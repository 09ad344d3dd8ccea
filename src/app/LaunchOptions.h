#pragma once

#include "engine/host/Host.h"

namespace Tavrin::App {

/// What the command line asks for. It stands in for what a phone supplies; game code reads none of it.
struct LaunchOptions {
    engine::Host::Options host;
    std::string scene;  ///< loaded once the game has started as usual; may be empty
    std::string help;   ///< when not empty, print it instead of playing

    /// Throws, with one clear line, on a bad option.
    static LaunchOptions Parse(int argumentCount, const char* const* arguments);
};

}  // namespace Tavrin::App
