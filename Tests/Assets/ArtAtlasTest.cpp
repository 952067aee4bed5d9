// The three atlases of the bundle: rectangle tables, PNG format, and known
// texels read the way the texture loader stores them (bottom row first).

#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <string>
#include <vector>

#include "../../Tools/AssetBuilder/Art/UiRects.h"

#include "AssetFiles.h"
#include "Loaders/GameModels.h"

namespace {

using art::AtlasRegion;

struct Texel {
    int r = 0;
    int g = 0;
    int b = 0;
    int a = 0;
};

// An RGBA image as the game's loader holds it: row 0 is the image's bottom.
struct Atlas {
    int width = 0;
    int height = 0;
    int colourType = -1;
    int bitDepth = 0;
    std::vector<unsigned char> rgba;

    // (x, y) with y counted from the bottom edge, as atlas rectangles are.
    Texel At(int x, int y) const
    {
        const unsigned char* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
        return {p[0], p[1], p[2], p[3]};
    }
};

using assettest::BundlePath;

bool ReadPng(const std::string& path, Atlas& out)
{
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) {
        return false;
    }
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    bool ok = false;
    if (png != nullptr && info != nullptr && setjmp(png_jmpbuf(png)) == 0) {
        png_init_io(png, file);
        png_read_info(png, info);
        out.width = static_cast<int>(png_get_image_width(png, info));
        out.height = static_cast<int>(png_get_image_height(png, info));
        out.colourType = png_get_color_type(png, info);
        out.bitDepth = png_get_bit_depth(png, info);
        if (out.colourType == PNG_COLOR_TYPE_RGBA && out.bitDepth == 8) {
            out.rgba.resize(static_cast<size_t>(out.width) * out.height * 4);
            std::vector<png_bytep> rows(out.height);
            for (int row = 0; row < out.height; ++row) {
                // Flip while reading: the loader puts the bottom image row first.
                rows[row] = &out.rgba[static_cast<size_t>(out.height - 1 - row) * out.width * 4];
            }
            png_read_image(png, rows.data());
            ok = true;
        }
    }
    png_destroy_read_struct(&png, &info, nullptr);
    std::fclose(file);
    return ok;
}

const Atlas& LoadAtlas(const char* name)
{
    // A deque, so the references handed out stay good as atlases are added.
    static std::deque<std::pair<std::string, Atlas>> cache;
    for (const auto& entry : cache) {
        if (entry.first == name) {
            return entry.second;
        }
    }
    Atlas atlas;
    ReadPng(BundlePath(std::string("texture/") + name), atlas);
    cache.emplace_back(name, std::move(atlas));
    return cache.back().second;
}

