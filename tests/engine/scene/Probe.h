/*
 * Gives the scene tests a component that leaves a trace of every callback it overrides and can run
 * a test's own code at that point. The journal is shared by all probes, and tests also write to it
 * directly, so it shows the order across objects.
 */
#pragma once

#include "engine/scene/Container.h"

/// Writes each of its callbacks into one journal, as "Name.Step".
class Probe : public engine::Component {
public:
    static inline std::vector<std::string> journal;
    /// The journal so far, which is then emptied.
    static std::string Take() { return engine::Join(std::exchange(journal, {}), " "); }

    // Called after the step was noted, so the entry is there even if the hook throws or destroys
    // the probe. May be empty.
    std::function<void(std::string_view step)> after;

    using Component::Rest;
    using Component::Wake;

    void Inject(engine::Container&) override { Note("Inject"); }

private:
    void Note(std::string_view step) {
        journal.push_back(engine::Format("{0}.{1}", Name(), step));
        if (after)
            after(step);
    }

    void OnCreate() override { Note("Create"); }
    void OnEnable() override { Note("Enable"); }
    void OnStart() override { Note("Start"); }
    void OnPhysicsStep() override { Note("Step"); }
    void OnFrame() override { Note("Frame"); }
    void OnLateFrame() override { Note("Late"); }
    void OnDisable() override { Note("Disable"); }
    void OnDestroy() override { Note("Destroy"); }
    void OnApplicationQuit() override { Note("Quit"); }
};

class EarlyProbe : public Probe {
public:
    // Lower goes first, so these run ahead of plain probes that were created earlier.
    static constexpr int ExecutionOrder = -1;
};
