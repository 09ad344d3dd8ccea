#pragma once

#include "engine/scene/Object.h"

#include <vector>

namespace engine {

struct ConstraintSource {
    Ref<Object> object;
    float weight = 1;
    Vec3 translationOffset;  ///< in the source's axes
    Vec3 rotationOffset;     ///< Euler degrees
    FIELDS(ConstraintSource, object, weight, translationOffset, rotationOffset)
};

struct ConstraintAxes {
    bool x = false;
    bool y = false;
    bool z = false;
    FIELDS(ConstraintAxes, x, y, z)

    static constexpr ConstraintAxes All() { return {true, true, true}; }
    bool operator==(const ConstraintAxes&) const = default;
};

/// Moves its object after the late steps as if it were a child of its sources. The axes are those of its real parent.
class ParentConstraint : public Component {
public:
    std::vector<ConstraintSource> sources;
    ConstraintAxes translationAxes = ConstraintAxes::All();
    ConstraintAxes rotationAxes = ConstraintAxes::All();
    bool constraintActive = true;
    FIELDS(ParentConstraint, sources, translationAxes, rotationAxes, constraintActive)

private:
    void OnEnable() override;
    void OnDisable() override;

    static std::vector<Ref<ParentConstraint>>& AllEnabled();
    std::optional<Pose> BlendSources() const;
    void Apply();
};

}  // namespace engine
