#include "engine/host/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Fonts.h"
#include "engine/render/Graphics.h"
#include "engine/render/Text3D.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "support/CanvasTest.h"

using namespace engine;
using namespace engine::ui;

namespace {

class CanvasPaint : public CanvasTest {
protected:
    static DrawList Overlay() {
        DrawList list;
        Graphics::DrawingOverlay(list);
        return list;
    }

    /// In square pixels.
    static std::vector<float> TriangleAreas(const DrawList& list) {
        std::vector<float> areas;
        for (std::size_t i = 0; i < list.Indices().size(); i += 3) {
            const auto corner = [&](int n) { return list.Vertices()[list.Indices()[i + n]].position; };
            areas.push_back(Length(Cross(corner(1) - corner(0), corner(2) - corner(0))) / 2);
        }
        return areas;
    }

    /// The square pixels that the canvas covers, each weighted by its opacity and, where the edges fade by the
    /// vertices, by that fade, which is taken at the centres of a fine grid of triangles inside each.
    static float Ink(const DrawList& list = Overlay()) {
        constexpr int Grid = 64;
        const std::vector<float> areas = TriangleAreas(list);
        float ink = 0;
        for (const DrawList::Batch& batch : list.Batches()) {
            for (std::uint32_t i = batch.firstIndex / 3; i < (batch.firstIndex + batch.indexCount) / 3; ++i) {
                const auto corner = [&](int n) { return list.Vertices()[list.Indices()[3 * i + n]]; };
                const auto opacityAt = [&](float u, float v) {
                    const float w = 1 - u - v;
                    const float alpha = w * corner(0).color.a + u * corner(1).color.a + v * corner(2).color.a;
                    const float fade = w * corner(0).uv.x + u * corner(1).uv.x + v * corner(2).uv.x;
                    return alpha * (batch.style.fadedEdges ? Clamp01(fade) : 1.f);
                };
                float opacity = 0;
                for (int a = 0; a < Grid; ++a) {
                    for (int b = 0; a + b < Grid; ++b) {
                        opacity += opacityAt((float(a) + 1.f / 3) / Grid, (float(b) + 1.f / 3) / Grid);
                        if (a + b + 1 < Grid)  // the triangle upside down beside it
                            opacity += opacityAt((float(a) + 2.f / 3) / Grid, (float(b) + 2.f / 3) / Grid);
                    }
                }
                ink += areas[i] * opacity / float(Grid * Grid);
            }
        }
        return ink;
    }

    /// The triangles' corners in the order drawn, with their places, colours and texture coordinates.
    static std::vector<float> Vertices(const DrawList& list) {
        std::vector<float> numbers;
        for (const std::uint32_t index : list.Indices()) {
            const DrawVertex& vertex = list.Vertices()[index];
            numbers.insert(numbers.end(), {vertex.position.x, vertex.position.y, vertex.uv.x, vertex.uv.y,
                                           vertex.color.r, vertex.color.g, vertex.color.b, vertex.color.a,
                                           vertex.outlined.r, vertex.outlined.g, vertex.outlined.b, vertex.outlined.a});
        }
        return numbers;
    }

    template <class Kind>
    struct Change {
        const char* name;
        std::function<void(Kind&)> change;
    };

