/*
 * Numbers the component classes and matches components against a queried type, with one real cast
 * for each class.
 */
#include "engine/scene/ComponentType.h"

namespace engine {

int ComponentType::NextIndex() {
    static int count = 0;
    return count++;
}

void* TypeQuery::Match(Component& component) {
    const auto index = static_cast<std::size_t>(component._type->index);
    if (index >= _answers.size())
        _answers.resize(index + 1);
    auto* address = reinterpret_cast<std::byte*>(&component);
    Answer& answer = _answers[index];
    if (!answer.known) {
        auto* match = static_cast<std::byte*>(_cast(component));
        // The distance from the Component part to the match is the same in every object of one
        // class, so it can be reused.
        answer = {.known = true, .matches = match != nullptr, .offset = match ? match - address : 0};
    }
    return answer.matches ? address + answer.offset : nullptr;
}

}  // namespace engine
