#pragma once

#include "engine/render/gl/Device.h"

#include <algorithm>
#include <atomic>
#include <span>
#include <thread>
#include <vector>

namespace engine::gl {

/// Draws to rehearse, handed out one at a time to whichever thread asks. Those past the first `everyday` are only
/// worth their time while the driver compiles: with its shader cache filled, the first frame takes them from the cache
/// as quickly, and only those that it really needs.
class Rehearsals {
public:
    Rehearsals(std::vector<Rehearsal> draws, std::size_t everyday)
        : _draws(std::move(draws)), _everyday(std::min(everyday, _draws.size())) {}

    std::span<const Rehearsal> All() const { return _draws; }
    /// From now on the draws past the everyday ones are handed out too.
    void TakeAll() { _all = true; }
    /// None once all are handed out.
    const Rehearsal* Next() {
        const std::size_t index = _next++;
        return index < (_all ? _draws.size() : _everyday) ? &_draws[index] : nullptr;
    }

private:
    std::vector<Rehearsal> _draws;
    std::size_t _everyday;
    std::atomic<bool> _all = false;
    std::atomic<std::size_t> _next = 0;
};

/// Threads that rehearse draws alongside the one that made them, each in a context of its own, so that a software
/// driver compiles on several cores. Through its shader cache the driver hands over only part of what they compiled:
/// another context's first draw with such a program still takes a while, if far less than compiling it. They end once
/// no draw is left, and are waited for on destruction. Without a way to make such contexts there are none.
class SideRehearsals {
public:
    /// Into a target in `format`, with a shadow map of the size given. The context of the calling thread must be
    /// current.
    SideRehearsals(Rehearsals& draws, Target::Format format, int shadowMapSize);
    ~SideRehearsals();
    SideRehearsals(const SideRehearsals&) = delete;

private:
    std::vector<std::jthread> _threads;
};

}  // namespace engine::gl
