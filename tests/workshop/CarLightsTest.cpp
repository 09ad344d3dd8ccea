/*
 * Checks that a car's headlights follow the details reported on the quest event bus. The tests
 * publish installs and removals, then count over a run of frames how often the lamp's material has
 * its emission off.
 */
#include "foundation/quest_events/QuestEventBus.h"
#include "support/EngineTest.h"
#include "workshop/car/CarLightsController.h"

using namespace engine;
using Tavrin::Car::CarLightsController;
using Tavrin::Quests::QuestEventBus;

namespace {

class CarLights : public EngineTest {
protected:
    CarLights() {
        lamp.Owner().Add<CarLightsController>([&](CarLightsController& lights) {
            lights._batteryDetailIds = {"Big Battery"};
            lights._headlightsRequireEngineRunning = false;
            lights._headlights.emplace_back().Renderer = lamp;
        });
    }

    bool IsLit() const { return lamp.SharedMaterial()->emissionEnabled; }

    int FramesDarkOf(int frames) {
        int dark = 0;
        for (int frame = 0; frame < frames; ++frame) {
            RunFrames();
            dark += !IsLit();
        }
        return dark;
    }

    // Must stay above `lamp`, whose initializer uses it; members are initialized in the order they
    // are declared.
    std::shared_ptr<Material> shared = MakeMaterial();
    MeshRenderer& lamp = AddRenderer(Object::Create("Car"), nullptr, shared);
};

TEST_F(CarLights, OnlyABatteryPowersThem) {
    QuestEventBus::Publish("DetailInstalled", "Hood");
    EXPECT_EQ(FramesDarkOf(5), 5);
    // The id is configured as "Big Battery", so neither case nor the underscore in place of the
    // space may matter.
    QuestEventBus::Publish("DetailInstalled", "big_battery");
    EXPECT_EQ(FramesDarkOf(70), 0);
    EXPECT_EQ(lamp.SharedMaterial()->emission, Colors::White * 5);
    // The glow belongs to this lamp alone: the material it was given stays black.
    EXPECT_EQ(shared->emission, Colors::Black);
    QuestEventBus::Publish("DetailRemoved", "Big Battery");
    EXPECT_EQ(FramesDarkOf(5), 5);
}

TEST_F(CarLights, TheSecondReportOfAnInstallMakesThemFlickerForAWhile) {
    QuestEventBus::Publish("DetailInstalled", "Big Battery");
    QuestEventBus::Publish("DetailInstalled", "Big Battery");
    // A flicker is dark in some of the 60 frames but not in all of them.
    EXPECT_THAT(FramesDarkOf(60), testing::AllOf(testing::Gt(0), testing::Lt(60)));
    RunFor(0.6f);
    EXPECT_EQ(FramesDarkOf(20), 0);
}

}  // namespace
