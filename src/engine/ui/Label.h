#pragma once

#include "engine/render/TextLayout.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Painter.h"

namespace engine::ui {

/// Rich text in a box. Setting the same text again costs one comparison.
class Label final : public Graphic, public IContent {
public:
    static constexpr int ExecutionOrder = Box::ExecutionOrder + 1;

    Color shadow = Colors::Clear;  ///< a soft halo that keeps the text legible over the world
    FIELDS(Label, shadow, _text, _style)

    const std::string& Text() const { return _text; }
    void SetText(std::string_view text);
    const TextStyle& Style() const { return _style; }
    void SetStyle(const TextStyle& style);

    /// The text as set in the box's present size, from its lower left corner.
    const TextLayout& Layout() const;

    float WantedWidth() const override;
    float WantedHeight(float width) const override;
    void Paint(Painter& painter, Rect area) const override;

private:
    void OnEnable() override;
    void Changed();

    std::string _text;
    TextStyle _style;

    mutable std::optional<float> _wantedWidth;
    mutable std::optional<Vec2> _wantedSize;  ///< the width last asked about, and the height at it
    mutable std::optional<Vec2> _laidOutIn;
    mutable TextLayout _layout;

    /// The quads with all that they were made from but the pages' versions, which they keep themselves.
    struct Mesh {
        std::string text;
        TextStyle style;
        Rect area;
        Color color;
        Color shadow;
        float reach = 0;
        TextMesh quads;
    };
    /// Finding each letter's glyph costs more than drawing it: the quads are kept until one of their inputs changes.
    mutable std::optional<Mesh> _mesh;
};

/// Draws a text on top of everything, in this frame only. The area and the text's size are in pixels.
void DrawLabel(std::string text, Rect area, const TextStyle& style, Color color);

}  // namespace engine::ui