    /// Each change is laid on those before it, on a graphic that has been drawn already; a new graphic with the same
    /// changes shows what the picture must be. After the given changes come those that any graphic must show: being
    /// moved, popped, faded with its group and scaled with its canvas.
    template <class Kind>
    void ExpectEachChangeShows(Vec2 size, const std::function<void(Kind&)>& start,
                               std::span<const Change<Kind>> ownChanges) {
        std::vector<Change<Kind>> changes(ownChanges.begin(), ownChanges.end());
        changes.insert(changes.end(),
                       {{"moved", [](Kind& it) { it.Owner().template Require<Box>().SetAnchoredPosition({300, 200}); }},
                        {"popped", [](Kind& it) { it.Owner().SetLocalScale(Vec3(1.5f)); }},
                        {"faded group", [](Kind& it) { it.Owner().template GetOrAdd<CanvasGroup>().alpha = 0.3f; }},
                        {"canvas scale", [this](Kind&) { Resize({2560, 1440}); }}});
        image.SetEnabled(false);
        const auto add = [&](const char* name) -> Kind& {
            Kind& graphic = AddAt(root, name, {100, 100}, size).template Add<Kind>();
            start(graphic);
            return graphic;
        };
        Kind& drawn = add("Drawn");
        for (std::size_t i = 0; i < changes.size(); ++i) {
            const auto before = Vertices(Overlay());
            changes[i].change(drawn);
            const auto after = Vertices(Overlay());
            EXPECT_NE(after, before) << changes[i].name;

            drawn.Owner().SetActive(false);
            Kind& twin = add("Fresh");
            for (std::size_t j = 0; j <= i; ++j)
                changes[j].change(twin);
            EXPECT_EQ(after, Vertices(Overlay())) << changes[i].name;
            twin.Owner().DestroyNow();
            drawn.Owner().SetActive(true);
        }
    }

    Image& image = AddAt(root, "Image", {100, 100}, {100, 100}).Add<Image>();
};

/// A window to draw in, a camera that clears it, and the colour that it clears to.
class CanvasPicture : public CanvasPaint {
protected:
    CanvasPicture() {
        Graphics::SetDrawsEveryFrame(false);
        Object::Create("Eye").Add<Camera>().background = Camera::Background::Color;
        behind = Graphics::Capture().At(10, 10);
    }

