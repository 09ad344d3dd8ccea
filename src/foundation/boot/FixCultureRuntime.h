#pragma once

#include <clocale>

namespace Tavrin::Game {

/// Runs before the first scene, so that numbers and dates are written and read alike on every device.
struct FixCultureRuntime {
    static void FixCulture() {
        std::setlocale(LC_NUMERIC, "C");
        std::setlocale(LC_TIME, "C");
    }
};

}  // namespace Tavrin::Game
