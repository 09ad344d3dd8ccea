#pragma once

// The commands that move a detail into or out of the player's hands.

#include "workshop/assembly/CarFactory.h"
#include "workshop/player/PlayerData.h"
#include "workshop/player/commands/IInputCommand.h"

namespace Tavrin::Car {
class ICarController;
class InstalledDetail;
}  // namespace Tavrin::Car

namespace Tavrin::Characters {

class Holder;
class RayCaster;

/// What every carrying command works with.
struct Hands {
    engine::Ref<Holder> holder;
    ReactiveRef<Car::DetachedDetailView>& holdedDetail;
    engine::Ref<Car::ICarController> carController;
    engine::Ref<RayCaster> rayCaster;

    Car::DetachedDetailView* Held() const { return holdedDetail.Value(); }
    /// Takes the detail and, if it can go on the car, starts looking for its slot.
    void Take(Car::DetachedDetailView& detail) const;
};

/// Picks up the loose detail under the crosshair.
class GrabCommand : public IInputCommand {
public:
    GrabCommand(Hands hands, ReactiveRef<Car::DetachedDetailView>& castedDetail)
        : _hands(hands), _castedDetail(castedDetail) {}

    InputCommandTypes Type() const override { return InputCommandTypes::Grab; }
    void Execute() override;

private:
    void WakeDetailsInFront() const;

    Hands _hands;
    ReactiveRef<Car::DetachedDetailView>& _castedDetail;
};

/// Tosses the held detail away.
class DropCommand : public IInputCommand {
public:
    explicit DropCommand(Hands hands) : _hands(hands) {}

    InputCommandTypes Type() const override { return InputCommandTypes::Drop; }
    void Execute() override;

private:
    Hands _hands;
};

/// Puts the held detail on the car.
class InstallCommand : public IInputCommand {
public:
    explicit InstallCommand(Hands hands) : _hands(hands) {}

    InputCommandTypes Type() const override { return InputCommandTypes::Install; }
    void Execute() override;

private:
    Hands _hands;
};

/// Takes the detail under the crosshair off the car, into the hands.
class UninstallCommand : public IInputCommand {
public:
    UninstallCommand(Hands hands, ReactiveRef<Car::InstalledDetail>& installedDetail,
                     std::unique_ptr<Car::ICarFactory> factory)
        : _hands(hands), _installedDetail(installedDetail), _factory(std::move(factory)) {}

    InputCommandTypes Type() const override { return InputCommandTypes::Uninstall; }
    void Execute() override;

private:
    Car::DetachedDetailView& LooseObjectOf(const std::string& detailID) const;

    Hands _hands;
    ReactiveRef<Car::InstalledDetail>& _installedDetail;
    std::unique_ptr<Car::ICarFactory> _factory;
};

/// Opens the held box, which leaves its detail in the hands.
class OpenBoxCommand : public engine::Tracked, public IInputCommand {
public:
    explicit OpenBoxCommand(Hands hands) : _hands(hands) {}

    InputCommandTypes Type() const override { return InputCommandTypes::OpenBox; }
    void Execute() override;

private:
    void OnExtracted(Car::DetachedDetailView& detail);

    Hands _hands;
    bool _isOpening = false;
};

}  // namespace Tavrin::Characters
