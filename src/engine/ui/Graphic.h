#pragma once

#include "engine/ui/Box.h"

namespace engine::ui {

class Painter;

/// Something drawn in its object's box.
class Graphic : public Component {
public:
    Color color = Colors::White;
    bool catchesPointer = false;  ///< a press in the box goes to this object or its ancestors, and no deeper
    FIELDS(Graphic, color, catchesPointer)

    virtual void Paint(Painter& painter, Rect area) const = 0;
};

/// How an object and all below it are drawn. It moves no box and changes no hit.
struct Appearance {
    Color tint = Colors::White;
    float scale = 1;  ///< about the box's centre
    Vec2 offset;
};

class IAppearance {
public:
    virtual void Modify(Appearance& appearance) const = 0;

protected:
    ~IAppearance() = default;
};

/// Fades its object with all below it, and can switch off their input.
class CanvasGroup final : public Component, public IAppearance {
public:
    float alpha = 1;
    bool interactable = true;    ///< off: the controls below are disabled
    bool blocksPointers = true;  ///< off: presses go through
    FIELDS(CanvasGroup, alpha, interactable, blocksPointers)

    void Modify(Appearance& appearance) const override { appearance.tint.a *= Clamp01(alpha); }
};

/// Cuts off what its children draw, and the presses they catch, outside its box.
class Clip final : public Component {};

/// A short animation of an object's appearance, in unscaled seconds. It rests on its last keys, also before it has
/// been played. A curve without keys changes nothing.
class Animator final : public Component, public IAppearance {
public:
    Curve alpha;
    Curve scale;
    Curve offsetX;
    Curve offsetY;
    bool playOnEnable = true;
    bool loop = false;
    FIELDS(Animator, alpha, scale, offsetX, offsetY, playOnEnable, loop)

    /// Starts over.
    void Play() { _startedAt = Time::UnscaledNow(); }
    bool IsPlaying() const;
    void Modify(Appearance& appearance) const override;

private:
    void OnEnable() override;
    float Duration() const;

    std::optional<float> _startedAt;
};

}  // namespace engine::ui
