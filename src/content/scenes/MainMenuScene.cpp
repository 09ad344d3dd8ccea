/*
 * Builds the main menu's scene: the entry point's object, a swaying camera, a dusk sky with
 * snowfall, and the backdrop under a root object of its own. DriftingView works out the camera's
 * position from the time since the scene loaded, so it carries no state from one frame to the
 * next.
 */
#include "content/scenes/MainMenuScene.h"

#include "content/PlayersOptions.h"
#include "content/scenes/MenuBackdrop.h"
#include "engine/audio/AudioListener.h"
#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/Snowfall.h"
#include "foundation/main_menu/MainMenuEntryPoint.h"
#include "foundation/visuals/FullscreenSnowController.h"

using namespace engine;

namespace Tavrin::Content {

namespace {

/// Sways slowly from side to side, looking at one point.
class DriftingView : public Component {
public:
    Vec3 center;
    Vec3 focus;
    float reach = 0.7f;  ///< metres to each side
    float period = 40;   ///< seconds
    FIELDS(DriftingView, center, focus, reach, period)

private:
    // The sine is zero when the scene loads, so the view starts at the center. With a reach of 0.7
    // and a period of 40 it is 0.7 m to the right after 10 s and 0.7 m to the left after 30 s. The
    // period must not be 0, as it is a divisor.
    void OnLateFrame() override {
        Owner().SetPosition(center + Axis::Right * reach * std::sin(2 * Pi * Time::SinceSceneLoad() / period));
        // Aimed after the move, because the direction depends on this frame's position.
        Owner().LookAt(focus);
    }
};

void AddCamera() {
    Object& camera = Object::Create("Main Camera");
    camera.SetTag(Camera::MainTag);
    TakeThePlayersOptions(camera.Add<Camera>()).fieldOfView = 42;
    camera.Add<AudioListener>();

    auto& view = camera.Add<DriftingView>();
    view.center = {0, 1.7f, -8.6f};
    view.focus = {0.8f, 1.6f, 0};
}

/// The blue hour, in which the garage's lamps stand out and white text reads on the snow.
void AddWeather() {
    Object& weather = Object::Create("Weather");
    weather.Add<Environment>().atmosphere = {.sunHeading = 325,
                                             .sunElevation = 9,
                                             .sunColor = Color::Hex(0xffb08a),
                                             .sunIntensity = 0.3f,
                                             .zenith = Color::Hex(0x14244d),
                                             .horizon = Color::Hex(0x566a9f),
                                             .sunGlow = Color::Hex(0xc98c86),
                                             .cloudColor = Color::Hex(0x9a7f9f, 0.5f),
                                             .stars = 0.5f,
                                             .skyLight = Color::Hex(0x6479b0),
                                             .groundLight = Color::Hex(0x505c86),
                                             .fogDistance = 70};

    // Snowfall and FullscreenSnowController get the same material, so what one changes on it shows
    // in the other.
    const auto flakes = MakeMaterial();
    weather.Add<Snowfall>().material = flakes;
    auto& snow = weather.Add<Rendering::FullscreenSnowController>();
    snow.material = flakes;
    snow.intensity = 1.2f;
}

}  // namespace

void BuildMainMenuScene() {
    Object::Create("MainMenuEntryPoint").Add<Game::MainMenuEntryPoint>();
    AddCamera();
    AddWeather();
    AddMenuBackdrop(Object::Create("Backdrop"));
}

}  // namespace Tavrin::Content