    const Window window{{.offscreen = true}};
    Color behind;
};

TEST_F(CanvasPaint, AFillShowsItsShareOfTheImage) {
    const struct {
        FillMode mode;
        float fill;
        float share;
    } cases[] = {
        {FillMode::FromLeft, 0.3f, 0.3f},    {FillMode::FromRight, 0.3f, 0.3f},
        {FillMode::FromBottom, Infinity, 1}, {FillMode::FromLeft, std::nanf(""), 0},
        {FillMode::Clockwise, 0.25f, 0.25f}, {FillMode::Clockwise, 0.875f, 0.875f},
    };
    for (const auto& [mode, fill, share] : cases) {
        image.fillMode = mode;
        image.SetFill(fill);
        EXPECT_NEAR(Ink(), share * 10000, 20) << EnumName(mode) << " " << fill;
    }
}

TEST_F(CanvasPaint, ShapesCoverTheirAreaWithEveryTriangleShowing) {
    const struct {
        const char* name;
        Shape shape;
        float ink;
    } cases[] = {
        {"square", {}, 10000},
        {"small corners", {.radius = 6}, 10000 - (4 - Pi) * 36},
        {"disc", {.radius = Shape::Round}, Pi * 2500},
        {"ring", {.radius = Shape::Round, .hollow = 10}, Pi * (2500 - 1600)},
        {"frame with a square hole", {.radius = 30, .hollow = 40}, 10000 - (4 - Pi) * 900 - 400},
    };
    for (const auto& [name, shape, ink] : cases) {
        image.shape = shape;
        const DrawList list = Overlay();
        EXPECT_NEAR(Ink(list), ink, ink / 100) << name;  // the corners are cut a little short
        EXPECT_GT(std::ranges::min(TriangleAreas(list)), 1e-3f) << name;
    }
}

TEST_F(CanvasPaint, AnUnseenTrimAddsNoTriangles) {
    image.shape = {.radius = 8};
    const std::size_t bare = Overlay().Indices().size();
    image.shape = {.radius = 8, .outlineWidth = 2, .outline = Colors::Clear, .shadowBlur = 6};
    image.color = Colors::White.WithAlpha(0.5f / 255);
    EXPECT_EQ(Overlay().Indices().size(), 0u);
    image.color = Colors::White;
    const std::size_t shadowed = Overlay().Indices().size();
    EXPECT_GT(shadowed, bare);
    image.shape.shadow = Colors::Black.WithAlpha(0);
    EXPECT_EQ(Overlay().Indices().size(), bare);
}

TEST_F(CanvasPaint, AChangedInputShowsInTheNextPicture) {
    const Change<Image> changes[] = {
        {"colour", [](Image& it) { it.color = Color(0.2f, 0.6f, 1); }},
        {"alpha", [](Image& it) { it.color.a = 0.5f; }},
        {"outline", [](Image& it) { it.shape.outline = Colors::White; }},
        {"corners", [](Image& it) { it.shape.radius = 5; }},
        {"size", [](Image& it) { it.Owner().Require<Box>().SetSizeDelta({140, 60}); }},
    };
    ExpectEachChangeShows<Image>(
        {100, 100},
        [](Image& it) { it.shape = {.radius = 20, .outlineWidth = 4, .outline = Colors::Black, .shadowBlur = 6}; },
        changes);
}

TEST_F(CanvasPaint, AChangedTextShowsInTheNextPicture) {
    const Change<Label> changes[] = {
        {"text", [](Label& it) { it.SetText("Lap 2/3"); }},
        {"new glyph", [](Label& it) { it.SetText("Lap 2/3 \u00a7\u00b6"); }},
        {"colour", [](Label& it) { it.color = Color(0.2f, 0.6f, 1); }},
        {"alpha", [](Label& it) { it.color.a = 0.5f; }},
        {"shadow", [](Label& it) { it.shadow = Colors::Red; }},
        {"size", [](Label& it) { it.SetStyle({.size = 40, .align = TextAlign::Center}); }},
        {"font", [](Label& it) { it.SetStyle({.size = 40, .typeface = Typeface::Bold, .align = TextAlign::Center}); }},
        {"alignment", [](Label& it) { it.SetStyle({.size = 40, .typeface = Typeface::Bold}); }},
        {"box", [](Label& it) { it.Owner().Require<Box>().SetSizeDelta({60, 100}); }},
    };
    ExpectEachChangeShows<Label>(
        {200, 60},
        [](Label& it) {
            it.SetText("Lap 1/3");
            it.SetStyle({.size = 30, .align = TextAlign::Center});
            it.shadow = Colors::Black.WithAlpha(0.5f);
        },
        changes);
}

TEST_F(CanvasPaint, ACutTextKeepsWhatLiesInside) {
    image.SetEnabled(false);
    Object& clip = AddAt(root, "Clip", {100, 100}, {300, 100});
    Label& label = AddAt(clip, "Label", {20, 0}, {280, 100}).Add<Label>();
    label.SetText("HHHHHHHHHHHHHHHHHHHH");
    label.SetStyle({.size = 60, .wrap = false});
    const DrawList whole = Overlay();
    const float ink = Ink(whole);

    // The letters that lie wholly inside stay as they are, the one across the edge is cut and the rest go.
    clip.Add<Clip>();
    const DrawList cut = Overlay();
    EXPECT_LT(Ink(cut), ink * 0.6f);
    EXPECT_GT(Ink(cut), 0);
    for (const DrawVertex& vertex : cut.Vertices())
        EXPECT_LE(vertex.position.x, 400.01f);
    const std::vector<float> all = Vertices(whole);
    const std::vector<float> kept = Vertices(cut);
    ASSERT_GT(kept.size(), 12 * 12);
    EXPECT_TRUE(std::equal(kept.begin(), kept.begin() + 12 * 12, all.begin())) << "the first letters, whole";
}

TEST_F(CanvasPaint, GroupsFadeAndClipsCut) {
    Object& clip = AddAt(root, "Clip", {0, 0}, {150, 150});
    clip.Add<Clip>();
    image.Owner().SetParent(&clip);
    EXPECT_NEAR(Ink(), 2500, 10);
    clip.Add<CanvasGroup>().alpha = 0.5f;
    EXPECT_NEAR(Ink(), 1250, 10);
}

TEST_F(CanvasPaint, AnAnimationRunsWhilePausedAndRestsOnItsLastKey) {
    Animator& fade = image.Owner().Add<Animator>([](Animator& it) { it.playOnEnable = false; });
    fade.alpha = Curve::Linear({{0, 1}, {1, 0}});
    EXPECT_EQ(Ink(), 0);
    Time::SetScale(0);
    fade.Play();
    RunFrames(25);
    EXPECT_NEAR(Ink(), 5000, 20);
}

TEST_F(CanvasPaint, AnImmediateLabelLastsOneFrame) {
    image.SetEnabled(false);
    DrawLabel("30 fps", {{0, 0}, Screen::size}, {}, Colors::White);
    EXPECT_GT(Ink(), 0);
    RunFrames();
    EXPECT_EQ(Ink(), 0);
}

/// Whether most of a colour lies in the upper half of its extent, and most of it in the left half.
std::pair<bool, bool> LeansUpAndLeft(const Picture& picture, Color ink) {
    Bounds extent{Vec3(Infinity), Vec3(-Infinity)};
    Vec3 sum;
    float count = 0;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const Color seen = picture.At(x, y);
            if (Distance(Vec3(seen.r, seen.g, seen.b), Vec3(ink.r, ink.g, ink.b)) > 0.3f)
                continue;
            extent.Include(Vec3(x, y, 0));
            sum += Vec3(x, y, 0);
            ++count;
        }
    }
    return {sum.y / count > extent.Center().y + 2, sum.x / count < extent.Center().x - 2};
}

