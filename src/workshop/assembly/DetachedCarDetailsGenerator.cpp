/*
 * Compares the car's list of templates with what is installed and what was placed by hand, and
 * fills the gaps with new copies. Hand-placed details come first: those already on the car are
 * hidden, and the others stand in for their templates. What is left is laid out on a grid in the
 * container's space.
 */
#include "workshop/assembly/DetachedCarDetailsGenerator.h"

#include "workshop/assembly/DetachedDetailView.h"
#include "workshop/assembly/ICarConstructorService.h"

#include <algorithm>

using namespace engine;

namespace Tavrin::Car {
namespace {

constexpr int RowLength = 11;
constexpr float Spacing = 2;     ///< metres
constexpr float DropHeight = 2;  ///< metres

// Fills a row along the third axis before moving on along the first. Index 13 is row 1, place 2,
// which gives the point (2, 2, 4).
Vec3 GridPoint(int index) {
    const int row = index / RowLength;
    const int place = index % RowLength;
    return {float(row) * Spacing, DropHeight, float(place) * Spacing};
}

}  // namespace

DetachedCarDetailsGenerator::DetachedCarDetailsGenerator(std::shared_ptr<CarMetaData> carMetaData,
                                                         ICarConstructorService& carConstructorService,
                                                         Object& container,
                                                         std::vector<Ref<DetachedDetailView>> preparedDetails)
    : _carMetaData(std::move(carMetaData)), _carConstructorService(carConstructorService), _container(container),
      _preparedDetails(std::move(preparedDetails)) {}

void DetachedCarDetailsGenerator::GenerateDetails() {
    for (DetachedDetailView* prepared : _preparedDetails) {
        // This only hides. A prepared detail that is not installed keeps the state it has.
        if (prepared && _carConstructorService->IsInstalled(prepared->ID))
            prepared->Owner().SetActive(false);
    }
    int count = 0;
    for (const Ref<DetachedDetailView>& original : _carMetaData->DetachedDetails) {
        // The count rises only for a detail that is really made, so skipped ones leave no holes in
        // the rows.
        if (!_carConstructorService->IsInstalled(original->ID) && !IsPrepared(original->ID))
            original->Owner().Instantiate(_container->PointToWorld(GridPoint(count++)), Quat(), _container);
    }
}

// Goes by ID alone, and passes over unset entries.
bool DetachedCarDetailsGenerator::IsPrepared(const std::string& detailID) const {
    return std::ranges::any_of(
        _preparedDetails, [&](const DetachedDetailView* prepared) { return prepared && prepared->ID == detailID; });
}

}  // namespace Tavrin::Car
