#pragma once

#include <cstdint>
#include <functional>
#include <string>

/// The main loop. It needs no window: the host, or a test, starts it and feeds it frames.
namespace engine::Loop {

/// Where the engine's services take their turn, in the order of a frame.
enum class Stage {
    Input,        ///< devices are read and actions fire
    Pointers,     ///< the canvas delivers presses and drags
    Solve,        ///< in each physics step, after the scripts: the solver, then trigger and contact callbacks
    Interpolate,  ///< after the physics steps and before the frame steps, also when there was no step
    Animate,      ///< after routines and tasks: tweens and animations
    Constrain,    ///< after the late steps
    Layout,       ///< also runs when a scene has been built, before its creation steps
    Draw,
    Sound,
    Shutdown,  ///< once, after every object has been destroyed
};

/// Adds a service's step for the rest of the process. Services do it on first use.
void Hook(Stage stage, std::function<void()> step);

struct Options {
    std::string dataFolder;
    std::uint64_t seed = 1;
    /// Frames are not tied to the wall clock: workers are waited for, and the same inputs give the same game.
    bool fixedFrames = false;
};

/// Claims the data folder (throwing when another game holds it), and loads the preferences.
void Start(const Options& options);
/// Runs one frame that took `seconds`. A very long one is clamped.
void Frame(float seconds);
/// Carries out a Scene::Load now instead of at the frame's end. Not for use inside a frame.
void FinishSceneLoad();
/// The application lost or regained the player's attention.
void SetPaused(bool paused);
/// Quit callbacks, disable and destroy steps; then joins the workers and flushes the preferences.
void Stop();

}  // namespace engine::Loop
