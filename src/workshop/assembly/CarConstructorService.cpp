/*
 * Answers questions about the car's detail tree and changes it, looking details up through an ID
 * index built by InitState. InitState has to come first: until then the index is empty and
 * CarAssembled throws. Each change follows one path: set the flag, save, then tell the listeners,
 * so a listener finds the new state already stored. Details also go out on the quest event bus,
 * screws don't.
 */
#include "workshop/assembly/CarConstructorService.h"

#include "foundation/quest_events/QuestEventBus.h"

#include <algorithm>
#include <stdexcept>

namespace Tavrin::Car {

using Quests::QuestEventBus;
namespace QuestEvents = Quests::QuestEvents;

// Only the installed flag counts here, so loose screws don't stop a car from being assembled. A
// tree with no details counts as assembled.
bool CarConstructorService::CarAssembled() const {
    if (!_carStateTree)
        throw std::logic_error("CarConstructorService: there is no car yet");
    return std::ranges::all_of(_carStateTree->Details, [](const CarDetailState& detail) {
        return detail.CanDriveWithout || detail.IsInstalled;
    });
}

void CarConstructorService::InitState(CarState* constructorData) {
    if (!constructorData)
        throw std::invalid_argument("Constructor data cannot be a null");
    _carStateTree = constructorData;
    // The index holds addresses inside the tree, so entries of an earlier tree must go first.
    // Details has to keep its elements in place until the next InitState.
    _carDetailStatesMap.clear();
    for (CarDetailState& detail : _carStateTree->Details)
        _carDetailStatesMap[detail.ID] = &detail;
}

// Doesn't check the parents or whether the detail is in already; callers ask
// IsAvailableForInstallation when that matters. An unknown ID throws before anything is saved or
// announced.
void CarConstructorService::InstallDetail(const std::string& detailID) {
    Detail(detailID).IsInstalled = true;
    _storageService->Save();
    DetailInstalled(detailID);
    QuestEventBus::Publish(QuestEvents::DetailInstalled, detailID);
}

void CarConstructorService::RemoveDetail(const std::string& detailID) {
    CarDetailState& detail = Detail(detailID);
    detail.IsInstalled = false;
    if (detail.HasScrews()) {
        // A detail that is off the car can't keep tight screws, so it needs screwing again after
        // the next installation. No ScrewRemoved is sent for these.
        for (ScrewState& screw : detail.ScrewStates)
            screw.IsScrewed = false;
    }
    _storageService->Save();
    DetailRemoved(detailID);
    QuestEventBus::Publish(QuestEvents::DetailRemoved, detailID);
}

bool CarConstructorService::IsAvailableForInstallation(const std::string& detailID) const {
    // HasDetail comes first because the parent lookup throws for an unknown ID. With parents A and
    // B and only A installed, B is left in the list and the answer is false.
    return HasDetail(detailID) && !IsInstalled(detailID) && GetNotInstalledParentsIDs(detailID).empty();
}

bool CarConstructorService::IsInstalled(const std::string& detailID) const {
    return HasDetail(detailID) && Detail(detailID).IsInstalled;
}

bool CarConstructorService::IsAssembled(const std::string& detailID) const {
    return HasDetail(detailID) && Detail(detailID).IsAssembled();
}

bool CarConstructorService::HasDetail(const std::string& detailID) const {
    return _carDetailStatesMap.contains(detailID);
}

std::vector<std::string> CarConstructorService::GetParentsIDs(const std::string& detailID) const {
    return Detail(detailID).ParentIDs;
}

std::vector<std::string> CarConstructorService::GetNotInstalledParentsIDs(const std::string& detailID) const {
    std::vector<std::string> parents = GetParentsIDs(detailID);
    // IsInstalled is false for an ID that the tree lacks, so such a parent stays in the list and
    // blocks the installation.
    std::erase_if(parents, [this](const std::string& parent) { return IsInstalled(parent); });
    return parents;
}

std::vector<std::string> CarConstructorService::GetChildrenIDs(const std::string& detailID) const {
    return Detail(detailID).ChildrenIds;
}

std::vector<std::string> CarConstructorService::GetIstalledChildrenIDs(const std::string& detailID) const {
    std::vector<std::string> children = GetChildrenIDs(detailID);
    std::erase_if(children, [this](const std::string& child) { return !IsInstalled(child); });
    return children;
}

bool CarConstructorService::HaveInstalledChildren(const std::string& detailID) const {
    return !GetIstalledChildrenIDs(detailID).empty();
}

bool CarConstructorService::InstallScrew(const std::string& detailID, int index) {
    ScrewState* screw = FindScrew(detailID, index);
    // A screw that is already tight gives false, with no save and no event, so repeated calls do
    // no harm.
    if (!screw || screw->IsScrewed)
        return false;
    screw->IsScrewed = true;
    _storageService->Save();
    ScrewInstalled(detailID, index);
    return true;
}

bool CarConstructorService::IsScrewedBolt(const std::string& detailID, int index) const {
    // Throws for an unknown detail or an index out of range, where InstallScrew answers false to a
    // bad index.
    return Detail(detailID).ScrewStates.at(index).IsScrewed;
}

bool CarConstructorService::RemoveScrew(const std::string& detailID, int index) {
    ScrewState* screw = FindScrew(detailID, index);
    if (!screw)
        return false;
    screw->IsScrewed = false;
    _storageService->Save();
    ScrewRemoved(detailID, index);
    return true;
}

bool CarConstructorService::HaveNotInstalledScrew(const std::string& detailID) const {
    const CarDetailState& detail = Detail(detailID);
    return detail.HasScrews() && !std::ranges::all_of(detail.ScrewStates, &ScrewState::IsScrewed);
}

std::optional<std::vector<int>> CarConstructorService::GetUnscrewedBolts(const std::string& detailID) const {
    // No value means an unknown detail, while an empty list means that nothing is left to tighten.
    // With screw 0 tight and 1 and 2 loose the result is {1, 2}.
    if (!HasDetail(detailID))
        return std::nullopt;
    std::vector<int> indexes;
    for (const ScrewState& screw : Detail(detailID).ScrewStates) {
        if (!screw.IsScrewed)
            indexes.push_back(screw.Index);
    }
    return indexes;
}

CarDetailState& CarConstructorService::Detail(const std::string& detailID) const {
    const auto found = _carDetailStatesMap.find(detailID);
    if (found == _carDetailStatesMap.end())
        throw std::out_of_range("CarConstructorService: the car has no detail '" + detailID + "'");
    return *found->second;
}

ScrewState* CarConstructorService::FindScrew(const std::string& detailID, int index) const {
    std::vector<ScrewState>& screws = Detail(detailID).ScrewStates;
    if (index < 0 || index >= std::ssize(screws))
        return nullptr;
    // Screws are matched by their Index field, so their order in the list is free. With the
    // indexes 0, 1 and 3, asking for 2 passes the range check and throws here, while asking for 3
    // has already returned null.
    const auto found = std::ranges::find(screws, index, &ScrewState::Index);
    if (found == screws.end())
        throw std::out_of_range("CarConstructorService: '" + detailID + "' has no screw " + std::to_string(index));
    return &*found;
}

}  // namespace Tavrin::Car
