/*
 * Finds the scene objects that a target means and the point at which to press one. The search runs
 * anew on each call, so a target may be made before its control exists. A bare position skips it
 * and counts as visible and reachable. When no match can be pressed, PressPoint leaves it to
 * Refuse to work out the reason.
 */
#include "autoplay/Target.h"

#include "engine/scene/Scene.h"
#include "engine/ui/Inspect.h"

using namespace engine;

namespace autoplay {
namespace {

bool Shows(const Object* element) {
    return ui::IsVisible(*element);
}

bool CanBePressed(const Object* element) {
    return ui::PressPoint(*element).has_value();
}

}  // namespace

std::vector<Object*> Target::Matches() const {
    std::vector<Object*> matches;
    if (const auto* element = std::get_if<Ref<Object>>(&_what); element && *element)
        matches.push_back(*element);
    if (const auto* name = std::get_if<std::string>(&_what)) {
        for (const ui::Box* box : Scene::FindAll<ui::Box>(Inactive::Include)) {
            // The added slashes make only whole names match: "Panel/Resume" does not find "Pause
            // Panel/Resume". The first test rules out most boxes before a path is built.
            if (name->ends_with(box->Name()) && ("/" + box->Owner().Path()).ends_with("/" + *name))
                matches.push_back(&box->Owner());
        }
    }
    return matches;
}

bool Target::IsVisible() const {
    return std::holds_alternative<Vec2>(_what) || std::ranges::any_of(Matches(), Shows);
}

bool Target::IsReachable() const {
    return std::holds_alternative<Vec2>(_what) || std::ranges::any_of(Matches(), CanBePressed);
}

Vec2 Target::PressPoint() const {
    if (const Vec2* position = std::get_if<Vec2>(&_what))
        return *position;

    const std::vector<Object*> matches = Matches();
    const Object* chosen = nullptr;
    for (const Object* match : matches) {
        if (!CanBePressed(match))
            continue;
        // A match inside the chosen element counts as part of it, and the chosen one stays. Any
        // other second match is ambiguous.
        if (chosen && !match->IsWithin(*chosen))
            throw Failure(
                Format("Both \"{0}\" and \"{1}\" match; give more of the path", chosen->Path(), match->Path()));
        chosen = chosen ? chosen : match;
    }
    if (!chosen)
        Refuse(matches);
    return *ui::PressPoint(*chosen);
}

void Target::Refuse(const std::vector<Object*>& matches) const {
    if (matches.empty()) {
        const auto* name = std::get_if<std::string>(&_what);
        throw Failure(name ? Format("There is no control \"{0}\" in {1}", *name, Scene::ActiveName())
                           : "The control has been destroyed");
    }
    const auto shown = std::ranges::find_if(matches, Shows);
    if (shown == matches.end())
        throw Failure(Format("\"{0}\" is hidden", matches.front()->Path()));
    // Looks at the centre of the first visible match to name what lies there instead.
    const Object* cover = ui::HitAt(ui::ScreenRect(**shown).Center());
    throw Failure(cover ? Format("\"{0}\" is covered by \"{1}\"", (*shown)->Path(), cover->Path())
                        : Format("\"{0}\" catches no presses", (*shown)->Path()));
}

}  // namespace autoplay
