#include "content/sounds/Music.h"
#include "engine/audio/AudioClip.h"

#include <gtest/gtest.h>
#include <iostream>

using namespace engine;

namespace {

struct Figures {
    float peak = 0;
    float loudness = 0;   ///< root mean square
    float roughness = 0;  ///< that of the sample-to-sample steps, over the loudness: high for hiss and buzz
    float seam = 0;       ///< the step from the last sample to the first, over the loudest step inside
};

Figures Measure(const std::vector<float>& samples) {
    Figures figures;
    double power = 0;
    double steps = 0;
    float largestStep = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        figures.peak = std::max(figures.peak, std::abs(samples[i]));
        power += double(samples[i]) * samples[i];
        if (i > 0) {
            const float step = samples[i] - samples[i - 1];
            steps += double(step) * step;
            largestStep = std::max(largestStep, std::abs(step));
        }
    }
    figures.loudness = float(std::sqrt(power / double(samples.size())));
    figures.roughness = float(std::sqrt(steps / double(samples.size()))) / figures.loudness;
    figures.seam = std::abs(samples.front() - samples.back()) / largestStep;
    return figures;
}

TEST(Music, EveryTrackIsQuietSmoothAndLoopsWithoutASeam) {
    for (const Tavrin::Content::Tracks* mood :
         {&Tavrin::Content::GarageTracks(), &Tavrin::Content::CasualTracks(), &Tavrin::Content::PursuitTracks()}) {
        ASSERT_GE(mood->size(), 2u);
        for (const auto& track : *mood) {
            const Figures figures = Measure(track->Synthesise().Samples());
            std::cout << track->name << ": peak " << figures.peak << ", loudness " << figures.loudness << ", roughness "
                      << figures.roughness << ", seam " << figures.seam << "\n";
            EXPECT_LE(figures.peak, 0.5f) << track->name;
            EXPECT_GT(figures.loudness, 0.05f) << track->name;
            // A steady 2 kHz tone has 0.28; music that sits well below that is soft to the ear.
            EXPECT_LT(figures.roughness, 0.1f) << track->name;
            EXPECT_LT(figures.seam, 1) << track->name;
        }
    }
}

}  // namespace
