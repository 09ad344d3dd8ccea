#pragma once

#include "driving_modes/core/APelto_Component.h"

/// The base of every mission objective. Its object is active while the mission runs.
class APelto_Mission : public APelto_Component {
public:
    static constexpr float NoProgress = -1;

    bool startMissionInstantly = true;                                    ///< skips the countdown
    engine::Ref<Pelto_MissionObjectivePosition> transportToThisLocation;  ///< where the player starts
    std::string misssionStartInfo = "Get Ready!";
    std::string missionCompletedInfo = "Success!";
    std::string missionFailedInfo = "Failed!";
    std::vector<engine::Ref<engine::Object>> objectsToEnable;   ///< active only during the mission
    std::vector<engine::Ref<engine::Object>> objectsToDisable;  ///< inactive only during the mission
    bool reenableMarkerAfterMission = true;
    float reenableMarkerInSeconds = 0;  ///< above 0 the marker returns after this delay, whatever the switch says
    int countDown = 3;                  ///< seconds
    bool timeLimited = false;
    float time = 60;  ///< seconds
    bool traffic = true;
    bool rewardPlayer = true;  ///< every kind names the reward, but only a race pays it
    int reward = 10000;
    FIELDS(APelto_Mission, startMissionInstantly, transportToThisLocation, misssionStartInfo, missionCompletedInfo,
           missionFailedInfo, objectsToEnable, objectsToDisable, reenableMarkerAfterMission, reenableMarkerInSeconds,
           countDown, timeLimited, time, traffic, rewardPlayer, reward)

    // What the objective publishes for the HUD and the arrow.
    float percentage = NoProgress;
    float percentageOver = 100;
    engine::Vec3 currentTarget;  ///< in the world; zero means none

    /// Switches the mission's object, and those of its two lists, for a start or an end.
    void SetRunning(bool running);
    float CountDownSeconds() const { return startMissionInstantly ? 0 : float(countDown); }

protected:
    APelto_Mission() = default;
    /// For the kinds that start with a countdown and run against the clock.
    APelto_Mission(std::string startInfo, float seconds);
};
