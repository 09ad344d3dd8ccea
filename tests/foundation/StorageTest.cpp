/*
 * Tests the saved game: how StorageService loads, repairs, changes and writes it, and how
 * CarStateConfig builds a car or mends a saved one. The state is kept as JSON text beside a
 * version number in the preferences, and it reaches the disk less often than it changes. Most
 * tests prepare the preferences or start afresh, call Init, then look at the state, the stored
 * text or the file.
 */
#include "engine/storage/DataFolder.h"
#include "engine/storage/Preferences.h"
#include "foundation/storage/CarStateConfig.h"
#include "foundation/storage/StorageService.h"
#include "support/EngineTest.h"

using namespace engine;
using namespace testing;
using namespace Tavrin::Car;
using Tavrin::Services::StorageService;

namespace {

// Gives a car of two details. Head is configured as assembled with one interaction, so its state
// has one screw that is already screwed in, and Block gets Head as its child from Head's parent
// list.
CarState DefaultCar() {
    CarStateConfig config;
    config.ID = "Saloon";
    config.DetailConfigs = {
        {.ID = "Block", .IsInstalled = true},
        {.ID = "Head", .AmountOfInteractionForAssemble = 1, .IsAssembled = true, .ParentsIDs = {"Block"}}};
    return config.GetCarState();
}

struct Storage : EngineTest {
    void InitFrom(std::string_view json, int version = 2) {
        // Text and version have to be in the preferences before Init, which reads them.
        Preferences::SetString("GAME_STATE", json);
        Preferences::SetInt("GAME_STATE_VERSION", version);
        storage.Init(DefaultCar());
    }

    static bool IsOnDisk(int money) {
        // The state is a JSON string inside the preferences file, so its quotes are escaped there.
        // The closing brace is part of the search, so that 1 does not match 10.
        return Contains(DataFolder::Read(Preferences::FileName).value_or(""), Format("Money\\\":{0}}}", money));
    }

    StorageService storage;
};

}  // namespace

TEST_F(Storage, AFreshGameIsStoredInItsFixedForm) {
    storage.Init(DefaultCar());
    EXPECT_EQ(Preferences::GetInt("GAME_STATE_VERSION"), 2);
    // Compared as exact text, so a renamed or reordered field fails here.
    EXPECT_EQ(Preferences::GetString("GAME_STATE"),
              R"({"Cars":[{"ID":"Saloon","Details":[)"
              R"({"ID":"Block","ParentIDs":[],"ChildrenIds":["Head"],"IsInstalled":true,"ScrewStates":[],)"
              R"("CanDriveWithout":false},)"
              R"({"ID":"Head","ParentIDs":["Block"],"ChildrenIds":[],"IsInstalled":false,)"
              R"("ScrewStates":[{"Index":0,"IsScrewed":true}],"CanDriveWithout":false}]}],)"
              R"("ActiveCarId":"Saloon","Money":0})");
}

TEST_F(Storage, DoubtfulSavesGiveAPlayableGame) {
    struct Case {
        std::string_view json;
        int version;
        int money;
        bool logged;
    };
    // Broken JSON and wrong types are logged and replaced by the default game. An empty text or an
    // older version is replaced silently, and an unknown field is ignored while the money is kept.
    for (const Case& each : {Case{R"({"Money":7)", 2, 0, true},
                             {R"({"Money":"lots"})", 2, 0, true},
                             {R"({"Money":7,"Cars":3})", 2, 0, true},
                             {"", 2, 0, false},
                             {R"({"Money":7})", 1, 0, false},
                             {R"({"Money":7,"Hats":[1]})", 2, 7, false}}) {
        SCOPED_TRACE(each.json);
        // The same service is used for each case, so Init also has to replace the state left by
        // the case before.
        InitFrom(each.json, each.version);
        EXPECT_EQ(storage.GetMoney(), each.money);
        EXPECT_EQ(storage.GetActiveCarId(), "Saloon");
        EXPECT_EQ(log.TakeError("[StorageService] Failed to load game state: "), each.logged);
    }
}

TEST_F(Storage, ASavedTreeIsUsedWholeWithItsChildrenRebuilt) {
    // The save names no active car, so its only car becomes active and the default one is not
    // added. Children are worked out from the parents again: "Stale" goes, and B is listed once
    // although it names its parent twice in different case.
    InitFrom(
        R"({"Cars":[{"ID":"Van","Details":[{"ID":"A","ChildrenIds":["Stale"]},{"ID":"B","ParentIDs":["A","a"]}]}]})");
    EXPECT_EQ(storage.GetActiveCarId(), "Van");
    EXPECT_EQ(storage.GetCarState("Saloon"), nullptr);
    EXPECT_THAT(storage.GetActiveCarState()->Details[0].ChildrenIds, ElementsAre("B"));
    EXPECT_FALSE(log.Has("a is null"));
}

TEST_F(Storage, AConfigurationWarnsOfAnUnknownParent) {
    CarStateConfig config;
    config.DetailConfigs = {{.ID = "Head", .ParentsIDs = {"Blok"}}};
    // The detail is still created; the unknown parent only causes a warning.
    EXPECT_EQ(config.GetCarState().Details.size(), 1u);
    EXPECT_EQ(log.Count("Blok is null"), 1);
}

