/*
 * Checks the options panel and the music player against the settings they share through Pelto.
 * Options builds a closed panel by hand; activating it loads the stored settings, and its handlers
 * store a change and pass it on to the cameras, the quality level or the sound. Soundtrack adds a
 * music player with one clip per mood and reads back which clip it has chosen and how loud it is.
 * The two meet in the audio event, which the volume handlers raise and the music player follows.
 */
#include "driving_modes/MissionTest.h"
#include "driving_modes/core/Pelto.h"
#include "driving_modes/core/Pelto_Events.h"
#include "driving_modes/core/Pelto_Settings.h"
#include "driving_modes/ui/Pelto_SoundtrackManager.h"
#include "driving_modes/ui/Pelto_UI_Options.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/render/Quality.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Control.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

using namespace engine;

namespace {

// The colours a quality button is expected to have when its level is in use and when it is not;
// BuildPanel hands them to the panel.
constexpr Color Chosen = Colors::White;
constexpr Color Other = Colors::Gray;

/// The mission scene with an options panel, one camera with image effects and one inactive camera.
class Options : public MissionTest {
protected:
    Options() {
        Scene::Assemble([this] {
            Object& withEffects = Object::Create("Effects Camera");
            withEffects.Add<Camera>();
            volume = withEffects.Add<PostProcessVolume>();
            Object& idle = Object::Create("Idle Camera");
            idleCamera = idle.Add<Camera>();
            // Left inactive on purpose: a search that covers active cameras alone would pass this
            // one over.
            idle.SetActive(false);
            BuildPanel(ui::Canvas::Create("Options Canvas").Owner());
        });
        RunFrames();
    }

    void BuildPanel(Object& canvas) {
        Object& panel = ui::AddBox(canvas, "Panel");
        // Closed before the component is added, so the buttons, sliders and pages below are all in
        // place when a test first opens the panel.
        panel.SetActive(false);
        options = panel.Add<Pelto_UI_Options>();
        options->settings = ui::AddBox(panel, "Settings");
        options->controls = ui::AddBox(panel, "Controls");
        // Pointers to the panel's own fields, so that the loop fills them in place. They run from
        // low to ultra, like the quality levels from 0 to 3.
        std::array slots{&options->lowQualityButton, &options->medQualityButton, &options->highQualityButton,
                         &options->ultraQualityButton};
        for (Ref<ui::Button>* slot : slots) {
            Object& button = ui::AddBox(*options->settings, "Quality");
            *slot = button.Add<ui::Button>();
            (*slot)->targetGraphic = button.Add<ui::Image>();
        }
        options->audioSlider = ui::AddBox(*options->settings, "Sound").Add<ui::Slider>();
        options->musicSlider = ui::AddBox(*options->settings, "Music").Add<ui::Slider>();
        options->shadowsOn = ui::AddBox(*options->settings, "Shadows On");
        options->imageFXOn = ui::AddBox(*options->settings, "Effects On");
        options->normalColor = Chosen;
        options->disabledColor = Other;
    }

    // Lists the colours from low to ultra, so the position in the result is the quality level that
    // the button stands for.
    std::vector<Color> QualityColors() const {
        std::vector<Color> colors;
        for (const ui::Button* button : {options->lowQualityButton.Get(), options->medQualityButton.Get(),
                                         options->highQualityButton.Get(), options->ultraQualityButton.Get()})
            colors.push_back(button->targetGraphic->color);
        return colors;
    }

