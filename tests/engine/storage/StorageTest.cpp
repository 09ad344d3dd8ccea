/*
 * Checks how values become JSON and return, how preferences reach the disk, and how a data folder
 * is kept to one game. The structs exercise inheritance, lists, an enum and nested values through
 * FIELDS. The preference tests use Load to drop what is in memory, so that what they read next
 * comes from the file. Write faults are injected step by step to see which version of the store
 * survives.
 */
#include "engine/storage/DataFolder.h"
#include "engine/storage/Json.h"
#include "engine/storage/Preferences.h"
#include "support/EngineTest.h"

#include <fcntl.h>
#include <sys/file.h>

using namespace engine;

namespace {

enum class Fuel { Petrol, Diesel };

struct Wheel {
    float radius = 0.3f;
    FIELDS(Wheel, radius)
};

struct Named {
    std::string name = "none";
    FIELDS(Named, name)
};

// Inherits a described struct, whose members are written ahead of its own.
struct Van : Named {
    int seats = 2;
    Fuel fuel = Fuel::Petrol;
    std::vector<Wheel> wheels;
    Vec2 size;
    FIELDS(Van, seats, fuel, wheels, size)
};

using Storage = EngineTest;

}  // namespace

TEST(Json, WritesMembersInOrderAndReadsFloatsBackEqual) {
    const Van van{{"Ёж"}, 3, Fuel::Diesel, {{0.1f}, {1.f / 3}}, {1, 2}};
    const std::string text = ToJson(van);
    // Floats are written with just enough digits to read back as the same value, and whole ones
    // keep a ".0". The enum is written as its number.
    EXPECT_EQ(text, R"({"name":"Ёж","seats":3,"fuel":1,"wheels":[{"radius":0.1},{"radius":0.33333334}],)"
                    R"("size":{"x":1.0,"y":2.0}})");
    EXPECT_EQ(FromJson<Van>(text)->wheels[1].radius, 1.f / 3);
    EXPECT_EQ(ToJson(*FromJson<Van>(ToJson(van, JsonStyle::Indented))), text);
}

TEST(Json, KeepsDefaultsAndIgnoresUnknownMembers) {
    // The enum may also be given by name and the vector as a list. A null or missing member keeps
    // its default, down to the radius of the empty wheel.
    const Van van = *FromJson<Van>(R"({"fuel":"Diesel","wheels":[{}],"size":[4,5],"name":null,"horn":true})");
    EXPECT_EQ(ToJson(van), ToJson(Van{{"none"}, 2, Fuel::Diesel, {{}}, {4, 5}}));
    EXPECT_FALSE(FromJson<Van>(" "));
}

TEST(Json, RaisesOnMalformedOrWronglyTypedText) {
    // 4294967296 is 2^32 and does not fit an int, and 1e99 does not fit a float. The 100,000 open
    // brackets must end in an error as well, not in a stack overflow.
    const std::string cases[] = {"{",
                                 "[]",
                                 "null",
                                 R"({"seats":"2"})",
                                 R"({"seats":4294967296})",
                                 R"({"wheels":{}})",
                                 R"({"size":[1e99]})",
                                 R"({"fuel":"Coal"})",
                                 std::string(100'000, '[')};
    for (const std::string& text : cases)
        EXPECT_THROW(FromJson<Van>(text), JsonError) << text.substr(0, 30);
}

TEST_F(Storage, PreferencesAreTypedAndReachTheDiskOnlyByAFlush) {
    Preferences::SetInt("money", 5);
    Preferences::SetFloat("volume", 0.7f);
    Preferences::Flush();
    Preferences::SetString("name", "unsaved");
    Preferences::Load();
    EXPECT_EQ(Preferences::GetInt("money"), 5);
    EXPECT_EQ(Preferences::GetFloat("volume"), 0.7f);
    // An int is not turned into text: asking with the wrong type gives the fallback.
    EXPECT_EQ(Preferences::GetString("money", "fallback"), "fallback");
    EXPECT_FALSE(Preferences::Has("name"));
}

TEST_F(Storage, AFailureAtAnyStepOfAFlushLeavesOneWholeStore) {
    using enum DataFolder::WriteStep;
    for (const auto failing : {Create, Write, Sync, Close, Rename, SyncFolder}) {
        SCOPED_TRACE(ToText(failing));
        Preferences::SetString("state", "old");
        ASSERT_TRUE(Preferences::Flush());

        DataFolder::SetWriteFault([&](auto step) { return step == failing; });
        Preferences::SetString("state", "new");
        EXPECT_FALSE(Preferences::Flush());
        EXPECT_TRUE(log.TakeError("Could not save"));
        // The next round starts with a flush that has to succeed, so the fault must be gone by
        // then.
        DataFolder::SetWriteFault(nullptr);

        Preferences::Load();
        // Up to and including the rename, a failure leaves the old file in place. Syncing the
        // folder comes after it, so the new file is already there although Flush reports failure.
        EXPECT_EQ(Preferences::GetString("state"), failing == SyncFolder ? "new" : "old");
    }
}

TEST_F(Storage, AnUnreadablePreferenceFileIsSetAsideNeverOverwritten) {
    // The last text is valid JSON but not of the expected shape, and is set aside like the rest.
    const std::string damaged[] = {R"([{"key":"money","inte)", "\xff\xfe garbage", "", R"({"other":1})"};
    for (const std::string& text : damaged) {
        DataFolder::Write(Preferences::FileName, text);
        Preferences::Load();
        Preferences::SetInt("money", 1);
        EXPECT_TRUE(Preferences::Flush());
    }
    // Each file gets the next free number, starting at 1, so none replaces an earlier one.
    for (int i = 0; i < std::ssize(damaged); ++i)
        EXPECT_EQ(DataFolder::Read(Format("preferences.json.unreadable-{0}", i + 1)), damaged[i]);
}

TEST(DataFolder, RefusesASecondGame) {
    const TemporaryFolder folder;
    // A flock belongs to the opened file and not to the process, so a second open in the same
    // process conflicts just as another game would.
    const int otherGame = open(folder.Path().c_str(), O_RDONLY);
    ASSERT_EQ(flock(otherGame, LOCK_EX), 0);
    EXPECT_THAT([&] { DataFolder::Open(folder.Path()); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("Another running game")));
    close(otherGame);
}
