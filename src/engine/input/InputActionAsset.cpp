/*
 * Reads input actions from JSON into an asset of maps, actions and flat binding lists, runs the
 * actions on each device update, and saves or restores binding overrides. The records mirror the
 * JSON during parsing or writing; FromJson turns them into the live objects. Enabling, disabling
 * and the Enabled query pass from asset to map to action, while updates and overrides walk the
 * joined list that Actions() builds. Binding ids are the only link between saved overrides and
 * bindings, so an id must come out the same in the run that saves and in the run that loads.
 */
#include "engine/input/InputActionAsset.h"

#include "engine/input/Devices.h"
#include "engine/storage/Json.h"

namespace engine {
namespace {

struct PartRecord {
    std::string id;
    std::string name;
    std::string path;
    InputProcessors processors;
    FIELDS(PartRecord, id, name, path, processors)
};

// A binding is also a part, so BindingFrom accepts either kind of record.
struct BindingRecord : PartRecord {
    std::string group;
    Composite composite = Composite::None;
    std::vector<PartRecord> parts;
    FIELDS(BindingRecord, group, composite, parts)
};

struct ActionRecord {
    std::string name;
    ActionKind kind = ActionKind::Button;
    ControlType expects = ControlType::Any;
    std::vector<BindingRecord> bindings;
    FIELDS(ActionRecord, name, kind, expects, bindings)
};

struct MapRecord {
    std::string name;
    std::vector<ActionRecord> actions;
    FIELDS(MapRecord, name, actions)
};

struct AssetRecord {
    std::string name;
    std::vector<MapRecord> maps;
    FIELDS(AssetRecord, name, maps)
};

struct OverrideRecord {
    std::string action;
    std::string id;
    std::string path;
    std::string interactions;
    std::string processors;
    FIELDS(OverrideRecord, action, id, path, interactions, processors)
};

struct OverridesRecord {
    std::vector<OverrideRecord> bindings;
    FIELDS(OverridesRecord, bindings)
};

/// The same text always gives the same GUID, so saved overrides find their bindings in a later version too.
std::string GuidFrom(std::string_view text) {
    // Unsigned bytes keep characters from 0x80 up from being sign-extended into the xor; the
    // product wraps at 64 bits. Changing either constant changes all derived ids, and saved
    // overrides would no longer match.
    std::uint64_t hash = 0xcbf29ce484222325;
    for (const unsigned char byte : text)
        hash = (hash ^ byte) * 0x100000001b3;

    // The hash is the seed, so the text alone decides the digits. The sequence that Random
    // produces is therefore part of the id format as well.
    Random digits(hash);
    std::string guid = "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx";
    for (char& place : guid) {
        if (place == 'x')
            place = "0123456789abcdef"[digits.Int(0, 16)];
    }
    return guid;
}

// Throws rather than answers, so that one bad path abandons the whole read in FromJson or
// LoadOverrides.
void CheckPath(const std::string& path) {
    if (!Controls::Find(path))
        throw JsonError("there is no control \"" + path + "\"");
}

// Any composite but Axis is held to the four directions. That includes None, which the second test
// then rejects: "up" under None is a known name but still throws, so a plain binding cannot have
// parts.
void CheckPartName(Composite composite, std::string_view name) {
    const bool known = composite == Composite::Axis
                           ? name == "negative" || name == "positive"
                           : name == "up" || name == "down" || name == "left" || name == "right";
    if (!known || composite == Composite::None)
        throw JsonError(Format("the composite has no part \"{0}\"", name));
}

// An id given in the JSON wins. Otherwise it is derived from place, name and path: the nameless
// Horn binding hashes "Vehicle/Horn//Keyboard/h". Renaming the map or action, or changing the
// default path, thus gives a new id unless the JSON states one.
InputBinding BindingFrom(const PartRecord& record, const std::string& place, const std::string& group) {
    return {.id = record.id.empty() ? GuidFrom(place + "/" + record.name + "/" + record.path) : record.id,
            .name = record.name,
            .path = record.path,
            .group = group,
            .processors = record.processors};
}

// Puts each composite directly before its parts in one list, so the order carries the grouping. A
// Steering action with an Axis composite of two keys and one stick binding yields four entries:
// composite, negative, positive, stick.
std::vector<InputBinding> Flatten(const std::vector<BindingRecord>& records, const std::string& place) {
    std::vector<InputBinding> bindings;
    for (const BindingRecord& record : records) {
        // A composite takes its input from its parts, so its own path may be empty and is not
        // checked.
        if (record.composite == Composite::None)
            CheckPath(record.path);
        // Tells apart composites that share a name and have no path. With "Keyboard/a" as first
        // part, "Keys" under Vehicle/Steering hashes "Vehicle/SteeringKeyboard/a/Keys/".
        const std::string firstPart = record.parts.empty() ? "" : record.parts.front().path;
        bindings.push_back(BindingFrom(record, place + firstPart, record.group));
        bindings.back().composite = record.composite;

        for (const PartRecord& part : record.parts) {
            CheckPath(part.path);
            CheckPartName(record.composite, part.name);
            // Parts take the group of their composite, as a PartRecord has none.
            bindings.push_back(BindingFrom(part, place, record.group));
            bindings.back().isPartOfComposite = true;
        }
    }
    return bindings;
}

// Searches in order, so the first of several equal names wins. The pointer stays owned by the
// list.
template <class Item>
Item* FindNamed(const std::vector<std::unique_ptr<Item>>& items, std::string_view name) {
    const auto item = std::ranges::find(items, name, &Item::Name);
    return item == items.end() ? nullptr : item->get();
}

std::string FullName(const InputAction& action) {
    return action.Map().Name() + "/" + action.Name();
}

}  // namespace

InputAction* InputActionMap::FindAction(std::string_view name) const {
    return FindNamed(_actions, name);
}

// False for a map without actions.
bool InputActionMap::Enabled() const {
    return std::ranges::any_of(_actions, &InputAction::Enabled);
}

void InputActionMap::Enable() {
    std::ranges::for_each(_actions, &InputAction::Enable);
}

void InputActionMap::Disable() {
    std::ranges::for_each(_actions, &InputAction::Disable);
}

InputActionAsset::InputActionAsset() {
    Devices::Updated().Add(this, &InputActionAsset::Update);
}

// The try block spans the whole function: a JsonError from parsing or from a check in Flatten
// discards the half-built asset and gives null. Other exceptions pass through.
std::shared_ptr<InputActionAsset> InputActionAsset::FromJson(std::string_view json) try {
    AssetRecord record;
    // A misspelt member is an error here, while LoadOverrides ignores members it does not know.
    ReadJson(json, FieldOf(record), UnknownMembers::Refuse);

    auto asset = std::make_shared<InputActionAsset>();
    asset->name = record.name;
    for (const MapRecord& mapRecord : record.maps) {
        // The map keeps a reference to the asset and its actions are given the map, so both live
        // on the heap, where their addresses hold while the lists grow.
        InputActionMap& map = *asset->_maps.emplace_back(std::make_unique<InputActionMap>(*asset, mapRecord.name));
        for (const ActionRecord& action : mapRecord.actions) {
            map._actions.push_back(
                std::make_unique<InputAction>(map, action.name, action.kind, action.expects,
                                              Flatten(action.bindings, map.Name() + "/" + action.name)));
        }
    }
    return asset;
} catch (const JsonError& error) {
    Log::Error(Format("Cannot read the input actions: {0}", error.what()));
    return nullptr;
}

// Builds a new list on each call, in map order; the pointers in it do not own the actions.
std::vector<InputAction*> InputActionAsset::Actions() const {
    std::vector<InputAction*> actions;
    for (const auto& map : _maps) {
        for (const auto& action : map->Actions())
            actions.push_back(action.get());
    }
    return actions;
}

InputActionMap* InputActionAsset::FindMap(std::string_view name) const {
    return FindNamed(_maps, name);
}

// A bare name finds the first match in map order; "Vehicle/Horn" picks the map when several have a
// Horn.
InputAction* InputActionAsset::FindAction(std::string_view name) const {
    for (InputAction* action : Actions()) {
        if (action->Name() == name || FullName(*action) == name)
            return action;
    }
    return nullptr;
}

bool InputActionAsset::Enabled() const {
    return std::ranges::any_of(_maps, &InputActionMap::Enabled);
}

void InputActionAsset::Enable() {
    std::ranges::for_each(_maps, &InputActionMap::Enable);
}

void InputActionAsset::Disable() {
    std::ranges::for_each(_maps, &InputActionMap::Disable);
}

// The refs are gathered before the first action runs, and the loop then uses no member of the
// asset. Each ref is tested just before use, because an earlier action's listener may have
// destroyed the next one.
void InputActionAsset::Update() {
    // A listener may destroy the asset.
    for (const Ref<InputAction>& action : ToRefs(Actions())) {
        if (action)
            Log::Guarded([&] { action->Update(); });
    }
}

std::string InputActionAsset::SaveOverrides() const {
    OverridesRecord overrides;
    for (const InputAction* action : Actions()) {
        for (const InputBinding& binding : action->Bindings()) {
            // Bindings on their default path are left out, which is how LoadOverrides knows to
            // reset them. The action name is written too, but loading matches by id alone.
            if (binding.overridePath)
                overrides.bindings.push_back({FullName(*action), binding.id, *binding.overridePath});
        }
    }
    return ToJson(overrides);
}

// Works in two passes: everything is parsed and checked before the first binding changes, so one
// unknown path rejects the whole text and leaves the current overrides alone.
bool InputActionAsset::LoadOverrides(std::string_view json) {
    OverridesRecord overrides;
    try {
        ReadJson(json, FieldOf(overrides), UnknownMembers::Ignore);
        for (const OverrideRecord& each : overrides.bindings)
            CheckPath(each.path);
    } catch (const JsonError& error) {
        Log::Error(Format("Cannot read the binding overrides: {0}", error.what()));
        return false;
    }

    for (InputAction* action : Actions()) {
        for (int index = 0; index < std::ssize(action->Bindings()); ++index) {
            // No record for a binding clears its override, so an empty list resets them all.
            // Records whose id matches no binding are passed over, and the first of several with
            // the same id counts.
            const auto saved = std::ranges::find(overrides.bindings, action->Bindings()[index].id, &OverrideRecord::id);
            action->ChangeOverride(index,
                                   saved == overrides.bindings.end() ? std::nullopt : std::optional(saved->path));
        }
    }
    return true;
}

}  // namespace engine
