#pragma once

#include "engine/ui/Sprite.h"
#include "workshop/assembly/DetailViewBase.h"

namespace engine {
class Collider;
class Rigidbody;
}  // namespace engine

namespace Tavrin::Car {

/// A detail that lies loose, and can be picked up, carried and thrown. Once it has come to rest it freezes in place.
class DetachedDetailView : public DetailViewBase {
public:
    engine::Ref<engine::Rigidbody> _rigidbody;  ///< found on the same object when not set
    engine::ui::Sprite _icon;
    std::vector<engine::Ref<engine::Collider>> _colliders;  ///< all of those below it when not set
    engine::Vec3 _holdOffset;                               ///< from the holding point
    engine::Vec3 _angleOffset;                              ///< Euler degrees, in the hands
    engine::Vec3 _installedAngleOffset;                     ///< Euler degrees, in its slot
    bool _isInstallable = true;
    FIELDS(DetachedDetailView, _rigidbody, _icon, _colliders, _holdOffset, _angleOffset, _installedAngleOffset,
           _isInstallable)

    engine::Rigidbody* Rigidbody() const { return _rigidbody; }
    const engine::ui::Sprite& Icon() const { return _icon; }
    engine::Vec3 HoldOffset() const { return _holdOffset; }
    engine::Vec3 AngleOffset() const { return _angleOffset; }
    engine::Vec3 InstalledAngleOffset() const { return _installedAngleOffset; }
    bool IsInstallable() const { return _isInstallable; }

    /// Off, it neither moves nor touches anything.
    void PhysicEnable(bool isEnable);
    void CollisionEnable(bool isEnable);
    /// Gives it an impulse, and watches for it to come to rest.
    void ApplyForce(engine::Vec3 impulse);
    /// Stops it where it is. It can still be touched.
    void Freeze();

protected:
    void OnCreate() override;
    void OnStart() override { WatchSettling(); }

private:
    /// Still frames in a row before it freezes.
    static constexpr int STOP_COUNTER = 3;

    void WatchSettling();
    engine::Routine FreezeOnceStill();

    engine::RoutineHandle _physicsRoutine;
};

}  // namespace Tavrin::Car
