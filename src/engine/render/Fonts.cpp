/*
 * Turns characters into distance-field pictures and widths through FreeType, and keeps both for
 * the life of the program. A typeface's file is opened by the first question about it, and each
 * answer is then stored with that font. Pictures from all typefaces share the same atlas pages,
 * and a glyph holds a share in its page. Icon names are looked up in a table read from the style
 * sheet. Nothing here takes a lock, so calls must not overlap.
 */
#include "engine/render/Fonts.h"

#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftmodapi.h>

#include <fstream>

namespace engine::Fonts {
namespace {

// Indexed by the value of Typeface, so the order must match that enum.
constexpr std::array FontFiles = {
    "/usr/share/fonts/opentype/inter/Inter-Medium.otf",
    "/usr/share/fonts/opentype/inter/Inter-Bold.otf",
    "/usr/share/fonts/opentype/inter/Inter-Black.otf",
    "/usr/share/fonts/opentype/inter/Inter-MediumItalic.otf",
    "/usr/share/fonts/truetype/materialdesignicons-webfont/materialdesignicons-webfont.ttf",
};
constexpr const char* IconStyleSheet = "/usr/share/fonts-materialdesignicons-webfont/css/materialdesignicons.css";

constexpr int PageSize = 512;
constexpr int LetterTexels = 64;  ///< to an em
constexpr int IconTexels = 96;
constexpr FT_Int Spread = 8;  ///< texels from an edge to the end of its distance field

/// Packs glyph pictures onto pages, shelf by shelf.
class Atlas {
public:
    // Copies the picture into the page's alpha and leaves the colour white. FreeType's rows run
    // from the top down and the page's from the bottom up, so row 0 of the page's picture is the
    // bitmap's last.
    Glyph Add(const FT_Bitmap& bitmap) {
        const int width = int(bitmap.width);
        const int height = int(bitmap.rows);
        MakeRoom(width, height);

        std::vector<Pixel>& pixels = _page->EditRows(_y, _y + height);
        for (int y = 0; y < height; ++y) {
            const unsigned char* row = bitmap.buffer + (height - 1 - y) * bitmap.pitch;
            for (int x = 0; x < width; ++x)
                pixels[(_y + y) * PageSize + _x + x].a = row[x];
        }

        const Vec2 corner(_x, _y);
        // One clear texel stays between neighbours, so that linear filtering doesn't mix them.
        _x += width + 1;
        _shelfHeight = std::max(_shelfHeight, height + 1);
        return {.page = _page, .uv = {corner / float(PageSize), (corner + Vec2(width, height)) / float(PageSize)}};
    }

private:
    // Moves the pen to where the picture fits: along the shelf, else on a new shelf, else on a new
    // page. At x 480 a picture 40 wide would reach 520, past 512, so it starts a shelf at x 1.
    // Older pages aren't returned to; the glyphs on them keep them alive.
    void MakeRoom(int width, int height) {
        if (_x + width >= PageSize) {
            _x = 1;
            _y += std::exchange(_shelfHeight, 0);
        }
        if (_page && _y + height < PageSize)
            return;
        _page = std::make_shared<Texture>(PageSize, PageSize, Colors::White.WithAlpha(0));
        _page->name = "Font atlas";
        _page->wrap = Texture::Wrap::Clamp;
        _page->filter = Texture::Filter::Linear;
        _x = _y = 1;
        _shelfHeight = 0;
    }

    std::shared_ptr<Texture> _page;
    int _x = 1;
    int _y = 1;
    int _shelfHeight = 0;
};

struct Font {
    FT_Face face = nullptr;
    std::unordered_map<char32_t, std::optional<float>> advances;
    std::unordered_map<char32_t, Glyph> glyphs;
};

class Library {
public:
    static Library& Get() {
        static Library library;
        return library;
    }

    // The face is set only when the file opens, so after a failure the next call tries again. The
    // reference stays good, as the array never moves.
    Font& Open(Typeface typeface) {
        Font& font = _fonts[std::size_t(typeface)];
        if (font.face)
            return font;
        const char* path = FontFiles[std::size_t(typeface)];
        if (FT_New_Face(_freeType, path, 0, &font.face) != 0)
            throw std::runtime_error(fmt::format("Can't open the font {}", path));
        FT_Set_Pixel_Sizes(font.face, 0, typeface == Typeface::Icons ? IconTexels : LetterTexels);
        return font;
    }

