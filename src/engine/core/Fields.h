#pragma once

#include "engine/core/Names.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"

#include <functional>
#include <optional>
#include <string>

/// Lists a class's authored fields, once, in its public section: `FIELDS(HangingSign, board, swing, period)`. The list
/// serves template copies, JSON, and setting by name. The fields of listed base classes come first by themselves.
///
/// JSON knows bool, int, float, string, enums, vectors, Quat, Color, Curve, other listed records, and std::vector,
/// std::array and std::optional of those. Anything else (a Ref, an Event, a shared asset) is copied but not stored.
#define FIELDS(Class, ...)                                                                                             \
    template <class Asker>                                                                                             \
        requires(!std::is_same_v<Asker, Class>)                                                                        \
    friend Class* NearestListed(Class* self, Asker*) {                                                                 \
        return self;                                                                                                   \
    }                                                                                                                  \
    template <class Visitor>                                                                                           \
    void VisitFields(Visitor& visitor) {                                                                               \
        ::engine::detail::VisitBaseFields(this, visitor);                                                              \
        ::engine::detail::VisitNamed(visitor, #__VA_ARGS__ __VA_OPT__(, ) __VA_ARGS__);                                \
    }

namespace engine {

struct FieldType;

/// A value of any listed type, seen through its description.
struct Field {
    void* address;
    const FieldType& type;
};

using FieldVisitor = std::function<void(std::string_view name, Field field)>;

/// What generic code can do with a field. Only the operations of its kind are set.
struct FieldType {
    enum class Kind {
        Opaque,
        Bool,
        Int,
        Float,
        String,
        Enum,
        Vec2,
        Vec3,
        Vec4,
        Quat,
        Color,
        Curve,
        List,
        Optional,
        Record
    };

    Kind kind = Kind::Opaque;
    void (*assign)(void* to, const void* from) = nullptr;
    void (*remap)(void* value, const CopyMap& copies) = nullptr;
    std::string_view (*enumName)(int value) = nullptr;

    // An optional is a list of at most one.
    std::size_t (*size)(void* list) = nullptr;
    void (*resize)(void* list, std::size_t size) = nullptr;  ///< none for an array
    Field (*element)(void* list, std::size_t index) = nullptr;

    void (*visit)(void* record, const FieldVisitor& visitor) = nullptr;
};

/// Points every Ref and authored listener inside the field at the copy of its target.
void RemapField(Field field, const CopyMap& copies);

template <class T>
Field FieldOf(T& value);

template <class T>
concept HasFields = requires(T& value, const FieldVisitor& visitor) { value.VisitFields(visitor); };

namespace detail {

/// Takes the first name off a list such as "board, swing, period".
std::string_view TakeName(std::string_view& names);

template <class Visitor, class... Values>
void VisitNamed(Visitor& visitor, [[maybe_unused]] std::string_view names, Values&... values) {
    (visitor(TakeName(names), FieldOf(values)), ...);
}

template <class Class, class Visitor>
void VisitBaseFields(Class* self, Visitor& visitor) {
    if constexpr (requires { NearestListed(self, self); })
        NearestListed(self, self)->VisitFields(visitor);
}

template <class T>
constexpr FieldType::Kind PlainKind() {
    using Kind = FieldType::Kind;
    return std::is_same_v<T, bool>          ? Kind::Bool
           : std::is_same_v<T, int>         ? Kind::Int
           : std::is_same_v<T, float>       ? Kind::Float
           : std::is_same_v<T, std::string> ? Kind::String
           : std::is_same_v<T, Vec2>        ? Kind::Vec2
           : std::is_same_v<T, Vec3>        ? Kind::Vec3
           : std::is_same_v<T, Vec4>        ? Kind::Vec4
           : std::is_same_v<T, Quat>        ? Kind::Quat
           : std::is_same_v<T, Color>       ? Kind::Color
           : std::is_same_v<T, Curve>       ? Kind::Curve
                                            : Kind::Opaque;
}

template <class T>
concept ScopedEnum = std::is_enum_v<T> && !std::is_convertible_v<T, int> && sizeof(T) == sizeof(int);
template <class T>
concept List = requires(T& list) { &list[list.size()], list.front(); };
template <class T>
concept Optional = std::is_same_v<T, std::optional<typename T::value_type>>;

template <class T>
constexpr FieldType Describe() {
    using Kind = FieldType::Kind;
    FieldType type{.kind = PlainKind<T>()};
    if constexpr (std::is_copy_assignable_v<T>)
        type.assign = [](void* to, const void* from) { *static_cast<T*>(to) = *static_cast<const T*>(from); };

    if constexpr (PlainKind<T>() != Kind::Opaque) {
    } else if constexpr (ScopedEnum<T>) {
        type.kind = Kind::Enum;
        type.enumName = EnumNameAt<T>;
    } else if constexpr (HasFields<T>) {
        type.kind = Kind::Record;
        type.visit = [](void* record, const FieldVisitor& visitor) { static_cast<T*>(record)->VisitFields(visitor); };
    } else if constexpr (requires(T& value, const CopyMap& copies) { value.Remap(copies); }) {
        type.remap = [](void* value, const CopyMap& copies) { static_cast<T*>(value)->Remap(copies); };
    } else if constexpr (Optional<T>) {
        type.kind = Kind::Optional;
        type.size = [](void* list) -> std::size_t { return static_cast<T*>(list)->has_value(); };
        type.element = [](void* list, std::size_t) { return FieldOf(**static_cast<T*>(list)); };
        type.resize = [](void* list, std::size_t size) { *static_cast<T*>(list) = size ? T(std::in_place) : T(); };
    } else if constexpr (List<T>) {
        type.kind = Kind::List;
        type.size = [](void* list) { return static_cast<T*>(list)->size(); };
        type.element = [](void* list, std::size_t index) { return FieldOf((*static_cast<T*>(list))[index]); };
        if constexpr (requires(T& list) { list.resize(0); })
            type.resize = [](void* list, std::size_t size) { static_cast<T*>(list)->resize(size); };
    }
    return type;
}

}  // namespace detail

template <class T>
Field FieldOf(T& value) {
    static constexpr FieldType type = detail::Describe<T>();
    return {&value, type};
}

}  // namespace engine
