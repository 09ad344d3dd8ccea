/*
 * Carries the current mission's target to the arrow, once per frame. The arrow is made on first
 * need as a child of the render camera, which also becomes its root. It shows only while the
 * player is on a mission, has control and the mission publishes a target; otherwise it is hidden.
 */
#include "driving_modes/missions/Pelto_Camera.h"

#include "driving_modes/core/Pelto_GameplayManager.h"
#include "driving_modes/core/Pelto_Player.h"
#include "driving_modes/core/Pelto_SceneManager.h"
#include "driving_modes/core/Pelto_Settings.h"
#include "driving_modes/missions/APelto_Mission.h"
#include "driving_modes/missions/Pelto_ArrowIndicator.h"
#include "engine/render/Camera.h"
#include "vehicle/core/Zelk_CarController.h"
#include "vehicle_control/camera/Zelk_Camera.h"

using namespace engine;

namespace {

// Over these fields of view, in degrees, the arrow comes up to a metre closer.
constexpr float NarrowView = 40;
constexpr float ViewRange = 20;

}  // namespace

Zelk_Camera* Pelto_Camera::ZelkCamera() {
    if (!zelkCamera)
        zelkCamera = Owner().Get<Zelk_Camera>();
    return zelkCamera;
}

Pelto_ArrowIndicator* Pelto_Camera::ArrowIndicator() {
    const auto& arrowTemplate = Pelto_Settings::OrDefaults().arrowForPlayer;
    // When the template or the camera is missing nothing is kept, so the next call tries again.
    if (!arrowIndicator && arrowTemplate) {
        if (Camera* camera = Owner().GetInChildren<Camera>(Inactive::Include)) {
            arrowIndicator = Instantiate(*arrowTemplate, &camera->Owner());
            arrowIndicator->root = camera->Owner();
        }
    }
    return arrowIndicator;
}

void Pelto_Camera::OnFrame() {
    if (Pelto_Settings::OrDefaults().showArrowIndicator)
        Indicator();
}

void Pelto_Camera::Indicator() {
    // The setting is tested here as well, because Indicator is public and can be called without
    // OnFrame. The scene manager is looked for before SceneManager() is relied on below.
    if (!Pelto_Settings::OrDefaults().showArrowIndicator || !Scene::Find<Pelto_SceneManager>())
        return;
    const Pelto_GameplayManager* controller = SceneManager().GameplayManager();
    Pelto_Player* player = controller ? controller->player.Get() : nullptr;
    if (!player) {
        // Uses the field and not ArrowIndicator(), so that no arrow is made just to be hidden.
        if (arrowIndicator)
            arrowIndicator->Owner().SetActive(false);
        return;
    }
    Pelto_ArrowIndicator* arrow = ArrowIndicator();
    if (!arrow)
        return;
    const APelto_Mission* mission = controller->currentMission;
    const bool shown = player->OnMission() && player->CanControl() && mission && !IsZero(mission->currentTarget);
    arrow->Owner().SetActive(shown);
    if (!shown) {
        // Drops the old target, so a later mission does not begin with the arrow aimed at it.
        arrow->CleanTarget();
        return;
    }
    arrow->target = mission->currentTarget;
    const float fieldOfView = ZelkCamera() ? ZelkCamera()->targetFieldOfView : NarrowView;
    // A view of 50 degrees brings the arrow (50 - 40) / 20 = 0.5 m closer, and 60 or more a full
    // metre. Without a vehicle camera the shift is 0.
    arrow->extraOffset = {0, 0, -Clamp((fieldOfView - NarrowView) / ViewRange, 0, 1)};
}
