#pragma once

#include "engine/geometry/Texture.h"
#include "engine/render/View.h"
#include "engine/scene/Object.h"

namespace engine {

/// Draws the world along its object's forward axis, onto the whole screen or into a texture.
class Camera : public Component {
public:
    static constexpr const char* MainTag = "MainCamera";

    enum class Background {
        Sky,
        Color,
        Keep,  ///< draws over the cameras before it
    };

    float fieldOfView = 60;  ///< vertical, degrees
    bool orthographic = false;
    float orthographicSize = 5;  ///< half of the height, metres
    float nearClip = 0.1f;
    float farClip = 1000;
    float depth = 0;  ///< cameras draw from the lowest to the highest
    LayerMask cullingMask = LayerMask::All();
    Background background = Background::Sky;
    Color backgroundColor = Colors::Black;
    /// Its size is the picture's. Only the graphics card's copy gets the pixels.
    std::shared_ptr<Texture> targetTexture;
    bool renderShadows = false;  ///< real-time shadows of moving things; the baked ones always show
    bool postProcessing = true;  ///< lets an enabled PostProcessVolume on this object act
    FIELDS(Camera, fieldOfView, orthographic, orthographicSize, nearClip, farClip, depth, cullingMask, background,
           backgroundColor, targetTexture, renderShadows, postProcessing)

    /// In each frame in which it is enabled, once its picture is done; also when nothing is being drawn.
    Event<> Rendered;

    /// The first active and enabled camera tagged MainTag, or none.
    static Camera* Main();
    /// Those that are active and enabled, by depth.
    static std::vector<Camera*> Live();

    Vec2 PixelSize() const;
    float Aspect() const { return PixelSize().x / PixelSize().y; }
    View CurrentView() const;

    /// Pixels from the lower left; z is the distance along the forward axis, negative behind the camera.
    Vec3 WorldToScreen(Vec3 point) const;
    /// The same in 0..1 of the picture.
    Vec3 WorldToViewport(Vec3 point) const;
    Vec3 ScreenToWorld(Vec3 pixelAndDistance) const;
    /// Starts on the near plane.
    Ray ScreenPointToRay(Vec2 pixel) const;

    /// The last frame in which it was enabled while nothing was being drawn, until a later picture makes up for it.
    std::optional<int> MissedFrame() const { return _missedFrame; }
    void SetMissedFrame(std::optional<int> frame) { _missedFrame = frame; }

private:
    void OnEnable() override;

    /// Half of the picture's width and height in metres, at a distance.
    Vec2 HalfExtent(float distance) const;

    std::optional<int> _missedFrame;
};

}  // namespace engine
