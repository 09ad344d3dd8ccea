#pragma once

#include "engine/scene/Object.h"

namespace Tavrin::Quests {

/// Finds what quests talk about, through the gameplay context first and else in the scene. Every look-up may answer
/// none; ids are compared exactly.
namespace QuestWorldResolver {

/// The driven car while the player is in one, else the player.
engine::Object* GetSubjectTransform();
bool IsInCar();
engine::Object* ResolveQuestTarget(std::string_view targetId);
/// Under the active car first, inactive ones included, then anywhere.
engine::Object* ResolveDetachedDetail(std::string_view detailId);
engine::Object* ResolveInstalledDetail(std::string_view detailId);
engine::Object* ResolveCurrentCarTrunk();
/// The active car, or of all cars the one nearest to the player.
engine::Object* ResolveNearestCar();

}  // namespace QuestWorldResolver

}  // namespace Tavrin::Quests
