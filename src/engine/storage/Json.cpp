/*
 * Converts between JSON text and fields described at run time, by recursion over the kind of each
 * field. Write builds a JSON tree from a field, and Reader walks a parsed tree and the fields
 * together, checking each value before storing it. Both handle vectors, rotations, colours and
 * curve keys through the same lists of named floats. Reading is led by the fields, so members
 * missing from the text keep their values.
 */
#include "engine/storage/Json.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <span>

namespace engine {
namespace {

using Json =
    nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool, std::int64_t, std::uint64_t, float>;
using Kind = FieldType::Kind;

constexpr int MaxDepth = 64;

// Nothing checks the cast, so T must match the field's kind.
template <class T>
T& As(Field field) {
    return *static_cast<T*>(field.address);
}

/// The named floats of a vector, rotation, colour or curve key.
using Floats = std::vector<std::pair<const char*, float*>>;

// The pointers lead into the key itself, so the list serves for reading and writing but must not
// outlive it.
Floats FloatsOf(Curve::Key& key) {
    return {{"time", &key.time}, {"value", &key.value}, {"inTangent", &key.inTangent}, {"outTangent", &key.outTangent}};
}

template <class T>
Floats Xyzw(T& value) {
    return {{"x", &value.x}, {"y", &value.y}, {"z", &value.z}, {"w", &value.w}};
}

Floats FloatsOf(Field field) {
    switch (field.type.kind) {
    case Kind::Vec2:
        return {{"x", &As<Vec2>(field).x}, {"y", &As<Vec2>(field).y}};
    case Kind::Vec3:
        return {{"x", &As<Vec3>(field).x}, {"y", &As<Vec3>(field).y}, {"z", &As<Vec3>(field).z}};
    case Kind::Vec4:
        return Xyzw(As<Vec4>(field));
    case Kind::Quat:
        return Xyzw(As<Quat>(field));
    // Takes every other kind for a colour, so callers must sort out the rest first.
    default:
        Color& color = As<Color>(field);
        return {{"r", &color.r}, {"g", &color.g}, {"b", &color.b}, {"a", &color.a}};
    }
}

Json Write(Field field);

Json WriteFloats(const Floats& floats) {
    Json json = Json::object();
    for (const auto& [name, value] : floats)
        json[name] = *value;
    return json;
}

Json WriteCurve(const Curve& curve) {
    Json json = Json::array();
    // A copy, since FloatsOf needs a key that can be changed.
    for (Curve::Key key : curve.Keys())
        json.push_back(WriteFloats(FloatsOf(key)));
    return json;
}

Json WriteList(Field list) {
    Json json = Json::array();
    for (std::size_t i = 0; i < list.type.size(list.address); ++i)
        json.push_back(Write(list.type.element(list.address, i)));
    return json;
}

Json WriteRecord(Field record) {
    Json json = Json::object();
    record.type.visit(record.address, [&](std::string_view name, Field member) {
        // Left out rather than written as null, since such a field is set by code.
        if (member.type.kind != Kind::Opaque)
            json[std::string(name)] = Write(member);
    });
    return json;
}

Json Write(Field field) {
    switch (field.type.kind) {
    case Kind::Opaque:
        return nullptr;
    case Kind::Bool:
        return As<bool>(field);
    case Kind::Int:
        return As<int>(field);
    case Kind::Enum: {
        int value = 0;
        // Copies the bytes of an int, so a described enum must be as large as one.
        std::memcpy(&value, field.address, sizeof value);
        return value;
    }
    case Kind::Float:
        // JSON has no infinity or NaN: such a float is dumped as null, which on reading leaves the
        // member as it was.
        return As<float>(field);
    case Kind::String:
        return As<std::string>(field);
    case Kind::Curve:
        return WriteCurve(As<Curve>(field));
    case Kind::List:
        return WriteList(field);
    case Kind::Optional:
        // An empty optional becomes null, and ReadMember turns that back into an empty one.
        return field.type.size(field.address) ? Write(field.type.element(field.address, 0)) : nullptr;
    case Kind::Record:
        return WriteRecord(field);
    default:
        return WriteFloats(FloatsOf(field));
    }
}

// Walks one JSON tree for one call of ReadJson. `_path` holds the names from the root to the
// current value, so that a failed Expect can tell where it is, as in /items/2/name.
class Reader {
public:
    explicit Reader(UnknownMembers unknown) : _unknown(unknown) {}

