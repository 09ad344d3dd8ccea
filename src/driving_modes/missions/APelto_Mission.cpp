/*
 * Switches a mission's own object and both of its object lists in one call, and presets the
 * countdown and the time limit.
 */
#include "driving_modes/missions/APelto_Mission.h"

using namespace engine;

namespace {

void SetAllActive(const std::vector<Ref<Object>>& objects, bool active) {
    for (Object* object : objects) {
        if (object)
            object->SetActive(active);
    }
}

}  // namespace

APelto_Mission::APelto_Mission(std::string startInfo, float seconds)
    : startMissionInstantly(false), misssionStartInfo(std::move(startInfo)), timeLimited(true), time(seconds) {}

void APelto_Mission::SetRunning(bool running) {
    Owner().SetActive(running);
    SetAllActive(objectsToEnable, running);
    // Ending a mission activates these objects, even those that were inactive before it started.
    SetAllActive(objectsToDisable, !running);
}
