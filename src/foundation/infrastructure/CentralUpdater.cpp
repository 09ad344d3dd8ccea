/*
 * Forwards the engine's callbacks to three events with the matching time step, and drops their
 * subscribers when destroyed.
 */
#include "foundation/infrastructure/CentralUpdater.h"

#include "foundation/utils/PersistentSingleton.h"

using namespace engine;

namespace Tavrin::Infrastructure {

void CentralUpdater::OnCreate() {
    Utils::BecomePersistentSingleton(_instance, *this);
}

void CentralUpdater::OnPhysicsStep() {
    OnFixedUpdate(Time::PhysicsStep());
}

void CentralUpdater::OnFrame() {
    OnUpdate(Time::Delta());
}

void CentralUpdater::OnLateFrame() {
    OnLateUpdate(Time::Delta());
}

void CentralUpdater::OnDestroy() {
    // Only the current instance may clear the pointer; a destroyed duplicate must leave the live
    // hub reachable.
    if (Instance() == this)
        _instance = nullptr;
    OnFixedUpdate.Clear();
    OnUpdate.Clear();
    OnLateUpdate.Clear();
}

}  // namespace Tavrin::Infrastructure
