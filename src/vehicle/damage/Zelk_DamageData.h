#pragma once

#include "engine/core/Task.h"
#include "vehicle/core/Zelk_Fwd.h"

#include <string>

/// Writes a car's damage to the preference store and reads it back. The stored record fits only a car with the same
/// meshes, wheels and lamps; any other is refused whole.
namespace Zelk_DamageData {

void SaveDamageRaw(Zelk_CarController& car, const std::string& saveName);
/// The text is made on a worker, from a copy.
engine::Task<> SaveDamage(Zelk_CarController& car, std::string saveName);
void LoadDamageRaw(Zelk_CarController& car, const std::string& saveName);
/// The text is read on a worker, into a record of its own.
engine::Task<> LoadDamage(Zelk_CarController& car, std::string saveName);
void Delete(const std::string& saveName);

}  // namespace Zelk_DamageData