TEST_F(CanvasPaint, LettersStandUprightOnTheScreenAndInTheWorld) {
    const Window window({.offscreen = true});
    Graphics::SetDrawsEveryFrame(false);
    Resize({320, 180});
    Object::Create("Eye").Add<Camera>().background = Camera::Background::Color;

    Label& label = AddBox(root, "Label").Add<Label>();
    label.SetText("F");
    label.SetStyle({.size = 400});
    label.color = Colors::Red;
    Text3D& sign = Object::Create("Sign").Add<Text3D>();
    sign.Owner().SetPosition({0, 0, 0.5f});
    sign.text = "Г";
    sign.color = Colors::Green;

    const Picture picture = Graphics::Capture();
    EXPECT_EQ(LeansUpAndLeft(picture, Colors::Red), std::pair(true, true));
    EXPECT_EQ(LeansUpAndLeft(picture, Colors::Green), std::pair(true, true));
}

TEST_F(CanvasPaint, APlateFramesTheLettersInTheWorldAndStaysBehindThem) {
    const Window window({.offscreen = true});
    Graphics::SetDrawsEveryFrame(false);
    Resize({320, 180});
    Object::Create("Eye").Add<Camera>().background = Camera::Background::Color;
    Text3D& sign = Object::Create("Sign").Add<Text3D>();
    sign.Owner().SetPosition({0, 0, 1});
    sign.text = "HH";
    sign.color = Colors::Green;
    sign.plate = Colors::Red;

    const Picture picture = Graphics::Capture();
    const auto inked = [&](int x, int y, Color ink) {
        const Color seen = picture.At(x, y);
        return Distance(Vec3(seen.r, seen.g, seen.b), Vec3(ink.r, ink.g, ink.b)) < 0.3f;
    };
    const auto extent = [&](Color ink) {
        Bounds found{Vec3(Infinity), Vec3(-Infinity)};
        for (int y = 0; y < picture.height; ++y)
            for (int x = 0; x < picture.width; ++x)
                if (inked(x, y, ink))
                    found.Include(Vec3(x, y, 0));
        return found;
    };
    const Bounds letters = extent(Colors::Green);
    const Bounds plate = extent(Colors::Red);
    ASSERT_LT(letters.min.x, letters.max.x) << "the plate hides the letters";
    ASSERT_LT(plate.min.x, plate.max.x);
    EXPECT_LT(plate.min.x, letters.min.x);
    EXPECT_GT(plate.max.x, letters.max.x);
    EXPECT_LT(plate.min.y, letters.min.y);
    EXPECT_GT(plate.max.y, letters.max.y);
    // Its ends are round: the corners of its extent lie outside it.
    EXPECT_FALSE(inked(int(plate.min.x), int(plate.min.y), Colors::Red));
    EXPECT_FALSE(inked(int(plate.max.x), int(plate.max.y), Colors::Red));
}