bool Overlap(const AtlasRegion& a, const AtlasRegion& b)
{
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

bool Inside(const AtlasRegion& r, int size)
{
    return r.x >= 0 && r.y >= 0 && r.w > 0 && r.h > 0 && r.x + r.w <= size && r.y + r.h <= size;
}

double Luminance(const Texel& t)
{
    return 0.3 * t.r + 0.59 * t.g + 0.11 * t.b;
}

int OpaqueCount(const Atlas& atlas, const AtlasRegion& r, int minAlpha)
{
    int count = 0;
    for (int y = r.y; y < r.y + r.h; ++y) {
        for (int x = r.x; x < r.x + r.w; ++x) {
            count += atlas.At(x, y).a >= minAlpha ? 1 : 0;
        }
    }
    return count;
}

TEST(ArtRectangles, EveryUiRectangleLiesInsideTheAtlasAndNoneOverlaps)
{
    for (size_t i = 0; i < art::kUiRectCount; ++i) {
        const auto& a = art::kUiRects[i];
        EXPECT_TRUE(Inside(a.rect, 1024)) << a.name;
        for (size_t j = i + 1; j < art::kUiRectCount; ++j) {
            const auto& b = art::kUiRects[j];
            // The logo sits at its ruled place, clear of everything else, so
            // no pair may overlap at all.
            EXPECT_FALSE(Overlap(a.rect, b.rect)) << a.name << " overlaps " << b.name;
        }
    }
}

TEST(ArtRectangles, TheMenuLogoSitsAtItsRuledPlace)
{
    const AtlasRegion& logo = art::UiRectOf(art::UiId::MenuLogo);
    EXPECT_EQ(736, logo.x);
    EXPECT_EQ(0, logo.y);
    EXPECT_EQ(288, logo.w);
    EXPECT_EQ(244, logo.h);
}

TEST(ArtRectangles, ModelPaintRegionsStayClearOfEachOtherAndOfTheParticles)
{
    using namespace art::objects;
    const AtlasRegion fixedRects[] = {kFire, kSmoke, kTrail, kCloud1, kCloud2, kCloud3, kShadow};
    for (size_t i = 0; i < std::size(kPaintRegions); ++i) {
        EXPECT_TRUE(Inside(kPaintRegions[i], 1024)) << "objects region " << i;
        for (const AtlasRegion& f : fixedRects) {
            EXPECT_FALSE(Overlap(kPaintRegions[i], f)) << "objects region " << i;
        }
        for (size_t j = i + 1; j < std::size(kPaintRegions); ++j) {
            EXPECT_FALSE(Overlap(kPaintRegions[i], kPaintRegions[j])) << "objects regions " << i << ", " << j;
        }
    }
    for (size_t i = 0; i < std::size(art::levels::kRegions); ++i) {
        EXPECT_TRUE(Inside(art::levels::kRegions[i], 1024)) << "levels region " << i;
        for (size_t j = i + 1; j < std::size(art::levels::kRegions); ++j) {
            EXPECT_FALSE(Overlap(art::levels::kRegions[i], art::levels::kRegions[j]))
                << "levels regions " << i << ", " << j;
        }
    }
}

TEST(ArtAtlases, AreEightBitRgbaPowerOfTwoPngs)
{
    for (const char* name : {"2d-resource-1.ipng", "tex-objects-1.ipng", "tex-levels-1.ipng"}) {
        const Atlas& atlas = LoadAtlas(name);
        ASSERT_FALSE(atlas.rgba.empty()) << name << " missing or not 8-bit RGBA (type " << atlas.colourType
                                         << ", depth " << atlas.bitDepth << ")";
        // The UI and objects rectangles are divided by 1024 in code.
        EXPECT_EQ(1024, atlas.width) << name;
        EXPECT_EQ(1024, atlas.height) << name;
    }
}

TEST(ArtAtlases, EveryUiRectangleShowsAPicture)
{
    const Atlas& ui = LoadAtlas("2d-resource-1.ipng");
    ASSERT_FALSE(ui.rgba.empty());
    for (const auto& entry : art::kUiRects) {
        const AtlasRegion& r = entry.rect;
        const int area = r.w * r.h;
        EXPECT_GE(OpaqueCount(ui, r, 128) * 10, area) << entry.name << " is nearly empty";
    }
}

TEST(ArtAtlases, UiPicturesAreUprightThroughTheBottomFirstRows)
{
    const Atlas& ui = LoadAtlas("2d-resource-1.ipng");
    ASSERT_FALSE(ui.rgba.empty());
    // The menu buttons are lit from above: their top rows (high y, since y
    // counts from the bottom) are lighter than their bottom rows.
    for (art::UiId id : {art::UiId::Play, art::UiId::Records, art::UiId::Options, art::UiId::Credits}) {
        const AtlasRegion& r = art::UiRectOf(id);
        const int x = r.x + r.w / 2;
        EXPECT_GT(Luminance(ui.At(x, r.y + r.h - 5)), Luminance(ui.At(x, r.y + 5)) + 20)
            << art::kUiRects[static_cast<int>(id)].name;
    }
    // The pilot cards carry their name plate along the bottom edge: dark navy
    // there, the light card background at the top.
    const AtlasRegion& card = art::UiRectOf(art::UiId::PilotCard0);
    const Texel plate = ui.At(card.x + 6, card.y + 6);
    const Texel sky = ui.At(card.x + 6, card.y + card.h - 8);
    EXPECT_GT(plate.b, plate.r);
    EXPECT_LT(Luminance(plate), 80);
    EXPECT_GT(Luminance(sky), 120);
    // Free atlas space is transparent.
    EXPECT_EQ(0, ui.At(10, 450).a);
}

TEST(ArtAtlases, ShadowNosePointsToTheBottomEdge)
{
    const Atlas& objects = LoadAtlas("tex-objects-1.ipng");
    ASSERT_FALSE(objects.rgba.empty());
    const AtlasRegion& s = art::objects::kShadow;
    const int centre = s.x + s.w / 2;
    // Fuselage near the nose, about 18 rows up from the bottom edge.
    EXPECT_GT(objects.At(centre, s.y + 18).a, 150);
    // The wings, near the nose end, reach almost across the rectangle ...
    EXPECT_GT(objects.At(s.x + 5, s.y + 25).a, 150);
    // ... while the tail end (high rows) is only the narrow tailplane.
    EXPECT_EQ(0, objects.At(s.x + 5, s.y + 41).a);
    EXPECT_GT(objects.At(centre, s.y + 41).a, 150);
    // A transparent gutter all round.
    for (int x = s.x; x < s.x + s.w; ++x) {
        EXPECT_EQ(0, objects.At(x, s.y).a);
        EXPECT_EQ(0, objects.At(x, s.y + s.h - 1).a);
    }
}

TEST(ArtAtlases, ParticlesAndCloudsHaveTheAlphaTheirDrawingNeeds)
{
    const Atlas& objects = LoadAtlas("tex-objects-1.ipng");
    ASSERT_FALSE(objects.rgba.empty());
    using namespace art::objects;
    // Fire and smoke share the column x 128: it stays clear.
    for (int y = 1; y < 130; ++y) {
        EXPECT_EQ(0, objects.At(128, y).a) << "y " << y;
    }
    for (const AtlasRegion& r : {kFire, kSmoke, kTrail}) {
        EXPECT_GT(objects.At(r.x + r.w / 2, r.y + r.h / 2).a, 200);
        EXPECT_EQ(0, objects.At(r.x + 1, r.y + 1).a);
    }
    // Clouds are drawn at vertex alpha 0.2 with an alpha test at 0.1, so only
    // texels above half alpha show: each needs a broad core of them.
    for (const AtlasRegion& r : {kCloud1, kCloud2, kCloud3}) {
        EXPECT_GT(OpaqueCount(objects, r, 128), r.w * r.h / 4);
        EXPECT_GT(objects.At(r.x + r.w / 2, r.y + r.h / 2).a, 200);
    }
}

TEST(ArtAtlases, LevelTexelsAllPassTheLevelAlphaTest)
{
    // Levels are drawn with an alpha test of 0.9 or more.
    const Atlas& levels = LoadAtlas("tex-levels-1.ipng");
    ASSERT_FALSE(levels.rgba.empty());
    int cutOut = 0;
    for (size_t i = 3; i < levels.rgba.size(); i += 4) {
        cutOut += levels.rgba[i] < 230 ? 1 : 0;
    }
    EXPECT_EQ(0, cutOut);
}

// The game draws the opaque level meshes without the alpha test and
// blending, so every texel a level triangle reaches, in whichever atlas its
// material gets, must be opaque (corners and centre, nearest texel).
TEST(ArtAtlases, LevelTrianglesReachOnlyOpaqueTexels)
{
    const Atlas& levels = LoadAtlas("tex-levels-1.ipng");
    const Atlas& objects = LoadAtlas("tex-objects-1.ipng");
    ASSERT_FALSE(levels.rgba.empty());
    ASSERT_FALSE(objects.rgba.empty());
    auto alphaAt = [](const Atlas& a, float u, float v) {
        const int x = std::clamp(static_cast<int>(std::floor(u * a.width)), 0, a.width - 1);
        const int y = std::clamp(static_cast<int>(std::floor(v * a.height)), 0, a.height - 1);
        return a.At(x, y).a;
    };
    for (int l = GameModels::MODEL_RUNWAY; l <= GameModels::MODEL_FLYINGISLANDS; ++l) {
        const char* file = GameModels::ModelFiles[l];
        assettest::RawModel model;
        std::string why;
        ASSERT_TRUE(assettest::ParseModel(assettest::ReadBytes(BundlePath(file)), model, why)) << file << ": " << why;
        // Materials 0 and 1 get the two atlases, the other way round on the
        // oil rig; material 2 (the lamps) is untextured.
        const bool swapped = l == GameModels::MODEL_OILRIG;
        const Atlas* atlasOf[2] = {swapped ? &objects : &levels, swapped ? &levels : &objects};
        int seeThrough = 0;
        for (const assettest::RawMesh& mesh : model.meshes) {
            std::size_t corner = 0;
            for (const auto& group : mesh.groups) {
                for (std::uint32_t t = 0; t < group.second; ++t, corner += 3) {
                    if (group.first > 1 || corner + 2 >= mesh.uvs.size()) {
                        continue;
                    }
                    const auto& a = mesh.uvs[corner];
                    const auto& b = mesh.uvs[corner + 1];
                    const auto& c = mesh.uvs[corner + 2];
                    const Atlas& atlas = *atlasOf[group.first];
                    const int lowest = std::min({alphaAt(atlas, a[0], a[1]), alphaAt(atlas, b[0], b[1]),
                                                 alphaAt(atlas, c[0], c[1]),
                                                 alphaAt(atlas, (a[0] + b[0] + c[0]) / 3, (a[1] + b[1] + c[1]) / 3)});
                    seeThrough += lowest < 255 ? 1 : 0;
                }
            }
        }
        EXPECT_EQ(0, seeThrough) << file << ": triangles reaching see-through texels";
    }
}

}  // namespace
