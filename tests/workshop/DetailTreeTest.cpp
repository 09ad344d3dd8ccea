/*
 * Checks the rules for taking a car apart and putting it together: when a detail may go in, what a
 * change saves and announces, and how loose details are laid out or reused. The fixture's tree
 * works on the car state held by its own storage service. Saved reads the same car through a
 * second service, so it sees only what was really written.
 */
#include "engine/physics/Rigidbody.h"
#include "foundation/quest_events/QuestEventBus.h"
#include "foundation/storage/CarStateConfig.h"
#include "support/EngineTest.h"
#include "workshop/assembly/CarConstructorService.h"
#include "workshop/assembly/CarFactory.h"
#include "workshop/assembly/DetachedCarDetailsGenerator.h"
#include "workshop/assembly/DetachedDetailView.h"

using namespace engine;
using namespace Tavrin;
using namespace Tavrin::Car;
using testing::ElementsAre;

namespace {

class DetailTree : public EngineTest {
protected:
    DetailTree() {
        CarStateConfig config;
        config.ID = "Car";
        // Hose hangs on two parents, of which only Radiator is in at the start. Block has two
        // screws, with indices 0 and 1.
        config.DetailConfigs = {{.ID = "Block", .AmountOfInteractionForAssemble = 2},
                                {.ID = "Radiator", .IsInstalled = true},
                                {.ID = "Hose", .ParentsIDs = {"Radiator", "Block"}},
                                {.ID = "Badge", .CanDriveWithout = true}};
        storage.Init(config.GetCarState());
        tree.InitState(storage.GetCarState("Car"));
    }

    static CarDetailState Saved(std::string_view id) {
        Services::StorageService reloaded;
        // No cars are passed in, so the car found next can only come from saved data.
        reloaded.Init({});
        return *reloaded.GetCarState("Car")->FindDetail(id);
    }

    static DetachedDetailView& AddLoose(Object& object) {
        return object.Add<DetachedDetailView>([&](DetachedDetailView& view) { view.ID = object.Name(); });
    }

    static std::shared_ptr<CarMetaData> CarWith(const std::vector<std::string>& ids) {
        auto car = std::make_shared<CarMetaData>();
        car->ID = "Car";
        for (const std::string& id : ids)
            car->DetachedDetails.emplace_back(AddLoose(Object::CreateTemplate(id)));
        return car;
    }

