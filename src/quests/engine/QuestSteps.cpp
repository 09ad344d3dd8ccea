/*
 * Runs the tasks a quest is made of: being in a car, reaching a target, and waiting for an event
 * or condition. Each step goes through Start, repeated Tick calls and Stop, and reports completion
 * through a flag that the caller polls. Start tests the goal first, so a task already fulfilled is
 * complete before the first Tick. Steps that listen for quest events subscribe to the shared bus
 * in Start and unsubscribe in Stop, so a started step has to be stopped.
 */
#include "quests/engine/QuestSteps.h"

#include "engine/core/Text.h"
#include "foundation/quest_events/QuestDebug.h"
#include "foundation/quest_events/QuestEventBus.h"
#include "foundation/quest_events/QuestIdUtil.h"
#include "quests/engine/QuestNavigationMarker.h"
#include "quests/engine/QuestWorldResolver.h"

using namespace engine;

namespace Tavrin::Quests {

QuestRuntimeContext::QuestRuntimeContext(QuestNavigationMarker* marker) : _marker(marker) {}

QuestNavigationMarker* QuestRuntimeContext::Marker() const {
    return _marker.Get();
}

Object* QuestRuntimeContext::Subject() const {
    return QuestWorldResolver::GetSubjectTransform();
}

}  // namespace Tavrin::Quests

