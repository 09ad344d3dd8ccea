#pragma once

#include "engine/core/Event.h"
#include "foundation/storage/CarState.h"

#include <optional>
#include <string>
#include <vector>

namespace Tavrin::Car {

/// The detail tree of the car being built. Unless said otherwise, an id that the tree does not know throws.
class ICarConstructorService {
public:
    virtual ~ICarConstructorService() = default;

    // Raised after the change has been saved, with the detail's id and the screw's index.
    engine::Event<std::string> DetailInstalled;
    engine::Event<std::string> DetailRemoved;
    engine::Event<std::string, int> ScrewInstalled;
    engine::Event<std::string, int> ScrewRemoved;

    /// Every detail that the car cannot drive without is on.
    virtual bool CarAssembled() const = 0;
    /// Takes the saved game's own record, and changes it in place from then on.
    virtual void InitState(CarState* constructorData) = 0;

    // These two test no rule.
    virtual void InstallDetail(const std::string& detailID) = 0;
    virtual void RemoveDetail(const std::string& detailID) = 0;

    // These four answer false for an unknown id.
    virtual bool IsAvailableForInstallation(const std::string& detailID) const = 0;
    virtual bool IsInstalled(const std::string& detailID) const = 0;
    virtual bool IsAssembled(const std::string& detailID) const = 0;
    virtual bool HasDetail(const std::string& detailID) const = 0;

    virtual std::vector<std::string> GetParentsIDs(const std::string& detailID) const = 0;
    virtual std::vector<std::string> GetNotInstalledParentsIDs(const std::string& detailID) const = 0;
    virtual std::vector<std::string> GetChildrenIDs(const std::string& detailID) const = 0;
    virtual std::vector<std::string> GetIstalledChildrenIDs(const std::string& detailID) const = 0;
    virtual bool HaveInstalledChildren(const std::string& detailID) const = 0;

    /// False for an index out of range or a screw that is screwed already.
    virtual bool InstallScrew(const std::string& detailID, int index) = 0;
    virtual bool IsScrewedBolt(const std::string& detailID, int index) const = 0;
    /// False for an index out of range.
    virtual bool RemoveScrew(const std::string& detailID, int index) = 0;
    virtual bool HaveNotInstalledScrew(const std::string& detailID) const = 0;
    /// None for an unknown id.
    virtual std::optional<std::vector<int>> GetUnscrewedBolts(const std::string& detailID) const = 0;
};

}  // namespace Tavrin::Car
