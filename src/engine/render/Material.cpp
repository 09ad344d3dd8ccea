/*
 * Gives materials and property blocks access to their values by name. Find turns a name into a
 * Property, and Read and Write carry its value between a Vec4 and the matching field. Colours take
 * the same route, as the colour calls convert and pass on to the vector ones. A block keeps each
 * value at the index of its Property, and ApplyTo puts those that are set into a material through
 * the same Write.
 */
#include "engine/render/Material.h"

#include "engine/render/ColorSpace.h"

#include <algorithm>

namespace engine {
namespace {

// The values are also indices into PropertyBlock's array. Unknown has to stay last, where it
// equals the number of real properties, 7. A new one goes before it, with PropertyCount raised to
// match.
enum Property { BaseColor, Emission, Rim, ScaleOffset, Frozen, BlurIntensity, Intensity, Unknown };

constexpr std::string_view EmissionKeyword = "_EMISSION";

Property Find(std::string_view name) {
    static constexpr std::pair<std::string_view, Property> Names[] = {
        {"_BaseColor", BaseColor},    {"_Color", BaseColor},
        {"_EmissionColor", Emission}, {"_RimColor", Rim},
        {"_BaseMap_ST", ScaleOffset}, {"_MainTex_ST", ScaleOffset},
        {"_Frozen", Frozen},          {"_BlurIntensity", BlurIntensity},
        {"_Intensity", Intensity},
    };
    // The match is exact, case included. Two names may lead to one property: what is set as _Color
    // reads back as _BaseColor.
    for (auto [known, property] : Names)
        if (known == name)
            return property;
    return Unknown;
}

Vec4 Read(const Material& material, Property property) {
    switch (property) {
    case BaseColor:
        return ToVector(material.color);
    case Emission:
        return ToVector(material.emission);
    case Rim:
        return ToVector(material.rim);
    case ScaleOffset:
        return material.textureScaleOffset;
    case Frozen:
        return Vec4(material.frozen);
    case BlurIntensity:
        return Vec4(material.blurIntensity);
    case Intensity:
        return Vec4(material.intensity);
    case Unknown:
        break;
    }
    return {};
}

// A float property takes x and drops y, z and w.
void Write(Material& material, Property property, Vec4 value) {
    switch (property) {
    case BaseColor:
        material.color = ToColor(value);
        break;
    case Emission:
        material.emission = ToColor(value);
        break;
    case Rim:
        material.rim = ToColor(value);
        break;
    case ScaleOffset:
        material.textureScaleOffset = value;
        break;
    case Frozen:
        material.frozen = value.x;
        break;
    case BlurIntensity:
        material.blurIntensity = value.x;
        break;
    case Intensity:
        material.intensity = value.x;
        break;
    case Unknown:
        break;
    }
}

}  // namespace

bool Material::HasProperty(std::string_view property) const {
    return Find(property) != Unknown;
}

Color Material::GetColor(std::string_view property) const {
    return ToColor(GetVector(property));
}

Vec4 Material::GetVector(std::string_view property) const {
    return Read(*this, Find(property));
}

void Material::SetColor(std::string_view property, Color value) {
    SetVector(property, ToVector(value));
}

void Material::SetVector(std::string_view property, Vec4 value) {
    Write(*this, Find(property), value);
}

void Material::SetKeyword(std::string_view keyword, bool enabled) {
    if (keyword == EmissionKeyword)
        emissionEnabled = enabled;
}

bool PropertyBlock::IsEmpty() const {
    // A property set to zero still counts as set.
    return std::ranges::none_of(_values, [](const auto& value) { return value.has_value(); });
}

bool PropertyBlock::Has(std::string_view property) const {
    Property found = Find(property);
    // Unknown is 7, one past the end of the array, so it is ruled out before the index is used.
    return found != Unknown && _values[found];
}

Color PropertyBlock::GetColor(std::string_view property) const {
    return ToColor(GetVector(property));
}

Vec4 PropertyBlock::GetVector(std::string_view property) const {
    return Has(property) ? *_values[Find(property)] : Vec4();
}

void PropertyBlock::SetColor(std::string_view property, Color value) {
    SetVector(property, ToVector(value));
}

void PropertyBlock::SetVector(std::string_view property, Vec4 value) {
    static_assert(PropertyCount == Unknown);
    if (Property found = Find(property); found != Unknown)
        _values[found] = value;
}

void PropertyBlock::ApplyTo(Material& material) const {
    // An unset property leaves the material's own value. Of two blocks applied in turn, the later
    // wins where both have a value.
    for (int property = 0; property < PropertyCount; ++property)
        if (_values[property])
            Write(material, Property(property), *_values[property]);
}

}  // namespace engine