namespace Tavrin::Quests::Steps {
namespace {

QuestNavigationMarker* MarkerOf(const QuestRuntimeContext* context) {
    return context ? context->Marker() : nullptr;
}

void ClearMarker(const QuestRuntimeContext* context) {
    if (QuestNavigationMarker* marker = MarkerOf(context))
        marker->Clear();
}

}  // namespace

// EnsureInCarStep

bool EnsureInCarStep::IsSatisfied(QuestRuntimeContext* /*context*/) {
    // The car's id comes with every entry, so any recorded entry counts.
    return QuestWorldResolver::IsInCar() || QuestEventBus::HasOccurredWithAnyId(QuestEvents::EnteredCar);
}

void EnsureInCarStep::Start(QuestRuntimeContext* context) {
    // Reads history as well as the present, so an entry recorded before the step began completes
    // it here.
    _isCompleted = IsSatisfied(context);
    if (QuestNavigationMarker* marker = MarkerOf(context); marker && !_isCompleted)
        marker->SetTarget(QuestWorldResolver::ResolveNearestCar());
    // Subscribed even when already complete; OnEvent then ignores what arrives, and Stop
    // unsubscribes on either path.
    QuestEventBus::Published.Add(this, &EnsureInCarStep::OnEvent);
}

void EnsureInCarStep::Tick(QuestRuntimeContext* context, float /*deltaTime*/) {
    if (_isCompleted)
        return;
    // Polling covers a player who is in a car without a new event; the event covers an entry
    // between two ticks.
    _isCompleted = QuestWorldResolver::IsInCar();
    // The nearest car can change as the player moves, so it is resolved again on each tick until
    // completion.
    if (QuestNavigationMarker* marker = MarkerOf(context); marker && !_isCompleted)
        marker->SetTarget(QuestWorldResolver::ResolveNearestCar());
}

void EnsureInCarStep::OnEvent(const QuestEvent& event) {
    if (!_isCompleted && event.Name == QuestEvents::EnteredCar)
        _isCompleted = true;
}

void EnsureInCarStep::Stop(QuestRuntimeContext* context) {
    QuestEventBus::Published.Remove(this, &EnsureInCarStep::OnEvent);
    ClearMarker(context);
}

Object* EnsureInCarStep::GetNavTarget(QuestRuntimeContext* /*context*/) {
    return QuestWorldResolver::ResolveNearestCar();
}

// GoToTargetStep

GoToTargetStep::GoToTargetStep(std::string debugName, TargetGetter targetGetter, float radius)
    : _debugName(std::move(debugName)), _targetGetter(std::move(targetGetter)), _radius(std::max(radius, MinRadius)) {}

// The constructor raises the radius to at least MinRadius, so 0 becomes 0.1. The edge counts: at
// radius 5 a distance of 5 satisfies the step and 5.1 does not. A missing subject or target leaves
// it unsatisfied.
bool GoToTargetStep::IsSatisfied(QuestRuntimeContext* context) {
    if (!context)
        return false;
    const Object* subject = QuestWorldResolver::GetSubjectTransform();
    const Object* target = Target();
    return subject && target && Distance(subject->Position(), target->Position()) <= _radius;
}

void GoToTargetStep::Start(QuestRuntimeContext* context) {
    _isCompleted = IsSatisfied(context);
    if (QuestNavigationMarker* marker = MarkerOf(context))
        marker->SetTarget(Target());
}

void GoToTargetStep::Tick(QuestRuntimeContext* context, float /*deltaTime*/) {
    if (_isCompleted || !context)
        return;
    const Object* subject = QuestWorldResolver::GetSubjectTransform();
    Object* target = Target();
    // The target may not exist yet; the step then waits, with marker and flag unchanged, and asks
    // the getter again on the next tick.
    if (!subject || !target)
        return;
    if (QuestNavigationMarker* marker = MarkerOf(context))
        marker->SetTarget(target);
    if (Distance(subject->Position(), target->Position()) <= _radius)
        _isCompleted = true;
}

void GoToTargetStep::Stop(QuestRuntimeContext* context) {
    ClearMarker(context);
}

Object* GoToTargetStep::GetNavTarget(QuestRuntimeContext* /*context*/) {
    return Target();
}

// WaitForEventStep

WaitForEventStep::WaitForEventStep(std::string debugName, std::string eventName, std::string requiredId,
                                   TargetGetter navTargetGetter, Condition completeCondition)
    : _debugName(std::move(debugName)), _eventName(std::move(eventName)), _requiredId(std::move(requiredId)),
      _navTargetGetter(std::move(navTargetGetter)), _completeCondition(std::move(completeCondition)) {}

bool WaitForEventStep::IsSatisfied(QuestRuntimeContext* /*context*/) {
    // The condition is enough by itself; only when it is absent or false does the event history
    // decide.
    if (_completeCondition && _completeCondition())
        return true;
    return QuestEventBus::HasOccurred(_eventName, _requiredId);
}

void WaitForEventStep::Start(QuestRuntimeContext* context) {
    _isCompleted = IsSatisfied(context);
    if (QuestNavigationMarker* marker = MarkerOf(context))
        marker->SetTarget(_navTargetGetter ? _navTargetGetter() : nullptr);
    // The marker is set before this return, so a step complete at once still points at its target
    // until Stop, but it does not subscribe.
    if (_isCompleted) {
        QuestDebug::Log("WaitForEventStep instant-complete: '" + _debugName + "'");
        return;
    }
    QuestDebug::Log("WaitForEventStep start: '" + _debugName + "' waiting='" + _eventName + "' requiredId='" +
                    _requiredId + "'");
    QuestEventBus::Published.Add(this, &WaitForEventStep::OnEvent);
}

void WaitForEventStep::Tick(QuestRuntimeContext* context, float /*deltaTime*/) {
    if (_isCompleted)
        return;
    if (_completeCondition && _completeCondition()) {
        _isCompleted = true;
        return;
    }
    // Without a getter the marker stays cleared, as Start left it.
    if (QuestNavigationMarker* marker = MarkerOf(context); marker && _navTargetGetter)
        marker->SetTarget(_navTargetGetter());
}

void WaitForEventStep::OnEvent(const QuestEvent& event) {
    if (_isCompleted || event.Name != _eventName)
        return;
    // An empty required id accepts the event whatever its id; otherwise the ids are compared
    // through EqualsNormalized rather than by plain equality.
    if (!_requiredId.empty() && !QuestIdUtil::EqualsNormalized(event.Id, _requiredId))
        return;
    _isCompleted = true;
    QuestDebug::Log(Format("WaitForEventStep complete by event: '{0}' evt={1}", _debugName, event.ToString()));
}

void WaitForEventStep::Stop(QuestRuntimeContext* context) {
    QuestEventBus::Published.Remove(this, &WaitForEventStep::OnEvent);
    ClearMarker(context);
}

Object* WaitForEventStep::GetNavTarget(QuestRuntimeContext* /*context*/) {
    return _navTargetGetter ? _navTargetGetter() : nullptr;
}

}  // namespace Tavrin::Quests::Steps
