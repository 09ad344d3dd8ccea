/*
 * Runs tweens as timelines of tracks that one hook advances in each frame's animation stage. A
 * Tween is a shared handle to a timeline, and the list of playing timelines shares it too, so a
 * tween goes on without its handle. Joining moves the tracks of one timeline into another with
 * their starts shifted. Stopping only sets a flag; AdvanceAll removes what no longer runs.
 */
#include "engine/services/Tween.h"

#include "engine/scene/Loop.h"

#include <algorithm>

namespace engine {

namespace {

/// Fast at first, slowing to a stop.
float EasedOut(float t) {
    // Half the time gives 0.5 * 1.5 = 0.75 of the way, and the speed reaches zero at t = 1.
    return t * (2 - t);
}

/// One value's change, or a callback, at its place on a timeline.
struct Track {
    Lifetime target;
    float start = 0;
    float duration = 0;
    std::function<Tween::Apply()> begin;
    Tween::Apply apply;
    bool finished = false;

    float End() const { return start + duration; }

    void Seek(float time) {
        if (finished || time < start)
            return;
        // Made on the first frame at or after the start, so a start value read by `begin` includes
        // what earlier tracks did.
        if (!apply)
            apply = begin();
        // Settled before the division below: a track of zero duration is finished as soon as it
        // starts, so it gets 1 and never divides by zero.
        finished = time >= End();
        apply(finished ? 1 : EasedOut((time - start) / duration));
    }
};

}  // namespace

struct Tween::Timeline {
    std::vector<Track> tracks;
    std::vector<std::function<void()>> completions;
    float time = 0;
    float lastStart = 0;  ///< of the tween that was added last
    bool unscaled = false;
    bool stopped = false;

    static std::vector<std::shared_ptr<Timeline>>& Playing() {
        // The initializer runs once, on first use, so the hooks are registered a single time.
        static std::vector<std::shared_ptr<Timeline>> playing = [] {
            Loop::Hook(Loop::Stage::Animate, AdvanceAll);
            Loop::Hook(Loop::Stage::Shutdown, [] { Playing().clear(); });
            return std::vector<std::shared_ptr<Timeline>>();
        }();
        return playing;
    }

    static void AdvanceAll() {
        // Tweens started by a callback wait for the next frame.
        for (std::size_t i = 0, count = Playing().size(); i < count; ++i) {
            // A copy, because a callback may start a tween and so reallocate the list.
            const std::shared_ptr<Timeline> timeline = Playing()[i];
            try {
                timeline->Advance();
            } catch (...) {
                // A timeline whose callback throws ends here without stopping the others.
                timeline->stopped = true;
                Log::Exception();
            }
        }
        std::erase_if(Playing(), [](const auto& timeline) { return !timeline->IsRunning(); });
    }

    bool IsRunning() const {
        // One dead target ends the whole sequence, not just its own track.
        return !stopped && std::ranges::all_of(tracks, [](const Track& track) { return track.target.IsAlive(); });
    }

    float End() const {
        float end = 0;
        for (const Track& track : tracks)
            end = Max(end, track.End());
        return end;
    }

    void Advance() {
        time += unscaled ? Time::UnscaledDelta() : Time::Delta();
        // Asked again before each track, as an earlier one may have stopped the timeline or
        // destroyed a target.
        for (std::size_t i = 0; i < tracks.size() && IsRunning(); ++i)
            tracks[i].Seek(time);
        if (!IsRunning() || time < End())
            return;
        // Set before the completions run, so that they see this tween as no longer running.
        stopped = true;
        for (const auto& completion : std::exchange(completions, {}))
            completion();
    }

    // Appends the other's tracks, moved by `start`: joined at 0.3, tracks at 0 and 0.2 begin at
    // 0.3 and 0.5. They then follow this timeline's clock, scaled or not.
    void TakeOver(Timeline& other, float start) {
        lastStart = start;
        for (Track& track : other.tracks) {
            track.start += start;
            tracks.push_back(std::move(track));
        }
        for (const auto& completion : other.completions) {
            // A completion becomes a track of zero duration at the other's end, so it runs in
            // mid-sequence. End already counts the shift, as moving a track out leaves its times
            // in place.
            const auto begin = [completion]() -> Apply { return [completion](float) { completion(); }; };
            tracks.push_back({.target = tracks.back().target, .start = other.End(), .begin = begin});
        }
        other.stopped = true;
    }
};

Tween Tween::Run(const Tracked& target, float seconds, std::function<Apply()> begin) {
    Tween tween;
    tween._timeline = std::make_shared<Timeline>();
    tween._timeline->tracks.push_back(
        {.target = target.Life(), .duration = Max(seconds, 0), .begin = std::move(begin)});
    Timeline::Playing().push_back(tween._timeline);
    return tween;
}

Tween Tween::MoveTo(Object& object, Vec3 worldPosition, float seconds) {
    // The captured reference is used only while the object lives, since Advance checks the target
    // before each Seek.
    return To(
        object, [&object] { return object.Position(); }, [&object](Vec3 position) { object.SetPosition(position); },
        worldPosition, seconds);
}

Tween Tween::TurnTo(Object& object, Quat worldRotation, float seconds) {
    return Run(object, seconds, [&object, worldRotation]() -> Apply {
        return [&object, worldRotation, start = object.Rotation()](float progress) {
            object.SetRotation(Slerp(start, worldRotation, progress));
        };
    });
}

Tween Tween::TurnBy(Object& object, Vec3 eulerDegrees, float seconds) {
    return Run(object, seconds, [&object, eulerDegrees]() -> Apply {
        return [&object, eulerDegrees, start = object.LocalRotation()](float progress) {
            object.SetLocalRotation(start * Euler(eulerDegrees * progress));
        };
    });
}

void Tween::StopAll(const Tracked& target) {
    // Only flags are set, so a callback may call this while AdvanceAll goes through the list.
    for (const auto& timeline : Timeline::Playing())
        if (std::ranges::count(timeline->tracks, target.Life(), &Track::target) > 0)
            timeline->stopped = true;
}

Tween Tween::SetDelay(float seconds) const {
    if (_timeline) {
        // Moves along with the tracks, so that a later With still lines up with the tween added
        // last.
        _timeline->lastStart += seconds;
        for (Track& track : _timeline->tracks)
            track.start += seconds;
    }
    return *this;
}

Tween Tween::Unscaled() const {
    if (_timeline)
        _timeline->unscaled = true;
    return *this;
}

Tween Tween::OnComplete(std::function<void()> callback) const {
    if (_timeline)
        _timeline->completions.push_back(std::move(callback));
    return *this;
}

Tween Tween::Then(const Tween& next) const {
    if (!_timeline)
        return next;
    // False for an empty handle too, so `_timeline` is not null below.
    if (next.IsRunning())
        _timeline->TakeOver(*next._timeline, _timeline->End());
    return *this;
}

Tween Tween::With(const Tween& other) const {
    if (!_timeline)
        return other;
    if (other.IsRunning())
        _timeline->TakeOver(*other._timeline, _timeline->lastStart);
    return *this;
}

bool Tween::IsRunning() const {
    return _timeline && _timeline->IsRunning();
}

void Tween::Stop() const {
    if (_timeline)
        _timeline->stopped = true;
}

}  // namespace engine
