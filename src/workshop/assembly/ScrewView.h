#pragma once

#include "engine/scene/Object.h"
#include "engine/services/Tween.h"

namespace engine {
class Collider;
class Outline;
}  // namespace engine

namespace Tavrin::Car {

/// One screw of a slot. It stands out until it is turned in.
class ScrewView : public engine::Component {
public:
    int Index = 0;
    engine::Ref<engine::Object> _body;  ///< out when at its parent's origin
    engine::Ref<engine::Object> _screwedPositionTransform;
    float _screwingSpeed = 1;  ///< seconds
    engine::Ref<engine::Outline> _effect;
    engine::Ref<engine::Collider> _collider;
    FIELDS(ScrewView, Index, _body, _screwedPositionTransform, _screwingSpeed, _effect, _collider)

    engine::Event<ScrewView&> VisualScrewed;  ///< only after turning
    engine::Event<ScrewView&> VisualUnscrewed;

    /// True from the moment that it starts to turn.
    bool IsInstalled() const { return _isInstalled; }
    void Screw();
    void SetScrewedState();
    void SetUnscrewedState();
    void HighlightOn();
    void HighlightOff();

private:
    bool _isInstalled = false;
    engine::Tween _turning;
};

}  // namespace Tavrin::Car
