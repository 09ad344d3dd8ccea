#include "content/sounds/Music.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSource.h"
#include "support/EngineTest.h"

#include <iostream>

using namespace engine;

namespace {

struct Figures {
    float peak = 0;
    float loudness = 0;   ///< root mean square
    float roughness = 0;  ///< that of the sample-to-sample steps, over the loudness: high for hiss and buzz
};

Figures Measure(const std::vector<float>& samples) {
    Figures figures;
    double power = 0;
    double steps = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        figures.peak = std::max(figures.peak, std::abs(samples[i]));
        power += double(samples[i]) * samples[i];
        if (i > 0) {
            const float step = samples[i] - samples[i - 1];
            steps += double(step) * step;
        }
    }
    figures.loudness = float(std::sqrt(power / double(samples.size())));
    figures.roughness = float(std::sqrt(steps / double(samples.size()))) / figures.loudness;
    return figures;
}

/// The step from a loop's last sample to its first, over the loudest step inside it: above 1 is heard as a click.
float Seam(const std::vector<float>& samples) {
    float largestStep = 0;
    for (std::size_t i = 1; i < samples.size(); ++i)
        largestStep = std::max(largestStep, std::abs(samples[i] - samples[i - 1]));
    return std::abs(samples.front() - samples.back()) / largestStep;
}

class Music : public EngineTest {
protected:
    Music() { Object::Create("Ears").Add<AudioListener>(); }

    /// What the speakers give out while the track plays on its own, as the music player plays it: flat and looping.
    std::vector<float> Heard(const std::shared_ptr<AudioClip>& track, float seconds) {
        auto& source = Object::Create(track->name).Add<AudioSource>();
        source.clip = track;
        source.loop = true;
        source.Play();
        // Past the first frames, in which the clip is made and the output starts.
        const auto sounding = [&] {
            RunFrames();
            return std::ranges::any_of(output->Render(FrameTime), [](Vec2 sample) { return sample.x != 0; });
        };
        EXPECT_TRUE(RunUntil(sounding)) << track->name << " is never heard";
        std::vector<float> left;
        for (int frame = 0; frame < int(seconds / FrameTime); ++frame) {
            RunFrames();
            for (const Vec2& sample : output->Render(FrameTime))
                left.push_back(sample.x);
        }
        source.Owner().DestroyNow();
        RunFrames();
        return left;
    }

    std::unique_ptr<AudioOutput> output = AudioOutput::OpenLoopback();
};

TEST_F(Music, EveryTrackSoundsQuietAndSmoothAndLoopsWithoutASeam) {
    std::vector<float> levels;
    for (const Tavrin::Content::Tracks* mood :
         {&Tavrin::Content::GarageTracks(), &Tavrin::Content::CasualTracks(), &Tavrin::Content::PursuitTracks()}) {
        ASSERT_GE(mood->size(), 2u);
        for (const auto& track : *mood) {
            const Figures figures = Measure(Heard(track, 8));
            const float seam = Seam(track->Synthesise().Samples());
            std::cout << track->name << ": peak " << figures.peak << ", loudness " << figures.loudness << ", roughness "
                      << figures.roughness << ", seam " << seam << "\n";
            EXPECT_LE(figures.peak, 0.5f) << track->name;
            EXPECT_GT(figures.loudness, 0.05f) << track->name;
            // A steady 2 kHz tone has 0.28; music that sits well below that is soft to the ear.
            EXPECT_LT(figures.roughness, 0.1f) << track->name;
            EXPECT_LT(seam, 1) << track->name;
            levels.push_back(figures.loudness);
        }
    }
    // Within 3 dB of one another, so that the music neither jumps nor sinks when the mood changes.
    const auto [quietest, loudest] = std::ranges::minmax(levels);
    EXPECT_GT(quietest, loudest / std::sqrt(2.f));
}

}  // namespace
