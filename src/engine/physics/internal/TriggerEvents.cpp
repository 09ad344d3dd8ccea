#include "engine/physics/internal/TriggerEvents.h"

#include "engine/physics/internal/Simulation.h"

#include <optional>
#include <span>

namespace engine::physics {
namespace {

/// Compares two lists that are sorted by their `key`, and reports each entry of `first` that `second` lacks.
template <class Entry, class Report>
void ForEachMissing(const std::vector<Entry>& first, const std::vector<Entry>& second, const Report& report) {
    for (const Entry& entry : first)
        if (!std::ranges::binary_search(second, entry.key, {}, &Entry::key))
            report(entry);
}

}  // namespace

void TriggerEvents::Gather(const Simulation& simulation) {
    _overlapsBefore.swap(_overlaps);
    _overlaps.clear();
    _verdictsBefore.swap(_verdicts);
    _verdicts.clear();
    // The fixtures of one carrier lie side by side in the list, and the triggers are looked up once for all of them.
    const std::vector<Fixture*>& carried = simulation.carried;
    for (std::size_t first = 0, end = 0; first < carried.size(); first = end) {
        std::optional<Extent> reach;
        for (end = first; end < carried.size() && carried[end]->Carrier() == carried[first]->Carrier(); ++end)
            if (carried[end]->HasShape())
                reach = reach ? reach->Joined(carried[end]->Bounds()) : carried[end]->Bounds();
        if (!reach)
            continue;
        _nearTriggers.clear();
        simulation.triggers.Within(*reach, [&](const Fixture& trigger) { _nearTriggers.push_back(&trigger); });
        for (const Fixture* fixture : std::span(carried).subspan(first, end - first)) {
            if (!fixture->HasShape())
                continue;
            for (const Fixture* trigger : _nearTriggers)
                Test(*fixture, *trigger);
            if (fixture->IsTrigger())
                simulation.SolidsWithin(fixture->Bounds(), [&](const Fixture& other) { Test(*fixture, other); });
        }
    }
    std::ranges::sort(_overlaps, {}, &Overlap::key);
    std::ranges::sort(_verdicts, {}, &Verdict::key);

    ForEachMissing(_overlapsBefore, _overlaps, [&](const Overlap& it) { Post(it, &TriggerListener::OnTriggerExit); });
    ForEachMissing(_overlaps, _overlapsBefore, [&](const Overlap& it) { Post(it, &TriggerListener::OnTriggerEnter); });
    for (const Overlap& overlap : _overlaps)
        Post(overlap, &TriggerListener::OnTriggerStay);
}

void TriggerEvents::Test(const Fixture& carried, const Fixture& other) {
    // Two carried fixtures find each other; the older one speaks for both.
    if (other.Carrier() && (other.Carrier() == carried.Carrier() || other.Id() < carried.Id()))
        return;
    if (!carried.LayersMeet(other) || !carried.Bounds().Touches(other.Bounds()))
        return;
    const bool carriedIsProbe = carried.Geometry().isConvex();
    const Fixture& probe = carriedIsProbe ? carried : other;
    const Fixture& target = carriedIsProbe ? other : carried;
    const auto key = std::pair(std::min(carried.Id(), other.Id()), std::max(carried.Id(), other.Id()));
    if (probe.Geometry().isConvex() && Overlapping(probe, target, key))
        _overlaps.push_back({key, SideOf(other), SideOf(carried)});
}

bool TriggerEvents::Overlapping(const Fixture& probe, const Fixture& target,
                                std::pair<std::uint64_t, std::uint64_t> key) {
    const auto placements = std::pair(probe.Placement(), target.Placement());
    const auto before = std::ranges::lower_bound(_verdictsBefore, key, {}, &Verdict::key);
    const bool known = before != _verdictsBefore.end() && before->key == key && before->placements == placements;
    const bool overlaps = known ? before->overlaps : Overlaps(probe.Placed(), target.Placed());
    _verdicts.push_back({key, placements, overlaps});
    return overlaps;
}

TriggerEvents::Side TriggerEvents::SideOf(const Fixture& fixture) {
    const Body* body = fixture.AttachedBody();
    const bool bodyIsElsewhere = body && &body->Owner() != &fixture.Owner().Owner();
    return {fixture.Owner(), bodyIsElsewhere ? &body->Owner() : nullptr};
}

void TriggerEvents::Post(const Overlap& overlap, Callback callback) {
    if (!overlap.first.collider || !overlap.second.collider)
        return;
    Post(overlap.first, overlap.second, callback);
    Post(overlap.second, overlap.first, callback);
}

void TriggerEvents::Post(const Side& to, const Side& about, Callback callback) {
    for (Object* object : {&to.collider->Owner(), to.bodyObject.Get()})
        if (object && object->Get<TriggerListener>())
            _messages.push_back({Receiver(*object), callback, about.collider});
}

void TriggerEvents::Deliver() {
    for (const Message& message : _messages)
        message.receiver.Tell<TriggerListener>([&](TriggerListener& listener) {
            if (message.other)
                (listener.*message.callback)(*message.other);
        });
    _messages.clear();
}

}  // namespace engine::physics
