/*
 * Holds the settings and hooks of an add-on that turns a steering wheel, swings two needles and
 * switches cabin lights. The two dials share one type, each with its own axis and scale. Dials and
 * lights split their work into an Init and a Show, and the add-on's own start and frame hooks are
 * private overrides, reached through the base class.
 */
#pragma once

#include "engine/render/Light.h"
#include "vehicle/core/Zelk_Component.h"

namespace engine {
class Text3D;
}

/// The add-on that moves a cabin: its steering wheel, its two dials and its lighting.
class Zelk_Visual_Dashboard : public Zelk_Addon {
public:
    enum class SteeringWheelRotateAround { XAxis, YAxis, ZAxis };
    enum class RotateAround { X, Y, Z };

    struct RPMDial {
        engine::Ref<engine::Object> dial;  ///< the needle
        // At 0.05 a value of 3000 gives 150 degrees.
        float multiplier = 0.05f;          ///< degrees per unit
        RotateAround rotateAround = RotateAround::Z;
        engine::Ref<engine::Text3D> text;
        FIELDS(RPMDial, dial, multiplier, rotateAround, text)

        engine::Quat dialOrgRotation;

        void Init();
        void Show(float value) const;
    };

    /// Lit together with the low beams.
    struct InteriorLight {
        engine::Ref<engine::Light> lightSource;
        float intensity = 1;
        engine::LightRenderMode renderMode = engine::LightRenderMode::Auto;
        FIELDS(InteriorLight, lightSource, intensity, renderMode)

        void Init() const;
        void Show(bool lit) const;
    };

    engine::Ref<engine::Object> steeringWheel;
    SteeringWheelRotateAround steeringWheelRotateAround = SteeringWheelRotateAround::ZAxis;
    float steeringAngleMultiplier = 3;
    float steeringAngleSmoother = 5;
    RPMDial rPMDial;
    RPMDial speedDial;
    std::vector<InteriorLight> interiorLights;
    FIELDS(Zelk_Visual_Dashboard, steeringWheel, steeringWheelRotateAround, steeringAngleMultiplier,
           steeringAngleSmoother, rPMDial, speedDial, interiorLights)

private:
    void TakeAddonSlot(Zelk_OtherAddons& addons) override;
    void OnStart() override;
    void OnFrame() override;
    void TurnSteeringWheel();

    // Empty until a rotation has been stored, so an unset one can't be mistaken for a real pose.
    std::optional<engine::Quat> orgSteeringWheelRot;
};
