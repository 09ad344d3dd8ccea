/*
 * Moves each constrained object to the weighted blend of its sources. Enabled constraints register
 * in one shared list, which a hook in the loop's Constrain stage walks in the order of enabling.
 * Apply blends in world space, converts the result to the parent's space and then replaces only
 * the chosen axes.
 */
#include "engine/physics/ParentConstraint.h"

#include "engine/scene/Loop.h"

namespace engine {
namespace {

Vec3 Choose(ConstraintAxes axes, Vec3 wanted, Vec3 current) {
    return {axes.x ? wanted.x : current.x, axes.y ? wanted.y : current.y, axes.z ? wanted.z : current.z};
}

}  // namespace

std::vector<Ref<ParentConstraint>>& ParentConstraint::AllEnabled() {
    static std::vector<Ref<ParentConstraint>>& constraints = []() -> auto& {
        // Never deleted, so the hook's reference to it stays valid until the program ends. The
        // static initialiser runs once, which keeps the hook single.
        auto& list = *new std::vector<Ref<ParentConstraint>>;
        Loop::Hook(Loop::Stage::Constrain, [&list] {
            for (ParentConstraint* constraint : list)
                constraint->Apply();
        });
        return list;
    }();
    return constraints;
}

void ParentConstraint::OnEnable() {
    AllEnabled().emplace_back(this);
}

void ParentConstraint::OnDisable() {
    std::erase_if(AllEnabled(), [this](const ParentConstraint* it) { return !it || it == this; });
}

std::optional<Pose> ParentConstraint::BlendSources() const {
    Pose blend;
    float total = 0;
    for (const ConstraintSource& source : sources) {
        if (!source.object || source.weight <= 0)
            continue;
        total += source.weight;
        const Quat rotation = source.object->Rotation();
        const Vec3 position = source.object->Position() + rotation * source.translationOffset;
        // A running weighted mean. The first source has ratio 1 and replaces the default pose;
        // with weights 1 and 3 the second then pulls by 3/4. Rotations of three or more sources
        // can depend on their order.
        blend.position = Lerp(blend.position, position, source.weight / total);
        blend.rotation = Slerp(blend.rotation, rotation * Euler(source.rotationOffset), source.weight / total);
    }
    return total > 0 ? std::optional(blend) : std::nullopt;
}

void ParentConstraint::Apply() {
    std::optional<Pose> wanted = constraintActive ? BlendSources() : std::nullopt;
    if (!wanted)
        return;
    Object& object = Owner();
    if (const Object* parent = object.Parent())
        wanted = {parent->PointToLocal(wanted->position), Inverse(parent->Rotation()) * wanted->rotation};

    // With no axis chosen the local rotation is kept as it is, without a detour through Euler
    // angles; with all chosen the blend is likewise used directly.
    if (rotationAxes == ConstraintAxes())
        wanted->rotation = object.LocalRotation();
    else if (rotationAxes != ConstraintAxes::All())
        wanted->rotation = Euler(Choose(rotationAxes, EulerAngles(wanted->rotation), object.LocalEuler()));
    object.SetLocalPose(Choose(translationAxes, wanted->position, object.LocalPosition()), wanted->rotation);
}

}  // namespace engine