/// See-through layers laid on `behind` in turn.
Color Layered(Color behind, std::initializer_list<Color> layers) {
    for (const Color& layer : layers)
        behind = Lerp(behind, layer.WithAlpha(1), layer.a);
    return behind;
}

struct PixelCase {
    const char* where;
    glm::ivec2 pixel;
    Color expected;
};

void ExpectPixels(const Picture& picture, std::span<const PixelCase> cases) {
    for (const auto& [where, pixel, expected] : cases) {
        const Color seen = picture.At(pixel.x, pixel.y);
        EXPECT_NEAR(seen.r, expected.r, 0.02f) << where;
        EXPECT_NEAR(seen.g, expected.g, 0.02f) << where;
        EXPECT_NEAR(seen.b, expected.b, 0.02f) << where;
    }
}

TEST_F(CanvasPicture, AnOutlineShowsOverASeeThroughFillAsIfLaidOnIt) {
    // 100 x 100 from (100, 100), with a band of 4 pixels along its edge. The image's alpha fades the band too.
    image.color = Color(0, 0, 1, 0.5f);
    image.shape = {.radius = 8, .outlineWidth = 4, .outline = Color(1, 0, 0, 0.5f)};
    const Picture picture = Graphics::Capture();
    const auto layered = [&](std::initializer_list<Color> layers) { return Layered(behind, layers); };
    const PixelCase cases[] = {
        {"in the band", {150, 101}, layered({image.color, image.shape.outline.WithAlpha(0.25f)})},
        {"inside", {150, 150}, layered({image.color})},
        {"outside", {150, 96}, behind},
    };
    ExpectPixels(picture, cases);
}

// Row by row inwards from the lower edge: the shape fades in over the first pixel, and the outline covers the fill out
// to its width and gives way to it over the next pixel. A faded group fades the two laid on each other, as one surface.
TEST_F(CanvasPicture, AnOutlineGivesWayToTheFillOverAPixelAndFadesWithTheShape) {
    // 100 x 100 from (100, 100.25), so that the pixels' centres lie a quarter of a pixel past whole insets.
    image.Owner().Require<Box>().SetAnchoredPosition({100, 100.25f});
    image.color = Color(0, 0, 1, 0.6f);
    const struct {
        const char* name;
        float width;
        float groupAlpha;
    } cases[] = {
        {"thin", 1.5f, 1},
        {"wide", 4, 1},
        {"in a faded group", 1.5f, 0.4f},
    };
    for (const auto& [name, width, groupAlpha] : cases) {
        image.shape = {.radius = 8, .outlineWidth = width, .outline = Color(1, 0.5f, 0, 0.7f)};
        image.Owner().GetOrAdd<CanvasGroup>().alpha = groupAlpha;
        const Picture picture = Graphics::Capture();
        for (int row = 0; row < 8; ++row) {
            const float inset = float(row) + 0.25f;
            const float lined = 1 - Clamp01((inset + 0.5f - Max(width, 1)) / Min(width, 1));
            const Color shape =
                Layered(behind, {image.color, image.shape.outline.WithAlpha(0.7f * image.color.a * lined)});
            const Color expected = Lerp(behind, shape, groupAlpha * Clamp01(inset + 0.5f));
            const Color seen = picture.At(150, 100 + row);
            EXPECT_LT(Distance(Vec3(seen.r, seen.g, seen.b), Vec3(expected.r, expected.g, expected.b)), 0.02f)
                << name << ", " << inset << " pixels in";
        }
    }
}

// Beside the middle of a side, where its drop runs along the edge, a shadow falls off with the square of the way out.
TEST_F(CanvasPicture, AShadowFallsOffWithTheSquareOfTheWayOut) {
    // 100 x 100 from (100, 100), with a shadow 12 wide.
    image.shape = {.shadowBlur = 12, .shadow = Color(1, 0, 0, 0.8f)};
    const Picture picture = Graphics::Capture();
    for (int column = 0; column < 12; ++column) {
        const float out = (float(column) + 0.5f) / 12;
        const Color expected = Lerp(behind, Colors::Red, 0.8f * (1 - out) * (1 - out));
        const Color seen = picture.At(99 - column, 150);
        EXPECT_LT(Distance(Vec3(seen.r, seen.g, seen.b), Vec3(expected.r, expected.g, expected.b)), 0.012f)
            << column << " pixels out";
    }
}

