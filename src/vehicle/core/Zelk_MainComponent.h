#pragma once

#include "vehicle/core/Zelk_Component.h"
#include "vehicle/core/Zelk_ControlInterfaces.h"

namespace engine {
class Rigidbody;
}

using Zelk_AxleList = std::vector<engine::Ref<Zelk_Axle>>;

/// The root of a vehicle as a table of its parts. A getter answers none for a part that the vehicle lacks. Single
/// parts are looked for among the direct children; one placed deeper is known once it has registered.
class Zelk_MainComponent : public Zelk_GenericComponent {
public:
    std::vector<engine::Ref<IZelk_Component>> components;
    std::vector<engine::Ref<IZelk_UpgradeComponent>> upgradeComponents;

    Zelk_CarController* CarController();
    engine::Rigidbody* Rigid();

    Zelk_Input* Inputs();
    Zelk_Engine* Engine();
    Zelk_Clutch* Clutch();
    Zelk_Gearbox* Gearbox();
    Zelk_Axles* AxleManager();
    Zelk_AeroDynamics* AeroDynamics();
    Zelk_Stability* Stability();
    Zelk_Lod* LOD();
    Zelk_OtherAddons* OtherAddonsManager();
    Zelk_Audio* Audio() { return Registered(_audio); }
    Zelk_Lights* Lights() { return Registered(_lights); }
    Zelk_Damage* Damage() { return Registered(_damage); }
    Zelk_Particles* Particles() { return Registered(_particles); }
    Zelk_Customizer* Customizer() { return Registered(_customizer); }

    void SetInputs(engine::Ref<Zelk_Input> part) { _inputs = part; }
    void SetEngine(engine::Ref<Zelk_Engine> part) { _engine = part; }
    void SetClutch(engine::Ref<Zelk_Clutch> part) { _clutch = part; }
    void SetGearbox(engine::Ref<Zelk_Gearbox> part) { _gearbox = part; }
    void SetAxleManager(engine::Ref<Zelk_Axles> part) { _axleManager = part; }
    void SetAeroDynamics(engine::Ref<Zelk_AeroDynamics> part) { _aeroDynamics = part; }
    void SetStability(engine::Ref<Zelk_Stability> part) { _stability = part; }
    void SetLOD(engine::Ref<Zelk_Lod> part) { _lod = part; }
    void SetOtherAddonsManager(engine::Ref<Zelk_OtherAddons> part) { _otherAddons = part; }
    void SetAudio(engine::Ref<Zelk_Audio> part) { _audio = part; }
    void SetLights(engine::Ref<Zelk_Lights> part) { _lights = part; }
    void SetDamage(engine::Ref<Zelk_Damage> part) { _damage = part; }
    void SetParticles(engine::Ref<Zelk_Particles> part) { _particles = part; }
    void SetCustomizer(engine::Ref<Zelk_Customizer> part) { _customizer = part; }

    // From the whole tree, inactive objects included. An entry reads as none once its part is destroyed.
    const std::vector<engine::Ref<Zelk_Differential>>& Differentials();
    const std::vector<engine::Ref<Zelk_WheelCollider>>& AllWheelColliders();
    void SetDifferentials(std::vector<engine::Ref<Zelk_Differential>> parts) { _differentials = std::move(parts); }
    void SetAllWheelColliders(std::vector<engine::Ref<Zelk_WheelCollider>> parts) { _wheels = std::move(parts); }
    void UpdateDifferentials();
    /// How many differentials are running and drive an axle.
    int ActiveDifferentials();

    // None with fewer than two axles.
    Zelk_Axle* FrontAxle();
    Zelk_Axle* RearAxle();

    // Each call refills the list that it returns.
    const Zelk_AxleList& PoweredAxles();
    const Zelk_AxleList& BrakedAxles();
    const Zelk_AxleList& SteeredAxles();
    const Zelk_AxleList& HandbrakedAxles();

    /// The middle of what is drawn of the vehicle, in the world.
    engine::Vec3 CenterPosition();

    /// Fills the slots, and initialises every part and upgrade manager.
    void GetAllComponents();

    /// A slot that only registration fills. Before the vehicle's creation step, as on a template, the parts are first
    /// asked to register.
    template <class T>
    T* Registered(const engine::Ref<T>& slot) {
        if (!slot && !_gathered)
            AskPartsToRegister();
        return slot;
    }

protected:
    void OnCreate() override { GetAllComponents(); }

private:
    void AskPartsToRegister();
    Zelk_Axle* OutermostAxle(float direction);
    const Zelk_AxleList& SelectAxles(Zelk_AxleList& selection, bool Zelk_Axle::* flag);

    engine::Ref<engine::Rigidbody> _rigid;
    engine::Ref<Zelk_Input> _inputs;
    engine::Ref<Zelk_Engine> _engine;
    engine::Ref<Zelk_Clutch> _clutch;
    engine::Ref<Zelk_Gearbox> _gearbox;
    engine::Ref<Zelk_Axles> _axleManager;
    engine::Ref<Zelk_AeroDynamics> _aeroDynamics;
    engine::Ref<Zelk_Stability> _stability;
    engine::Ref<Zelk_Lod> _lod;
    engine::Ref<Zelk_OtherAddons> _otherAddons;
    engine::Ref<Zelk_Audio> _audio;
    engine::Ref<Zelk_Lights> _lights;
    engine::Ref<Zelk_Damage> _damage;
    engine::Ref<Zelk_Particles> _particles;
    engine::Ref<Zelk_Customizer> _customizer;
    std::optional<std::vector<engine::Ref<Zelk_Differential>>> _differentials;
    std::vector<engine::Ref<Zelk_WheelCollider>> _wheels;
    Zelk_AxleList _poweredAxles;
    Zelk_AxleList _brakedAxles;
    Zelk_AxleList _steeredAxles;
    Zelk_AxleList _handbrakedAxles;
    engine::Ref<engine::Object> _center;
    bool _gathered = false;
};
