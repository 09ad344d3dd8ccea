#pragma once

#include "engine/math/Math.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

/// One pixel: sRGB, with alpha not multiplied in.
struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    /// Clamps each channel.
    static Pixel From(Color color);
    Color ToColor() const { return {r / 255.f, g / 255.f, b / 255.f, a / 255.f}; }
    bool operator==(const Pixel&) const = default;
};

/// A picture, shared by std::shared_ptr. Row 0 is the bottom row, at v = 0.
class Texture {
public:
    enum class Wrap { Repeat, Clamp };
    enum class Filter { Nearest, Linear, Mipmapped };

    std::string name;
    Wrap wrap = Wrap::Repeat;
    Filter filter = Filter::Mipmapped;

    Texture(int width, int height, Color fill = Colors::Clear);
    /// A texture that a camera draws into. Its picture lives in the renderer, so it has no pixels here.
    static std::shared_ptr<Texture> RenderTarget(int width, int height);

    int Width() const { return _width; }
    int Height() const { return _height; }
    bool IsRenderTarget() const { return _pixels.empty(); }

    const std::vector<Pixel>& Pixels() const { return _pixels; }
    /// Counts as a change. The size must stay as it is.
    std::vector<Pixel>& EditPixels() {
        ++_version;
        _rowEdits.clear();
        return _pixels;
    }
    /// Counts as a change of the rows from `first` up to `end` only.
    std::vector<Pixel>& EditRows(int first, int end);
    /// Outside the picture it follows `wrap`.
    Color At(int x, int y) const;
    /// Outside the picture it does nothing.
    void Set(int x, int y, Color color);

    /// Grows with every change, so that a renderer knows when to upload the pixels again.
    std::uint32_t Version() const { return _version; }
    /// The rows from the first up to the end that have changed since a version, if only they have.
    std::optional<std::pair<int, int>> RowsChangedSince(std::uint32_t version) const;

private:
    struct RowEdit {
        std::uint32_t version;
        int first;
        int end;
    };
    static constexpr std::size_t RowEditsKept = 32;

    std::vector<Pixel> _pixels;
    int _width;
    int _height;
    std::uint32_t _version = 1;
    std::vector<RowEdit> _rowEdits;  ///< the latest, one to a version, up to the present one
};

}  // namespace engine