    Ref<Pelto_UI_Options> options;
    Ref<PostProcessVolume> volume;
    Ref<Camera> idleCamera;
};

TEST_F(Options, TheSwitchesAreStoredAndReachEveryCamera) {
    EXPECT_TRUE(volume->Enabled());
    options->Owner().SetActive(true);
    // Opening the panel is enough to apply the stored choice, which is off, to a volume that was
    // running until now.
    EXPECT_FALSE(volume->Enabled());
    EXPECT_FALSE(options->shadowsOn->ActiveSelf());
    EXPECT_TRUE(options->settings->ActiveSelf());
    EXPECT_FALSE(options->controls->ActiveSelf());

    // The handler takes no value but flips the stored one: this call turns shadows on and the
    // second one below turns them off.
    options->SetShadows();
    EXPECT_TRUE(Pelto::GetShadows());
    EXPECT_TRUE(idleCamera->renderShadows);
    EXPECT_TRUE(options->shadowsOn->ActiveSelf());
    options->SetImageEffects();
    EXPECT_TRUE(volume->Enabled());
    EXPECT_TRUE(options->imageFXOn->ActiveSelf());

    options->SetShadows();
    EXPECT_FALSE(Pelto::GetShadows());
    // Includes inactive cameras, so that the idle one is checked as well and would not wake up
    // with shadows.
    for (const Camera* camera : Scene::FindAll<Camera>(Inactive::Include))
        EXPECT_FALSE(camera->renderShadows) << camera->Name();
}

TEST_F(Options, TheQualityButtonsShowTheLevelInUse) {
    options->Owner().SetActive(true);
    options->SetQualityLevel(2);
    EXPECT_EQ(Quality::Level(), 2);
    // Level 2 is the third button. Exactly one may have the chosen colour, so the others are
    // compared too.
    EXPECT_EQ(QualityColors(), (std::vector{Other, Other, Chosen, Other}));
    options->SetQualityLevel(0);
    EXPECT_EQ(QualityColors(), (std::vector{Chosen, Other, Other, Other}));
}

TEST_F(Options, TheSlidersStoreTheVolumesAndTheSoundActsAtOnce) {
    int heard = 0;
    // The listener counts in a local variable of this test, which is why it is removed again
    // before the test ends.
    const ListenerId listener = Pelto_Events::OnAudioChanged.Add([&] { ++heard; });
    options->Owner().SetActive(true);
    options->musicSlider->SetValue(0.3f);
    // The handler reads the volume from the slider it is given, so the slider has to be moved
    // first.
    options->SetMusicVolume(*options->musicSlider);
    options->audioSlider->SetValue(0.4f);
    options->SetAudioVolume(*options->audioSlider);
    // One event for each handler; moving the sliders by itself raises none.
    EXPECT_EQ(heard, 2);
    EXPECT_FLOAT_EQ(Pelto::GetMusicVolume(), 0.3f);
    EXPECT_FLOAT_EQ(Pelto::GetAudioVolume(), 0.4f);
    // The listener follows the sound volume of 0.4 and not the music's 0.3.
    EXPECT_FLOAT_EQ(AudioListener::volume, 0.4f);
    Pelto_Events::OnAudioChanged.Remove(listener);

    options->Owner().SetActive(false);
    // Puts the closed panel's slider in a wrong place without telling anyone, so the 0.3 found
    // after reopening must come from the stored volume.
    options->musicSlider->SetValueSilently(1);
    options->Owner().SetActive(true);
    EXPECT_FLOAT_EQ(options->musicSlider->Value(), 0.3f);
}

TEST_F(Options, TheControlsPageIsOneOfTwoAndTheSettingsComeBackOnOpening) {
    options->Owner().SetActive(true);
    options->OpenPanel(*options->controls);
    EXPECT_FALSE(options->settings->ActiveSelf());
    EXPECT_TRUE(options->controls->ActiveSelf());
    // Closed while the controls page is showing, to prove that the page is not remembered.
    options->Owner().SetActive(false);
    options->Owner().SetActive(true);
    EXPECT_TRUE(options->settings->ActiveSelf());
    EXPECT_FALSE(options->controls->ActiveSelf());
}

/// The music player with one clip for each mood.
class Soundtrack : public MissionTest {
protected:
    Soundtrack() {
        // The showroom is another scene than this one.
        Pelto_Settings::Instance()->mainMenuSceneIndex = Scene::ActiveIndex() + 1;
        // Comes after the change of index, so the music player never runs with this scene taken
        // for the showroom.
        Scene::Assemble([this] { music = AddPlayer("Music"); });
        RunFrames();
    }

    // One clip in each list leaves no choice within a mood. The filler writes nothing into the
    // waveform, since the tests tell clips apart by name.
    static Pelto_SoundtrackManager& AddPlayer(std::string name) {
        auto& player = Object::Create(std::move(name)).Add<Pelto_SoundtrackManager>();
        const auto silence = [](std::string clip) { return AudioClip::Loop(std::move(clip), 1, [](Waveform&) {}); };
        player.garageSountracks = {silence("Garage")};
        player.casualSountracks = {silence("Casual")};
        player.pursuitSoundtracks = {silence("Pursuit")};
        return player;
    }

    // Gives an empty string while the source has no clip, which matches none of the expected
    // names.
    std::string Playing() const { return music->SoundtrackSource().clip ? music->SoundtrackSource().clip->name : ""; }

    Ref<Pelto_SoundtrackManager> music;
};

TEST_F(Soundtrack, FollowsThePursuitAndStaysUnderItsCeiling) {
    EXPECT_EQ(Playing(), "Casual");
    EXPECT_FLOAT_EQ(music->SoundtrackSource().volume, 0.65f);
    // A car out of control keeps the standing with the police that it had.
    car->canControl = false;
    player->inPursue = true;
    RunFrames();
    EXPECT_EQ(Playing(), "Pursuit");
    player->inPursue = false;
    RunFrames();
    EXPECT_EQ(Playing(), "Casual");

    // The stored volume counts up to a ceiling of 0.65: a setting of 1 still plays at 0.65, while
    // 0.2 is below it and is used as it is.
    Pelto::SetMusicVolume(1);
    Pelto_Events::Event_OnAudioChanged();
    RunFrames();
    EXPECT_FLOAT_EQ(music->SoundtrackSource().volume, 0.65f);
    Pelto::SetMusicVolume(0.2f);
    Pelto_Events::Event_OnAudioChanged();
    // No frame has run since the event, so the listener itself must have changed the volume.
    EXPECT_FLOAT_EQ(music->SoundtrackSource().volume, 0.2f);
}

TEST_F(Soundtrack, TheShowroomHasItsOwnMusic) {
    // Turns the running scene into the showroom without loading another, so the player has to
    // compare the index again while it runs.
    Pelto_Settings::Instance()->mainMenuSceneIndex = Scene::ActiveIndex();
    RunFrames();
    EXPECT_EQ(Playing(), "Garage");
}

TEST_F(Soundtrack, ASecondPlayerGivesWayToTheFirst) {
    Ref<Pelto_SoundtrackManager> second;
    Scene::Assemble([&] { second = AddPlayer("Second Music"); });
    RunFrames(2);
    // The newcomer is destroyed, which empties its Ref, and the first player keeps both the shared
    // instance and its clip.
    EXPECT_FALSE(second);
    EXPECT_EQ(Pelto_SoundtrackManager::Instance.Get(), music.Get());
    EXPECT_EQ(Playing(), "Casual");
}

}  // namespace
