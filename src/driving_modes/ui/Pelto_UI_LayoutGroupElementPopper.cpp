#include "driving_modes/ui/Pelto_UI_LayoutGroupElementPopper.h"

#include "driving_modes/ui/Pelto_UI_Motion.h"
#include "engine/core/Task.h"

using namespace engine;

namespace {

constexpr float Stagger = 1.f / 25;  ///< seconds between one element and the next
constexpr float Swell = 1.1f;
constexpr float PopSeconds = 1.5f;

void CollectActive(Object& object, std::vector<Ref<Object>>& into) {
    if (!object.ActiveInHierarchy())
        return;
    into.emplace_back(object);
    for (Object* child : object.Children())
        CollectActive(*child, into);
}

}  // namespace

void Pelto_UI_LayoutGroupElementPopper::OnEnable() {
    if (!initialized) {
        initialized = true;
        CollectActive(Owner(), elements);
        for (const Object* element : elements)
            defaultScale.push_back(element->LocalScale());
    } else {
        RestoreScales();
    }
    for (std::size_t i = 0; i < elements.size(); ++i)
        StartRoutine(Pop(i));
}

void Pelto_UI_LayoutGroupElementPopper::RestoreScales() {
    for (std::size_t i = 0; i < elements.size(); ++i) {
        if (elements[i])
            elements[i]->SetLocalScale(defaultScale[i]);
    }
}

Routine Pelto_UI_LayoutGroupElementPopper::Pop(std::size_t index) {
    co_await Seconds(float(index) * Stagger);
    Object* element = elements[index];
    if (!element)
        co_return;
    element->SetLocalScale(element->LocalScale() * Swell);
    for (float elapsed = 0; elapsed < PopSeconds; elapsed += Time::Delta()) {
        element->SetLocalScale(Pelto_UI_Motion::Approach(element->LocalScale(), defaultScale[index]));
        co_await NextFrame();
    }
    element->SetLocalScale(defaultScale[index]);
}
