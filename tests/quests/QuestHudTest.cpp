/*
 * Checks that the quest badge and the quest menu show the manager's progress. The fixture builds a
 * manager with two taxi quests, a badge and a menu in one scene, lets two frames run and then
 * hands the manager to the badge. The tests start and stop quests on the manager and read the
 * texts and pips back.
 */
#include "quests/hud/QuestHud.h"
#include "engine/ui/Box.h"
#include "foundation/quest_events/QuestEventBus.h"
#include "support/EngineTest.h"

using namespace engine;
using namespace Tavrin::Quests;
using namespace Tavrin::UI::Quests;
using testing::ElementsAre;

namespace {

struct QuestHud : EngineTest {
    QuestHud() {
        // The history is shared by the whole process, so it is emptied before and after each test;
        // a leftover event could count towards a step.
        QuestEventBus::ClearHistory();
        LoadScene("Hud", [this] {
            manager = &Object::Create("Quests").Add<QuestManager>();
            manager->_database = std::make_shared<Configs::QuestDatabase>();
            // A taxi quest here has three steps besides its trips: 9 trips make 12 steps and 3
            // make 6. The longer one comes first and is the one active at the start.
            for (const int trips : {9, 3}) {
                auto taxi = std::make_shared<Configs::TaxiQuestConfig>();
                taxi->Id = "taxi_" + std::to_string(trips);
                taxi->_requiredTrips = trips;
                manager->_database->_quests.push_back(taxi);
            }
            manager->_debugLogs = false;

            Object& badge = ui::AddBox(Object::Create("Canvas"), "Badge");
            widget = &badge.Add<QuestHudWidgetView>();
            widget->_stepTxt = ui::AddBox(badge, "Step").Add<ui::Label>();
            Object& pip = ui::AddBox(badge, "Pip");
            // Pips() reads this first child: active means the step is still to do.
            pip.AddChild("Todo");
            widget->_stepTemplate = pip;

            Object& menuRoot = Object::Create("Menu");
            menu = &menuRoot.Add<QuestMenuView>();
            menu->_content = menuRoot.AddChild("List");
            Object& row = Object::CreateTemplate("Row");
            row.Add<QuestMenuItemView>()._step = row.AddChild("Step").Add<ui::Label>();
            menu->_itemTemplate = row.Require<QuestMenuItemView>();
        });
        RunFrames(2);
        widget->Init(manager.Get());
    }
    ~QuestHud() override { QuestEventBus::ClearHistory(); }

    /// Whether each pip shows, and whether its step is still to do.
    std::vector<std::string> Pips() const {
        std::vector<std::string> pips;
        // A hidden pip is sorted out first, whatever the state of its child: "-" is hidden, "o" to
        // do, "x" done.
        for (const Ref<Object>& pip : widget->Pips())
            pips.push_back(!pip->ActiveSelf() ? "-" : pip->Children().front()->ActiveSelf() ? "o" : "x");
        return pips;
    }

    std::vector<std::string> MenuSteps() const {
        std::vector<std::string> steps;
        for (const Ref<QuestMenuItemView>& item : menu->Items())
            steps.push_back(item->_step->Text());
        return steps;
    }

    Ref<QuestManager> manager;
    Ref<QuestHudWidgetView> widget;
    Ref<QuestMenuView> menu;
};

TEST_F(QuestHud, TheBadgeCountsStepsDoneAndTheMenuTheStepNumber) {
    ASSERT_EQ(manager->ActiveStepCount(), 12);
    EXPECT_EQ(widget->_stepTxt->Text(), "Step 0/12");
    // Twelve steps show as ten pips, so the row has an upper limit.
    EXPECT_THAT(Pips(), ElementsAre("o", "o", "o", "o", "o", "o", "o", "o", "o", "o"));
    menu->Show(manager->Database(), manager.Get(), {}, {});
    // The menu counts from one, so index 0 reads as step 1, while the badge above shows 0 done.
    EXPECT_THAT(MenuSteps(), ElementsAre("Step 1/12: GetInCar", "Not active"));

    manager->StartQuest("taxi_3", 2);
    EXPECT_EQ(widget->_stepTxt->Text(), "Step 2/6");
    // Two of six steps are done, four are open, and the four pips left from the longer quest are
    // hidden.
    EXPECT_THAT(Pips(), ElementsAre("x", "x", "o", "o", "o", "o", "-", "-", "-", "-"));
    manager->StartQuest("taxi_9", 10);
    EXPECT_THAT(Pips(), ElementsAre("x", "x", "x", "x", "x", "x", "x", "x", "x", "x"));
}

TEST_F(QuestHud, TheBadgeHidesWithoutAQuest) {
    manager->StopQuest();
    EXPECT_FALSE(widget->Owner().ActiveSelf());
    // The badge must hear of the new quest while its own object is inactive, or it could not show
    // itself again.
    manager->StartQuest("taxi_3", 0);
    EXPECT_TRUE(widget->Owner().ActiveSelf());
}

}  // namespace
