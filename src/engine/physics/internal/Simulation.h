#pragma once

#include "engine/physics/internal/Body.h"
#include "engine/physics/internal/ContactEvents.h"
#include "engine/physics/internal/Dynamics.h"
#include "engine/physics/internal/Fixture.h"
#include "engine/physics/internal/TriggerEvents.h"

#include <array>

namespace engine::physics {

class Joint;

/// Logs that a value was refused, naming the component's object.
void ReportNotFinite(const Component& component, std::string_view what);

struct FixtureHit {
    Fixture* fixture;
    Touch touch;
};

/// All that physics knows of the scene, and its turns in the frame.
class Simulation {
public:
    /// Starts it on first use.
    static Simulation& Get();

    Dynamics dynamics;
    FixtureTree scenery;        ///< the solids that nothing carries
    FixtureTree carriedSolids;  ///< and those that move with a body or a character
    FixtureTree triggers;
    /// Grows whenever scenery is added, moved or taken away.
    std::uint64_t sceneryVersion = 1;
    /// Grows with every step.
    std::uint64_t steps = 0;
    std::vector<Fixture*> carried;  ///< by a body or a character
    std::vector<Joint*> joints;
    std::array<LayerMask, Layers::Count> ignoredLayers;

    /// Visits the solids whose bounds, and perhaps a few more, touch the box: scenery first, then carried ones.
    template <class Visit>
    void SolidsWithin(const Extent& box, const Visit& visit) const {
        scenery.Within(box, visit);
        carriedSolids.Within(box, visit);
    }

    void NoteChanged(Fixture& fixture) { _changed.push_back(&fixture); }
    void ForgetChanged(Fixture& fixture);
    /// Brings every changed fixture up to date.
    void Refresh();

    // The dynamic bodies.
    void Add(Body& body);
    void Remove(Body& body);
    void NoteBodyOrderChanged() { _bodiesInOrder = false; }

    /// The first solid that the filter accepts on the probe's way.
    template <class Filter>
    std::optional<FixtureHit> SweepSolids(const Solid& probe, const btVector3& direction, double length,
                                          const Filter& accepts) const {
        std::optional<FixtureHit> nearest;
        SolidsWithin(probe.Bounds().Swept(direction * length), [&](Fixture& fixture) {
            if (!accepts(fixture))
                return;
            if (const auto touch = Sweep(probe, direction, length, fixture.Placed())) {
                nearest = {&fixture, *touch};
                length = touch->distance;
            }
        });
        return nearest;
    }

private:
    Simulation();

    void Step();
    void ShowBetweenSteps(float fraction);
    void SortBodies();

    std::vector<Fixture*> _changed;
    std::vector<Body*> _bodies;
    bool _bodiesInOrder = true;  ///< parents before their children
    TriggerEvents _triggerEvents;
    ContactEvents _contactEvents;
};

}  // namespace engine::physics
