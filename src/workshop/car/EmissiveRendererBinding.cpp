/*
 * Switches a lamp's glow through a shader keyword and a colour on the renderer's own material.
 * SetEnabled fetches the material on first use, and LitColor picks the colour.
 */
#include "workshop/car/EmissiveRendererBinding.h"

using namespace engine;

namespace Tavrin::Car {
namespace {

constexpr float DefaultIntensity = 5;

float Brightest(Color color) {
    return Max(color.r, Max(color.g, color.b));
}

}  // namespace

void EmissiveRendererBinding::CacheMaterial() {
    _mat = Renderer ? Renderer->OwnMaterial(MaterialIndex) : nullptr;
    if (!_mat)
        return;
    if (IsBlank(EmissionKeyword))
        EmissionKeyword = "_EMISSION";
    if (IsBlank(EmissionColorProperty))
        EmissionColorProperty = "_EmissionColor";
    if (EmissionIntensity <= 0)
        EmissionIntensity = DefaultIntensity;
    // Read only once, because SetEnabled overwrites this property and a later read could return
    // black.
    if (!_baseEmissionColor && _mat->HasProperty(EmissionColorProperty))
        _baseEmissionColor = _mat->GetColor(EmissionColorProperty);
}

void EmissiveRendererBinding::SetEnabled(bool isOn) {
    if (!_mat)
        CacheMaterial();
    if (!_mat)
        return;
    _mat->SetKeyword(EmissionKeyword, isOn);
    // A colour of (1, 0.5, 0) at intensity 5 is written as (5, 2.5, 0).
    _mat->SetColor(EmissionColorProperty, isOn ? LitColor() * EmissionIntensity : Colors::Black);
}

Color EmissiveRendererBinding::LitColor() const {
    if (Brightest(EmissionColor) > 0)
        return EmissionColor;
    // A material colour whose strongest channel is at most 0.001 counts as black and gives white.
    return _baseEmissionColor && Brightest(*_baseEmissionColor) > 0.001f ? *_baseEmissionColor : Colors::White;
}

}  // namespace Tavrin::Car
