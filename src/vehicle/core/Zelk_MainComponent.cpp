/*
 * Finds the parts of a vehicle and remembers them, so that other code can ask the root for them
 * instead of searching the tree. Getters fill their slot on first use, while the creation step
 * gathers all the components and upgrade managers and initialises them. Lists of wheels and
 * differentials are kept between calls, but the lists of axles chosen by flag are built anew on
 * each call from the axle manager. Everything is reached through the owner object, so the axle
 * queries depend on the manager being found first.
 */
#include "vehicle/core/Zelk_MainComponent.h"

#include "engine/physics/Rigidbody.h"
#include "vehicle/aids/Zelk_AeroDynamics.h"
#include "vehicle/aids/Zelk_Input.h"
#include "vehicle/aids/Zelk_Stability.h"
#include "vehicle/core/Zelk_CarController.h"
#include "vehicle/core/Zelk_GetBounds.h"
#include "vehicle/core/Zelk_Lod.h"
#include "vehicle/core/Zelk_OtherAddons.h"
#include "vehicle/core/Zelk_TryGetComponentInChildren.h"
#include "vehicle/drivetrain/Zelk_Axle.h"
#include "vehicle/drivetrain/Zelk_Axles.h"
#include "vehicle/drivetrain/Zelk_Clutch.h"
#include "vehicle/drivetrain/Zelk_Differential.h"
#include "vehicle/drivetrain/Zelk_Engine.h"
#include "vehicle/drivetrain/Zelk_WheelCollider.h"

#include <algorithm>

using namespace engine;
using Zelk_TryGetComponentInChildren::Cached;

// The cast gives none when the object is not a car controller. During the construction of this
// base it gives none too, since the derived part does not exist yet.
Zelk_CarController* Zelk_MainComponent::CarController() {
    return dynamic_cast<Zelk_CarController*>(this);
}

// An empty slot is looked up again on each call, so a body added later is still found.
Rigidbody* Zelk_MainComponent::Rigid() {
    if (!_rigid)
        _rigid = Owner().Get<Rigidbody>();
    return _rigid;
}

Zelk_Input* Zelk_MainComponent::Inputs() {
    return Cached(_inputs, Owner());
}

Zelk_Engine* Zelk_MainComponent::Engine() {
    return Cached(_engine, Owner());
}

Zelk_Clutch* Zelk_MainComponent::Clutch() {
    return Cached(_clutch, Owner());
}

Zelk_Gearbox* Zelk_MainComponent::Gearbox() {
    return Cached(_gearbox, Owner());
}

Zelk_Axles* Zelk_MainComponent::AxleManager() {
    return Cached(_axleManager, Owner());
}

Zelk_AeroDynamics* Zelk_MainComponent::AeroDynamics() {
    return Cached(_aeroDynamics, Owner());
}

Zelk_Stability* Zelk_MainComponent::Stability() {
    return Cached(_stability, Owner());
}

Zelk_Lod* Zelk_MainComponent::LOD() {
    return Cached(_lod, Owner());
}

Zelk_OtherAddons* Zelk_MainComponent::OtherAddonsManager() {
    return Cached(_otherAddons, Owner());
}

const std::vector<Ref<Zelk_Differential>>& Zelk_MainComponent::Differentials() {
    // The optional tells "not searched yet" from "searched and none found", so a vehicle without
    // differentials is searched only once.
    if (!_differentials)
        UpdateDifferentials();
    return *_differentials;
}

// Call this after differentials are added to or removed from the tree, as the getter never
// searches again by itself. It replaces the contents of the list, so don't call it while looping
// over that list.
void Zelk_MainComponent::UpdateDifferentials() {
    _differentials = ToRefs(Owner().GetAllInChildren<Zelk_Differential>(Inactive::Include));
}

int Zelk_MainComponent::ActiveDifferentials() {
    return static_cast<int>(std::ranges::count_if(Differentials(), [](const Zelk_Differential* differential) {
        return differential && differential->IsActiveAndEnabled() && differential->connectedAxle;
    }));
}

