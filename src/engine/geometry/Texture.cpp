#include "engine/geometry/Texture.h"

namespace engine {
namespace {

std::uint8_t ToByte(float value) {
    return value > 0 ? std::uint8_t(Min(value, 1) * 255 + 0.5f) : 0;
}

int Wrapped(int index, int size, Texture::Wrap wrap) {
    return wrap == Texture::Wrap::Repeat ? (index % size + size) % size : ClampInt(index, 0, size - 1);
}

}  // namespace

Pixel Pixel::From(Color color) {
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

Texture::Texture(int width, int height, Color fill)
    : _pixels(std::size_t(width) * height, Pixel::From(fill)), _width(width), _height(height) {}

std::shared_ptr<Texture> Texture::RenderTarget(int width, int height) {
    auto target = std::make_shared<Texture>(0, 0);
    target->_width = width;
    target->_height = height;
    target->wrap = Wrap::Clamp;
    target->filter = Filter::Linear;
    return target;
}

Color Texture::At(int x, int y) const {
    if (_pixels.empty())
        return Colors::Clear;
    return _pixels[Wrapped(y, _height, wrap) * _width + Wrapped(x, _width, wrap)].ToColor();
}

void Texture::Set(int x, int y, Color color) {
    if (!_pixels.empty() && x >= 0 && x < _width && y >= 0 && y < _height)
        EditPixels()[y * _width + x] = Pixel::From(color);
}

}  // namespace engine
