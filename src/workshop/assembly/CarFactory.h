#pragma once

#include "workshop/assembly/CarMetaData.h"

#include <map>

namespace Tavrin::Car {

/// Makes cars and loose details from their templates. An unknown car or detail throws.
class ICarFactory {
public:
    virtual ~ICarFactory() = default;

    virtual CarView& CreateCar(const std::string& carID) = 0;
    virtual DetachedDetailView& CreateDetachedDetail(const std::string& carID, const std::string& detailID) = 0;
    virtual DetachedDetailView& CreateDetachedDetail(const std::string& carID, const std::string& detailID,
                                                     const engine::Object& place) = 0;
};

/// Reuses the last loose detail that it made for an id when that one has been hidden since.
class CarFactory : public ICarFactory {
public:
    explicit CarFactory(const std::vector<std::shared_ptr<CarMetaData>>& cars);

    CarView& CreateCar(const std::string& carID) override;
    DetachedDetailView& CreateDetachedDetail(const std::string& carID, const std::string& detailID) override;
    DetachedDetailView& CreateDetachedDetail(const std::string& carID, const std::string& detailID,
                                             const engine::Object& place) override;
    void Dispose();

private:
    const CarMetaData& MetaData(const std::string& carID) const;

    std::map<std::string, std::shared_ptr<CarMetaData>> _carDatasMap;
    std::map<std::string, engine::Ref<DetachedDetailView>> _createdDetailsMap;
};

}  // namespace Tavrin::Car
