#ifndef TOOLS_ASSETBUILDER_FORMATS_WRITERS_H
#define TOOLS_ASSETBUILDER_FORMATS_WRITERS_H

#include <string>
#include <vector>

#include "Geometry/Model.h"
#include "World/Boxes.h"

// Writers of the game's own little-endian formats: models, collision meshes
// and item layouts. Each returns false when the file could not be written.
namespace gen
{

    struct RingRecord
    {
        V3 position;
        float heading;
        unsigned sequence;
        unsigned kind; // 0 ordinary, else star
    };

    struct BalloonRecord
    {
        V3 position;
        unsigned riseRange;
        unsigned colourKind; // 0..7
    };

    struct CoinRecord
    {
        V3 position;
        unsigned kind; // 0 coin, else dog tags
    };

    enum class LayoutType : unsigned
    {
        Rings = 0,
        Balloons = 1,
        Coins = 2
    };

    struct Layout
    {
        V3 start;
        float startHeading = 0.0f;
        LayoutType type = LayoutType::Rings;
        std::vector<RingRecord> rings;
        std::vector<BalloonRecord> balloons;
        std::vector<CoinRecord> coins;
    };

    std::vector<unsigned char> EncodeModel(const Model& model);
    std::vector<unsigned char> EncodeCollision(const CollisionSet& set);
    std::vector<unsigned char> EncodeLayout(const Layout& layout);

    // Writes bytes to bundleDir/relPath, creating the folders.
    bool WriteBundleFile(const std::string& bundleDir, const std::string& relPath,
                         const std::vector<unsigned char>& bytes);

} // namespace gen

#endif
