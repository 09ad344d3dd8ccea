#pragma once

#include "driving_modes/core/Pelto_Fwd.h"
#include "driving_modes/routes/RaceRouteGenerator.h"

/// Gives a race a new track whenever it becomes the current mission: it generates a route, makes it the race's
/// waypoints, and sets the finish arch at its end and the cars at its start. Its object must stay active.
class RaceRouteToZelkWaypointsApplier final : public engine::Component {
public:
    Tavrin::Races::Routes::RaceRouteGenerator generator;
    bool _autoGenerateOnMissionChanged = true;
    bool _autoGenerateUniqueSeed9Digits = true;
    bool _autoGenerateRandomStartSegmentFromConfig = true;
    bool _teleportPlayerToNewStartAfterAutoGenerate = true;

    engine::Ref<Zelk_AIWaypointsContainer> _targetContainer;
    bool _activateContainer = true;
    engine::Ref<Pelto_MissionObjective_Race> _raceObjective;
    bool _assignToRaceObjective = true;
    bool _loopWaypoints = false;
    bool _autoStartMission = false;

    // The finish arch. Lengths are metres.
    bool _autoPlaceFinisher = true;
    float _finisherForwardOffset = 5;  ///< beyond the last point
    bool _finisherSnapToGround = true;
    float _finisherHeightAboveGround = 0;
    float _finisherRaycastUp = 50;
    float _finisherRaycastDown = 200;
    engine::LayerMask _finisherGroundLayerMask = ~engine::LayerMask::Of(engine::Layers::IgnoreRaycast);
    float _finisherRevealDistanceMeters = 200;
    float _finisherFadeInSeconds = 1;
    int _finisherRevealWhenRemainingWaypoints = 50;
    float _finisherVerticalOffset = 0;

    // The grid, measured from the first point.
    bool _autoPlaceStartPositions = true;
    bool _assignRaceTransportToPlayerStartPosition = true;
    engine::Ref<Pelto_MissionObjectivePosition> _playerStartPosition;  ///< else the first with "player" in its name
    engine::Ref<Pelto_MissionObjectivePosition> _enemyStartPosition;   ///< else the first with "enemy"
    float _startVerticalOffset = 0.25f;
    float _playerForwardOffset = 0;
    float _enemyBackOffset = 0;
    float _enemyLateralOffset = 3;
    int _ensureRacerCount = 1;
    engine::Ref<APelto_Vehicle> _racerTemplateOverride;  ///< else the settings' racer
    float _racerLineBackSpacing = 0;                     ///< from each racer to the next, as is the following
    float _racerLineLateralSpacing = 3;

    FIELDS(RaceRouteToZelkWaypointsApplier, generator, _autoGenerateOnMissionChanged, _autoGenerateUniqueSeed9Digits,
           _autoGenerateRandomStartSegmentFromConfig, _teleportPlayerToNewStartAfterAutoGenerate, _targetContainer,
           _activateContainer, _raceObjective, _assignToRaceObjective, _loopWaypoints, _autoStartMission,
           _autoPlaceFinisher, _finisherForwardOffset, _finisherSnapToGround, _finisherHeightAboveGround,
           _finisherRaycastUp, _finisherRaycastDown, _finisherGroundLayerMask, _finisherRevealDistanceMeters,
           _finisherFadeInSeconds, _finisherRevealWhenRemainingWaypoints, _finisherVerticalOffset,
           _autoPlaceStartPositions, _assignRaceTransportToPlayerStartPosition, _playerStartPosition,
           _enemyStartPosition, _startVerticalOffset, _playerForwardOffset, _enemyBackOffset, _enemyLateralOffset,
           _ensureRacerCount, _racerTemplateOverride, _racerLineBackSpacing, _racerLineLateralSpacing)

    // Of the last build, for inspection.
    std::string _lastSegmentChain;
    std::string _lastBuildError;

private:
    using Race = Pelto_MissionObjective_Race;
    using Points = Tavrin::Races::Routes::Points;

    void OnEnable() override;
    void OnDisable() override;
    void OnMissionChanged();

    void AutoGenerateForRaceStart();
    void GenerateAndApply();
    engine::Vec3 GetHintPosition() const;
    void ApplyToContainer(Zelk_AIWaypointsContainer& container, const Points& points) const;
    void ApplyToRace(Race& race, const Points& points);
    void TryReinitializeRace(Race& race) const;
    static void TryStartMission(Race& race);
    void TryTeleportPlayerToRaceStart() const;

    // In RaceRoutePlacement.cpp.
    void TryPlaceFinisher(Race& race, const Points& points) const;
    void TryPlaceStartPositionsAndRacers(Race& race, const Points& points);
    void EnsureRacers(Race& race) const;
    void PlaceRacersLine(Race& race, engine::Pose first) const;

    bool _autoGenGuard = false;
};
