/*
 * Checks how the gameplay context finds quest targets by their id and when it announces a change
 * of car, with nothing passed in for its three dependencies.
 */
#include "gameplay/GameplayContext.h"
#include "support/EngineTest.h"
#include "workshop/car/CarView.h"

using namespace engine;
using namespace Tavrin;

namespace {

class GameplayContextTest : public EngineTest {
protected:
    static Object& AddTarget(std::string id) {
        Object& object = Object::Create("Target");
        object.Add<Quests::QuestTarget>().Id = std::move(id);
        return object;
    }

    Game::GameplayContext context{nullptr, nullptr, nullptr};
};

TEST_F(GameplayContextTest, FindsTargetsThatComeLaterAndForgetsThoseThatGo) {
    // A blank id does not count as an id, so even an exact match finds nothing.
    AddTarget(" ");
    EXPECT_FALSE(context.ResolveQuestTarget(" ") || context.ResolveQuestTarget("Seller"));
    Object& first = AddTarget("Seller");
    Object& second = AddTarget("Seller");
    EXPECT_EQ(context.ResolveQuestTarget("Seller"), &first);
    EXPECT_FALSE(context.ResolveQuestTarget("seller"));
    first.DestroyNow();
    // The earlier answer must not be kept once its object is destroyed; the other one with the
    // same id takes over.
    EXPECT_EQ(context.ResolveQuestTarget("Seller"), &second);
}

TEST_F(GameplayContextTest, AnnouncesOnlyAnotherCar) {
    auto& car = Object::CreateTemplate("Car").Add<Car::CarView>();
    int changes = 0;
    context.ActiveCarChanged.Add([&] { ++changes; });
    context.SetActiveCar(&car, nullptr);
    // The car is the same, so there is no second announcement, yet the new trunk must be taken
    // over.
    context.SetActiveCar(&car, &car.Owner());
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(context.ActiveCarTrunk(), &car.Owner());
}

}  // namespace
