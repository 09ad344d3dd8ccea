#pragma once

#include "engine/scene/Resources.h"
#include "engine/ui/Box.h"

#include <array>

namespace engine {
class Camera;
}

namespace engine::ui {

class Label;

/// How a marker looks: a template for each form, which may be missing.
struct MarkerSettings : Asset {
    // The resource names of the default templates.
    static constexpr std::string_view DefaultRadar = "Markers/Radar";
    static constexpr std::string_view DefaultCompass = "Markers/Compass";
    static constexpr std::string_view DefaultIndicator = "Markers/Indicator";
    static constexpr std::string_view DefaultMinimap = "Markers/Minimap";

    Ref<Object> radarTemplate;
    Ref<Object> compassTemplate;
    Ref<Object> indicatorTemplate;
    Ref<Object> minimapTemplate;

    // With its limit on, a form hides beyond the system's radius for it. Without, it stays at the rim.
    bool limitIndicatorRadius = true;
    bool limitRadarRadius = true;
    bool limitMinimapRadius = true;
};

/// The parts of a marker's form, on its template's root. Each is optional.
class MarkerView final : public Component {
public:
    Ref<Object> inView;     ///< shown while the target is on the screen, or inside the map
    Ref<Object> outOfView;  ///< shown at the rim otherwise
    Ref<Object> arrow;      ///< drawn pointing up, and turned towards the target
    Ref<Label> distance;
    FIELDS(MarkerView, inView, outOfView, arrow, distance)
};

/// Marks the place of its object on the screen.
class Marker final : public Component {
public:
    std::shared_ptr<MarkerSettings> settings;
    bool shown = true;
    FIELDS(Marker, settings, shown)

    enum class Form { Indicator, Compass, Radar, Minimap };
    /// That form on the canvas, while it shows.
    Object* View(Form form) const;

private:
    friend class MarkerSystem;

    void OnDisable() override;

    std::array<Ref<Object>, 4> _views;
};

/// Draws every marker, after the late steps, in each of the areas that it has been given.
class MarkerSystem final : public Component {
public:
    Ref<Camera> playerCamera;  ///< while it is missing or off, the main camera
    Ref<Object> player;        ///< distances are from here; while it is missing, from the camera

    Ref<Box> indicatorArea;  ///< over the target while that lies inside this box, else at its rim
    Ref<Box> rimArea;        ///< when set, a target outside the indicator area is marked at this box's rim instead
    Ref<Box> compassArea;    ///< along a bar, by the bearing from the camera
    Ref<Box> radarArea;      ///< in a disc that turns with the camera
    Ref<Box> minimapArea;    ///< in a disc that turns with the player

    float indicatorRadius = 100;  ///< metres
    float radarRadius = 50;       ///< metres
    float minimapRadius = 100;    ///< metres
    float compassAngle = 180;     ///< degrees from one end of the bar to the other
    std::string distanceFormat = "{0} m";
    FIELDS(MarkerSystem, playerCamera, player, indicatorArea, rimArea, compassArea, radarArea, minimapArea,
           indicatorRadius, radarRadius, minimapRadius, compassAngle, distanceFormat)

    /// The scene's system, or none.
    static MarkerSystem* Instance();

    /// Moves the forms of all markers. The engine calls it once a frame.
    void Refresh();

private:
    struct Spot;

    void OnCreate() override;
    void RefreshMarker(Marker& marker, const Camera* camera);
    void Show(Marker& marker, Marker::Form form, Box* area, const Object* source, const std::optional<Spot>& spot,
              float distance) const;

    Spot OnScreen(const Camera& camera, Vec3 target) const;
    Spot OnCompass(const Camera& camera, Vec3 target) const;
    static Spot OnDisc(const Box& area, Vec3 toTarget, Vec3 heading, float radius);
};

}  // namespace engine::ui
