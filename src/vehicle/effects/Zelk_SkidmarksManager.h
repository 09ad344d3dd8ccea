#pragma once

#include "vehicle/core/Zelk_Singleton.h"

/// Keeps the scene's skid marks, one mesh for each ground.
class Zelk_SkidmarksManager : public Zelk_Singleton<Zelk_SkidmarksManager> {
public:
    std::vector<engine::Ref<Zelk_Skidmarks>> skidmarks;  ///< by ground; none for one that takes no marks
    std::vector<int> skidmarksIndexes;                   ///< the last running index of each ground

    /// As Zelk_Skidmarks::AddSkidMark. A call for another ground than the last, from any wheel, ends the trail.
    int AddSkidMark(engine::Vec3 pos, engine::Vec3 normal, float intensity, float width, int lastIndex,
                    int groundIndex);
    void CleanSkidmarks();
    void CleanSkidmarks(int index);

private:
    void OnCreate() override;

    Zelk_Skidmarks* MarksOf(int groundIndex) const;

    int _lastGroundIndex = 0;
};
