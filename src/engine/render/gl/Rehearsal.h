#pragma once

#include "engine/render/gl/Device.h"

#include <atomic>
#include <span>
#include <thread>
#include <vector>

namespace engine::gl {

/// Draws to rehearse, handed out one at a time to whichever thread asks.
class Rehearsals {
public:
    explicit Rehearsals(std::vector<Rehearsal> draws) : _draws(std::move(draws)) {}

    std::span<const Rehearsal> All() const { return _draws; }
    /// None once all are handed out.
    const Rehearsal* Next() {
        std::size_t index = _next++;
        return index < _draws.size() ? &_draws[index] : nullptr;
    }

private:
    std::vector<Rehearsal> _draws;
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
