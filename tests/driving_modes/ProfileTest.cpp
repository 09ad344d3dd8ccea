/*
 * Exercises the saved profile and compares it with the file on disk. Tests come at it from two
 * sides: they change values through Pelto and read the stored record back, or write the file
 * themselves and ask Pelto what it now reads. A new profile starts with 10000 in money and vehicle
 * 0, and the expected values build on that. Background saves, pausing and the full reset come
 * last.
 */
#include "driving_modes/core/Pelto.h"
#include "driving_modes/core/Pelto_Events.h"
#include "driving_modes/core/Pelto_GameplayManager.h"
#include "driving_modes/core/Pelto_PlayerVehicles.h"
#include "driving_modes/core/Pelto_SaveGameManager.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Workers.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Json.h"
#include "engine/storage/Preferences.h"
#include "foundation/quest_events/QuestEventBus.h"
#include "support/EngineTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

class DrivingProfile : public EngineTest {
protected:
    static constexpr std::string_view File = "Pelto_SaveData.json";

    // Parsed from the file at each call, so it shows what was saved, not what is held in memory.
    // After background saves the workers have to be joined first.
    static Pelto_SaveData Stored() { return FromJson<Pelto_SaveData>(DataFolder::Read(File).value()).value(); }

    static void RegisterCatalogue(int size) {
        Resources::Register<Pelto_PlayerVehicles>(Pelto_PlayerVehicles::ResourceName, [size] {
            auto catalogue = std::make_shared<Pelto_PlayerVehicles>();
            catalogue->playerVehicles.resize(size);
            return catalogue;
        });
    }
};

TEST_F(DrivingProfile, ANewOneTakesTheSettingsUntilItsMoneyFirstChanges) {
    EXPECT_EQ(Pelto::GetVehicle(), 0);
    EXPECT_EQ(Pelto::GetPlayerName(), "New Player");
    EXPECT_TRUE(Stored().firstGameplay);
    EXPECT_THAT(Stored().ownedVehicles, ElementsAre(0));

    int announced = 0;
    const ListenerId listener = Pelto_Events::OnMoneyChanged.Add([&] { announced = Pelto::GetMoney(); });
    // 10000 - 10400 = -400: a debt is kept, not cut off at 0.
    Pelto::ChangeMoney(-10400);
    Pelto_Events::OnMoneyChanged.Remove(listener);
    EXPECT_EQ(announced, -400);
    EXPECT_FALSE(Stored().firstGameplay);
    EXPECT_EQ(Stored().playerName, "New Player");
}

// ChangeMoney ends the first gameplay, the moment at which starting settings could overwrite
// earlier choices. With three vehicles registered, index 2 is the last valid one.
TEST_F(DrivingProfile, ChoicesMadeBeforeTheFirstGameplaySurviveIt) {
    RegisterCatalogue(3);
    Pelto::SetAudioVolume(0.3f);
    Pelto::SetMusicVolume(0.1f);
    Pelto::SetVehicle(2);
    Pelto::ChangeMoney(1);
    EXPECT_EQ(Pelto::GetAudioVolume(), 0.3f);
    EXPECT_EQ(Pelto::GetMusicVolume(), 0.1f);
    EXPECT_EQ(Pelto::GetVehicle(), 2);
}

TEST_F(DrivingProfile, TheFileIsTheTruthAndMoneySaturates) {
    Pelto::ChangeMoney(5);
    // Replaces the file behind the profile's back, and the next change must start from it.
    // 2147483000 + 5000 is 4353 past the largest int, so the sum stops there instead of wrapping.
    DataFolder::Write(File, R"({"playerMoney": 2147483000, "firstGameplay": false})");
    Pelto::ChangeMoney(5000);
    EXPECT_EQ(Pelto::GetMoney(), std::numeric_limits<int>::max());
}

// The list grows from 0 to 0, 2 and then to 0, 2, 1, since unlocking all appends just the missing
// one. Locking 0 leaves 2, 1.
TEST_F(DrivingProfile, OwnsEachVehicleOnce) {
    RegisterCatalogue(3);
    Pelto::UnlockVehicle(2);
    Pelto::UnlockAllVehicles();
    Pelto::LockVehicle(0);
    EXPECT_THAT(Stored().ownedVehicles, ElementsAre(2, 1));
    EXPECT_FALSE(Pelto::IsOwnedVehicle(0));
}