    // Declared before `tree`, which is built from it and must not outlive it.
    Services::StorageService storage;
    CarConstructorService tree{storage};
};

TEST_F(DetailTree, ADetailWaitsForAllOfItsParentsAndTheCarForWhatItNeeds) {
    EXPECT_FALSE(tree.IsAvailableForInstallation("Hose"));
    // Refused because it is already installed, not for want of a parent.
    EXPECT_FALSE(tree.IsAvailableForInstallation("Radiator"));
    EXPECT_THAT(tree.GetNotInstalledParentsIDs("Hose"), ElementsAre("Block"));

    tree.InstallDetail("Block");
    EXPECT_TRUE(tree.IsAvailableForInstallation("Hose"));
    // Hose is still out, so the car is unfinished and Block has no installed child.
    EXPECT_FALSE(tree.CarAssembled() || tree.HaveInstalledChildren("Block"));

    tree.InstallDetail("Hose");
    // Badge is still missing, but the car can drive without it, so it does not count.
    EXPECT_TRUE(tree.CarAssembled());
    EXPECT_THAT(tree.GetIstalledChildrenIDs("Radiator"), ElementsAre("Hose"));
}

TEST_F(DetailTree, AChangeIsSavedBeforeItIsAnnouncedAndThenPublished) {
    std::vector<std::string> order;
    // The handler reads the saved state at the moment of the announcement; it would record "early"
    // if the event came before the save.
    tree.DetailRemoved.Add([&](const std::string& id) { order.push_back(Saved(id).IsInstalled ? "early" : "saved"); });
    Quests::QuestEventBus::Published.Add([&](const Quests::QuestEvent& event) { order.push_back(event.Name); });
    tree.RemoveDetail("Radiator");
    EXPECT_THAT(order, ElementsAre("saved", "DetailRemoved"));
}

TEST_F(DetailTree, AScrewGoesInOnceButComesOutAnyNumberOfTimes) {
    EXPECT_TRUE(tree.InstallScrew("Block", 1));
    EXPECT_TRUE(Saved("Block").ScrewStates[1].IsScrewed);
    // Screw 1 is already in, and -1 and 2 lie just outside the two there are.
    for (const int index : {1, -1, 2})
        EXPECT_FALSE(tree.InstallScrew("Block", index)) << index;
    EXPECT_TRUE(tree.RemoveScrew("Block", 1));
    // Removing a screw that is already out still succeeds; only an index out of range is refused.
    EXPECT_TRUE(tree.RemoveScrew("Block", 1));
    EXPECT_FALSE(tree.RemoveScrew("Block", 2));
}

TEST_F(DetailTree, UnknownIdsAndAMissingTreeAreRefused) {
    EXPECT_FALSE(tree.IsInstalled("Wing") || tree.IsAvailableForInstallation("Wing") || tree.GetUnscrewedBolts("Wing"));
    // Questions about an unknown id are answered with false, but a change to one throws.
    EXPECT_THROW(tree.InstallDetail("Wing"), std::out_of_range);
    EXPECT_THROW(tree.InitState(nullptr), std::invalid_argument);
    // The failed InitState left the earlier state in place.
    EXPECT_TRUE(tree.IsInstalled("Radiator"));
}

TEST_F(DetailTree, MissingDetailsThatNobodyPlacedAreDroppedInRowsOfEleven) {
    // The tree knows the first two ids, while the twelve spares are neither in the tree nor in the
    // scene.
    std::vector<std::string> ids{"Radiator", "Block"};
    for (int spare = 0; spare < 12; ++spare)
        ids.push_back(Format("Spare {0}", spare));
    DetachedDetailView& fitted = AddLoose(Object::Create("Radiator"));
    DetachedDetailView& placed = AddLoose(Object::Create("Block"));
    Object& container = Object::Create("Container");

    // The list of placed details may hold null entries. Radiator is installed, so its loose object
    // is hidden; Block is not, so the one already lying there is kept and no second is made. That
    // leaves the twelve spares for the container.
    DetachedCarDetailsGenerator(CarWith(ids), tree, container, {fitted, nullptr, placed}).GenerateDetails();

    EXPECT_FALSE(fitted.Owner().ActiveSelf());
    EXPECT_TRUE(placed.Owner().ActiveSelf());
    ASSERT_EQ(container.Children().size(), 12u);
    // Details lie 2 apart: index 10 ends the first row at z = 10 * 2 = 20, and index 11 starts the
    // next at x = 2, z = 0.
    EXPECT_EQ(container.Children()[10]->Position(), Vec3(0, 2, 20));
    EXPECT_EQ(container.Children()[11]->Position(), Vec3(2, 2, 0));
}

TEST_F(DetailTree, TheFactoryReusesOnlyAnObjectThatWasHidden) {
    CarFactory factory({CarWith({"Block"})});
    const DetachedDetailView& first = factory.CreateDetachedDetail("Car", "Block");
    const DetachedDetailView& second = factory.CreateDetachedDetail("Car", "Block");
    // The first is still showing and so counts as in use, which forces a new object.
    EXPECT_NE(&first, &second);
    second.Owner().SetActive(false);
    // Once hidden, the second is handed out again and switched back on.
    EXPECT_EQ(&factory.CreateDetachedDetail("Car", "Block"), &second);
    EXPECT_TRUE(second.Owner().ActiveSelf());
    EXPECT_THROW(factory.CreateDetachedDetail("Car", "Wing"), std::out_of_range);
    EXPECT_THROW(factory.CreateDetachedDetail("Van", "Block"), std::out_of_range);
}

}  // namespace
