#pragma once

#include "engine/scene/Object.h"

#include <optional>

namespace engine::ui {

/// Where in its parent a box hangs, as shares of the parent's rectangle from the lower left.
namespace Anchor {
inline constexpr Rect TopLeft{{0, 1}, {0, 1}};
inline constexpr Rect Top{{0.5f, 1}, {0.5f, 1}};
inline constexpr Rect TopRight{{1, 1}, {1, 1}};
inline constexpr Rect Left{{0, 0.5f}, {0, 0.5f}};
inline constexpr Rect Center{{0.5f, 0.5f}, {0.5f, 0.5f}};
inline constexpr Rect Right{{1, 0.5f}, {1, 0.5f}};
inline constexpr Rect BottomLeft{{0, 0}, {0, 0}};
inline constexpr Rect Bottom{{0.5f, 0}, {0.5f, 0}};
inline constexpr Rect BottomRight{{1, 0}, {1, 0}};
inline constexpr Rect TopEdge{{0, 1}, {1, 1}};
inline constexpr Rect BottomEdge{{0, 0}, {1, 0}};
inline constexpr Rect LeftEdge{{0, 0}, {0, 1}};
inline constexpr Rect RightEdge{{1, 0}, {1, 1}};
inline constexpr Rect Fill{{0, 0}, {1, 1}};
}  // namespace Anchor

/// A box in one line. `{}` fills the parent, `{.size = {90, 90}}` is centred in it, and
/// `{.anchor = Anchor::TopLeft, .offset = {24, -24}}` sits in a corner and is as large as its content.
struct Placement {
    std::optional<Rect> anchor;  ///< by default centred along an axis with a size above 0, else stretched
    Vec2 offset;                 ///< from the anchor to the pivot; y is up
    Vec2 size;                   ///< 0 fits the content; along a stretched axis it is added to the stretch
    std::optional<Vec2> pivot;   ///< by default the anchor, and the middle along a stretched axis
    float grow = 0;              ///< in a Stack: its share of the room that the others leave
    bool floating = false;       ///< in a Stack or Grid: placed by its anchor all the same
};

/// What gives a box without a size its size: a text, or a group of children.
class IContent {
public:
    virtual float WantedWidth() const = 0;
    virtual float WantedHeight(float width) const = 0;

protected:
    ~IContent() = default;
};

/// The rectangle of a canvas element, in canvas units. It drives its object's local position, which is the pivot;
/// moving the object directly changes the anchored position to match. Inside a layout group only the size counts.
class Box final : public Component {
public:
    static constexpr int ExecutionOrder = -30000;
    FIELDS(Box, _anchors, _pivot, _position, _sizeDelta, _grow, _floating, _size, _placedAt)

    void Place(const Placement& placement);

    Rect Anchors() const { return _anchors; }
    void SetAnchors(Rect anchors);
    Vec2 Pivot() const { return _pivot; }
    void SetPivot(Vec2 pivot);
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);
    /// The size beyond the stretch between the anchors.
    Vec2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vec2 size);
    /// Puts the lower left and upper right corners at these distances from the anchors.
    void SetOffsets(Vec2 min, Vec2 max);
    float Grow() const { return _grow; }
    bool IsFloating() const { return _floating; }

    /// What depends on a layout group or on content is as of the last UpdateLayout.
    Vec2 Size() const { return _size; }
    /// In the object's own space.
    Rect LocalRect() const { return {-_pivot * _size, (1.f - _pivot) * _size}; }

    // For layout groups and content

    float WantedWidth() const;
    float WantedHeight(float width) const;
    /// Takes that rectangle of the parent's space.
    void TakeSlot(Rect slot);
    /// What this box holds wants another size or arrangement.
    void ContentChanged();

private:
    friend void UpdateLayout();

    void OnEnable() override;
    void OnParentChanged() override;

    Box* ParentBox() const;
    Rect AnchorRect() const;
    Box* ArrangingParent() const;
    bool FitsContent(int axis) const;
    void FollowObject();
    void PlacementChanged();
    void Resolve();
    void Settle(Vec2 position, Vec2 size);
    void PlaceChildren();

    Rect _anchors = Anchor::Center;
    Vec2 _pivot{0.5f};
    Vec2 _position;
    Vec2 _sizeDelta;
    float _grow = 0;
    bool _floating = false;

    Vec2 _size;
    Vec2 _placedAt;  ///< the local position that this box last gave its object
    Ref<Object> _placedUnder;
    bool _stale = false;  ///< its children must be placed again
    bool _queued = false;
};

/// A new child with a box.
Object& AddBox(Object& parent, std::string name, const Placement& placement = {});

/// Carries out pending layout now. It also runs by itself before each frame is drawn and before a scene's creation.
void UpdateLayout();

}  // namespace engine::ui
