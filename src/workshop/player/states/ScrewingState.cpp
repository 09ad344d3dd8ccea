/*
 * Lets touches turn the screws of one detail, chosen on entry from what the player's ray cast
 * found. Enter subscribes to the screw input and to the constructor service, and Exit takes back
 * those subscriptions and the detail's screwing mode. The state returns to walking on an exit
 * request or when a screw completes the detail.
 */
#include "workshop/player/states/ScrewingState.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "workshop/assembly/ICarConstructorService.h"
#include "workshop/assembly/InstalledDetailWithScrews.h"
#include "workshop/assembly/ScrewView.h"
#include "workshop/player/states/FPSState.h"

using namespace engine;

namespace Tavrin::Characters {
namespace {

constexpr float Reach = 2;  ///< metres

}  // namespace

ScrewingState::ScrewingState(Input::IGameplayInputService& inputService,
                             Car::ICarConstructorService& constructorService,
                             ::Infrastructure::IStateMachine& stateMachine, IRayCastParsedDataReadOnly& castData)
    : StateBase(stateMachine), _inputService(inputService), _input(inputService.ScrewInput()),
      _constructorService(constructorService), _castData(castData), _screwMask(LayerMask::Named({"Screw"})),
      _camera(Camera::Main()) {}

void ScrewingState::Enter() {
    StateBase::Enter();
    _inputService->SetScrewInput();
    _input->ExitModeReceived.Add(this, &ScrewingState::ReturnToFoot);
    _input->PositionReceived.Add(this, &ScrewingState::OnPositionReceived);
    _constructorService->ScrewInstalled.Add(this, &ScrewingState::OnScrewInstalled);
    // Read once, so a later cast does not change the detail in hand. The state must be entered
    // with such a detail under the cast and an ID the service has bolts for.
    _currentDetail = _castData->CastedInstalledDetailWithScrews().Value();
    _currentDetail->EnableScrewingMode(_constructorService->GetUnscrewedBolts(_currentDetail->ID).value());
}

void ScrewingState::Exit() {
    StateBase::Exit();
    _input->ExitModeReceived.RemoveAll(this);
    _input->PositionReceived.RemoveAll(this);
    _constructorService->ScrewInstalled.RemoveAll(this);
    if (_currentDetail)
        _currentDetail->DisableScrewingMode();
}

void ScrewingState::OnPositionReceived(Vec2 screenPosition) const {
    // Looked up at each touch, because the main camera may have changed since the state was built.
    const Camera& camera = Camera::Main() ? *Camera::Main() : *_camera;
    // The mask leaves other layers out of the cast, so the bodywork in front of a screw does not
    // stop the ray unless it is on the screw layer too.
    const auto hit = Physics::Raycast(camera.ScreenPointToRay(screenPosition), Reach, {.layers = _screwMask});
    if (Car::ScrewView* screw = hit ? hit->collider->Owner().Get<Car::ScrewView>() : nullptr)
        screw->Screw();
}

void ScrewingState::OnScrewInstalled(const std::string& detailId, int /*index*/) {
    // Earlier screws leave the mode running; the one that completes the detail ends it.
    if (_constructorService->IsAssembled(detailId))
        ReturnToFoot();
}

void ScrewingState::ReturnToFoot() {
    _stateMachine->SetState<FPSState>();
}

}  // namespace Tavrin::Characters
