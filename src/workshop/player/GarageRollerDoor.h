/*
 * Holds the settings and the running state of a door that follows a single flag. The public fields
 * are the ones listed for the scene data; the private ones keep the rest values and how far the
 * door has come.
 */
#pragma once

#include "engine/scene/Object.h"
#include "workshop/player/IInteractiveObject.h"

#include <optional>

namespace engine {
class Collider;
class MeshRenderer;
}  // namespace engine

namespace Tavrin::Game {

/// The garage's roller door. As it opens its texture scrolls, its drum turns and its blocker moves out of the way.
class GarageRollerDoor : public engine::Component, public IInteractiveObject {
public:
    // The end the door is heading for, not where it is now; it may still be on its way.
    bool isDoorOpen = false;
    // Share of the whole way per second: at 0.25 the door needs four seconds.
    float _openSpeed01PerSecond = 1;
    engine::Ref<engine::MeshRenderer> _doorRenderer;
    int _doorMaterialIndex = 0;
    // Can be replaced at run time by the fallback name when the material lacks this property.
    std::string _textureStProperty = "_BaseMap_ST";
    engine::Vec2 _openUvOffsetDelta{0, 0.5f};
    engine::Ref<engine::Object> _drum;
    engine::Vec3 _drumLocalAxis{1, 0, 0};
    float _drumOpenDegrees = 720;
    engine::Ref<engine::Object> _entranceBlocker;
    // Applied in proportion to the opening: half open, the default moves the blocker by (0, 1, 0).
    engine::Vec3 _entranceOpenLocalOffset{0, 2, 0};
    bool _disableEntranceColliderWhenFullyOpen = false;
    FIELDS(GarageRollerDoor, isDoorOpen, _openSpeed01PerSecond, _doorRenderer, _doorMaterialIndex, _textureStProperty,
           _openUvOffsetDelta, _drum, _drumLocalAxis, _drumOpenDegrees, _entranceBlocker, _entranceOpenLocalOffset,
           _disableEntranceColliderWhenFullyOpen)

    void Interact() override;
    // Unlike Interact, this does not raise Interacted.
    void SetDoorOpen(bool open) { isDoorOpen = open; }

private:
    void OnCreate() override;
    void OnEnable() override;

    engine::Task<> FollowFlag();
    void ReadMaterial();
    void Apply();
    void ScrollTexture();
    void TurnDrum();
    void MoveBlocker();

    std::optional<engine::Vec4> _initialDoorSt;  ///< the material's scale and offset, once read
    engine::Quat _drumInitialLocalRotation;
    engine::Vec3 _entranceInitialLocalPos;
    // Collected once at creation, inactive children included; colliders added under the blocker
    // later are not switched.
    std::vector<engine::Ref<engine::Collider>> _entranceColliders;
    float _open01 = 0;
    engine::Task<> _loop;
};

}  // namespace Tavrin::Game
