#pragma once

#include "driving_modes/core/Pelto_Fwd.h"
#include "driving_modes/routes/RaceChevronPathIndicatorConfig.h"

namespace engine {
class Mesh;
}

class ChevronStrip;

/// Guides the player through a race with a short band of chevrons on the road ahead. It sits on the player's car, and
/// keeps a window of strips over the path: the strip that falls behind moves to the front and fades in there.
class RaceChevronPathIndicator : public engine::Component {
public:
    std::shared_ptr<RaceChevronPathIndicatorConfig> _config;  ///< else the settings' one
    float _initialBuildDelaySeconds = 0.5f;                   ///< after a mission's start
    float _waitReadyPollSeconds = 0.1f;
    float _waitReadyTimeoutSeconds = 3;
    bool _debugLog = false;  ///< logs the window's state, and why a mission shows no chevrons
    int _debugLogEveryFrames = 30;
    FIELDS(RaceChevronPathIndicator, _config, _initialBuildDelaySeconds, _waitReadyPollSeconds,
           _waitReadyTimeoutSeconds, _debugLog, _debugLogEveryFrames)

    void SetConfig(std::shared_ptr<RaceChevronPathIndicatorConfig> config);
    /// Nearest first.
    const std::vector<engine::Ref<ChevronStrip>>& Segments() const { return _segments; }

private:
    /// What the chevrons need of a race, or else why they cannot be shown.
    struct RaceContext {
        const Zelk_AIWaypointsContainer* path = nullptr;
        int playerIndex = 0;
        std::string notReady{};
    };

    static constexpr int NoWindow = -1;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnMissionChanged();
    void OnMissionStarted() { InitializeAfterDelayAsync(); }

    void ApplyConfigIfAny();
    engine::Task<> UpdateLoopAsync(engine::CancelToken ct);
    engine::Task<> InitializeAfterDelayAsync();
    void Tick();
    RaceContext TryGetRaceContext() const;
    int TryGetPlayerWaypointIndex(const Zelk_AIWaypointsContainer& path) const;

    // The strips, in RaceChevronWindow.cpp.
    void EnsurePool();
    ChevronStrip& CreateSegment(int index);
    void ClearWindow();
    const char* MoveWindow(const Zelk_AIWaypointsContainer& path, int start);
    void ConfigureWindow(const Zelk_AIWaypointsContainer& path, int start);
    void ShiftWindowForward(const Zelk_AIWaypointsContainer& path);
    void ShowPiece(ChevronStrip& strip, const Zelk_AIWaypointsContainer& path, int piece) const;
    engine::Vec3 ProjectToGround(engine::Vec3 point) const;
    void UpdateUvScroll();

    // Diagnostics, in RaceChevronDiagnostics.cpp.
    bool IsDebugLineDue();
    void DebugLog(std::string_view reason);
    void DebugLogState(std::string_view reason, const RaceContext& race, int desiredStart);
    void LogNotReady(const std::string& reason);

    static inline engine::Ref<engine::Object> s_globalRoot;

    RaceChevronPathIndicatorConfig _look;  ///< the asset's values, within bounds
    engine::Ref<Pelto_Player> _player;
    std::shared_ptr<engine::Mesh> _mesh;
    engine::Ref<engine::Object> _worldRoot;
    std::vector<engine::Ref<ChevronStrip>> _segments;
    int _windowStartWaypointIndex = NoWindow;
    engine::CancelSource _enableCts;
    bool _initInProgress = false;
    std::optional<bool> _savedArrowSetting;

    bool _warnedMissingConfig = false;
    bool _warnedMissingMaterial = false;
    int _lastDebugFrame = -999999;
    float _notReadySince = -1;
    float _lastNotReadyLogAt = -999999;
};