    void Read(const Json& json, Field field) {
        switch (field.type.kind) {
        case Kind::Opaque:
            // With unknown members ignored, a value for such a field is skipped; otherwise it is
            // an error.
            return Expect(_unknown == UnknownMembers::Ignore, "nothing, as this field is set by code");
        case Kind::Bool:
            Expect(json.is_boolean(), "true or false");
            As<bool>(field) = json.get<bool>();
            return;
        case Kind::Int:
            As<int>(field) = ReadInt(json);
            return;
        case Kind::Enum:
            return ReadEnum(json, field);
        case Kind::Float:
            Expect(json.is_number(), "a number");
            As<float>(field) = json.get<float>();
            return;
        case Kind::String:
            Expect(json.is_string(), "a text");
            As<std::string>(field) = json.get<std::string>();
            return;
        case Kind::Color:
            return json.is_string() ? ReadHexColor(json, As<Color>(field)) : ReadFloats(json, FloatsOf(field));
        case Kind::Curve:
            return ReadCurve(json, As<Curve>(field));
        case Kind::List:
            return ReadList(json, field);
        case Kind::Optional:
            // Makes the element exist before it is read into. One that is already there keeps the
            // members the JSON does not name.
            field.type.resize(field.address, 1);
            return Read(json, field.type.element(field.address, 0));
        case Kind::Record:
            return ReadRecord(json, [&](const FieldVisitor& visitor) { field.type.visit(field.address, visitor); });
        default:
            return ReadFloats(json, FloatsOf(field));
        }
    }

private:
    void Expect(bool holds, std::string_view what) const {
        if (!holds)
            throw JsonError(Format("Expected {0} at /{1}", what, Join(_path, "/")));
    }

    /// A null keeps the default, and empties an optional.
    void ReadMember(std::string_view name, const Json& json, Field field) {
        _path.emplace_back(name);
        if (!json.is_null())
            Read(json, field);
        else if (field.type.kind == Kind::Optional)
            field.type.resize(field.address, 0);
        // Not reached when Read throws. The path is stale then, but the message has been made and
        // the Reader is done.
        _path.pop_back();
    }

    int ReadInt(const Json& json) const {
        // Checked in the type the number is stored in, before narrowing: 3000000000 is refused
        // rather than wrapped, and so is 1.0, which is stored as a float.
        const bool fits = json.is_number_unsigned()
                              ? std::in_range<int>(json.get<std::uint64_t>())
                              : json.is_number_integer() && std::in_range<int>(json.get<std::int64_t>());
        Expect(fits, "a whole number");
        return json.get<int>();
    }

    void ReadEnum(const Json& json, Field field) const {
        int value = 0;
        if (json.is_string()) {
            // Tries the values from 0 up until a name matches, so only values below the limit can
            // be read by name.
            while (value < detail::NamedEnumValues && field.type.enumName(value) != json.get<std::string>())
                ++value;
            Expect(value < detail::NamedEnumValues, "the name of a value");
        } else {
            // A number is taken as it is, whether or not a value has that number.
            value = ReadInt(json);
        }
        std::memcpy(field.address, &value, sizeof value);
    }

    void ReadHexColor(const Json& json, Color& color) const {
        const std::string text = json.get<std::string>();
        const char* end = text.data() + text.size();
        std::uint32_t rgb = 0;
        // Parsing must reach the end, so all six characters have to be hex digits: "#ff8000" gives
        // 0xff8000, while "#ff80g0" stops at the g and is refused.
        Expect(text.size() == 7 && text[0] == '#' && std::from_chars(text.data() + 1, end, rgb, 16).ptr == end,
               "#rrggbb");
        color = Color::Hex(rgb);
    }