const std::vector<Ref<Zelk_WheelCollider>>& Zelk_MainComponent::AllWheelColliders() {
    // Here an empty list means "not searched", so a vehicle without wheels is searched on every
    // call. Once filled, the list does not pick up wheels added later.
    if (_wheels.empty())
        _wheels = ToRefs(Owner().GetAllInChildren<Zelk_WheelCollider>(Inactive::Include));
    return _wheels;
}

Zelk_Axle* Zelk_MainComponent::FrontAxle() {
    return OutermostAxle(1);
}

Zelk_Axle* Zelk_MainComponent::RearAxle() {
    return OutermostAxle(-1);
}

Zelk_Axle* Zelk_MainComponent::OutermostAxle(float direction) {
    Zelk_Axles* manager = AxleManager();
    // A single axle would otherwise be both the front and the rear one.
    if (!manager || manager->Axles().size() < 2)
        return nullptr;

    Zelk_Axle* outermost = nullptr;
    float furthest = -Infinity;
    for (Zelk_Axle* axle : manager->Axles()) {
        // The left wheel alone gives the axle's position, so an axle without one is passed over
        // even if it has a right wheel.
        if (!axle || !axle->leftWheelCollider)
            continue;
        const float reach = axle->leftWheelCollider->Owner().LocalPosition().z * direction;
        // When two axles reach equally far, the later one in the list wins.
        if (reach >= furthest) {
            furthest = reach;
            outermost = axle;
        }
    }
    return outermost;
}

const Zelk_AxleList& Zelk_MainComponent::PoweredAxles() {
    return SelectAxles(_poweredAxles, &Zelk_Axle::isPower);
}

const Zelk_AxleList& Zelk_MainComponent::BrakedAxles() {
    return SelectAxles(_brakedAxles, &Zelk_Axle::isBrake);
}

const Zelk_AxleList& Zelk_MainComponent::SteeredAxles() {
    return SelectAxles(_steeredAxles, &Zelk_Axle::isSteer);
}

const Zelk_AxleList& Zelk_MainComponent::HandbrakedAxles() {
    return SelectAxles(_handbrakedAxles, &Zelk_Axle::isHandbrake);
}

// The flag is a pointer to a member of the axle, which lets four getters share this loop. Don't
// call the same getter again while looping over its result: the list is cleared and refilled in
// place.
const Zelk_AxleList& Zelk_MainComponent::SelectAxles(Zelk_AxleList& selection, bool Zelk_Axle::* flag) {
    selection.clear();
    if (Zelk_Axles* manager = AxleManager()) {
        for (const Ref<Zelk_Axle>& axle : manager->Axles()) {
            if (axle && (*axle).*flag)
                selection.push_back(axle);
        }
    }
    return selection;
}

Vec3 Zelk_MainComponent::CenterPosition() {
    // The bounds are measured once, on the first call. The marker is a child, so it moves with the
    // vehicle, but later changes to the bodywork don't shift it. With nothing drawn it sits at the
    // vehicle's origin.
    if (!_center) {
        const std::optional<Bounds> drawn = Zelk_GetBounds::Find(Owner());
        _center = Owner().AddChild("_CenterPosition", drawn ? Owner().PointToLocal(drawn->Center()) : Vec3());
    }
    return _center->Position();
}

void Zelk_MainComponent::GetAllComponents() {
    components = ToRefs(Owner().GetAllInChildren<IZelk_Component>(Inactive::Include));
    upgradeComponents = ToRefs(Owner().GetAllInChildren<IZelk_UpgradeComponent>(Inactive::Include));
    for (const Ref<IZelk_Component>& part : components)
        part->Initialize(CarController());
    // The flag is raised between the two loops. While parts initialise, a getter that meets an
    // empty slot still asks the parts to register; from the upgrade managers on, an empty slot
    // means that the vehicle lacks the part.
    _gathered = true;
    for (const Ref<IZelk_UpgradeComponent>& manager : upgradeComponents)
        manager->Initialize(CarController());
}

void Zelk_MainComponent::AskPartsToRegister() {
    // The result is dropped: the call is made because a part registers when it looks for its car.
    for (Zelk_Component* part : Owner().GetAllInChildren<Zelk_Component>(Inactive::Include))
        part->CarController();
}