TEST_F(DrivingProfile, ValuesOutOfRangeReadAsSoundOnes) {
    RegisterCatalogue(3);
    // With three vehicles, -1 and 3 lie directly outside the valid range. The vehicle falls back
    // to 0 and the scene to 1, while a volume of 40 is held to 1.
    for (const int index : {-1, 3, 99}) {
        DataFolder::Write(File,
                          Format(R"({{"selectedVehicle": {0}, "selectedScene": {0}, "audioVolume": 40}})", index));
        EXPECT_EQ(Pelto::GetVehicle(), 0);
        EXPECT_EQ(Pelto::GetScene(), 1);
        EXPECT_EQ(Pelto::GetAudioVolume(), 1);
    }
}

// An empty file leaves the 10007 in place, but JSON that breaks off is logged as an error and the
// money reads as the default 10000.
TEST_F(DrivingProfile, AnEmptyFileKeepsTheRecordAndAMalformedOneGivesTheDefaults) {
    Pelto::ChangeMoney(7);
    DataFolder::Write(File, "");
    EXPECT_EQ(Pelto::GetMoney(), 10007);

    DataFolder::Write(File, "{\"playerMoney\": ");
    EXPECT_EQ(Pelto::GetMoney(), 10000);
    EXPECT_TRUE(log.TakeError("[Pelto_SaveGameManager] Failed to load: "));
}

TEST_F(DrivingProfile, AFailedWriteIsReportedAndLeavesTheFile) {
    Pelto::ChangeMoney(7);
    DataFolder::SetWriteFault([](DataFolder::WriteStep step) { return step == DataFolder::WriteStep::Write; });
    // Doesn't reach the disk, so the money reads 10007 afterwards, not 10014.
    Pelto::ChangeMoney(7);
    DataFolder::SetWriteFault(nullptr);
    EXPECT_TRUE(log.TakeError("[Pelto_SaveGameManager] Failed to save: "));
    EXPECT_TRUE(log.TakeError("Could not save"));
    EXPECT_EQ(Pelto::GetMoney(), 10007);
}

TEST_F(DrivingProfile, BackgroundWritesLoseNoChange) {
    Object::Create("Controller").Add<Pelto_GameplayManager>();
    for (int pause = 0; pause < 25; ++pause) {
        Loop::SetPaused(true);
        // Falls between the pause, which starts a save, and the resume. An older save that ended
        // late must not overwrite this newer change.
        Pelto::ChangeMoney(1);
        Loop::SetPaused(false);
    }
    Workers::Join();
    EXPECT_EQ(log.Count("Emergency save initiated"), 25);
    EXPECT_EQ(Stored().playerMoney, 10025);
}

TEST_F(DrivingProfile, ResumingRestoresTheTimeScaleAndTheVolume) {
    Pelto::SetAudioVolume(0.4f);
    AudioListener::volume = 1;
    Time::SetScale(0.5f);
    Pelto::PauseGame();
    // The second pause finds the scale already at 0 and must not remember that as the one to
    // restore.
    Pelto::PauseGame();
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_TRUE(AudioListener::paused);

    Pelto::ResumeGame();
    EXPECT_EQ(Time::Scale(), 0.5f);
    EXPECT_FALSE(AudioListener::paused);
    EXPECT_EQ(AudioListener::volume, 0.4f);
}

TEST_F(DrivingProfile, TheResetForgetsEverythingAndReloads) {
    using Tavrin::Quests::QuestEventBus;
    int builds = 0;
    LoadScene("Showroom", [&] { ++builds; });
    Pelto::ChangeMoney(7);
    Preferences::SetInt("anything", 1);
    QuestEventBus::Publish("RaceFinished", "First Race");

    Pelto::ResetGame();
    RunFrames();
    EXPECT_EQ(builds, 2);
    EXPECT_EQ(Pelto::GetMoney(), 10000);
    EXPECT_FALSE(Preferences::Has("anything"));
    EXPECT_FALSE(QuestEventBus::HasOccurred("RaceFinished", "First Race"));
}

}  // namespace
