/*
 * Declares the service that owns the rules of assembly but not the data: the tree belongs to the
 * storage, and the service keeps a pointer to it and an index into it. Queries and changes by ID
 * both go through the private lookup, which throws for an unknown detail.
 */
#pragma once

#include "foundation/storage/StorageService.h"
#include "workshop/assembly/ICarConstructorService.h"

#include <map>

namespace Tavrin::Car {

/// The one place where the assembly state changes. Every change is saved at once and then announced.
class CarConstructorService : public engine::Tracked, public ICarConstructorService {
public:
    // Leaves the service without a car. InitState supplies the tree, and may be called again to
    // switch to another one.
    explicit CarConstructorService(Services::StorageService& storageService) : _storageService(storageService) {}

    bool CarAssembled() const override;
    void InitState(CarState* constructorData) override;
    void InstallDetail(const std::string& detailID) override;
    void RemoveDetail(const std::string& detailID) override;

    bool IsAvailableForInstallation(const std::string& detailID) const override;
    bool IsInstalled(const std::string& detailID) const override;
    bool IsAssembled(const std::string& detailID) const override;
    bool HasDetail(const std::string& detailID) const override;

    std::vector<std::string> GetParentsIDs(const std::string& detailID) const override;
    std::vector<std::string> GetNotInstalledParentsIDs(const std::string& detailID) const override;
    std::vector<std::string> GetChildrenIDs(const std::string& detailID) const override;
    std::vector<std::string> GetIstalledChildrenIDs(const std::string& detailID) const override;
    bool HaveInstalledChildren(const std::string& detailID) const override;

    bool InstallScrew(const std::string& detailID, int index) override;
    bool IsScrewedBolt(const std::string& detailID, int index) const override;
    bool RemoveScrew(const std::string& detailID, int index) override;
    bool HaveNotInstalledScrew(const std::string& detailID) const override;
    std::optional<std::vector<int>> GetUnscrewedBolts(const std::string& detailID) const override;

private:
    // Const, yet it hands out a detail that can be changed, because the index stores plain
    // pointers. The changing methods rely on this.
    CarDetailState& Detail(const std::string& detailID) const;
    /// None for an index out of range.
    ScrewState* FindScrew(const std::string& detailID, int index) const;

    engine::Ref<Services::StorageService> _storageService;
    CarState* _carStateTree = nullptr;                           ///< owned by the storage
    // Rebuilt as a whole by InitState. If two details share an ID, the later one takes the entry.
    std::map<std::string, CarDetailState*> _carDetailStatesMap;  ///< into the tree
};

}  // namespace Tavrin::Car
