#pragma once

#include "engine/scene/Object.h"
#include "foundation/quest_events/QuestEvent.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Tavrin::Quests {

class QuestNavigationMarker;

/// What the quest manager hands to every step call.
class QuestRuntimeContext {
public:
    explicit QuestRuntimeContext(QuestNavigationMarker* marker);

    QuestNavigationMarker* Marker() const;
    /// The driven car while the player drives, else the player; asked anew at every read.
    engine::Object* Subject() const;

private:
    engine::Ref<QuestNavigationMarker> _marker;
};

}  // namespace Tavrin::Quests

namespace Tavrin::Quests::Steps {

using TargetGetter = std::function<engine::Object*()>;
using Condition = std::function<bool()>;

/// One small task of a quest run. Its subscriptions end with it, also in the middle of a dispatch.
class IQuestStep : public engine::Tracked {
public:
    virtual const std::string& DebugName() const = 0;
    virtual bool IsCompleted() const = 0;
    virtual void Start(QuestRuntimeContext* context) = 0;
    virtual void Tick(QuestRuntimeContext* context, float deltaTime) = 0;
    virtual void Stop(QuestRuntimeContext* context) = 0;
};

/// Tells, without having been started, whether the step is already fulfilled.
class IQuestStepSatisfiable {
public:
    virtual ~IQuestStepSatisfiable() = default;
    virtual bool IsSatisfied(QuestRuntimeContext* context) = 0;
};

/// May be passed over once a later milestone of the same quest is satisfied.
class IQuestStepSkippable {
public:
    virtual ~IQuestStepSkippable() = default;
    virtual bool CanBeSkippedIfLaterMilestoneSatisfied() const = 0;
};

class IQuestStepMilestone {
public:
    virtual ~IQuestStepMilestone() = default;
};

/// The point that the navigation marker shows for the step.
class IQuestStepNavTarget {
public:
    virtual ~IQuestStepNavTarget() = default;
    virtual engine::Object* GetNavTarget(QuestRuntimeContext* context) = 0;
};

using StepList = std::vector<std::shared_ptr<IQuestStep>>;

/// The player has to be in a car.
class EnsureInCarStep final : public IQuestStep,
                              public IQuestStepSatisfiable,
                              public IQuestStepSkippable,
                              public IQuestStepNavTarget {
public:
    explicit EnsureInCarStep(std::string debugName) : _debugName(std::move(debugName)) {}

    const std::string& DebugName() const override { return _debugName; }
    bool IsCompleted() const override { return _isCompleted; }
    bool IsSatisfied(QuestRuntimeContext* context) override;
    bool CanBeSkippedIfLaterMilestoneSatisfied() const override { return true; }
    void Start(QuestRuntimeContext* context) override;
    void Tick(QuestRuntimeContext* context, float deltaTime) override;
    void Stop(QuestRuntimeContext* context) override;
    engine::Object* GetNavTarget(QuestRuntimeContext* context) override;

private:
    void OnEvent(const QuestEvent& event);

    std::string _debugName;
    bool _isCompleted = false;
};

/// The player, or the car that they drive, has to come within a radius of a target.
class GoToTargetStep final : public IQuestStep,
                             public IQuestStepSatisfiable,
                             public IQuestStepSkippable,
                             public IQuestStepNavTarget {
public:
    static constexpr float MinRadius = 0.1f;

    GoToTargetStep(std::string debugName, TargetGetter targetGetter, float radius);

    const std::string& DebugName() const override { return _debugName; }
    bool IsCompleted() const override { return _isCompleted; }
    float Radius() const { return _radius; }
    bool IsSatisfied(QuestRuntimeContext* context) override;
    bool CanBeSkippedIfLaterMilestoneSatisfied() const override { return true; }
    void Start(QuestRuntimeContext* context) override;
    void Tick(QuestRuntimeContext* context, float deltaTime) override;
    void Stop(QuestRuntimeContext* context) override;
    engine::Object* GetNavTarget(QuestRuntimeContext* context) override;

private:
    engine::Object* Target() const { return _targetGetter ? _targetGetter() : nullptr; }

    std::string _debugName;
    bool _isCompleted = false;
    TargetGetter _targetGetter;
    float _radius;
};

/// A named quest event has to happen, optionally about a given id, or a condition has to hold.
class WaitForEventStep final : public IQuestStep,
                               public IQuestStepSatisfiable,
                               public IQuestStepMilestone,
                               public IQuestStepNavTarget {
public:
    WaitForEventStep(std::string debugName, std::string eventName, std::string requiredId,
                     TargetGetter navTargetGetter = {}, Condition completeCondition = {});

    const std::string& DebugName() const override { return _debugName; }
    bool IsCompleted() const override { return _isCompleted; }
    const std::string& EventName() const { return _eventName; }
    const std::string& RequiredId() const { return _requiredId; }
    bool IsSatisfied(QuestRuntimeContext* context) override;
    void Start(QuestRuntimeContext* context) override;
    void Tick(QuestRuntimeContext* context, float deltaTime) override;
    void Stop(QuestRuntimeContext* context) override;
    engine::Object* GetNavTarget(QuestRuntimeContext* context) override;

private:
    void OnEvent(const QuestEvent& event);

    std::string _debugName;
    bool _isCompleted = false;
    std::string _eventName;
    std::string _requiredId;
    TargetGetter _navTargetGetter;
    Condition _completeCondition;
};

}  // namespace Tavrin::Quests::Steps
