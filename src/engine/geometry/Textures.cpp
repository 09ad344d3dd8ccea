/*
 * Makes pictures by asking a function for the colour of each pixel, and supplies tiling noise to
 * draw with. CellValue hashes a grid corner to a fixed number, Octave blends the four corners
 * around a point, and TilingNoise adds up octaves of that. Nothing is kept between calls, so equal
 * arguments give equal noise.
 */
#include "engine/geometry/Textures.h"

namespace engine::Textures {
namespace {

float Octave(Vec2 uv, int cells, int seed) {
    const Vec2 at = glm::fract(uv) * float(cells);
    const int x = int(at.x), y = int(at.y);
    const auto row = [&](int rowY) {
        // Corners wrap round: with 8 cells, the one to the right of cell 7 is corner 0, so
        // opposite edges meet without a seam.
        return SmoothStep(CellValue(x % cells, rowY % cells, seed), CellValue((x + 1) % cells, rowY % cells, seed),
                          at.x - x);
    };
    return SmoothStep(row(y), row(y + 1), at.y - y);
}

}  // namespace

std::shared_ptr<Texture> Generate(int width, int height, const std::function<Color(Vec2)>& colorAt) {
    auto texture = std::make_shared<Texture>(width, height);
    std::vector<Pixel>& pixels = texture->EditPixels();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            pixels[y * width + x] = Pixel::From(colorAt({(x + 0.5f) / width, (y + 0.5f) / height}));
    }
    return texture;
}

std::shared_ptr<Texture> SoftDisc(int size, float hardness) {
    auto disc = Generate(size, size, [&](Vec2 uv) {
        // Doubling the distance makes it 1 at the middle of each side, the same units as
        // `hardness`.
        return Colors::White.WithAlpha(SmoothStep(1, 0, InverseLerp(hardness, 1, 2 * Length(uv - 0.5f))));
    });
    disc->wrap = Texture::Wrap::Clamp;
    return disc;
}

std::shared_ptr<Texture> Speckled(Color dark, Color light, int size, int cells, int octaves) {
    return Generate(size, size, [&](Vec2 uv) { return Lerp(dark, light, TilingNoise(uv, cells, octaves)); });
}

float TilingNoise(Vec2 uv, int cells, int octaves, int seed) {
    float sum = 0, total = 0, weight = 1;
    for (int octave = 0; octave < octaves; ++octave) {
        // Cell counts of 8, 16 and 32 get weights of 1, 1/2 and 1/4. Each octave has its own seed,
        // so that their patterns differ.
        sum += weight * Octave(uv, cells << octave, seed + octave);
        total += weight;
        weight /= 2;
    }
    // Brings the sum back to 0..1. At least one octave is needed, or the total is 0.
    return sum / total;
}

float CellValue(int x, int y, int seed) {
    std::uint32_t hash =
        std::uint32_t(x) * 0x9E3779B1u ^ std::uint32_t(y) * 0x85EBCA77u ^ std::uint32_t(seed) * 0xC2B2AE3Du;
    hash = (hash ^ hash >> 15) * 0x2C1B3C6Du;
    hash = (hash ^ hash >> 12) * 0x297A2D39u;
    // A float holds 24 bits exactly, so the result stays below 1.
    return float(hash >> 8) / float(1 << 24);
}

}  // namespace engine::Textures