// A band with an outline is one surface: where its outer edge half covers a pixel, half of the two colours laid on
// each other shows, rather than half of each laid on the other.
TEST_F(CanvasPicture, ABandWithAnOutlineFadesAtItsEdgeAsOneSurface) {
    // 100 x 100 from (100, 100.5), a band of 20 with an outline of 4 along its edge.
    image.Owner().Require<Box>().SetAnchoredPosition({100, 100.5f});
    image.color = Color(0, 0, 1, 0.9f);
    image.shape = {.radius = 8, .hollow = 20, .outlineWidth = 4, .outline = Color(1, 0, 0, 0.9f)};
    const Color outline = image.shape.outline.WithAlpha(image.shape.outline.a * image.color.a);
    const Picture picture = Graphics::Capture();
    const auto layered = [&](std::initializer_list<Color> layers) { return Layered(behind, layers); };
    const Color both = layered({image.color, outline});
    const PixelCase cases[] = {
        {"half over the edge", {150, 100}, Lerp(behind, both, 0.5f)},
        {"in the outline", {150, 102}, both},
        {"in the band", {150, 110}, layered({image.color})},
        {"in the hole", {150, 150}, behind},
        {"outside", {150, 97}, behind},
    };
    ExpectPixels(picture, cases);
}

/// How far a point lies outside a rectangle with rounded corners; below 0 inside.
float DistanceOutside(Vec2 point, Rect area, float radius) {
    radius = Min(radius, Min(area.Size().x, area.Size().y) / 2);
    const Vec2 beyond = glm::abs(point - area.Center()) - (area.Size() / 2.f - radius);
    return Length(glm::max(beyond, Vec2(0))) + Min(Max(beyond.x, beyond.y), 0) - radius;
}

// Every pixel of a see-through shape, against its true outline and that of its hole: inside it is laid on once, with
// the shading of its height, and its edges fade over a pixel. A missing or doubled triangle shows inside, a wrong
// corner or a fade that turns in the wrong place at the edge.
TEST_F(CanvasPaint, ARoundedShapeShowsItsFillOnceAndFadesAtItsTrueEdge) {
    const Window window({.offscreen = true});
    Graphics::SetDrawsEveryFrame(false);
    Object::Create("Eye").Add<Camera>().background = Camera::Background::Color;
    image.SetEnabled(false);
    const Color behind = Graphics::Capture().At(5, 5);
    image.SetEnabled(true);
    image.color = Color(1, 0.8f, 0.4f, 0.5f);

    const struct {
        const char* name;
        Vec2 corner;
        Vec2 size;
        float radius;
        float shade;
        float hollow = 0;
    } cases[] = {
        {"panel", {100, 100}, {420, 90}, 16, 0.7f},
        {"off the pixel grid", {60.4f, 80.7f}, {300, 130}, 9.5f, 1},
        {"disc", {100, 100}, {150, 150}, Shape::Round, 0.8f},
        {"pill", {100, 100}, {400, 56}, Shape::Round, 1},
        {"tall, wide corners", {100, 100}, {70, 260}, 30, 0.85f},
        {"small button", {100.5f, 100}, {26, 26}, 6, 1},
        {"square", {100, 100}, {64, 48}, 0, 0.6f},
        {"ring", {100, 100}, {150, 150}, Shape::Round, 0.8f, 12},
        {"thin ring", {100.5f, 100.25f}, {90, 90}, Shape::Round, 1, 2},
        {"frame", {100.3f, 100}, {200, 160}, 18, 1, 8},
        {"frame with a square hole", {100, 100}, {120, 80}, 6, 0.9f, 10},
    };
    for (const auto& [name, corner, size, radius, shade, hollow] : cases) {
        image.Owner().Require<Box>().SetAnchoredPosition(corner);
        image.Owner().Require<Box>().SetSizeDelta(size);
        image.shape = {.radius = radius, .hollow = hollow, .shade = shade};
        const Picture picture = Graphics::Capture();
        const Rect area{corner, corner + size};
        const Rect hole{area.min + hollow, area.max - hollow};
        const float holeRadius = Max(Min(radius, Min(size.x, size.y) / 2) - hollow, 0);
        int wrongInside = 0;
        int wrongAtTheEdge = 0;
        for (int y = int(area.min.y) - 3; y < int(area.max.y) + 3; ++y) {
            for (int x = int(area.min.x) - 3; x < int(area.max.x) + 3; ++x) {
                const Vec2 centre(float(x) + 0.5f, float(y) + 0.5f);
                const float outside = DistanceOutside(centre, area, radius);
                const float inHole = hollow > 0 ? -DistanceOutside(centre, hole, holeRadius) : -Infinity;
                const float brightness = Lerp(shade, 1, InverseLerp(area.min.y, area.max.y, centre.y));
                const Color ink = image.color.Shaded(brightness);
                const auto expected = [&](float cover) { return Lerp(behind, ink.WithAlpha(1), ink.a * cover); };
                const Color seen = picture.At(x, y);
                const auto off = [&](Color want) {
                    return Max(Abs(seen.r - want.r), Max(Abs(seen.g - want.g), Abs(seen.b - want.b)));
                };
                if (Abs(outside) > 1.5f && Abs(inHole) > 1.5f)
                    wrongInside += off(expected(outside < 0 && inHole < 0 ? 1.f : 0.f)) > 2.5f / 255;
                else  // the corners are polygons that stray from the arc by a third of a pixel
                    wrongAtTheEdge += off(expected(Clamp01(0.5f - outside) - Clamp01(0.5f + inHole))) > 0.2f;
            }
        }
        EXPECT_EQ(wrongInside, 0) << name;
        EXPECT_EQ(wrongAtTheEdge, 0) << name;
    }
}

