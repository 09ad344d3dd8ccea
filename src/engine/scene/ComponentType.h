#pragma once

// How the engine makes, copies, schedules and finds components of a class. Game code needs none of it.

#include "engine/scene/Component.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace engine {

struct ComponentType {
    std::unique_ptr<Component> (*create)() = nullptr;
    void (*visitFields)(Component& component, const FieldVisitor& visitor) = nullptr;
    int executionOrder = 0;
    bool hasPhysicsStep = true;
    bool hasFrame = true;
    bool hasLateFrame = true;
    bool hasMoved = true;  ///< whether it hears of its object moving
    int index = 0;

    template <class T>
    static const ComponentType& Of() {
        static const ComponentType type = Describe<T>();
        return type;
    }

private:
    static int NextIndex();

    template <class T>
    static ComponentType Describe() {
        // An override has another type, or is out of reach.
        using Inherited = void (Component::*)();
        return {.create = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); },
                .visitFields =
                    []([[maybe_unused]] Component& component, [[maybe_unused]] const FieldVisitor& visitor) {
                        if constexpr (HasFields<T>)
                            static_cast<T&>(component).VisitFields(visitor);
                    },
                .executionOrder = T::ExecutionOrder,
                .hasPhysicsStep = !requires {requires std::is_same_v<decltype(&T::OnPhysicsStep), Inherited>;
    }
    , .hasFrame = !requires { requires std::is_same_v<decltype(&T::OnFrame), Inherited>; }, .hasLateFrame = !requires {
        requires std::is_same_v<decltype(&T::OnLateFrame), Inherited>;
    }, .hasMoved = !requires { requires std::is_same_v<decltype(&T::OnMoved), Inherited>; }, .index = NextIndex(),
};
}  // namespace engine
}
;

/// Matches components against one class or interface, and remembers the answer for each component class.
class TypeQuery {
public:
    template <class T>
    static TypeQuery& Of() {
        static TypeQuery& query = *new TypeQuery([](Component& it) -> void* { return dynamic_cast<T*>(&it); });
        return query;
    }

    /// The component as that class, or none.
    void* Match(Component& component);
    /// Whether components of the class with that index match, once one of them has been matched.
    std::optional<bool> Known(std::size_t typeIndex) const {
        if (typeIndex >= _answers.size() || !_answers[typeIndex].known)
            return std::nullopt;
        return _answers[typeIndex].matches;
    }

    /// What a search of the whole scene found, kept until the scene changes.
    struct Kept {
        std::uint64_t changes = 0;  ///< one more than Scene::TreeChanges() when it was found; 0 before
        std::vector<void*> matches;
    };
    /// By Inactive: the oldest match, and all of them.
    Kept& KeptFirst(int inactive) { return _keptFirst[inactive]; }
    Kept& KeptAll(int inactive) { return _keptAll[inactive]; }

    template <class T>
    static std::vector<T*> Typed(const std::vector<void*>& matches) {
        std::vector<T*> typed(matches.size());
        for (std::size_t i = 0; i < matches.size(); ++i)
            typed[i] = static_cast<T*>(matches[i]);
        return typed;
    }

private:
    using Cast = void* (*)(Component&);
    explicit TypeQuery(Cast cast) : _cast(cast) {}

    struct Answer {
        bool known = false;
        bool matches = false;
        std::ptrdiff_t offset = 0;
    };

    Cast _cast;
    std::vector<Answer> _answers;  ///< by the component class's index
    std::array<Kept, 2> _keptFirst;
    std::array<Kept, 2> _keptAll;
};

}  // namespace engine
