/*
 * Checks sound sources, their filters and their timing, first through the state of the source and
 * then on rendered samples. AudioTest sets up a listener and a speaker that loops a 440 Hz hum.
 * LoopbackTest adds an output that hands its samples back, from which levels and pitch are
 * measured. The final test looks at a generated waveform by itself.
 */
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSource.h"
#include "support/EngineTest.h"

#include <future>

using namespace engine;

namespace {

std::shared_ptr<AudioClip> Hum(float frequency) {
    return AudioClip::Loop("Hum", 1, [=](Waveform& sound) { sound.Add(Tone{.frequency = frequency, .gain = 0.3f}); });
}

class AudioTest : public EngineTest {
protected:
    AudioTest() {
        ears.Add<AudioListener>();
        source.clip = Hum(440);
        source.loop = true;
        source.spatialBlend = 1;
    }
    // The pause flag is static and would otherwise carry over into the next test.
    ~AudioTest() override { AudioListener::paused = false; }

    Object& ears = Object::Create("Ears");
    Object& speaker = Object::Create("Speaker");
    AudioSource& source = speaker.Add<AudioSource>();
};

TEST_F(AudioTest, WithNoDeviceASourceKeepsTimeAndItsClipIsNeverMade) {
    setenv("ALSOFT_DRIVERS", "none", 1);
    const auto output = AudioOutput::OpenSpeakers();
    EXPECT_FALSE(output);

    source.clip = AudioClip::OneShot("Click", 1, [](Waveform&) { ADD_FAILURE() << "made in a silent run"; });
    source.loop = false;
    source.pitch = 2;
    source.Play();
    RunFor(0.4f);
    EXPECT_NEAR(source.PlaybackTime(), 0.8f, 0.05f);

    AudioListener::paused = true;
    RunFor(1);
    EXPECT_TRUE(source.IsPlaying());
    source.ignoreListenerPause = true;
    // Exempt from the pause, the source goes on from about 0.8 s. Another 0.2 s at pitch 2 would
    // reach 1.2 s, past the end of the one-second clip.
    RunFor(0.2f);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, DeactivationStopsASourceAndPlayOnEnableStartsItAgain) {
    source.Play();
    source.playOnEnable = true;
    speaker.SetActive(false);
    EXPECT_FALSE(source.IsPlaying());
    speaker.SetActive(true);
    EXPECT_TRUE(source.IsPlaying());
}

TEST_F(AudioTest, FramesGoOnWhileALongClipIsMade) {
    setenv("ALSOFT_DRIVERS", "null", 1);
    std::promise<void> framesHaveRun;
    std::future_status outcome = std::future_status::deferred;
    // The maker waits for a signal given once five frames have run. If the frames waited for the
    // clip, the signal would come too late and the wait would time out after 10 s.
    source.clip = AudioClip::Loop("Music", 30, [&, signal = framesHaveRun.get_future().share()](Waveform&) {
        outcome = signal.wait_for(std::chrono::seconds(10));
    });
    auto output = AudioOutput::OpenSpeakers();
    if (!output)
        GTEST_SKIP() << "the sound library keeps the drivers that it was first told of in this process";
    source.Play();
    RunFrames(5);
    framesHaveRun.set_value();
    output.reset();
    EXPECT_EQ(outcome, std::future_status::ready);
}

class LoopbackTest : public AudioTest {
protected:
    LoopbackTest() { source.Play(); }

    /// A tenth of a second, once the changes have settled.
    std::vector<Vec2> Listen(Vec3 sourceVelocity = {}) {
        // Moving the speaker in each frame gives it a speed, and rendering the same time as the
        // frame keeps sound and scene together. What is rendered here is discarded.
        for (int frame = 0; frame < 30; ++frame) {
            speaker.SetPosition(speaker.Position() + sourceVelocity * FrameTime);
            RunFrames();
            output->Render(FrameTime);
        }
        return output->Render(0.1f);
    }

    Vec2 Level() {
        Vec2 peak;
        for (const Vec2& sample : Listen())
            peak = glm::max(peak, glm::abs(sample));
        return peak;
    }

    float Frequency(Vec3 sourceVelocity = {}) {
        const std::vector<Vec2> samples = Listen(sourceVelocity);
        float rises = 0;
        for (std::size_t i = 1; i < samples.size(); ++i)
            rises += samples[i - 1].x < 0 && samples[i].x >= 0;
        // Upward zero crossings in a tenth of a second, times ten: 44 of them mean 440 Hz. The
        // result moves in steps of 10, hence the tolerance of 15 below.
        return rises * 10;
    }

