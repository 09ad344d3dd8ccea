#pragma once

#include "engine/geometry/Texture.h"

#include <functional>

/// Pictures made by code.
namespace engine::Textures {

/// Asks `colorAt` for the centre of every pixel, with uv in 0..1.
std::shared_ptr<Texture> Generate(int width, int height, const std::function<Color(Vec2 uv)>& colorAt);

/// White, fading to clear at the rim. `hardness` is the part of the radius that is solid.
std::shared_ptr<Texture> SoftDisc(int size = 64, float hardness = 0);
/// Seamless blotches between two colours.
std::shared_ptr<Texture> Speckled(Color dark, Color light, int size = 128, int cells = 8, int octaves = 4);

/// Noise in 0..1 that repeats with uv. `cells` features span it; each further octave adds ones half as large.
float TilingNoise(Vec2 uv, int cells, int octaves = 1, int seed = 0);
/// A fixed value in 0..1 for each cell of a grid, such as the shade of one brick.
float CellValue(int x, int y, int seed = 0);

}  // namespace engine::Textures
