/*
 * Steps menu effects and vehicle looks through time and checks what they show at chosen moments.
 * The menu tests share a canvas made by the fixture, add their own elements to it and run frames
 * before they act. The vehicle tests use the mission scene, set a racer's damage directly and read
 * the smoke and health bar after a frame; the lamp's flare is checked as a plain calculation.
 */
#include "driving_modes/MissionTest.h"
#include "driving_modes/missions/Pelto_MissionObjective_Race_Vehicle.h"
#include "driving_modes/ui/Pelto_EngineSmoke.h"
#include "driving_modes/ui/Pelto_HealthBar.h"
#include "driving_modes/ui/Pelto_LensFlare.h"
#include "driving_modes/ui/Pelto_UI_CanvasGroupFader.h"
#include "driving_modes/ui/Pelto_UI_LayoutGroupElementPopper.h"
#include "driving_modes/ui/Pelto_UI_PanelEnablerOnTextChange.h"
#include "driving_modes/ui/Pelto_UI_SliderHighlighter.h"
#include "driving_modes/ui/Pelto_UI_TextPopperOnTextChange.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"

using namespace engine;

namespace {

/// Menu effects on a canvas of their own.
class UiEffects : public EngineTest {
protected:
    UiEffects() {
        LoadScene("Effects", [this] { canvas = ui::Canvas::Create("Canvas").Owner(); });
        RunFrames();
    }

    template <class Build>
    void Add(Build build) {
        Scene::Assemble([&] { build(*canvas); });
        RunFrames();
    }

