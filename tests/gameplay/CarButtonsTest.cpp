#include "engine/scene/Container.h"
#include "engine/ui/Control.h"
#include "foundation/context/ITaxiMode.h"
#include "gameplay/CarButtonsUIController.h"
#include "support/EngineTest.h"
#include "workshop/assembly/ICarController.h"

using namespace engine;
using namespace Tavrin;
using UI::CarButtons::CarButtonsUIController;

namespace {

/// A car that is only used or not.
class UsedCar : public Tracked, public Car::ICarController {
public:
    // Sets the flag before raising the event, so a listener that asks IsCarUse gets the new value.
    // The event is raised even if nothing changed.
    void SetUse(bool use) {
        inUse = use;
        OnUseCarChanged();
    }

    bool CarReady() const override { return true; }
    const std::string& CurrentDetailID() const override { return none; }
    Car::CarView* CurrentCar() const override { return nullptr; }
    bool IsCarUse() const override { return inUse; }
    void InitCar(Car::CarState*, Car::CarView&) override {}
    void AssembleCar() override {}
    void SetCurrentDetail(const std::string&) override {}
    void ResetCurrentDetail() override {}
    bool TryInstallDetail(Car::DetachedDetailView*) override { return false; }
    bool TryParkInstalledOverrideVisual(Car::DetachedDetailView*) override { return false; }
    Car::DetachedDetailView* TryUnparkInstalledOverrideVisual(const std::string&) override { return nullptr; }
    bool TryRemoveDetail(const std::string&) override { return false; }
    bool IsDoorOpeningAvailable() const override { return true; }
    void StartUseCar() override {}
    void EndUseCar() override {}

private:
    bool inUse = false;
    std::string none;
};

class Taxi : public Game::ITaxiMode {
public:
    bool IsTaxiMode() const override { return on; }
    // A refusal shows only in IsTaxiMode staying false; there is no exception or error to react
    // to.
    void EnterTaxiMode() override { on = !refuses; }
    void ExitTaxiMode() override { on = false; }

    bool on = false;
    bool refuses = false;  ///< as a job without routes does
};

UsedCar car;
Taxi taxi;
bool withTaxi = true;

class Installer : public SceneInstaller {
    void InstallBindings(Container& container) override {
        container.Bind<UsedCar, Car::ICarController>().FromInstance(&car);
        // Leaving the binding out is how a scene without a taxi job is made, so the flag has to be
        // set before Build.
        if (withTaxi)
            container.Bind<Taxi, Game::ITaxiMode>().FromInstance(&taxi);
    }
};

class CarButtons : public EngineTest {
protected:
    // Fills in the controller's references while the scene is being set up, then runs frames so
    // that it can start. What it shows at first depends on the car and the taxi as they are at
    // this call.
    void Build() {
        LoadScene("Car Buttons", [this] {
            Object::Create("Installer").Add<Installer>();
            auto& buttons = Object::Create("Buttons").Add<CarButtonsUIController>();
            buttons._taxiModeToggle = Object::Create("Taxi").Add<ui::Toggle>();
            buttons._teleportButton = Object::Create("Rescue").Add<ui::Button>();
            buttons._leaveRaceButton = Object::Create("Leave Race").Add<ui::Button>();
            controls = buttons;
        });
        RunFrames();
    }

    // Hidden buttons are inactive objects, which the search would pass over if not told to include
    // them.
    static bool Shown(std::string_view name) { return Scene::FindObject(name, Inactive::Include)->ActiveSelf(); }
    ui::Toggle& Switch() const { return *controls->_taxiModeToggle; }

    Ref<CarButtonsUIController> controls;
};

TEST_F(CarButtons, ShowTheTaxiJobAsItRunsOnlyWhileTheCarIsUsed) {
    car.SetUse(false);
    taxi.on = true;
    Build();
    EXPECT_FALSE(Shown("Taxi") || Shown("Rescue") || Shown("Leave Race"));

    car.SetUse(true);
    EXPECT_TRUE(Shown("Taxi") && Shown("Rescue"));
    EXPECT_FALSE(Shown("Leave Race"));
    EXPECT_TRUE(Switch().IsOn()) << "the job runs on";

    Switch().SetOn(false);
    EXPECT_FALSE(taxi.on);
    Switch().SetOn(true);
    EXPECT_TRUE(taxi.on);
    // The job ends without telling the switch, so only the next change of use can make the switch
    // read it again.
    taxi.on = false;
    car.SetUse(false);
    car.SetUse(true);
    EXPECT_FALSE(Switch().IsOn());
}

TEST_F(CarButtons, WithoutATaxiJobTheSwitchSaysSo) {
    withTaxi = false;
    car.SetUse(true);
    Build();
    Switch().SetOn(true);
    // The missing job is noticed only when the switch is used: building the scene without it
    // raises no complaint.
    EXPECT_TRUE(log.TakeError("Failed to switch taxi mode: Can't find taxi manager"));
    withTaxi = true;
}

TEST_F(CarButtons, ASwitchedOnJobThatCannotStartLeavesTheSwitchOff) {
    car.SetUse(true);
    taxi.on = false;
    taxi.refuses = true;
    Build();
    Switch().SetOn(true);
    // The switch was turned on by hand, but the job did not start, so the switch must fall back to
    // what the job says. The second attempt shows that a refusal does not block later ones.
    EXPECT_FALSE(taxi.on);
    EXPECT_FALSE(Switch().IsOn());
    taxi.refuses = false;
    Switch().SetOn(true);
    EXPECT_TRUE(taxi.on && Switch().IsOn());
    taxi.on = false;
}

TEST_F(CarButtons, AnUnansweredRescueRestsTheButtonForFiveSeconds) {
    car.SetUse(true);
    Build();
    RunFor(CarButtonsUIController::RescueInterval);
    ui::Button& rescue = *controls->_teleportButton;
    rescue.Clicked();
    EXPECT_FALSE(rescue.interactable) << "no advertisements here, so the answer is no at once";
    // Checks both sides of the five seconds: at 4.5 s after the press the button still rests, and
    // at 5.5 s it can be pressed again.
    RunFor(CarButtonsUIController::RescueInterval - 0.5f);
    EXPECT_FALSE(rescue.interactable);
    RunFor(1);
    EXPECT_TRUE(rescue.interactable);
}

}  // namespace
