/*
 * Answers which add-ons a vehicle has, in two ways. The NOS, recorder, limiter and fuel tank are
 * searched for under the owner and remembered, a failed search included, until the children
 * change. The others are filled only by registration, which the car may first have to ask for.
 */
#include "vehicle/core/Zelk_OtherAddons.h"

#include "vehicle/aids/Zelk_FuelTank.h"
#include "vehicle/aids/Zelk_Limiter.h"
#include "vehicle/aids/Zelk_Nos.h"
#include "vehicle/core/Zelk_CarController.h"
#include "vehicle/core/Zelk_TryGetComponentInChildren.h"

using namespace engine;
using Zelk_TryGetComponentInChildren::Cached;

template <class T>
T* Zelk_OtherAddons::Registered(const Ref<T>& slot) {
    // Without a car nobody can be asked to register, so the slot is returned as it stands.
    Zelk_CarController* car = CarController();
    return car ? car->Registered(slot) : slot.Get();
}

bool Zelk_OtherAddons::TakeSlot(Zelk_CarController& car) {
    // The car's setter simply assigns, so a second manager on the same car takes the place of the
    // first.
    car.SetOtherAddonsManager(this);
    return true;
}

void Zelk_OtherAddons::OnChildrenChanged() {
    // Without this reset, an add-on attached after a failed search would stay unknown. Slots
    // already filled are left alone.
    _nosSought = _recorderSought = _limiterSought = _fuelTankSought = false;
}

Zelk_Nos* Zelk_OtherAddons::Nos() {
    return Cached(_nos, _nosSought, Owner());
}

IZelk_Recorder* Zelk_OtherAddons::Recorder() {
    return Cached(_recorder, _recorderSought, Owner());
}

Zelk_Limiter* Zelk_OtherAddons::Limiter() {
    return Cached(_limiter, _limiterSought, Owner());
}

Zelk_FuelTank* Zelk_OtherAddons::FuelTank() {
    return Cached(_fuelTank, _fuelTankSought, Owner());
}

Zelk_Visual_Dashboard* Zelk_OtherAddons::Dashboard() {
    return Registered(_dashboard);
}

Zelk_Exterior_Cameras* Zelk_OtherAddons::ExteriorCameras() {
    return Registered(_exteriorCameras);
}

Zelk_Exhausts* Zelk_OtherAddons::Exhausts() {
    return Registered(_exhausts);
}

Zelk_AI* Zelk_OtherAddons::AI() {
    return Registered(_ai);
}

Zelk_TrailerAttacher* Zelk_OtherAddons::TrailAttacher() {
    return Registered(_trailAttacher);
}

Zelk_WheelBlur* Zelk_OtherAddons::WheelBlur() {
    return Registered(_wheelBlur);
}

Zelk_BodyTilt* Zelk_OtherAddons::BodyTilt() {
    return Registered(_bodyTilt);
}