    Ref<Object> canvas;
};

TEST_F(UiEffects, AChangingTextPopsOnceAndAgainOnlyAfterAPause) {
    Ref<ui::Label> label;
    Add([&](Object& parent) {
        label = ui::AddBox(parent, "Label").Add<ui::Label>();
        label->Owner().Add<Pelto_UI_TextPopperOnTextChange>();
    });
    // The margin over 1 keeps rounding in the resting scale from counting as a pop.
    const auto swollen = [&] { return label->Owner().LocalScale().x > 1.01f; };
    int pops = 0;
    bool wasSwollen = false;
    for (int frame = 0; frame < 40; ++frame) {
        label->SetText(ToText(frame));
        RunFrames();
        // Counts only the step from resting to swollen. The text changes on all 40 frames, so a
        // pop restarted by each change would either be counted again or never settle below.
        pops += swollen() && !wasSwollen;
        wasSwollen = swollen();
    }
    EXPECT_EQ(pops, 1);
    // Two seconds without a change bring the scale back to 1 and make the label ready to pop
    // again.
    RunFor(2);
    EXPECT_FLOAT_EQ(label->Owner().LocalScale().x, 1);
    label->SetText("again");
    RunFrames(2);
    EXPECT_TRUE(swollen());
}

TEST_F(UiEffects, APanelPopsOnAWatchedChangeAndFadesOutAfter) {
    Ref<Object> panel;
    Ref<ui::Label> label;
    Add([&](Object& parent) {
        panel = ui::AddBox(parent, "Panel");
        auto& group = panel->Add<ui::CanvasGroup>();
        label = ui::AddBox(*panel, "Label").Add<ui::Label>();
        panel->Add<Pelto_UI_PanelEnablerOnTextChange>().targetPanel = group;
    });
    auto& group = panel->Require<ui::CanvasGroup>();
    // An empty text still differs from the unset first entry.
    EXPECT_GT(panel->LocalScale().x, 1.01f);
    // The pop has begun but the group is still mostly transparent: the scale jumps at once, while
    // the alpha climbs over time.
    EXPECT_LT(group.alpha, 0.5f);
    RunFor(1.1f);
    EXPECT_FLOAT_EQ(panel->LocalScale().x, 1);
    RunFor(2);
    EXPECT_LT(group.alpha, 0.05f) << "fades out once the pop is over";

    label->SetText("news");
    // Short enough to catch the panel while it is shown, before it fades out again.
    RunFor(0.3f);
    EXPECT_GT(group.alpha, 0.5f);
}

TEST_F(UiEffects, ALayoutPopsItsElementsInTurnAndAFaderRunsWhilePaused) {
    Ref<Object> column;
    Add([&](Object& parent) {
        column = ui::AddBox(parent, "Column");
        for (int i = 0; i < 5; ++i)
            ui::AddBox(*column, "Element");
        // The column is off while the effects are added, so they begin at SetActive(true) below,
        // when time already stands still.
        column->SetActive(false);
        column->Add<Pelto_UI_LayoutGroupElementPopper>();
        column->Add<ui::CanvasGroup>();
        column->Add<Pelto_UI_CanvasGroupFader>();
    });
    // At scale 0 the fader must still reach full alpha within 1.1 seconds, so it cannot depend on
    // game time, while the popper must not move on.
    Time::SetScale(0);
    column->SetActive(true);
    RunFor(1.1f);
    EXPECT_FLOAT_EQ(column->Require<ui::CanvasGroup>().alpha, 1);
    const auto& popper = column->Require<Pelto_UI_LayoutGroupElementPopper>();
    // The list has one entry more than the five boxes, so indexes 4 and 5 are its last two
    // entries.
    ASSERT_EQ(popper.elements.size(), 6u);
    EXPECT_EQ(popper.elements.back()->LocalScale().x, 1) << "waits for the game to go on";

    Time::SetScale(1);
    // Brackets the last entry's turn: at 0.18 seconds of game time entry 4 is swollen and entry 5
    // still at rest, and at 0.22 entry 5 has popped too.
    RunFor(0.18f);
    EXPECT_GT(popper.elements[4]->LocalScale().x, 1.01f);
    EXPECT_EQ(popper.elements[5]->LocalScale().x, 1);
    RunFor(0.04f);
    EXPECT_GT(popper.elements[5]->LocalScale().x, 1.01f);
    RunFor(2);
    EXPECT_FLOAT_EQ(popper.elements[5]->LocalScale().x, 1);
}

TEST_F(UiEffects, AStreakSweepsOnceForEachHover) {
    Ref<Pelto_UI_SliderHighlighter> sheen;
    Add([&](Object& parent) {
        Object& button = ui::AddBox(parent, "Button", {.size = {300, 90}});
        ui::Image& streak = ui::AddBox(button, "Streak", {.size = {60, 90}}).Add<ui::Image>();
        // The image is handed over in the callback given to Add; the next test leaves it out to
        // get the error.
        sheen = button.Add<Pelto_UI_SliderHighlighter>(
            [&](Pelto_UI_SliderHighlighter& highlight) { highlight.slider = streak; });
    });
    const Object& streak = sheen->slider->Owner();
    int sweeps = 0;
    const auto watch = [&](float seconds) {
        for (float spent = 0; spent < seconds; spent += FrameTime) {
            const bool before = streak.ActiveSelf();
            RunFrames();
            // Counts the frames on which the streak turns from hidden to shown, so one long sweep
            // counts once and a streak that repeats during a single hover would count more.
            sweeps += streak.ActiveSelf() && !before;
        }
    };
    EXPECT_FALSE(streak.ActiveSelf());
    sheen->OnPointerEnter({});
    watch(3);
    EXPECT_EQ(sweeps, 1);
    // Leaving and entering again, with no frame between, is enough to allow another sweep.
    sheen->OnPointerExit({});
    sheen->OnPointerEnter({});
    watch(3);
    EXPECT_EQ(sweeps, 2);
}

TEST_F(UiEffects, AStreakWithoutItsImageSaysSoOnce) {
    Ref<Pelto_UI_SliderHighlighter> sheen;
    Add([&](Object& parent) { sheen = ui::AddBox(parent, "Button").Add<Pelto_UI_SliderHighlighter>(); });
    RunFrames(3);
    EXPECT_TRUE(log.TakeError("Image is not selected on this component named Button!"));
    // Besides logging its object's name, the component switches itself off.
    EXPECT_FALSE(sheen->Enabled());
}

/// A racer's smoke and health bar, and a lamp's flare.
class MissionVehicleLooks : public MissionTest {
protected:
    APelto_Vehicle& Racer0() { return *race->racers.at(0); }
};

TEST_F(MissionVehicleLooks, SmokeAndHealthFollowTheDamage) {
    Begin(*raceMarker);
    APelto_Vehicle& racer = Racer0();
    auto* smoke = racer.Owner().GetInChildren<Pelto_EngineSmoke>();
    auto* bar = racer.Owner().GetInChildren<Pelto_HealthBar>();
    ASSERT_TRUE(smoke && bar);
    struct Case {
        float damage;
        bool smoking;
        float rate;
        float health;
    };
    // The rate fits 10 + 0.9 × damage, so 25 gives 32.5 and 80 gives 82; health is 1 - damage /
    // 100. Damage of 150 shows the limits: the rate stops at 100 and health at 0. Smoke starts
    // somewhere between 60 and 80.
    for (const auto& [damage, smoking, rate, health] :
         {Case{25, false, 32.5f, 0.75f}, {60, false, 64, 0.4f}, {80, true, 82, 0.2f}, {150, true, 100, 0}}) {
        racer.damage = damage;
        RunFrames();
        EXPECT_EQ(smoke->engineSmokeParticle->emissionEnabled, smoking) << damage;
        EXPECT_FLOAT_EQ(smoke->EmissionRate(), rate) << damage;
        EXPECT_FLOAT_EQ(bar->DamageSlider()->Value(), health) << damage;
    }
    EXPECT_THAT(bar->Owner().Position(), IsNear(racer.Owner().Position() + Vec3(0, 1.5f, 0), 0.01f));

    controller->MissionCompleted(false);
    RunFrames();
    // Asks about the hierarchy because an object also counts as inactive when a parent is switched
    // off.
    EXPECT_FALSE(smoke->Owner().ActiveInHierarchy());
}

TEST_F(MissionVehicleLooks, AFlareFadesWithTheAngleAndTheDistance) {
    Object& lamp = Object::Create("Lamp");
    struct Case {
        float degrees;
        float metres;
        float factor;
    };
    // The cases vary one thing at a time. At 300 m the flare goes from the full 1.5 straight ahead
    // to 0.125 at 50 degrees and nothing at 100; at 50 degrees, doubling the distance also brings
    // it to 0.
    for (const auto& [degrees, metres, factor] : {Case{50, 300, 0.125f}, {100, 300, 0}, {50, 600, 0}, {0, 300, 1.5f}}) {
        const Vec3 camera = AngleAxis(degrees, Axis::Up) * Axis::Forward * metres;
        EXPECT_NEAR(Pelto_LensFlare::Brightness(lamp, camera, 1.5f), factor, 1e-4f) << degrees << " at " << metres;
    }
}

}  // namespace
