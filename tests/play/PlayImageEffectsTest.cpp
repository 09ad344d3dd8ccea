#include "autoplay/Mechanic.h"
#include "driving_modes/core/Pelto.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/PostProcessVolume.h"
#include "play/PlayTest.h"

using namespace engine;
using autoplay::Mechanic;

namespace {

struct PlayImageEffects : PlayTest {
    Mechanic mechanic{player};

    static const PostProcessVolume* Effects() { return Camera::Main()->Owner().Get<PostProcessVolume>(); }

    void PauseInTheCar() {
        mechanic.StartInCar({.input = autoplay::Input::Touch});
        player.Tap("Pause");
        player.Wait(0.5f);
    }

    void FlipTheSwitch(const char* name = "settings_image_effects") {
        player.Tap(Scene::FindObject(name)->Descendant("Switch"));
        player.Wait(0.2f);
    }

    /// The mean brightness of the picture's four corners, where the vignette darkens the world and no panel lies.
    float Corners() {
        const Picture picture = player.Look();
        constexpr int Patch = 24;
        float sum = 0;
        for (const int x0 : {0, picture.width - Patch})
            for (const int y0 : {0, picture.height - Patch})
                for (int x = x0; x < x0 + Patch; ++x)
                    for (int y = y0; y < y0 + Patch; ++y) {
                        const Color color = picture.At(x, y);
                        sum += color.r + color.g + color.b;
                    }
        return sum / (4 * Patch * Patch * 3);
    }
};

}  // namespace

TEST_F(PlayImageEffects, ThePanelsSwitchTurnsTheEffectsOfTheFinalPictureOnAndOff) {
    PauseInTheCar();
    ASSERT_NE(Effects(), nullptr);
    EXPECT_FALSE(Effects()->Enabled());
    const float plain = Corners();
    ASSERT_GT(plain, 0.05f) << "the corners show the world";

    FlipTheSwitch();
    EXPECT_TRUE(Pelto::GetImageEffects());
    EXPECT_TRUE(Effects()->Enabled());
    // The vignette takes about a quarter off the corners; the world moves on a little between pictures.
    const float darkened = Corners();
    EXPECT_LT(darkened, plain * 0.9f);

    FlipTheSwitch();
    EXPECT_FALSE(Effects()->Enabled());
    EXPECT_GT(Corners(), darkened / 0.9f);
}

TEST_F(PlayImageEffects, AStoredChoiceHoldsFromTheFirstFrameOfTheNextRun) {
    InEarlierRun([&] {
        PauseInTheCar();
        FlipTheSwitch();
        FlipTheSwitch("settings_shadows");
    });
    // The workshop has no options panel: its camera takes the stored choices as it is made.
    player.Start();
    ASSERT_NE(Effects(), nullptr);
    EXPECT_TRUE(Effects()->Enabled());
    EXPECT_TRUE(Camera::Main()->renderShadows);

    mechanic.FitAll();
    mechanic.GetIn();
    EXPECT_TRUE(Effects()->Enabled()) << Camera::Main()->Owner().Name();
    EXPECT_TRUE(Camera::Main()->renderShadows) << Camera::Main()->Owner().Name();
}