    // Gives an empty glyph, without a page, for a blank character or when FreeType fails. The
    // bitmap belongs to the face and the next load overwrites it, so it is copied into the atlas
    // at once.
    Glyph Draw(FT_Face face, char32_t character) {
        // A field made from the rendered bitmap is quicker than one from the outline, and copes with overlaps.
        if (FT_Load_Char(face, character, FT_LOAD_NO_HINTING | FT_LOAD_RENDER) != 0 || face->glyph->bitmap.width == 0 ||
            FT_Render_Glyph(face->glyph, FT_RENDER_MODE_SDF) != 0)
            return {};

        const FT_Bitmap& bitmap = face->glyph->bitmap;
        const Vec2 topLeft(face->glyph->bitmap_left, face->glyph->bitmap_top);
        const float em = face->size->metrics.y_ppem;
        Glyph glyph = _atlas.Add(bitmap);
        // From texels to ems, with y upwards. For a letter at 64 texels to an em, a left of -5, a
        // top of 56, 60 columns and 50 rows give -5/64 to 55/64 across and 6/64 to 56/64 up.
        glyph.bounds = {(topLeft - Vec2(0, bitmap.rows)) / em, (topLeft + Vec2(bitmap.width, 0)) / em};
        return glyph;
    }

private:
    Library() {
        if (FT_Init_FreeType(&_freeType) != 0)
            throw std::runtime_error("Can't start FreeType");
        // Must come before the first glyph is drawn, and must agree with what Margin reports.
        FT_Property_Set(_freeType, "bsdf", "spread", &Spread);
    }
    // This frees the faces too, so the fonts don't close their own.
    ~Library() { FT_Done_FreeType(_freeType); }

    FT_Library _freeType = nullptr;
    std::array<Font, FontFiles.size()> _fonts;
    Atlas _atlas;
};

/// The style sheet has a rule such as `.mdi-car:before { content: "\F10B"; }` for each icon.
std::map<std::string, char32_t, std::less<>> ReadIconNames() {
    std::ifstream file(IconStyleSheet);
    if (!file)
        throw std::runtime_error(fmt::format("Can't open the icon list {}", IconStyleSheet));

    constexpr std::string_view Selector = ".mdi-";
    constexpr std::string_view Content = "content: \"\\";
    std::map<std::string, char32_t, std::less<>> icons;
    // Kept from one line to the next, because a rule's name and its code are read from separate
    // lines. The line `.mdi-car:before {` gives "car", and the code after it ends at the closing
    // quote. A name that comes twice keeps its first code.
    std::string name;
    for (std::string line; std::getline(file, line);) {
        if (line.starts_with(Selector))
            name = line.substr(Selector.size(), line.find(':') - Selector.size());
        else if (const std::size_t at = line.find(Content); at != std::string::npos)
            icons.emplace(name, char32_t(std::strtoul(line.c_str() + at + Content.size(), nullptr, 16)));
    }
    return icons;
}

}  // namespace

// The entry starts as none and stays so when the font lacks the character, so a miss is remembered
// as well. Unscaled widths are in font units: 1024 of 2048 to the em is 0.5.
std::optional<float> Advance(Typeface typeface, char32_t character) {
    Font& font = Library::Get().Open(typeface);
    const auto [entry, isNew] = font.advances.try_emplace(character);
    if (isNew) {
        const FT_UInt index = FT_Get_Char_Index(font.face, character);
        FT_Fixed advance = 0;
        if (index != 0 && FT_Get_Advance(font.face, index, FT_LOAD_NO_SCALE, &advance) == 0)
            entry->second = float(advance) / font.face->units_per_EM;
    }
    return entry->second;
}

float Margin(Typeface typeface) {
    return float(Spread) / float(typeface == Typeface::Icons ? IconTexels : LetterTexels);
}

// The reference outlasts later additions, since an unordered_map doesn't move its elements when it
// grows.
const Glyph& GlyphOf(Typeface typeface, char32_t character) {
    Font& font = Library::Get().Open(typeface);
    const auto [entry, isNew] = font.glyphs.try_emplace(character);
    if (isNew)
        entry->second = Library::Get().Draw(font.face, character);
    return entry->second;
}

// The style sheet is read at the first call, which throws if it can't be opened.
char32_t IconNamed(std::string_view name) {
    static const auto icons = ReadIconNames();
    const auto found = icons.find(name);
    return found == icons.end() ? 0 : found->second;
}

Rect IconSquare() {
    constexpr float Descent = 0.125f;
    return {{0, -Descent}, {1, 1 - Descent}};
}

}  // namespace engine::Fonts
