/*
 * Runs the game without a window in this process and plays it frame by frame. Input goes into
 * SDL's queue through SdlEvents and shows its effect only once RunFrames lets the host run a
 * frame, so the gestures here are built as event, frames, event, frame. Waiting is counted in
 * frames of the fixed frame time rather than by a clock. Start has to come first, since it makes
 * the host and sets the frame time that the waits divide by.
 */
#include "autoplay/Player.h"

#include "app/Game.h"
#include "autoplay/SdlEvents.h"
#include "engine/core/Application.h"
#include "engine/host/Host.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Inspect.h"

#include <filesystem>

using namespace engine;

namespace autoplay {
namespace {

constexpr std::string_view StageName = "Stage";
constexpr int SettlingFrames = 2;

bool startedInThisProcess = false;

}  // namespace

Player::Player(std::string dataFolder) : _dataFolder(std::move(dataFolder)) {}

Player::~Player() {
    Quit();
}

void Player::Start(const Launch& launch) {
    // The flag belongs to the process, not to the player, and is set before anything is launched.
    // A start that fails half-way therefore uses up the one chance too.
    if (std::exchange(startedInThisProcess, true))
        throw Failure("The game has already run in this process. Run play tests through CTest, one to a process.");

    _frameTime = launch.frameTime;
    // The pointer begins in the middle of the screen, at (640, 360) for 1280 by 720.
    _mouse = launch.size / 2.f;
    _host = std::make_unique<Host>(
        Host::Options{.window = {.width = RoundToInt(launch.size.x), .height = RoundToInt(launch.size.y)},
                      .loop = {.dataFolder = _dataFolder, .seed = launch.seed, .fixedFrames = true},
                      .touchInput = launch.input == Input::Touch,
                      .locale = launch.locale,
                      .headless = true});
    Tavrin::App::InstallGame();

    // A stage is loaded to the end right here, while the usual start has to be awaited over a
    // number of frames.
    if (launch.stage) {
        Scene::Register(std::string(StageName), launch.stage);
        Scene::Load(StageName);
        Loop::FinishSceneLoad();
    } else {
        Tavrin::App::BootGame(launch.scene);
        AwaitScene(launch.scene.empty() ? "Gameplay" : launch.scene);
    }
    RunFrames(SettlingFrames);
}

void Player::Quit() {
    // Taken down in the reverse order of their making. Resetting an empty pointer does nothing, so
    // the destructor may follow an explicit Quit.
    _darkroom.reset();
    _host.reset();
}

void Player::RunFrames(int count) {
    if (!_host)
        throw Failure("The game is not running");
    for (int frame = 0; frame < count; ++frame)
        _host->Frame(_frameTime);
}

void Player::Wait(float seconds) {
    // At 30 frames a second, 0.3 s makes 9 frames. Even a wait of zero runs one, so that events
    // already queued are seen.
    RunFrames(std::max(RoundToInt(seconds / _frameTime), 1));
}

bool Player::WaitUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is tested before the first frame and again after the last, so one that holds
    // already costs no frame. One second at 30 frames a second allows 30 frames.
    for (int framesLeft = CeilToInt(seconds / _frameTime); !condition(); --framesLeft) {
        if (framesLeft <= 0)
            return false;
        RunFrames();
    }
    return true;
}

void Player::Await(std::string_view what, const std::function<bool()>& condition, float seconds) {
    if (!WaitUntil(condition, seconds))
        throw Failure(Format("Waited {0} s in vain for {1}", seconds, what));
}

void Player::AwaitScene(std::string_view name, float seconds) {
    Await(Format("the scene {0}", name), [&] { return Scene::ActiveName() == name; }, seconds);
}

void Player::AwaitControl(const Target& control, float seconds) {
    // Asking for the point says why it is out of reach.
    if (!WaitUntil([&] { return control.IsReachable(); }, seconds))
        control.PressPoint();
}

void Player::Tap(const Target& target) {
    // One frame passes between the press and the lift, so the two do not arrive in the same frame.
    Hold(target, _frameTime);
}

void Player::Hold(const Target& target, float seconds) {
    const Finger finger = Press(target);
    Wait(seconds);
    Lift(finger);
    RunFrames();
}

