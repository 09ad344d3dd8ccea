/*
 * Holds one reference for each kind of add-on, behind a getter and a setter. Four slots can fill
 * themselves by a search of the children, each with a flag that stops a vain search from being
 * repeated; the other seven depend on the add-on registering through its setter.
 */
#pragma once

#include "vehicle/core/Zelk_Component.h"
#include "vehicle/core/Zelk_ControlInterfaces.h"

/// The vehicle's add-on manager: one slot for each kind of add-on, which sit on its direct children.
class Zelk_OtherAddons : public Zelk_Component {
public:
    // A getter may search or trigger registration, so it is not const, and its answer can be none.
    Zelk_Nos* Nos();
    Zelk_Visual_Dashboard* Dashboard();
    Zelk_Exterior_Cameras* ExteriorCameras();
    Zelk_Exhausts* Exhausts();
    Zelk_AI* AI();
    IZelk_Recorder* Recorder();
    Zelk_TrailerAttacher* TrailAttacher();
    Zelk_Limiter* Limiter();
    Zelk_WheelBlur* WheelBlur();
    Zelk_FuelTank* FuelTank();
    Zelk_BodyTilt* BodyTilt();

    // The setters overwrite without a check: the last add-on of a kind to register holds the slot.
    void SetNos(engine::Ref<Zelk_Nos> addon) { _nos = addon; }
    void SetDashboard(engine::Ref<Zelk_Visual_Dashboard> addon) { _dashboard = addon; }
    void SetExteriorCameras(engine::Ref<Zelk_Exterior_Cameras> addon) { _exteriorCameras = addon; }
    void SetExhausts(engine::Ref<Zelk_Exhausts> addon) { _exhausts = addon; }
    void SetAI(engine::Ref<Zelk_AI> addon) { _ai = addon; }
    void SetRecorder(engine::Ref<IZelk_Recorder> addon) { _recorder = addon; }
    void SetTrailAttacher(engine::Ref<Zelk_TrailerAttacher> addon) { _trailAttacher = addon; }
    void SetLimiter(engine::Ref<Zelk_Limiter> addon) { _limiter = addon; }
    void SetWheelBlur(engine::Ref<Zelk_WheelBlur> addon) { _wheelBlur = addon; }
    void SetFuelTank(engine::Ref<Zelk_FuelTank> addon) { _fuelTank = addon; }
    void SetBodyTilt(engine::Ref<Zelk_BodyTilt> addon) { _bodyTilt = addon; }

private:
    bool TakeSlot(Zelk_CarController& car) override;
    // Clears the four flags but not the slots, so the next getter call may search again.
    void OnChildrenChanged() override;
    // The body is in the source file, so only code there can use this template.
    template <class T>
    T* Registered(const engine::Ref<T>& slot);

    engine::Ref<Zelk_Nos> _nos;
    engine::Ref<Zelk_Visual_Dashboard> _dashboard;
    engine::Ref<Zelk_Exterior_Cameras> _exteriorCameras;
    engine::Ref<Zelk_Exhausts> _exhausts;
    engine::Ref<Zelk_AI> _ai;
    // Held by interface, so this header needs no concrete recorder type.
    engine::Ref<IZelk_Recorder> _recorder;
    engine::Ref<Zelk_TrailerAttacher> _trailAttacher;
    engine::Ref<Zelk_Limiter> _limiter;
    engine::Ref<Zelk_WheelBlur> _wheelBlur;
    engine::Ref<Zelk_FuelTank> _fuelTank;
    engine::Ref<Zelk_BodyTilt> _bodyTilt;
    // Whether the children were searched in vain for the slots that fill themselves from them.
    bool _nosSought = false;
    bool _recorderSought = false;
    bool _limiterSought = false;
    bool _fuelTankSought = false;
};
