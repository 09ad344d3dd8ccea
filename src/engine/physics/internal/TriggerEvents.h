#pragma once

#include "engine/physics/Listeners.h"
#include "engine/physics/internal/Receiver.h"

namespace engine::physics {

class Fixture;
class Simulation;

/// Finds what is inside the triggers after each step, and tells the listeners what has changed.
class TriggerEvents {
public:
    void Gather(const Simulation& simulation);
    void Deliver();

private:
    using Callback = void (TriggerListener::*)(Collider&);

    struct Side {
        Ref<Collider> collider;
        Ref<Object> bodyObject;  ///< when that is not the collider's own
    };
    struct Overlap {
        std::pair<std::uint64_t, std::uint64_t> key;
        Side first;
        Side second;
    };
    /// Whether two fixtures overlapped where they lay when they were last tested.
    struct Verdict {
        std::pair<std::uint64_t, std::uint64_t> key;
        std::pair<std::uint64_t, std::uint64_t> placements;
        bool overlaps;
    };
    struct Message {
        Receiver receiver;
        Callback callback;
        Ref<Collider> other;
    };

    static Side SideOf(const Fixture& fixture);
    void Test(const Fixture& carried, const Fixture& other);
    bool Overlapping(const Fixture& probe, const Fixture& target, std::pair<std::uint64_t, std::uint64_t> key);
    void Post(const Overlap& overlap, Callback callback);
    void Post(const Side& to, const Side& about, Callback callback);

    std::vector<Overlap> _overlaps;
    std::vector<Overlap> _overlapsBefore;
    // Most of what lies in a trigger has not moved since the last step, so its test need not be made again.
    std::vector<Verdict> _verdicts;
    std::vector<Verdict> _verdictsBefore;
    std::vector<Message> _messages;
    std::vector<const Fixture*> _nearTriggers;  ///< of the carrier in hand
};

}  // namespace engine::physics
