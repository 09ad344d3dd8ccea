#pragma once

#include "engine/scene/Layers.h"
#include "foundation/states/StateBase.h"
#include "workshop/input/InputInterfaces.h"
#include "workshop/player/RayCastParsedData.h"

namespace engine {
class Camera;
}

namespace Tavrin::Car {
class ICarConstructorService;
}

namespace Tavrin::Characters {

/// A close-up of the detail under the crosshair, in which a touch turns a screw.
class ScrewingState : public ::Infrastructure::StateBase {
public:
    ScrewingState(Input::IGameplayInputService& inputService, Car::ICarConstructorService& constructorService,
                  ::Infrastructure::IStateMachine& stateMachine, IRayCastParsedDataReadOnly& castData);

    void Enter() override;
    void Exit() override;

private:
    void OnPositionReceived(engine::Vec2 screenPosition) const;
    void OnScrewInstalled(const std::string& detailId, int index);
    void ReturnToFoot();

    engine::Ref<Input::IGameplayInputService> _inputService;
    engine::Ref<Input::IScrewInput> _input;
    engine::Ref<Car::ICarConstructorService> _constructorService;
    engine::Ref<IRayCastParsedDataReadOnly> _castData;
    engine::LayerMask _screwMask;
    engine::Ref<engine::Camera> _camera;  ///< for a slot that has no close-up of its own
    engine::Ref<Car::InstalledDetailWithScrews> _currentDetail;
};

}  // namespace Tavrin::Characters
