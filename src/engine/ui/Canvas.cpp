/*
 * Fits screen canvases to the window and gives world canvases a renderer. A screen canvas gets a
 * uniform scale from its reference size, and its box gets the window's size in canvas units. World
 * canvases skip that and are painted by a ListRenderer on their own object, while Showing gives
 * the order of all that are visible.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/ListRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/CanvasService.h"
#include "engine/ui/Painter.h"

namespace engine::ui {
namespace {

/// Draws the world canvas on its object.
class WorldCanvasRenderer final : public ListRenderer {
public:
    // No bounds for a disabled canvas, or for one whose mode has since been changed to a screen
    // mode.
    std::optional<Bounds> DrawnBounds(const View&) override {
        const Canvas* canvas = Owner().Get<Canvas>();
        if (!canvas || !canvas->Enabled() || canvas->IsOnScreen())
            return {};
        const Rect area = Owner().Require<Box>().LocalRect();
        return Bounds{Vec3(area.min, 0), Vec3(area.max, 0)}.Transformed(Owner().WorldMatrix());
    }

    void Fill(DrawList& list, const View& view) override {
        const float pixelsPerMetre = view.PixelsPerMetre(Distance(view.Position(), Owner().Position()));
        Painter(list, pixelsPerMetre).PaintTree(Owner());
    }
};

}  // namespace

Canvas::Canvas() {
    StartCanvasService();
}

Canvas& Canvas::Create(std::string name, int order, Object* parent) {
    Object& object = parent ? parent->AddChild(std::move(name)) : Object::Create(std::move(name));
    return object.Add<Canvas>([&](Canvas& canvas) {
        canvas.order = order;
        canvas.FitScreen();
    });
}

std::vector<Canvas*> Canvas::Showing() {
    std::vector<Canvas*> canvases = Scene::FindAll<Canvas>();
    std::erase_if(canvases, [](const Canvas* canvas) {
        const bool cameraOff =
            canvas->mode == Mode::ThroughCamera && canvas->camera && !canvas->camera->IsActiveAndEnabled();
        return !canvas->Enabled() || cameraOff;
    });
    // False sorts before true, so world canvases precede screen ones, and `order` decides within
    // each kind. The stable sort leaves ties in the order in which they were found.
    std::ranges::stable_sort(canvases, {}, [](const Canvas* it) { return std::pair(it->IsOnScreen(), it->order); });
    return canvases;
}

void Canvas::FitScreen() {
    // The smaller ratio makes the whole reference size fit. A 1920 by 1200 window with a 1280 by
    // 720 reference gives min(1.5, 1.67) = 1.5, and so a box of 1280 by 800 units.
    const Vec2 ratio = Screen::size / referenceSize;
    const float scale = Min(ratio.x, ratio.y);
    // Written as a negation so that NaN is turned away along with zero.
    if (!IsOnScreen() || !(scale > 0))
        return;

    Object& object = Owner();
    // Dividing by the parent's scale keeps a unit at `scale` pixels under a scaled parent. A
    // parent scale of zero gives no finite result, and the old scale stays.
    const Vec3 localScale = Vec3(scale) / (object.Parent() ? object.Parent()->WorldScale() : Vec3(1));
    if (IsFinite(localScale) && localScale != object.LocalScale())
        object.SetLocalScale(localScale);
    const Vec3 center(Screen::size / 2.f, 0);
    if (object.Position() != center || object.Rotation() != Quat())
        object.SetPose(center, {});
    object.GetOrAdd<Box>().SetSizeDelta(Screen::size / scale);
}

void Canvas::OnEnable() {
    FitScreen();
    if (!IsOnScreen()) {
        Owner().GetOrAdd<Box>();
        Owner().GetOrAdd<WorldCanvasRenderer>();
    }
}

}  // namespace engine::ui
