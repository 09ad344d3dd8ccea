#pragma once

#include "workshop/assembly/CarMetaData.h"

namespace Tavrin::Car {

class ICarConstructorService;

/// Makes sure, at the start, that every detail which is not on the car lies somewhere in the workshop.
class DetachedCarDetailsGenerator {
public:
    DetachedCarDetailsGenerator(std::shared_ptr<CarMetaData> carMetaData, ICarConstructorService& carConstructorService,
                                engine::Object& container,
                                std::vector<engine::Ref<DetachedDetailView>> preparedDetails);

    /// Hides the hand-placed details that are installed, and drops those that nobody placed in rows.
    void GenerateDetails();

private:
    bool IsPrepared(const std::string& detailID) const;

    std::shared_ptr<CarMetaData> _carMetaData;
    engine::Ref<ICarConstructorService> _carConstructorService;
    engine::Ref<engine::Object> _container;
    std::vector<engine::Ref<DetachedDetailView>> _preparedDetails;
};

}  // namespace Tavrin::Car