void Player::Drag(const Target& target, Vec2 by, float seconds) {
    const Finger finger = Press(target);
    RunFrames();
    const int frames = std::max(RoundToInt(seconds / _frameTime), 1);
    for (int frame = 0; frame < frames; ++frame) {
        // Equal steps, one to a frame: 90 pixels in 0.3 s at 30 frames a second are 9 moves of 10
        // pixels.
        MoveBy(finger, by / static_cast<float>(frames));
        RunFrames();
    }
    Lift(finger);
    RunFrames();
}

Finger Player::Press(const Target& target) {
    const Vec2 position = target.PressPoint();
    // Numbers count up from 1 and are not used again after a lift, so an old Finger cannot come to
    // mean a newer one.
    SdlEvents::Finger(SdlEvents::Touch::Down, ++_lastFinger, position);
    _fingers[Finger{_lastFinger}] = position;
    return Finger{_lastFinger};
}

void Player::MoveTo(Finger finger, Vec2 position) {
    // Throws std::out_of_range for a finger that is not down. The clamped position is what is
    // remembered, so a later MoveBy starts from the screen's edge.
    _fingers.at(finger) = glm::clamp(position, Vec2(), Screen::size);
    SdlEvents::Finger(SdlEvents::Touch::Move, static_cast<int>(finger), PositionOf(finger));
}

void Player::Lift(Finger finger) {
    SdlEvents::Finger(SdlEvents::Touch::Up, static_cast<int>(finger), PositionOf(finger));
    _fingers.erase(finger);
}

void Player::SetKey(Key key, bool down) {
    SdlEvents::Key(key, down);
}

void Player::SetMouseButton(MouseButton button, bool down) {
    SdlEvents::MouseButton(button, down, _mouse);
}

void Player::MoveMouseBy(Vec2 pixels) {
    // A locked pointer stays where it is while the full movement is still reported, so looking
    // around does not end at the screen's edge.
    if (Cursor::lock != CursorLock::Locked)
        _mouse = glm::clamp(_mouse + pixels, Vec2(), Screen::size);
    SdlEvents::MouseMotion(_mouse, pixels);
}

void Player::TurnWheel(float notches) {
    SdlEvents::Wheel(notches);
}

void Player::SetPad(const std::string& control, float value) {
    SdlEvents::Pad(control, value);
}

void Player::Tilt(float sideways) {
    // Gravity keeps a length of 1 g: 0.6 sideways leaves 0.8 downwards. Max keeps the root real
    // when `sideways` exceeds 1.
    SdlEvents::Gravity({sideways, -std::sqrt(Max(1 - sideways * sideways, 0)), 0});
}

void Player::TapKey(Key key) {
    HoldKey(key, _frameTime);
}

void Player::HoldKey(Key key, float seconds) {
    SetKey(key, true);
    Wait(seconds);
    SetKey(key, false);
    RunFrames();
}

void Player::Type(std::string_view text) {
    SdlEvents::Text(text);
    RunFrames();
}

void Player::Click(const Target& target) {
    if (Cursor::lock == CursorLock::Locked)
        throw Failure("Nothing can be clicked while the cursor is locked");
    // The movement and the press reach the game in the same frame, the movement first.
    MoveMouseBy(target.PressPoint() - _mouse);
    for (const bool down : {true, false}) {
        SetMouseButton(MouseButton::Left, down);
        RunFrames();
    }
}

void Player::SetFocus(bool focused) {
    SdlEvents::Focus(focused);
    RunFrames();
}

void Player::Resize(Vec2 size) {
    SdlEvents::Resize(size);
    RunFrames(SettlingFrames);
}

bool Player::Reads(std::string_view text) const {
    return std::ranges::any_of(ui::VisibleTexts(), [&](const std::string& shown) { return Contains(shown, text); });
}

Picture Player::Look() {
    if (!_darkroom) {
        _darkroom = std::make_unique<Window>(Window::Options{.offscreen = true});
        // As the game's own window does, so that the first pictures of a scene compile no common shader.
        Graphics::WarmUp();
        Graphics::SetDrawsEveryFrame(false);
    }
    return Graphics::Capture();
}

void Player::Screenshot(const std::string& path) {
    // A bare file name has an empty parent path. Made absolute first, it names the working folder.
    std::filesystem::create_directories(std::filesystem::absolute(path).parent_path());
    Look().SavePng(path);
}

}  // namespace autoplay
