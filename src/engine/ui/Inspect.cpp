/*
 * Finds out what a user could see and press: which object a press hits, which elements and texts
 * are visible, and which texts and controls are badly placed. Boxes go from local space to screen
 * rectangles, through a camera for world canvases, and are then cut by the screen and by clips.
 * Screen positions take the opposite way into an object's plane for the hit search. Both start
 * from an updated layout, and the lists of faults rest on the same visibility and hit tests.
 */
#include "engine/ui/Inspect.h"

#include "engine/core/Application.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Control.h"
#include "engine/ui/Label.h"

namespace engine::ui {
namespace {

// Rounding may carry an edge this far out, or let neighbours overlap by this much, before it
// counts as a fault.
constexpr float Slack = 1;  ///< pixels
constexpr float FadedOut = 0.01f;

template <class T>
const T* EnabledOn(const Object& object) {
    const T* component = object.Get<T>();
    return component && component->Enabled() ? component : nullptr;
}

/// The camera through which a world canvas is seen. None on the screen.
const Camera* CameraOf(const Object& element) {
    const Canvas* canvas = element.GetInParents<Canvas>(Inactive::Include);
    if (!canvas || canvas->IsOnScreen())
        return nullptr;
    // Without a main camera this is null too, and HitAt then passes over the canvas.
    return canvas->camera ? canvas->camera.Get() : Camera::Main();
}

// Rectangles that do not meet give a negative size, which HasArea rejects: 0..10 and 20..30 become
// 20..10.
Rect Intersection(Rect a, Rect b) {
    return {glm::max(a.min, b.min), glm::min(a.max, b.max)};
}

bool HasArea(Rect rect, float side = 0) {
    return rect.Size().x > side && rect.Size().y > side;
}

bool Encloses(Rect outer, Rect inner) {
    const Rect loose{outer.min - Slack, outer.max + Slack};
    return loose.Contains(inner.min) && loose.Contains(inner.max);
}

// Takes the bounds of all four corners, since rotation or perspective can make any of them the
// outermost.
Rect ToScreen(const Object& element, Rect local) {
    const Camera* camera = CameraOf(element);
    Rect rect{Vec2(Infinity), Vec2(-Infinity)};
    for (Vec2 corner : {local.min, local.max, Vec2(local.min.x, local.max.y), Vec2(local.max.x, local.min.y)}) {
        const Vec3 world = element.PointToWorld({corner, 0});
        const Vec3 point = camera ? camera->WorldToScreen(world) : world;
        // A point at or behind the camera has no meaningful place on the screen, so a single such
        // corner gives up the whole rectangle.
        if (camera && point.z <= 0)
            return {};
        rect = {glm::min(rect.min, Vec2(point)), glm::max(rect.max, Vec2(point))};
    }
    return rect;
}

/// What the screen and the clips above it leave of an element.
Rect VisiblePart(const Object& element) {
    Rect part = Intersection(ScreenRect(element), {{0, 0}, Screen::size});
    // Starts at the parent, because a clip cuts what its children draw and not its own object.
    for (const Object* above = element.Parent(); above; above = above->Parent()) {
        if (EnabledOn<Clip>(*above))
            part = Intersection(part, ScreenRect(*above));
    }
    return part;
}

bool Covers(const Object& object, Vec2 position) {
    const Box* box = object.Get<Box>();
    return box && HasArea(box->LocalRect()) && box->LocalRect().Contains(ScreenToLocal(object, position));
}

bool CatchesPointers(const Object& object) {
    return EnabledOn<Control>(object) || std::ranges::any_of(object.GetAll<Graphic>(), [](const Graphic* graphic) {
               return graphic->Enabled() && graphic->catchesPointer;
           });
}

// Searches depth first and from the last child back, so that what is drawn later wins, and tries
// the object itself only after its children. A group that lets presses through, or a clip that the
// position misses, rules out the whole branch.
Object* HitInTree(Object& object, Vec2 position) {
    const auto* group = EnabledOn<CanvasGroup>(object);
    // A scale of 0 on either axis leaves nothing to hit and cannot be inverted to find the local
    // position.
    const bool collapsed = object.LocalScale().x * object.LocalScale().y == 0;
    if (collapsed || (group && !group->blocksPointers) || (EnabledOn<Clip>(object) && !Covers(object, position)))
        return nullptr;

    for (std::size_t i = object.Children().size(); i-- > 0;) {
        Object& child = *object.Children()[i];
        // A child with a canvas of its own is left to HitAt, which goes through the showing
        // canvases one by one.
        if (Object* hit = child.ActiveSelf() && !child.Get<Canvas>() ? HitInTree(child, position) : nullptr)
            return hit;
    }
    return CatchesPointers(object) && Covers(object, position) ? &object : nullptr;
}

template <class T>
std::vector<T*> Visible() {
    std::vector<T*> found;
    for (const Canvas* canvas : Canvas::Showing()) {
        for (T* component : canvas->Owner().GetAllInChildren<T>()) {
            const Object& object = component->Owner();
            // The nearest canvas must be this one, or a component under a nested canvas could be
            // listed for the outer canvas as well.
            if (component->Enabled() && object.GetInParents<Canvas>() == canvas && IsVisible(object))
                found.push_back(component);
        }
    }
    return found;
}

/// Where the label's text is drawn on the screen.
Rect InkRect(const Label& label) {
    const Box& box = label.Owner().Require<Box>();
    const Vec2 size = label.Layout().size;
    // The alignment shares out the free space: a text 40 wide in a box 100 wide, aligned at 0.5,
    // starts 30 from the left.
    const Vec2 corner = box.LocalRect().min + (box.Size() - size) * label.Style().align;
    return ToScreen(label.Owner(), {corner, corner + size});
}

bool LeavesScreen(const Label& label) {
    // Text in a clip may be scrolled away, and text in the world may lie outside the view.
    const bool mayLeave = label.Owner().GetInParents<Clip>() || CameraOf(label.Owner());
    return !mayLeave && !Encloses({{0, 0}, Screen::size}, InkRect(label));
}

}  // namespace

Rect ScreenRect(const Object& element) {
    UpdateLayout();
    const Box* box = element.Get<Box>();
    return ToScreen(element, box ? box->LocalRect() : Rect());
}

Vec2 ScreenToLocal(const Object& element, Vec2 position) {
    const Camera* camera = CameraOf(element);
    if (!camera)
        return Vec2(element.PointToLocal({position, element.Position().z}));

    const Ray ray = camera->ScreenPointToRay(position);
    // Distance along the ray to the element's plane. A ray parallel to the plane divides by 0, and
    // a plane behind the camera gives a negative distance; both yield an infinite point, which
    // lies in no box.
    const float distance =
        Dot(element.Position() - ray.origin, element.Forward()) / Dot(ray.direction, element.Forward());
    return std::isfinite(distance) && distance > 0 ? Vec2(element.PointToLocal(ray.At(distance))) : Vec2(Infinity);
}

Object* HitAt(Vec2 position) {
    UpdateLayout();
    const std::vector<Canvas*> canvases = Canvas::Showing();
    for (std::size_t i = canvases.size(); i-- > 0;) {
        Object& root = canvases[i]->Owner();
        if (Object* hit = canvases[i]->IsOnScreen() || CameraOf(root) ? HitInTree(root, position) : nullptr)
            return hit;
    }
    return nullptr;
}

bool IsVisible(const Object& element) {
    const Canvas* canvas = element.GetInParents<Canvas>();
    if (!element.ActiveInHierarchy() || std::ranges::count(Canvas::Showing(), canvas) == 0)
        return false;

    float alpha = 1;
    // Multiplies the groups from the element up to its canvas's object, inclusive: 0.1 within 0.05
    // gives 0.005, which counts as faded out.
    for (const Object* object = &element; object != canvas->Owner().Parent(); object = object->Parent()) {
        if (const auto* group = EnabledOn<CanvasGroup>(*object))
            alpha *= group->alpha;
    }
    return alpha > FadedOut && HasArea(VisiblePart(element));
}

// Tries a grid of five by five points, the centre first, and takes the first where the hit is the
// element or something within it. Other objects may thus cover part of it. In a part 200 wide the
// points lie 100, 60, 140, 20 and 180 from its left.
std::optional<Vec2> PressPoint(const Object& element) {
    if (!IsVisible(element))
        return {};
    const Rect part = VisiblePart(element);
    constexpr std::array Shares = {0.5f, 0.3f, 0.7f, 0.1f, 0.9f};
    for (float y : Shares) {
        for (float x : Shares) {
            const Vec2 point = part.min + part.Size() * Vec2(x, y);
            if (const Object* hit = HitAt(point); hit && hit->IsWithin(element))
                return point;
        }
    }
    return {};
}

std::vector<std::string> VisibleTexts() {
    std::vector<std::string> texts;
    for (const Label* label : Visible<Label>()) {
        if (!label->Text().empty())
            texts.push_back(label->Text());
    }
    return texts;
}

std::vector<std::string> TextFaults() {
    std::vector<std::string> faults;
    const std::vector<Label*> labels = Visible<Label>();
    for (const Label* label : labels) {
        const auto report = [&](std::string_view fault) {
            faults.push_back(fmt::format("{}: \"{}\" {}", label->Owner().Path(), label->Text(), fault));
        };
        if (label->Layout().cutOff)
            report("does not fit its box");
        if (label->Layout().lacksGlyph)
            report("lacks a glyph");
        if (!label->Text().empty() && LeavesScreen(*label))
            report("leaves the screen");
    }

    // Texts on the screen that run into each other. Those seen through a camera may pass behind one another.
    std::vector<std::pair<const Label*, Rect>> inks;
    for (const Label* label : labels) {
        // Only ink that shows can collide, so text scrolled out of its clip does not count.
        if (!label->Text().empty() && !CameraOf(label->Owner()))
            inks.emplace_back(label, Intersection(InkRect(*label), VisiblePart(label->Owner())));
    }
    // A later window or panel that catches the pointer where two texts meet is drawn over the earlier text and hides
    // it.
    const auto hides = [](const Label& upper, const Label& lower, Rect meeting) {
        // Climbs to the highest ancestor of the upper label that does not also hold the lower one,
        // such as the window that only the upper is in. If the hit falls within that branch, the
        // branch covers the lower text.
        const Object* branch = &upper.Owner();
        while (branch->Parent() && !lower.Owner().IsWithin(*branch->Parent()))
            branch = branch->Parent();
        const Object* hit = HitAt(meeting.Center());
        return hit && hit->IsWithin(*branch);
    };
    for (std::size_t i = 0; i < inks.size(); ++i) {
        // Takes each pair once, with the label listed later as the upper one.
        for (std::size_t j = 0; j < i; ++j) {
            const Rect meeting = Intersection(inks[i].second, inks[j].second);
            if (HasArea(meeting, Slack) && !hides(*inks[i].first, *inks[j].first, meeting)) {
                faults.push_back(fmt::format("{}: \"{}\" overlaps {}: \"{}\"", inks[i].first->Owner().Path(),
                                             inks[i].first->Text(), inks[j].first->Owner().Path(),
                                             inks[j].first->Text()));
            }
        }
    }
    return faults;
}

std::vector<std::string> ControlFaults() {
    std::vector<const Object*> controls;
    for (const Control* control : Visible<Control>()) {
        const Object& object = control->Owner();
        // A control that fills the safe area, such as one that catches presses beside a window,
        // would overlap everything else.
        const bool isBackdrop = Encloses(ScreenRect(object), Screen::safeArea);
        // Controls without a free point to press, such as those behind an open window, are left
        // out too.
        if (!isBackdrop && !CameraOf(object) && PressPoint(object))
            controls.push_back(&object);
    }

    std::vector<std::string> faults;
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const Object& control = *controls[i];
        // Inside a clip only the visible part must fit, as the rest may be scrolled out.
        if (!Encloses(Screen::safeArea, control.GetInParents<Clip>() ? VisiblePart(control) : ScreenRect(control)))
            faults.push_back(control.Path() + " leaves the safe area");
        for (const Object* earlier : std::span(controls).first(i)) {
            // A control inside another is meant to overlap it.
            if (!control.IsWithin(*earlier) &&
                HasArea(Intersection(VisiblePart(control), VisiblePart(*earlier)), Slack))
                faults.push_back(control.Path() + " overlaps " + earlier->Path());
        }
    }
    return faults;
}

}  // namespace engine::ui