    std::unique_ptr<AudioOutput> output = AudioOutput::OpenLoopback();
};

TEST_F(LoopbackTest, ASourceIsHeardOnItsSideOfTheListener) {
    speaker.SetPosition({2, 0, 0});
    const Vec2 onTheRight = Level();
    EXPECT_GT(onTheRight.y, 4 * onTheRight.x);

    ears.SetLocalEuler({0, 180, 0});
    const Vec2 onTheLeft = Level();
    EXPECT_GT(onTheLeft.x, 4 * onTheLeft.y);

    source.spatialBlend = 0;
    const Vec2 flat = Level();
    EXPECT_NEAR(flat.x, flat.y, 0.01f);
}

TEST_F(LoopbackTest, ASourceFadesWithDistance) {
    source.minDistance = 10;
    source.maxDistance = 100;
    const float full = Level().x;
    ASSERT_GT(full, 0.1f);
    // Full up to 10 m, then 10 / distance: 0.5 at 20 m and 0.25 at 40 m. At the maximum of 100 m
    // it is 0, not 0.1. Going back to 20 m shows that the sound returns.
    for (const auto [distance, share] : {std::pair{10.f, 1.f}, {20, 0.5f}, {40, 0.25f}, {100, 0}, {20, 0.5f}}) {
        speaker.SetPosition({0, 0, distance});
        EXPECT_NEAR(Level().x / full, share, 0.02f) << distance << " m";
    }
}

TEST_F(LoopbackTest, GroupsAndTheListenerScaleTheVolumeAndThePauseSilencesIt) {
    const float full = Level().x;
    source.mixerGroup = std::make_shared<AudioMixerGroup>();
    source.mixerGroup->volume = 0.5f;
    AudioListener::volume = 0.5f;
    EXPECT_NEAR(Level().x / full, 0.25f, 0.02f);
    AudioListener::volume = 1;
    AudioListener::paused = true;
    EXPECT_LT(Level().x, 0.001f);
}

TEST_F(LoopbackTest, EachFilterTakesOutItsOwnEnd) {
    const auto levelAt = [&](float frequency) {
        source.clip = Hum(frequency);
        source.Play();
        return Level().x;
    };
    const float full = levelAt(1000);
    auto& lowPass = speaker.Add<AudioLowPassFilter>();
    lowPass.cutoff = 2000;
    EXPECT_GT(levelAt(100), 0.8f * full);
    EXPECT_LT(levelAt(8000), 0.2f * full);

    // Switched off first, or it would hold back the 8000 Hz that the high-pass has to let through.
    lowPass.SetEnabled(false);
    speaker.Add<AudioHighPassFilter>().cutoff = 1000;
    EXPECT_LT(levelAt(100), 0.2f * full);
    EXPECT_GT(levelAt(8000), 0.7f * full);
}

TEST_F(LoopbackTest, PitchAndAnApproachRaiseTheNote) {
    source.pitch = 2;
    speaker.SetPosition({0, 0, 40});
    EXPECT_NEAR(Frequency(), 880, 15);
    // 34.3 m/s is a tenth of the speed of sound, so the note rises to 880 / 0.9, about 978 Hz.
    EXPECT_NEAR(Frequency({0, 0, -34.3f}), 880 / 0.9f, 15);
}

// The ingredients don't fit the half second: 61.3 Hz makes 30.65 cycles, and the ring struck at
// 0.48 s sounds on past the end. Still, the step from the last sample to the first may not exceed
// the steepest step inside, which is bounded too, so that a click within can't excuse one at the
// seam.
TEST(Waveform, ALoopHasNoSeam) {
    Waveform sound(0.5f, true);
    sound.Add(Tone{.frequency = 61.3f, .wave = Wave::Saw, .vibrato = 0.5f, .vibratoRate = 3.3f, .lowPass = 300});
    sound.Add(Ring{.at = 0.48f, .frequency = 95, .decay = 0.4f});
    sound.Add(Hiss{.high = 400, .gain = 0.3f});
    sound.Resonate(120, 4, 2).Reverb(0.3f, 0.5f).Normalize(0.8f);

    const std::vector<float>& samples = sound.Samples();
    float steepest = 0;
    for (std::size_t i = 1; i < samples.size(); ++i)
        steepest = Max(steepest, Abs(samples[i] - samples[i - 1]));
    EXPECT_LE(Abs(samples.front() - samples.back()), steepest);
    EXPECT_LT(steepest, 0.05f);
    EXPECT_FLOAT_EQ(Abs(std::ranges::max(samples, {}, Abs)), 0.8f);
}

}  // namespace
