/*
 * Keeps a Fixture for as long as the collider is enabled, and notes on it whether the collider was
 * moved, regrouped or reshaped. Without a fixture a change only alters the fields, and the fixture
 * made by the next OnEnable starts from the collider as it then is.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/Fixture.h"

namespace engine {

using physics::Fixture;

// Defined here because deleting the fixture needs its full type.
Collider::Collider() = default;
Collider::~Collider() = default;

void Collider::SetTrigger(bool isTrigger) {
    if (std::exchange(_isTrigger, isTrigger) != isTrigger)
        Regroup();
}

void Collider::SetExcludedLayers(LayerMask layers) {
    if (std::exchange(_excludedLayers, layers) != layers)
        Regroup();
}

Rigidbody* Collider::AttachedBody() const {
    return Owner().GetInParents<Rigidbody>(Inactive::Include);
}

void Collider::OnEnable() {
    _fixture = std::make_unique<Fixture>(*this);
}

void Collider::OnDisable() {
    _fixture.reset();
}

void Collider::OnMoved() {
    if (_fixture)
        _fixture->Note(Fixture::Moved);
}

// Another parent can mean another attached body, as that is looked up through the parents.
void Collider::OnParentChanged() {
    Regroup();
}

void Collider::OnLayerChanged() {
    Regroup();
}

void Collider::Regroup() {
    if (_fixture)
        _fixture->Note(Fixture::Regrouped);
}

void Collider::Reshape() {
    if (_fixture)
        _fixture->Note(Fixture::Reshaped);
}

}  // namespace engine
