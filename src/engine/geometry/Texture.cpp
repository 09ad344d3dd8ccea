/*
 * Keeps a picture as bytes, with a version number and a short log of edited rows, so that a holder
 * of an older version can ask which rows to fetch again. EditRows adds to the log. EditPixels, and
 * Set through it, empties the log, after which older versions get no range and must take the whole
 * picture.
 */
#include "engine/geometry/Texture.h"

namespace engine {
namespace {

std::uint8_t ToByte(float value) {
    // NaN fails the comparison and becomes 0, so it never reaches the cast.
    return value > 0 ? std::uint8_t(Min(value, 1) * 255 + 0.5f) : 0;
}

int Wrapped(int index, int size, Texture::Wrap wrap) {
    // The remainder keeps the sign of the index: at size 4, -1 gives -1, and adding 4 before the
    // second remainder gives 3.
    return wrap == Texture::Wrap::Repeat ? (index % size + size) % size : ClampInt(index, 0, size - 1);
}

}  // namespace

Pixel Pixel::From(Color color) {
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

Texture::Texture(int width, int height, Color fill)
    : _pixels(std::size_t(width) * height, Pixel::From(fill)), _width(width), _height(height) {}

std::shared_ptr<Texture> Texture::RenderTarget(int width, int height) {
    // Made without pixels and sized afterwards, because IsRenderTarget goes by the empty array.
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

std::vector<Pixel>& Texture::EditRows(int first, int end) {
    if (_rowEdits.size() == RowEditsKept)
        _rowEdits.erase(_rowEdits.begin());
    _rowEdits.push_back(
        {.version = ++_version, .first = ClampInt(first, 0, _height), .end = ClampInt(end, 0, _height)});
    return _pixels;
}

std::optional<std::pair<int, int>> Texture::RowsChangedSince(std::uint32_t version) const {
    if (version == _version)
        return std::pair(0, 0);
    // The log must reach back to the first change after `version`. If it starts at 5, a holder of
    // 4 can be answered, but one of 3 has missed change 4.
    if (version > _version || _rowEdits.empty() || _rowEdits.front().version > version + 1)
        return std::nullopt;
    // Starts inside out, so that the first edit sets both ends. Separate edits merge into one
    // span: rows 2 to 4 and 10 to 12 give 2 to 12.
    std::pair rows(_height, 0);
    for (const RowEdit& edit : _rowEdits) {
        if (edit.version > version && edit.first < edit.end)
            rows = {std::min(rows.first, edit.first), std::max(rows.second, edit.end)};
    }
    return rows.first < rows.second ? rows : std::pair(0, 0);
}

void Texture::Set(int x, int y, Color color) {
    if (!_pixels.empty() && x >= 0 && x < _width && y >= 0 && y < _height)
        EditPixels()[y * _width + x] = Pixel::From(color);
}

}  // namespace engine
