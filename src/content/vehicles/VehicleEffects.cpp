/*
 * Fits a built vehicle with lamps, exhaust steam, particles, sound and dashboard instruments. One
 * table describes the lamps of the right side, and AddLamps mirrors each row to make a pair. Once
 * the lamps stand, ConnectLenses searches the vehicle's renderers for lens materials and ties each
 * lens to the nearest lamp of its kind, so the bodywork must be on by then. Steam, sound and
 * instruments do not depend on the lamps and can be added without them.
 */
#include "content/vehicles/VehicleEffects.h"

#include "content/sounds/EngineSounds.h"
#include "engine/render/LensFlare.h"
#include "engine/render/MeshRenderer.h"
#include "engine/storage/AssetFiles.h"
#include "vehicle/core/Zelk_CarController.h"
#include "vehicle/core/Zelk_Settings.h"
#include "vehicle/effects/Zelk_Audio.h"
#include "vehicle/effects/Zelk_Exhaust.h"
#include "vehicle/effects/Zelk_Lights.h"
#include "vehicle/effects/Zelk_Particles.h"
#include "vehicle_control/ui/Zelk_Visual_Dashboard.h"

#include <algorithm>

using namespace engine;

namespace Tavrin::Content {
namespace {

using Models::CarLayout;
using Models::Finish;
using enum Zelk_Light::LightType;

// The sides are signs to multiply x by, so other values would move the lamps as well as mirror
// them.
constexpr float Left = -1;
constexpr float Right = 1;

/// A lamp as it is on the right side.
struct LampLook {
    const char* name;
    // A pointer to a member, so that the constant table can name a position before there is any
    // layout to read it from.
    Vec3 CarLayout::* place;
    Zelk_Light::LightType type;
    Finish lens;
    float intensity;
    float range;  ///< metres
    float cone;   ///< degrees
    float dip;    ///< degrees below level
    float flare;  ///< metres across
};

constexpr LampLook Lamps[] = {
    {"Low Beam", &CarLayout::headlamp, Headlight_LowBeam, Finish::Headlamp, 4, 45, 62, 3, 0.8f},
    {"High Beam", &CarLayout::headlamp, Headlight_HighBeam, Finish::Headlamp, 3.5f, 75, 36, 1, 1.2f},
    {"Tail Light", &CarLayout::tailLamp, Taillight, Finish::TailLamp, 0.35f, 2.5f, 140, 20, 0.6f},
    {"Brake Light", &CarLayout::brakeLamp, Brakelight, Finish::BrakeLamp, 1, 4, 140, 20, 0.55f},
    {"Reverse Light", &CarLayout::reverseLamp, Reverselight, Finish::ReverseLamp, 1, 9, 110, 15, 0.35f},
    {"Front Indicator", &CarLayout::frontIndicator, IndicatorRightLight, Finish::RightIndicator, 1, 3, 140, 15, 0.4f},
    {"Rear Indicator", &CarLayout::rearIndicator, IndicatorRightLight, Finish::RightIndicator, 1, 3, 140, 15, 0.4f},
};

/// How much brighter than its material's own colour a lit lens is.
constexpr float LensGlow = 1.8f;

// Works on its own copy, so the table keeps its right-hand values. Only indicators differ by side,
// in both switch and lens.
LampLook OnSide(LampLook look, float side) {
    if (side == Left && look.type == IndicatorRightLight) {
        look.type = IndicatorLeftLight;
        look.lens = Finish::LeftIndicator;
    }
    return look;
}

Zelk_Light& AddLamp(Object& parent, const LampLook& look, const CarLayout& layout, float side) {
    // Mirrors x alone: a lamp at (0.6, 0.7, 1.9) on the right stands at (-0.6, 0.7, 1.9) on the
    // left.
    const Vec3 place = layout.*look.place * Vec3(side, 1, 1);
    // Lamps ahead of the vehicle's origin shine forwards, and the others are turned half round to
    // shine back.
    Object& object = parent.AddChild((side == Left ? "Left " : "Right ") + std::string(look.name), place,
                                     Euler(look.dip, place.z > 0 ? 0 : 180, 0));
    auto& light = object.Add<Light>();
    light.kind = LightKind::Spot;
    light.color = Models::MaterialFor(look.lens)->emission;
    // Light and flare start dark. The strength from the table goes to the Zelk_Light below.
    light.intensity = 0;
    light.range = look.range;
    light.spotAngle = look.cone;
    auto& flare = object.Add<LensFlare>();
    flare.size = look.flare;
    flare.intensity = 0;

    auto& lamp = object.Add<Zelk_Light>();
    lamp.lightType = look.type;
    lamp.intensity = look.intensity;
    lamp.smoothness = 0.25f;
    return lamp;
}

struct FittedLamp {
    Zelk_Light* lamp;
    Finish lens;
};

/// Each lens on the vehicle glows with the nearest lamp of its kind.
void ConnectLenses(const Object& root, const std::vector<FittedLamp>& lamps) {
    // Inactive objects are searched too, so a lens that starts hidden is also connected.
    for (MeshRenderer* renderer : root.GetAllInChildren<MeshRenderer>(Inactive::Include)) {
        // One renderer can carry several lenses, each in a material slot of its own, so slots are
        // matched one by one.
        for (int slot = 0; slot < renderer->MaterialCount(); ++slot) {
            const std::shared_ptr<Material> material = renderer->SharedMaterial(slot);
            const auto distance = [&](const FittedLamp& fitted) {
                // Compares pointers, not looks: a lens is found only if it is drawn with the very
                // material that MaterialFor returns. A copy of that material would stay dark.
                return Models::MaterialFor(fitted.lens) == material
                           ? Distance(fitted.lamp->Owner().Position(), renderer->WorldBounds().Center())
                           : Infinity;
            };
            // Lamps of another kind count as infinitely far, so if even the nearest is at
            // Infinity, the material is no lens and is skipped. The list must not be empty, as the
            // result is dereferenced. AddLamps passes twelve lamps at either level of detail.
            const FittedLamp& nearest = *std::ranges::min_element(lamps, {}, distance);
            if (distance(nearest) == Infinity)
                continue;
            Zelk_Light& lamp = *nearest.lamp;
            // The first lens to pick a lamp takes its main place, and later ones are appended, as
            // when two pieces of glass cover one lamp.
            auto& lens = lamp.lens.emissiveRenderer ? lamp.additionalEmissiveRenderers.emplace_back() : lamp.lens;
            lens.emissiveRenderer = renderer;
            lens.emissiveMaterialIndex = slot;
            // Dividing by the lamp's strength cancels it out when the lamp is fully lit. A tail
            // light of 0.35 gets a factor of about 5.14, and 5.14 * 0.35 is 1.8 again, so weak and
            // strong lamps have equally bright lenses.
            lens.emissiveColor = material->emission * (LensGlow / lamp.intensity);
        }
    }
}

}  // namespace

void BringToLife(const BuiltVehicle& vehicle, const CarLayout& layout, LampDetail lamps) {
    AddLamps(vehicle, layout, lamps);
    AddSteamSprayAndSound(vehicle, layout);
}

Zelk_Lights& AddLamps(const BuiltVehicle& vehicle, const CarLayout& layout, LampDetail detail) {
    auto& switches = vehicle.AddPart<Zelk_Lights>("Lights");
    std::vector<FittedLamp> lamps;
    for (const LampLook& pair : Lamps) {
        if (detail == LampDetail::Simple && pair.type == Headlight_HighBeam)
            continue;
        for (const float side : {Left, Right}) {
            LampLook look = OnSide(pair, side);
            // With no range these lamps light nothing around them, but their lenses still glow.
            if (detail == LampDetail::Simple && look.type != Headlight_LowBeam)
                look.range = 0;
            Zelk_Light& lamp = AddLamp(switches.Owner(), look, layout, side);
            // The high beam shares its place and lens with the low beam. Were it listed, the two
            // would tie for the same glass, so the low beam alone stands for both.
            if (look.type != Headlight_HighBeam)
                lamps.push_back({&lamp, look.lens});
        }
    }
    // Has to follow the loop: with only some lamps in place, a lens could be tied to one on the
    // wrong side.
    ConnectLenses(vehicle.car.Owner(), lamps);
    return switches;
}

void AddSteamSprayAndSound(const BuiltVehicle& vehicle, const CarLayout& layout) {
    // BuildVehicle throws without this resource, so a BuiltVehicle implies that it was there.
    const Zelk_Settings& settings = *Zelk_Settings::Instance();

    Object& pipe = settings.exhaustGas->Instantiate(&vehicle.AddAddon<Zelk_Exhausts>("Exhausts").Owner());
    pipe.SetLocalPose(layout.exhaust, Euler(0, 180, 0));

    auto& particles = vehicle.AddPart<Zelk_Particles>("Particles");
    particles.contactSparklePrefab = settings.contactParticles;
    particles.scratchSparklePrefab = settings.scratchParticles;
    particles.wheelSparklePrefab = settings.wheelSparkleParticles;

    auto& audio = vehicle.AddPart<Zelk_Audio>("Audio");
    audio.SetUpDefaults(settings);
    TuneEngineLayers(audio);
    // Read last, so the file has the final word over the defaults and the engine layers.
    AssetFiles::ReadInto("vehicles/audio.json", audio);
}

// Needs at least one needle: the light at the end is placed by the first, and at(0) throws on an
// empty list. `steeringWheel` may be null.
void AddInstruments(const BuiltVehicle& vehicle, Object& cabin, const std::vector<Models::Needle>& needles,
                    Object* steeringWheel) {
    using Reading = Models::Needle::Reading;
    auto& dashboard = vehicle.AddAddon<Zelk_Visual_Dashboard>("Dashboard");
    dashboard.steeringWheel = steeringWheel;
    for (const Models::Needle& needle : needles) {
        MeshRenderer& shown = Models::AddModel(cabin, ToText(needle.reading) + " Needle", needle.model, needle.pose);
        shown.castShadows = false;
        shown.drawDistance = 8;
        if (needle.reading == Reading::Speed || needle.reading == Reading::Revs) {
            auto& dial = needle.reading == Reading::Speed ? dashboard.speedDial : dashboard.rPMDial;
            dial.dial = shown.Owner();
            // Degrees for each unit shown: a sweep of 240 over a full scale of 200 gives 1.2, so a
            // reading of 100 turns the needle by 120.
            dial.multiplier = needle.sweep / needle.fullScale;
        } else {
            // The small gauges are not wired: they rest in the middle.
            shown.Owner().Rotate({0, 0, -needle.sweep / 2});
        }
    }

    // Just above the first needle and 0.2 behind it, on the driver's side, so that it lights the
    // faces of the dials.
    auto& glow = cabin.AddChild("Instrument Light", needles.at(0).pose.position + Vec3(0, 0.05f, -0.2f)).Add<Light>();
    glow.color = Color::Hex(0xffd9a0);
    glow.range = 0.7f;
    glow.drawDistance = 6;
    dashboard.interiorLights.push_back(
        {.lightSource = glow, .intensity = 0.6f, .renderMode = LightRenderMode::PerVertex});
}

}  // namespace Tavrin::Content