TEST_F(Storage, ASpoiledSavedCarIsFittedToItsConfigurationKeepingWhatWasInstalled) {
    CarStateConfig config;
    config.ID = "Saloon";
    config.DetailConfigs = {{.ID = "Block"},
                            {.ID = "Head", .AmountOfInteractionForAssemble = 2, .ParentsIDs = {"Block"}},
                            {.ID = "Wheel", .CanDriveWithout = true}};
    CarState saved{
        .ID = "Saloon",
        .Details = {{.ID = "Head", .ParentIDs = {"Head"}, .IsInstalled = true, .ScrewStates = {{.Index = 9}}},
                    {.ID = "Block", .IsInstalled = true},
                    {.ID = "Turbine", .IsInstalled = true}}};
    // The configuration decides the order, parents, children and number of screws, and Turbine is
    // dropped as unknown. Whether a detail was installed is taken from the save.
    config.Mend(saved);

    ASSERT_EQ(saved.Details.size(), 3u);
    EXPECT_EQ(saved.Details[0].ID, "Block");
    EXPECT_TRUE(saved.Details[0].IsInstalled);
    EXPECT_THAT(saved.Details[0].ChildrenIds, ElementsAre("Head"));
    EXPECT_THAT(saved.Details[1].ParentIDs, ElementsAre("Block"));
    EXPECT_TRUE(saved.Details[1].IsInstalled);
    EXPECT_EQ(saved.Details[1].ScrewStates.size(), 2u) << "screws of another count are the configuration's";
    EXPECT_FALSE(saved.Details[2].IsInstalled) << "a missing detail comes as configured";
    EXPECT_TRUE(saved.Details[2].CanDriveWithout);

    // Mend works only on the car whose ID matches the configuration.
    CarState other{.ID = "Van", .Details = {{.ID = "Turbine"}}};
    config.Mend(other);
    EXPECT_EQ(other.Details.size(), 1u) << "another car is left alone";
}

TEST_F(Storage, ACarStaysInPlaceWhileOthersAreAdded) {
    storage.Init(DefaultCar());
    // Callers may hold this pointer, so adding cars must not move the ones already stored. Forty
    // additions would make a plain vector reallocate.
    const CarState* saloon = storage.GetCarState("Saloon");
    for (int i = 0; i < 40; ++i)
        EXPECT_TRUE(storage.TryAddCar({.ID = ToText(i)}));
    // An ID already in use and a blank one are both refused.
    EXPECT_FALSE(storage.TryAddCar({.ID = "3"}));
    EXPECT_FALSE(storage.TryAddCar({.ID = " "}));

    // An unknown ID leaves the active car as it was.
    storage.SetActiveCarId("Unknown");
    EXPECT_EQ(storage.GetActiveCarState(), saloon);
    storage.SetActiveCarId("3");
    EXPECT_THAT(Preferences::GetString("GAME_STATE"), HasSubstr(R"("ActiveCarId":"3")"));
}

TEST_F(Storage, MoneyStaysBetweenZeroAndTheLargestInt) {
    constexpr int Largest = std::numeric_limits<int>::max();
    storage.Init(DefaultCar());
    std::vector<int> totals;
    storage.MoneyChanged.Add([&](int total) { totals.push_back(total); });

    // Adding zero and spending a negative amount announce nothing, and neither does the refused
    // 201. Taking 500 from 0 stays at 0 but is still announced.
    storage.AddMoney(0);
    storage.AddMoney(200);
    EXPECT_TRUE(storage.TrySpendMoney(-5));
    EXPECT_FALSE(storage.TrySpendMoney(201));
    EXPECT_TRUE(storage.TrySpendMoney(200));
    storage.AddMoney(-500);
    storage.AddMoney(5);
    // The total is 5 at this point, so a plain addition would overflow; it is capped at the
    // largest int.
    storage.AddMoney(Largest);
    EXPECT_THAT(totals, ElementsAre(200, 0, 0, 5, Largest));
}

TEST_F(Storage, FlushesAtMostEveryFiveSecondsUnlessForced) {
    storage.Init(DefaultCar());
    RunFor(5.1f);
    storage.AddMoney(1);
    EXPECT_TRUE(IsOnDisk(1));

    // After 4.5 seconds the change to 2 stays in memory. One more second passes the limit, but
    // time alone writes nothing; the next change does, and brings the total of 3 to disk.
    RunFor(4.5f);
    storage.AddMoney(1);
    RunFor(1);
    EXPECT_TRUE(IsOnDisk(1));
    storage.AddMoney(1);
    EXPECT_TRUE(IsOnDisk(3));

    storage.AddMoney(1);
    // Comes right after a write, so only the forced save can bring 4 to disk this early.
    storage.ForceSave();
    EXPECT_TRUE(IsOnDisk(4));
}

TEST_F(Storage, AForcedSaveBeforeInitLeavesTheSavedGameAlone) {
    Preferences::SetString("GAME_STATE", R"({"Money":900})");
    Preferences::SetInt("GAME_STATE_VERSION", 2);
    // Nothing has been loaded yet, so writing now would replace the saved 900 with an empty state.
    storage.ForceSave();
    storage.Init(DefaultCar());
    EXPECT_EQ(storage.GetMoney(), 900);
}
