/*
 * Ties the canvas system to the frame through hooks and events that are registered once. The
 * pointer stage clears the immediate labels and delivers input, the layout stage fits canvases and
 * safe areas, and the overlay drawing fits them again before it paints. Labels from DrawLabel
 * collect in a shared list and are painted over the canvases.
 */
#include "engine/ui/CanvasService.h"

#include "engine/core/Application.h"
#include "engine/render/Fonts.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Loop.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Painter.h"
#include "engine/ui/PointerRouter.h"

namespace engine::ui {
namespace {

struct ImmediateLabel {
    std::string text;
    Rect area;
    TextStyle style;
    Color color;
};

std::vector<ImmediateLabel> immediateLabels;

// Canvases are fitted before safe areas, and UpdateLayout comes last to carry out what both have
// queued.
void FitToScreen() {
    // Inactive ones too: a script may measure a hidden panel.
    for (Canvas* canvas : Scene::FindAll<Canvas>(Inactive::Include))
        canvas->FitScreen();
    for (SafeArea* area : Scene::FindAll<SafeArea>(Inactive::Include))
        area->Fit();
    UpdateLayout();
}

/// A new glyph takes a millisecond or so: those of hidden windows are better drawn while loading than on opening.
void PrepareGlyphs() {
    if (!Graphics::IsStarted())
        return;
    for (const Label* label : Scene::FindAll<Label>(Inactive::Include)) {
        // The returned glyph is not needed here; asking for it is what gets it drawn early.
        for (const TextLayout::Letter& letter : label->Layout().letters)
            Fonts::GlyphOf(letter.typeface, letter.character);
    }
}

void DrawOverlay(DrawList& list) {
    // Repeated here so that changes made after the layout stage still show in this frame.
    FitToScreen();
    for (Canvas* canvas : Canvas::Showing()) {
        if (canvas->IsOnScreen())
            Painter(list).PaintTree(canvas->Owner());
    }
    for (const ImmediateLabel& label : immediateLabels)
        Painter(list).Text(TextLayout::Of(label.text, label.style, label.area.Size()), label.area.min, label.color);
}

}  // namespace

void StartCanvasService() {
    static bool started = false;
    if (std::exchange(started, true))
        return;

    Loop::Hook(Loop::Stage::Pointers, [router = PointerRouter()]() mutable {
        // Labels last for one frame, so callers of DrawLabel repeat the call. Clearing before
        // delivery keeps those that a pointer handler adds.
        immediateLabels.clear();
        router.Deliver();
    });
    Loop::Hook(Loop::Stage::Layout, FitToScreen);
    Scene::Loaded.Add(PrepareGlyphs);
    Graphics::DrawingOverlay.Add(DrawOverlay);
}

void DrawLabel(std::string text, Rect area, const TextStyle& style, Color color) {
    StartCanvasService();
    immediateLabels.push_back({std::move(text), area, style, color});
}

}  // namespace engine::ui
