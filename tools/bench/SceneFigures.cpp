/*
 * Times a frame of a scene with 10,000 counting components, and the search for a component that
 * only the last child holds. Each is the median of 500 runs, scaled from seconds: 0.002 s prints
 * as 2 ms.
 */
#include "bench/Bench.h"
#include "engine/scene/Loop.h"
#include "engine/scene/Scene.h"

using namespace engine;

namespace {

constexpr int CrowdSize = 10'000;

class Counter : public Component {
    void OnFrame() override { ++_frames; }
    int _frames = 0;
};

class Needle : public Component {};

const bench::Group SceneModel({"frame_10k_ms", "search_10k_us"}, [] {
    Loop::Start({.dataFolder = bench::DataFolder(), .fixedFrames = true});
    Object& crowd = Object::Create("Crowd");
    for (int i = 0; i < CrowdSize; ++i)
        crowd.AddChild("Counter").Add<Counter>();
    crowd.Children().back()->Add<Needle>();

    bench::Report("frame_10k_ms", 1e3 * bench::MedianSeconds(500, [] { Loop::Frame(0.02f); }), "ms");
    bench::Report("search_10k_us", 1e6 * bench::MedianSeconds(500, [] { Scene::Find<Needle>(); }), "us");
    Loop::Stop();
});

}  // namespace