/// The pixels of a colour within an area.
int CountOf(const Picture& picture, Color ink, Rect area) {
    int count = 0;
    for (int y = int(area.min.y); y < int(area.max.y); ++y) {
        for (int x = int(area.min.x); x < int(area.max.x); ++x) {
            const Color seen = picture.At(x, y);
            count += Distance(Vec3(seen.r, seen.g, seen.b), Vec3(ink.r, ink.g, ink.b)) < 0.3f;
        }
    }
    return count;
}

TEST_F(CanvasPaint, WhatSharesNoPixelSharesDrawsAndWhatOverlapsKeepsItsOrder) {
    const Window window({.offscreen = true});
    Graphics::SetDrawsEveryFrame(false);
    Object::Create("Eye").Add<Camera>().background = Camera::Background::Color;
    image.SetEnabled(false);
    Graphics::Capture();
    const int bare = Graphics::LastStatistics().drawCalls;

    // Two panels apart with a letter on each, and a third panel over the second letter.
    for (float x : {100.f, 600.f}) {
        Object& panel = AddAt(root, "Panel", {x, 100}, {200, 200});
        panel.Add<Image>().color = Colors::Blue;
        Label& letter = AddAt(panel, "Letter", {0, 0}, {200, 200}).Add<Label>();
        letter.SetText("H");
        letter.SetStyle({.size = 150, .align = TextAlign::Center});
        letter.color = Colors::Red;
    }
    AddAt(root, "Cover", {600, 100}, {200, 200}).Add<Image>().color = Colors::Green;

    const Picture picture = Graphics::Capture();
    EXPECT_GT(CountOf(picture, Colors::Red, {{100, 100}, {300, 300}}), 500);
    EXPECT_GT(CountOf(picture, Colors::Blue, {{100, 100}, {300, 300}}), 500);
    EXPECT_EQ(CountOf(picture, Colors::Red, {{600, 100}, {800, 300}}), 0);
    // The first two panels, both letters, and the cover.
    EXPECT_EQ(Graphics::LastStatistics().drawCalls - bare, 3);
}

