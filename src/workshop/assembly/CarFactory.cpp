/*
 * Looks up a car's templates by its id and makes copies of them. For loose details it also
 * remembers the latest copy for each detail id, and shows that one again if it has been hidden.
 * The lookup throws for an unknown car, so no caller here has to test for null metadata.
 */
#include "workshop/assembly/CarFactory.h"

#include "workshop/assembly/DetachedDetailView.h"
#include "workshop/car/CarView.h"

#include <stdexcept>

using namespace engine;

namespace Tavrin::Car {

CarFactory::CarFactory(const std::vector<std::shared_ptr<CarMetaData>>& cars) {
    // When two entries share an ID, the later one wins.
    for (const std::shared_ptr<CarMetaData>& car : cars)
        _carDatasMap[car->ID] = car;
}

CarView& CarFactory::CreateCar(const std::string& carID) {
    return Instantiate(*MetaData(carID).View);
}

DetachedDetailView& CarFactory::CreateDetachedDetail(const std::string& carID, const std::string& detailID) {
    // The first request for an id adds an empty reference here, which the copy made below then
    // fills.
    Ref<DetachedDetailView>& created = _createdDetailsMap[detailID];
    // Only the object's own flag counts: a detail hidden through its parent is not reused.
    if (created && !created->Owner().ActiveSelf()) {
        created->Owner().SetActive(true);
        return *created;
    }
    for (const DetachedDetailView* original : MetaData(carID).DetachedDetails) {
        if (original && original->ID == detailID) {
            // An earlier copy that is still active stays in the scene, but is no longer the one
            // remembered.
            created = Instantiate(*original);
            return *created;
        }
    }
    throw std::out_of_range("CarFactory: car '" + carID + "' has no detail '" + detailID + "'");
}

DetachedDetailView& CarFactory::CreateDetachedDetail(const std::string& carID, const std::string& detailID,
                                                     const Object& place) {
    DetachedDetailView& detail = CreateDetachedDetail(carID, detailID);
    // A reused detail would otherwise appear where it was hidden.
    detail.Owner().SetPose(place.Position(), place.Rotation());
    return detail;
}

// From here on each car id counts as unknown and throws.
void CarFactory::Dispose() {
    _carDatasMap.clear();
    _createdDetailsMap.clear();
}

const CarMetaData& CarFactory::MetaData(const std::string& carID) const {
    const auto found = _carDatasMap.find(carID);
    if (found == _carDatasMap.end())
        throw std::out_of_range("CarFactory: unknown car '" + carID + "'");
    return *found->second;
}

}  // namespace Tavrin::Car
