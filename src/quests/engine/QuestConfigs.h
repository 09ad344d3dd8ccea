#pragma once

#include "engine/scene/Resources.h"
#include "quests/engine/QuestSteps.h"

namespace Tavrin::Quests::Configs {

/// One quest as the content authors it: its id and texts, and how to build the steps of one run.
class QuestConfigBase : public engine::Asset {
public:
    std::string Id;
    std::string Title;        ///< shown when there is no localized title
    std::string Description;  ///< shown when there is no localized description
    std::string _nextQuestId;

    const std::string& NextQuestId() const { return _nextQuestId; }
    /// The texts of "quest_<id>_title" and "quest_<id>_desc", or the plain ones.
    std::string LocalizedTitle() const;
    std::string LocalizedDescription() const;

    /// New steps on every call.
    virtual Steps::StepList BuildSteps() const = 0;
};

/// Drive to the seller, buy the detail, bring it home, take the box out of the trunk and open it.
class BuyDetailQuestConfig final : public QuestConfigBase {
public:
    std::string _detailId;
    std::string _shopNpcTargetId;
    std::string _garageTargetId;
    float _npcRadius = 5;
    float _garageRadius = 8;

    Steps::StepList BuildSteps() const override;
};

/// Pick up a loose detail and fit it.
class InstallDetailQuestConfig final : public QuestConfigBase {
public:
    std::string _detailId;

    Steps::StepList BuildSteps() const override;
};

/// Drive to a race's start and win it.
class RaceQuestConfig final : public QuestConfigBase {
public:
    std::string _raceId;  ///< the name of the race's mission marker
    std::string _raceStartTargetId;
    float _startRadius = 6;

    const std::string& RaceId() const { return _raceId; }
    Steps::StepList BuildSteps() const override;
};

/// Switch the taxi on, carry passengers, switch it off.
class TaxiQuestConfig final : public QuestConfigBase {
public:
    int _requiredTrips = 1;

    Steps::StepList BuildSteps() const override;
};

/// The quests in the order in which the player is to do them.
class QuestDatabase : public engine::Asset {
public:
    std::vector<std::shared_ptr<QuestConfigBase>> _quests;

    const std::vector<std::shared_ptr<QuestConfigBase>>& Quests() const { return _quests; }
    /// Exactly that id; none for a blank one.
    QuestConfigBase* FindById(std::string_view id) const;
    /// The quest's own next, or the next in the list with an id.
    std::optional<std::string> GetNextQuestId(std::string_view currentQuestId) const;
};

}  // namespace Tavrin::Quests::Configs
