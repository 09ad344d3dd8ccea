/*
 * Turns the damage record of a car's Zelk_Damage into JSON text, keeps it in Preferences under the
 * save name plus "_DamageData", and puts it back later. Both save paths refill the record from the
 * live part with Initialize before they make the text. Both load paths go through Parse and Adopt,
 * and start a damage check only when Adopt has taken the record. The Task versions move the JSON
 * work to a worker and test their Ref handles again after the wait.
 */
#include "vehicle/damage/Zelk_DamageData.h"

#include "engine/core/Workers.h"
#include "engine/storage/Json.h"
#include "engine/storage/Preferences.h"
#include "vehicle/core/Zelk_CarController.h"
#include "vehicle/damage/Zelk_Damage.h"
#include "vehicle/effects/Zelk_Light.h"

using namespace engine;

namespace {

using DamageData = Zelk_Damage::DamageData;

Zelk_Damage* DamageOf(Zelk_CarController& car) {
    Zelk_Damage* damage = car.Damage();
    if (!damage)
        Log::Error("Damage component couldn't found on the vehicle named: " + car.Name() + "!");
    return damage;
}

void NotFound(Zelk_CarController& car) {
    Log::Error("Damage data couldn't found on the vehicle named: " + car.Name() + "!");
}

std::optional<DamageData> Parse(const std::string& text) {
    try {
        return FromJson<DamageData>(text);
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

/// Takes a stored record that fits the car; the part stays as it was when it does not.
bool Adopt(Zelk_CarController& car, Zelk_Damage& damage, std::optional<DamageData> loaded) {
    if (!loaded || !damage.Fits(*loaded)) {
        NotFound(car);
        return false;
    }
    damage.originalMeshData = std::move(loaded->originalMeshData);
    damage.originalWheelData = std::move(loaded->originalWheelData);
    damage.damagedMeshData = std::move(loaded->damagedMeshData);
    damage.damagedWheelData = std::move(loaded->damagedWheelData);
    // An empty lamp slot is skipped but still uses up its index, so the later flags stay with
    // their own lamps.
    for (std::size_t i = 0; i < loaded->lightData.size() && i < damage.lights.size(); ++i) {
        if (damage.lights[i])
            damage.lights[i]->broken = loaded->lightData[i];
    }
    damage.repairNow = false;
    damage.repaired = false;
    damage.deformingNow = true;
    damage.deformed = false;
    return true;
}

void Store(Zelk_Damage& damage, const std::string& saveName, const std::string& text) {
    Preferences::SetString(saveName + "_DamageData", text);
    Log::Info("Damage Saved For " + damage.Owner().Root().Name());
}

}  // namespace

namespace Zelk_DamageData {

void SaveDamageRaw(Zelk_CarController& car, const std::string& saveName) {
    Zelk_Damage* damage = DamageOf(car);
    if (!damage)
        return;
    damage->damageData.Initialize(*damage);
    Store(*damage, saveName, ToJson(damage->damageData));
}

// The name is taken by value because a coroutine may outlive the caller's string.
Task<> SaveDamage(Zelk_CarController& car, std::string saveName) {
    Ref<Zelk_Damage> damage = DamageOf(car);
    if (!damage)
        co_return;
    damage->damageData.Initialize(*damage);
    std::string text = co_await RunOnWorker([record = damage->damageData] { return ToJson(record); });
    // Logged once the text is in the store, and only then.
    if (damage)
        Store(*damage, saveName, text);
}

void LoadDamageRaw(Zelk_CarController& car, const std::string& saveName) {
    Zelk_Damage* damage = DamageOf(car);
    if (!damage || !Adopt(car, *damage, Parse(Preferences::GetString(saveName + "_DamageData"))))
        return;
    damage->CheckDamageRaw();
    Log::Info("Damage data loaded on vehicle named: " + car.Name());
}

Task<> LoadDamage(Zelk_CarController& car, std::string saveName) {
    // Adopt and the last log line need the car after the wait, so it is held by a Ref that can be
    // tested, not by the bare reference.
    Ref<Zelk_CarController> vehicle = &car;
    Ref<Zelk_Damage> damage = DamageOf(car);
    if (!damage)
        co_return;
    // The capture reads the preference before the job is handed over; the worker only parses the
    // text.
    std::optional<DamageData> loaded =
        co_await RunOnWorker([text = Preferences::GetString(saveName + "_DamageData")] { return Parse(text); });
    if (!damage || !vehicle || !Adopt(*vehicle, *damage, std::move(loaded)))
        co_return;
    damage->CheckDamage();
    Log::Info("Damage data loaded on vehicle named: " + vehicle->Name());
}

// Removes the stored text only; damage already loaded on a car stays.
void Delete(const std::string& saveName) {
    Preferences::Delete(saveName + "_DamageData");
}

}  // namespace Zelk_DamageData