    void ReadFloats(const Json& json, const Floats& floats) {
        if (json.is_array()) {
            // A shorter array sets only the first numbers: [1, 2] for a Vec3 leaves z alone.
            Expect(json.size() <= floats.size(), "fewer numbers");
            // Goes through ReadMember so that an error names x or y rather than an index, and a
            // null skips its number.
            for (std::size_t i = 0; i < json.size(); ++i)
                ReadMember(floats[i].first, json[i], FieldOf(*floats[i].second));
            return;
        }
        ReadRecord(json, [&](const FieldVisitor& visitor) {
            for (const auto& [name, value] : floats)
                visitor(name, FieldOf(*value));
        });
    }

    void ReadCurve(const Json& json, Curve& curve) {
        Expect(json.is_array(), "a list of keys");
        // The keys in the text replace the old ones instead of adding to them.
        curve = {};
        for (const Json& entry : json) {
            Curve::Key key;
            ReadFloats(entry, FloatsOf(key));
            curve.AddKey(key);
        }
    }

    void ReadList(const Json& json, Field list) {
        Expect(json.is_array(), "a list");
        if (list.type.resize) {
            // Emptied first so that every element starts afresh; otherwise a member missing from
            // the JSON would keep the value of the old element at that index.
            list.type.resize(list.address, 0);
            list.type.resize(list.address, json.size());
        }
        // Matters for a list without `resize`, whose length is fixed and must be matched exactly.
        Expect(json.size() == list.type.size(list.address), "a list of another length");
        for (std::size_t i = 0; i < json.size(); ++i)
            ReadMember(std::to_string(i), json[i], list.type.element(list.address, i));
    }

    // Asks for the members through a callback, so that real records and the named floats of
    // ReadFloats share the same lookup and the same check for unknown names.
    void ReadRecord(const Json& json, const std::function<void(const FieldVisitor&)>& visitMembers) {
        Expect(json.is_object(), "an object");
        std::vector<std::string_view> known;
        visitMembers([&](std::string_view name, Field member) {
            // Noted even when the JSON lacks it, as the check below compares against all names of
            // the record.
            known.push_back(name);
            if (const auto found = json.find(std::string(name)); found != json.end())
                ReadMember(name, *found, member);
        });
        // Comes after the known members have been read, so they are already overwritten when an
        // unknown one throws.
        if (_unknown == UnknownMembers::Refuse)
            for (const auto& member : json.items())
                Expect(std::ranges::count(known, member.key()) > 0, "no member named " + member.key());
    }

    UnknownMembers _unknown;
    std::vector<std::string> _path;
};

Json Parse(std::string_view text) {
    try {
        // Called during parsing, so a text that is too deep is given up before its whole tree is
        // built and before Reader recurses into it. Answering true keeps each value.
        return Json::parse(text, [](int depth, Json::parse_event_t, Json&) {
            if (depth > MaxDepth)
                throw JsonError("The text is nested too deeply");
            return true;
        });
    } catch (const Json::exception& error) {
        throw JsonError(error.what());
    }
}

}  // namespace

std::string WriteJson(Field field, JsonStyle style) {
    // An indent of -1 puts everything on one line. Bytes that are not valid UTF-8 are replaced,
    // where the default would throw and lose the whole text.
    return Write(field).dump(style == JsonStyle::Indented ? 4 : -1, ' ', false, Json::error_handler_t::replace);
}

void ReadJson(std::string_view text, Field field, UnknownMembers unknown) {
    // The text is parsed in full before any field is touched, so a syntax error changes nothing. A
    // value of the wrong kind is found only on the way, when the fields before it are already
    // overwritten.
    Reader(unknown).Read(Parse(text), field);
}

}  // namespace engine
