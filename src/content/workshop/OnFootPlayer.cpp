/*
 * Assembles the player on foot and the settings for what their look can find. AddPlayer builds a
 * body with a capsule, a head that carries the camera and the hands, and the components that move,
 * hold, point and detect, then gathers these in a PlayerView. The view is the handle through which
 * callers reach the parts.
 */
#include "content/workshop/OnFootPlayer.h"

#include "content/GameLayers.h"
#include "content/sounds/WorkshopSounds.h"
#include "content/workshop/MainCamera.h"
#include "content/workshop/TownSolids.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/LineRenderer.h"
#include "workshop/player/Holder.h"
#include "workshop/player/LineHelper.h"
#include "workshop/player/Mover.h"
#include "workshop/player/RayCaster.h"
#include "workshop/player/TriggerDetector.h"

using namespace engine;

namespace Tavrin::Content {
namespace {

using namespace Characters;

constexpr float Height = 1.78f;
constexpr float EyeHeight = 1.64f;

CharacterController& AddCapsule(Object& player) {
    auto& capsule = player.Add<CharacterController>();
    capsule.SetRadius(0.26f);
    capsule.SetHeight(Height);
    // Half the height up, at 0.89, so that the capsule's bottom is level with the feet at the
    // object's origin.
    capsule.SetCenter({0, Height / 2, 0});
    // Nobody wants to trip over what they have just dropped.
    capsule.SetExcludedLayers(LayerMask::Of(GameLayers::Detail));
    return capsule;
}

// Returns the head and not the camera, because the head is what turns and the hands hang from it
// too.
Object& AddHead(Object& player) {
    Object& head = player.AddChild("Head", {0, EyeHeight, 0});
    Camera& camera = MakeMainCamera(head.AddChild("Player Camera"));
    camera.fieldOfView = 62;
    camera.nearClip = 0.08f;
    return head;
}

LineRenderer& AddGuideLine(Object& player) {
    auto& line = player.AddChild("Guide Line").Add<LineRenderer>();
    line.width = 0.012f;
    line.startColor = Color::Hex(0x7ccbff, 0.6f);
    line.endColor = Color::Hex(0x7ccbff);
    line.dashLength = 0.09f;
    return line;
}

void PlayFootstep(AudioSource& sound) {
    // The pitch itself remembers the last foot. From a pitch of 1 the steps go 0.94, 1.06, 0.94,
    // so nothing else should set it on this source.
    sound.pitch = sound.pitch < 1 ? 1.06f : 0.94f;  // Left, right.
    sound.Play();
}

}  // namespace

PlayerView& AddPlayer(Pose pose) {
    Object& player = Object::Create("Player");
    player.SetPose(pose.position, pose.rotation);
    player.SetTag("Player");
    player.SetLayer(GameLayers::Player);
    Object& head = AddHead(player);

    auto& view = player.Add<PlayerView>();
    view.Mover = player.Add<Mover>();
    view.Mover->_controller = AddCapsule(player);
    view.Mover->_rotationTarget = head;
    view.Mover->_sceneStepPerformed.Author(AddWorkshopSound(player, WorkshopSound::Footstep), PlayFootstep);
    view.Holder = player.Add<Holder>();
    // A child of the head, so what is held follows the look.
    view.Holder->_holdingPoint = head.AddChild("Hands");
    view.Holder->_wallLayers = TownSolids;
    view.LineHelper = player.Add<LineHelper>();
    view.LineHelper->_lineRenderer = AddGuideLine(player);
    view.TriggerDetector = player.Add<TriggerDetector>();
    view.RayCaster = player.Add<RayCaster>();
    return view;
}

std::shared_ptr<RayCastConfig> LookRayConfig() {
    auto config = std::make_shared<RayCastConfig>();
    // If the ray starts at eye height, 1.64, it reaches the floor up to about 2 away, since the
    // square root of 2.6² - 1.64² is 2.02.
    config->Distance = 2.6f;
    config->DetailLayer = LayerMask::Of(GameLayers::Detail);
    config->CarLayer = LayerMask::Of(GameLayers::Car);
    config->InteractiveLayer = LayerMask::Of(GameLayers::Interactive);
    config->ScrewLayer = LayerMask::Of(GameLayers::Screw);
    config->InstallTarget = LayerMask::Of(GameLayers::InstallTarget);
    config->RayCastBlock = LayerMask::Of(GameLayers::RayCastBlock);
    config->NPCLayer = LayerMask::Of(GameLayers::NPC);
    // Names taken from the same constants as the masks above, so the two cannot disagree if a
    // layer is renamed.
    config->CarLayerString = Layers::Name(GameLayers::Car);
    config->InstallTargetString = Layers::Name(GameLayers::InstallTarget);
    return config;
}

}  // namespace Tavrin::Content
