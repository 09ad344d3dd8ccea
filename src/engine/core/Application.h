#pragma once

#include "engine/core/Event.h"
#include "engine/math/Bounds.h"

#include <string>
#include <vector>

namespace engine {

/// What the game knows of the program and the device. The host fills it in.
struct Application {
    static inline std::string systemLanguage = "English";  ///< the language's English name
    static inline bool touchInput = false;                 ///< played by touch rather than by keys
    static inline bool mobilePlatform = false;
    static inline int targetFrameRate = -1;  ///< -1 follows the display

    /// For plain services. Components have OnApplicationPause and OnApplicationQuit.
    static inline Event<bool> PauseChanged;
    static inline Event<> Quitting;
    static inline bool quitRequested = false;

    /// The program ends after this frame.
    static void Quit() { quitRequested = true; }
    static std::string Version();
};

/// The drawable area in pixels, with the origin at the lower left. The host keeps it current.
struct Screen {
    static inline Vec2 size{1280, 720};
    static inline Rect safeArea{{0, 0}, {1280, 720}};
    static inline std::vector<Rect> cutouts;
};

}  // namespace engine