// A letter's quad is cut to a pixel beyond its outline, for every size: the letters look as they would with the
// whole margin of their pictures, on fewer pixels.
TEST_F(CanvasPaint, ALetterCutToItsFadeLooksAsWithItsWholeMargin) {
    const Window window({.offscreen = true});
    Graphics::SetDrawsEveryFrame(false);
    Object::Create("Eye").Add<Camera>().background = Camera::Background::Color;
    image.SetEnabled(false);
    TextMesh mesh;
    Graphics::DrawingOverlay.Add(&root, [&](DrawList& list) { Painter(list).Draw(mesh); });
    const auto area = [](const TextMesh& text) {
        float sum = 0;
        for (const TextMesh::Run& run : text.runs) {
            for (std::size_t i = 0; i < run.vertices.size(); i += 4)
                sum += (run.vertices[i + 2].position.x - run.vertices[i].position.x) *
                       (run.vertices[i + 2].position.y - run.vertices[i].position.y);
        }
        return sum;
    };

    const struct {
        float size;
        Typeface typeface;
        const char* text;
        float fewerPixels;  ///< at least
    } cases[] = {
        {11, Typeface::Regular, "Lap 1/3 · 02:14.5 Ж", 0}, {18.5f, Typeface::Bold, "Wg@%&0Q jy", 0.03f},
        {40, Typeface::Heavy, "ÅÉÑjy 1/3", 0.2f},          {150, Typeface::Italic, "fW", 0.3f},
        {96, Typeface::Icons, "\U000F010B", 0.3f},
    };
    for (const auto& [size, typeface, text, fewerPixels] : cases) {
        const TextLayout layout = TextLayout::Of(text, {.size = size, .typeface = typeface}, Vec2(1100, 600));
        const Vec2 corner(60.3f, 80.6f);
        mesh = {};
        mesh.AddText(layout, corner, Color(1, 0.72f, 0.25f));
        const float wholeArea = area(mesh);
        const Picture whole = Graphics::Capture();
        mesh = {};
        mesh.AddText(layout, corner, Color(1, 0.72f, 0.25f), 1);
        const Picture cut = Graphics::Capture();
        EXPECT_LE(area(mesh), wholeArea * (1 - fewerPixels)) << size;
        int differing = 0;
        for (std::size_t i = 0; i < whole.rgba.size(); ++i)
            differing += std::abs(int(whole.rgba[i]) - int(cut.rgba[i])) > 1;
        EXPECT_EQ(differing, 0) << size;
    }
}

// A page gains the rows of a new glyph alone. What was drawn from it before stays as it was, and what the page holds
// on the screen is what it holds in memory.
TEST_F(CanvasPaint, AGlyphAddedLaterToAPageShowsAsDrawn) {
    const Window window({.offscreen = true});
    Graphics::SetDrawsEveryFrame(false);
    Object::Create("Eye").Add<Camera>().background = Camera::Background::Color;
    image.SetEnabled(false);
    const auto addLabel = [&](Vec2 corner, const char* text, Color color) {
        Label& label = AddAt(root, "Label", corner, {500, 200}).Add<Label>();
        label.SetText(text);
        label.SetStyle({.size = 120});
        label.color = color;
    };
    const Rect firstArea{{100, 100}, {600, 300}};
    const Rect laterArea{{100, 400}, {600, 600}};
    addLabel(firstArea.min, "Ab", Colors::Red);
    const Picture before = Graphics::Capture();
    const int red = CountOf(before, Colors::Red, firstArea);
    ASSERT_GT(red, 1000);

    addLabel(laterArea.min, "\u00a7\u00b6\u00de", Colors::Green);
    const std::shared_ptr<Texture> page = Fonts::GlyphOf(Typeface::Regular, U'A').page;
    ASSERT_EQ(Fonts::GlyphOf(Typeface::Regular, U'\u00de').page, page);
    const Picture later = Graphics::Capture();
    EXPECT_EQ(CountOf(later, Colors::Red, firstArea), red);
    EXPECT_GT(CountOf(later, Colors::Green, laterArea), 1000);

    page->EditPixels();
    EXPECT_EQ(Graphics::Capture().rgba, later.rgba);
}

}  // namespace
