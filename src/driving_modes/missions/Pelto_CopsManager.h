#pragma once

#include "driving_modes/core/APelto_Component.h"

/// The scene's police cars, which are its children. It puts a wrecked one back on its wheels, repaired, once no other
/// vehicle is near it.
class Pelto_CopsManager : public APelto_Manager {
public:
    static constexpr float RestoreClearance = 200;  ///< metres

    std::vector<engine::Ref<Pelto_AI_Cop>> allCops;

    /// None when the scene has no active one.
    static Pelto_CopsManager* Instance();

    void GetAllCops();
    void CheckCopsToRestore();
    void RestoreCop(Pelto_AI_Cop& restoreCop);
    void AddNewCop(Pelto_AI_Cop& newCop) { allCops.emplace_back(newCop); }

private:
    void OnCreate() override { GetAllCops(); }
    void OnFrame() override { CheckCopsToRestore(); }

    bool IsPolice(const engine::Object& vehicle) const;

    static inline engine::Ref<Pelto_CopsManager> instance;
};
