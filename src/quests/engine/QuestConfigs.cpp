/*
 * Turns authored quest data into fresh lists of runtime steps and finds quests in the database.
 * BuildSteps names the events, ids and targets that the steps work with; targets are passed as
 * callables, so they are looked up in the world when a step asks rather than when the list is
 * built. Step order is the order of play, and QuestManager works out progress from it.
 */
#include "quests/engine/QuestConfigs.h"

#include "driving_modes/core/Pelto_GameplayManager.h"
#include "engine/core/Text.h"
#include "foundation/localization/LocalizationService.h"
#include "foundation/quest_events/QuestIdUtil.h"
#include "quests/engine/QuestWorldResolver.h"

using namespace engine;

namespace Tavrin::Quests::Configs {
namespace {

using namespace Steps;
namespace Resolver = QuestWorldResolver;

std::string LocalizedOr(const std::string& key, const std::string& fallback) {
    const Localization::LocalizationService* service = Localization::LocalizationService::Instance();
    if (!service || !service->IsInitialized())
        return fallback;
    std::string text = service->GetLocale(key);
    // A leading '%' is taken as the sign of a missing text, so a real translation must not begin
    // with one.
    return text.starts_with('%') ? fallback : text;
}

TargetGetter QuestTargetNamed(std::string id) {
    // The getter outlives this call, so it owns its copy of the id.
    return [id = std::move(id)] { return Resolver::ResolveQuestTarget(id); };
}

std::shared_ptr<IQuestStep> InCar() {
    return std::make_shared<EnsureInCarStep>("GetInCar");
}

std::shared_ptr<IQuestStep> Wait(std::string name, std::string event, std::string id, TargetGetter target = {},
                                 Condition condition = {}) {
    return std::make_shared<WaitForEventStep>(std::move(name), std::move(event), std::move(id), std::move(target),
                                              std::move(condition));
}

}  // namespace

std::string QuestConfigBase::LocalizedTitle() const {
    return LocalizedOr("quest_" + Id + "_title", Title);
}

std::string QuestConfigBase::LocalizedDescription() const {
    return LocalizedOr("quest_" + Id + "_desc", Description);
}

// The seller is the target of both the drive and the purchase, and the current car's trunk that of
// taking the box; unpacking has no target.
StepList BuyDetailQuestConfig::BuildSteps() const {
    const std::string detail = _detailId;
    return {
        InCar(),
        std::make_shared<GoToTargetStep>("GoToNPC(" + _shopNpcTargetId + ")", QuestTargetNamed(_shopNpcTargetId),
                                         _npcRadius),
        Wait("Purchase(" + detail + ")", QuestEvents::DetailPurchased, detail, QuestTargetNamed(_shopNpcTargetId)),
        std::make_shared<GoToTargetStep>("ReturnToGarage(" + _garageTargetId + ")", QuestTargetNamed(_garageTargetId),
                                         _garageRadius),
        Wait("TakeBox(" + detail + ")", QuestEvents::BoxTakenFromTrunk, detail, Resolver::ResolveCurrentCarTrunk),
        Wait("Unpack(" + detail + ")", QuestEvents::BoxUnpacked, detail),
    };
}

StepList InstallDetailQuestConfig::BuildSteps() const {
    const std::string detail = _detailId;
    return {
        Wait("Grab(" + detail + ")", QuestEvents::DetailGrabbed, detail,
             [detail] { return Resolver::ResolveDetachedDetail(detail); }),
        Wait("Install(" + detail + ")", QuestEvents::DetailInstalled, detail,
             [detail] { return Resolver::ResolveInstalledDetail(detail); }),
    };
}

StepList RaceQuestConfig::BuildSteps() const {
    const std::string race = _raceId;
    // True only while the manager's current marker is this race and its state is Started; without
    // a manager it is false.
    const auto running = [race] {
        const Pelto_GameplayManager* manager = Pelto_GameplayManager::Instance();
        return manager && QuestIdUtil::EqualsNormalized(manager->CurrentMissionMarkerName(), race) &&
               manager->gameState == Pelto_GameStates::GameState::Started;
    };
    // The last completed mission must be this race and a success, so a race that ended without
    // success does not count.
    const auto won = [race] {
        const Pelto_GameplayManager* manager = Pelto_GameplayManager::Instance();
        return manager && QuestIdUtil::EqualsNormalized(manager->LastCompletedMissionMarkerName(), race) &&
               manager->LastMissionCompleted() && manager->LastMissionSuccess();
    };
    return {
        InCar(),
        std::make_shared<GoToTargetStep>("GoToRaceStart(" + _raceStartTargetId + ")",
                                         QuestTargetNamed(_raceStartTargetId), _startRadius),
        Wait("RaceStarted(" + race + ")", QuestEvents::RaceStarted, race, QuestTargetNamed(_raceStartTargetId),
             running),
        Wait("RaceFinished(" + race + ")", QuestEvents::RaceFinished, race, {}, won),
    };
}

StepList TaxiQuestConfig::BuildSteps() const {
    StepList steps{InCar(), Wait("EnterTaxiMode", QuestEvents::TaxiModeEntered, {})};
    // Each trip gets a step of its own: with _requiredTrips at 3 the list has 1 + 1 + 3 + 1 = 6
    // steps, and with 0 or less just the 3 around the trips.
    for (int trip = 1; trip <= _requiredTrips; ++trip)
        steps.push_back(Wait(Format("CompleteTaxiTrip_{0}", trip), QuestEvents::TaxiTripCompleted, {}));
    steps.push_back(Wait("ExitTaxiMode", QuestEvents::TaxiModeExited, {}));
    return steps;
}

QuestConfigBase* QuestDatabase::FindById(std::string_view id) const {
    // A quest whose Id was left empty is blank too, so a blank request must not match it.
    if (IsBlank(id))
        return nullptr;
    for (const auto& quest : _quests) {
        if (quest && quest->Id == id)
            return quest.get();
    }
    return nullptr;
}

std::optional<std::string> QuestDatabase::GetNextQuestId(std::string_view currentQuestId) const {
    if (IsBlank(currentQuestId))
        return std::nullopt;
    const auto current =
        std::ranges::find_if(_quests, [&](const auto& quest) { return quest && quest->Id == currentQuestId; });
    if (current == _quests.end())
        return std::nullopt;
    // The authored next id wins and is returned as it stands, without a check that the database
    // holds it.
    if (!IsBlank((*current)->NextQuestId()))
        return (*current)->NextQuestId();
    // From A in the list A, null, blank id, C the answer is C. The last quest has no successor
    // here, as the search does not wrap round.
    for (auto later = std::next(current); later != _quests.end(); ++later) {
        if (*later && !IsBlank((*later)->Id))
            return (*later)->Id;
    }
    return std::nullopt;
}

}  // namespace Tavrin::Quests::Configs
