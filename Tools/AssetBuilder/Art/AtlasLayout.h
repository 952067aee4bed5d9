#ifndef TOOLS_ASSETBUILDER_ART_ATLASLAYOUT_H
#define TOOLS_ASSETBUILDER_ART_ATLASLAYOUT_H

// Where the model paint lives in the two 3D atlases. Models map their UVs
// into these regions; the art builder paints them.
//
// A region is (x, y, w, h) in pixels of a 1024 x 1024 atlas with y counted
// from the image's BOTTOM edge, the way the game cuts every rectangle: the
// texture loader puts the bottom image row at v = 0. RegionUV turns a point
// given as fractions across (fu, left to right) and up (fv, bottom to top)
// the region into texture coordinates.
//
// An atlas cannot repeat a sub-rectangle by UV wrap, so tile big surfaces by
// geometry: every cell maps its own UVs into the region. The tileable
// regions (marked so) are painted to join seamlessly edge to edge. Keep a
// texel of margin (RegionUVInset) so LINEAR filtering does not pick up the
// neighbour.

namespace art
{

    struct AtlasRegion
    {
        int x;
        int y; // from the bottom edge
        int w;
        int h;
    };

    constexpr int kAtlasSize = 1024;

    struct AtlasUV
    {
        float u;
        float v;
    };

    // fu, fv in [0, 1] across and up the region.
    constexpr AtlasUV RegionUV(const AtlasRegion& r, float fu, float fv)
    {
        return {(static_cast<float>(r.x) + fu * static_cast<float>(r.w)) / kAtlasSize,
                (static_cast<float>(r.y) + fv * static_cast<float>(r.h)) / kAtlasSize};
    }

    // As RegionUV but keeps `inset` texels away from the region's border.
    constexpr AtlasUV RegionUVInset(const AtlasRegion& r, float fu, float fv, float inset = 1.0f)
    {
        return {(static_cast<float>(r.x) + inset + fu * (static_cast<float>(r.w) - 2.0f * inset)) / kAtlasSize,
                (static_cast<float>(r.y) + inset + fv * (static_cast<float>(r.h) - 2.0f * inset)) / kAtlasSize};
    }

    // The centre of a region, for faces of one flat colour.
    constexpr AtlasUV RegionCentre(const AtlasRegion& r)
    {
        return RegionUV(r, 0.5f, 0.5f);
    }

    // texture/tex-objects-1.ipng. Everything below y 260 and left of x 512 is
    // the particles' and the shadow's (fixed rectangles the game cuts itself).
    namespace objects
    {

        // Fixed rectangles the game code uses.
        constexpr AtlasRegion kFire{1, 1, 128, 128};
        constexpr AtlasRegion kSmoke{128, 1, 128, 128};
        constexpr AtlasRegion kTrail{256, 192, 64, 64};
        constexpr AtlasRegion kCloud1{256, 64, 63, 63};
        constexpr AtlasRegion kCloud2{320, 64, 63, 63};
        constexpr AtlasRegion kCloud3{448, 64, 63, 63};
        constexpr AtlasRegion kShadow{457, 3, 46, 60};

        // Plane paint (material 0 of the planes): near-white with faint panel seams,
        // so the ambient tint shows. Tileable.
        constexpr AtlasRegion kPlanePaint{0, 960, 64, 64};
        // Plane trim, struts and wooden propeller blades: varnished wood. Tileable.
        constexpr AtlasRegion kPlaneWood{64, 960, 64, 64};
        // Bare metal: cowlings, exhausts, hubs, the seaplane pylon. Tileable.
        constexpr AtlasRegion kPlaneMetal{128, 960, 64, 64};
        // Near-black rubber and engine interiors. Flat.
        constexpr AtlasRegion kPlaneDark{192, 960, 64, 64};
        // Cockpit glass: dark blue with a highlight streak (fv 0 bottom, 1 top).
        constexpr AtlasRegion kPlaneGlass{256, 960, 64, 64};
        // Round insignia (blue ring, white ring, red dot) on transparent-free white:
        // map a wing or fuselage quad onto the whole region.
        constexpr AtlasRegion kPlaneRoundel{320, 960, 64, 64};
        // Pilot: leather helmet brown. Flat.
        constexpr AtlasRegion kPilotLeather{384, 960, 64, 64};
        // Float / hull paint under the seaplane: light grey. Tileable.
        constexpr AtlasRegion kPlaneFloat{448, 960, 64, 64};

        // Propeller blur disc: a disc whose alpha rises towards the blade tips and
        // is transparent outside the circle. Map the disc's square onto the region.
        constexpr AtlasRegion kPropBlur{512, 896, 128, 128};
        // Opaque propeller blade: wood with a yellow tip at the top (fv 1 = tip).
        constexpr AtlasRegion kPropBlade{640, 896, 32, 128};

        // Balloon skin (material 0, tinted): white with a soft shading. Flat.
        constexpr AtlasRegion kBalloonSkin{672, 960, 64, 64};
        // Balloon string and knot: light grey. Flat.
        constexpr AtlasRegion kBalloonString{736, 960, 32, 64};

        // Coin face: a gold disc with a raised rim and a star, on gold. Map the
        // coin's face (square around the disc) onto the whole region.
        constexpr AtlasRegion kCoinFace{768, 896, 128, 128};
        // Coin edge: milled gold stripes running up (fv). Tileable across (fu).
        constexpr AtlasRegion kCoinEdge{896, 960, 128, 64};
        // Dog tag: brushed steel with stamped text lines, rounded frame.
        // Map one tag's face onto the whole region (fu across, fv up the tag).
        constexpr AtlasRegion kDogTag{896, 832, 64, 128};
        // Ball chain: steel dots along fu. Tileable along fu.
        constexpr AtlasRegion kChain{960, 896, 64, 64};

        // Rings. Large ring: red and white bands along fu (tileable along fu).
        constexpr AtlasRegion kRingLarge{0, 896, 128, 64};
        // Small ring: blue and white bands along fu (tileable along fu).
        constexpr AtlasRegion kRingSmall{128, 896, 128, 64};
        // Star ring: bright gold with a shine band along fv (tileable along fu).
        constexpr AtlasRegion kRingStar{256, 896, 128, 64};
        // Plain bright colours for small parts. Flat.
        constexpr AtlasRegion kFlatWhite{384, 928, 32, 32};
        constexpr AtlasRegion kFlatRed{416, 928, 32, 32};
        constexpr AtlasRegion kFlatYellow{448, 928, 32, 32};
        constexpr AtlasRegion kFlatBlack{480, 928, 32, 32};
        constexpr AtlasRegion kFlatGreen{384, 896, 32, 32};
        constexpr AtlasRegion kFlatBlue{416, 896, 32, 32};
        constexpr AtlasRegion kFlatOrange{448, 896, 32, 32};
        constexpr AtlasRegion kFlatGrey{480, 896, 32, 32};

        // Lighthouse beam: opaque warm white at fu 0 (the lamp) fading to fully
        // transparent at fu 1, and fading to transparent at fv 0 and fv 1 (the
        // cone's edges). Map along the cone's length with fu.
        constexpr AtlasRegion kBeam{512, 768, 512, 64};

        // 3D logo letters, if textured: cream with an orange lower edge.
        constexpr AtlasRegion kLogoPaint{0, 832, 128, 64};

        // Level props (material 1 of the runway, city, coast and islands levels).
        // Windows lit at night: dark wall with warm yellow windows. Tileable.
        constexpr AtlasRegion kWindowsNight{0, 704, 128, 128};
        // Day office windows: light wall with blue glass. Tileable.
        constexpr AtlasRegion kWindowsDay{128, 704, 128, 128};
        // Hangar door: grey-green sliding door panels with a dark gap. Whole door.
        constexpr AtlasRegion kHangarDoor{256, 704, 128, 128};
        // Warning stripes, yellow and black diagonals. Tileable.
        constexpr AtlasRegion kHazardStripes{384, 768, 128, 64};
        // Red obstruction/marker light: glowing red dot on black. Whole region.
        constexpr AtlasRegion kRedLight{384, 704, 64, 64};
        // Lamp glass: bright warm yellow-white glow. Flat.
        constexpr AtlasRegion kLampGlow{448, 704, 64, 64};
        // Tree canopy: clumpy dark greens. Tileable.
        constexpr AtlasRegion kTreeCanopy{128, 832, 128, 64};
        // Wind sock / flag: orange and white bands along fu.
        constexpr AtlasRegion kWindsock{256, 832, 128, 64};

        // Oil rig (material 0 of the oil-rig level).
        // Steel deck plate: grey with a tread pattern. Tileable.
        constexpr AtlasRegion kRigDeck{0, 576, 128, 128};
        // Rusty steel for legs and crane: brown-orange, streaky. Tileable.
        constexpr AtlasRegion kRigRust{128, 576, 128, 128};
        // Faded yellow safety paint for rails and the derrick. Tileable.
        constexpr AtlasRegion kRigYellow{256, 576, 128, 128};
        // Helipad: dark green disc with a yellow ring and a white H. Whole pad.
        constexpr AtlasRegion kHelipad{384, 576, 128, 128};
        // Derrick lattice: criss-cross girders (opaque, dark gaps). Tileable.
        constexpr AtlasRegion kRigLattice{512, 640, 128, 128};
        // Rig module walls: white-blue container panels with small windows. Tileable.
        constexpr AtlasRegion kRigModule{640, 640, 128, 128};
        // Flare tip flame: orange-yellow glow. Whole region.
        constexpr AtlasRegion kRigFlare{768, 640, 64, 128};

        // Every painted region except the particles and the shadow (for checks).
        inline constexpr AtlasRegion kPaintRegions[] = {
            kPlanePaint, kPlaneWood,    kPlaneMetal, kPlaneDark,   kPlaneGlass,    kPlaneRoundel, kPilotLeather,
            kPlaneFloat, kPropBlur,     kPropBlade,  kBalloonSkin, kBalloonString, kCoinFace,     kCoinEdge,
            kDogTag,     kChain,        kRingLarge,  kRingSmall,   kRingStar,      kFlatWhite,    kFlatRed,
            kFlatYellow, kFlatBlack,    kFlatGreen,  kFlatBlue,    kFlatOrange,    kFlatGrey,     kBeam,
            kLogoPaint,  kWindowsNight, kWindowsDay, kHangarDoor,  kHazardStripes, kRedLight,     kLampGlow,
            kTreeCanopy, kWindsock,     kRigDeck,    kRigRust,     kRigYellow,     kHelipad,      kRigLattice,
            kRigModule,  kRigFlare};

    } // namespace objects

    // texture/tex-levels-1.ipng: ground and building surfaces, all opaque
    // (alpha 255, as the level's alpha test needs). Every region is 128 x 128
    // and tileable unless said otherwise.
    namespace levels
    {

        constexpr AtlasRegion kGrass{0, 896, 128, 128};
        constexpr AtlasRegion kGrassDark{128, 896, 128, 128};
        // Ploughed field: brown furrows running along fv.
        constexpr AtlasRegion kFieldBrown{256, 896, 128, 128};
        // Ripe crop field: yellow rows running along fv.
        constexpr AtlasRegion kFieldYellow{384, 896, 128, 128};
        // Green crop field: rows along fv.
        constexpr AtlasRegion kFieldGreen{512, 896, 128, 128};
        constexpr AtlasRegion kConcrete{640, 896, 128, 128};
        constexpr AtlasRegion kAsphalt{768, 896, 128, 128};
        // Runway: asphalt with a white dashed centre line along fv (centre fu 0.5),
        // one dash per tile, and white edge lines at fu 0.03 and 0.97.
        constexpr AtlasRegion kRunway{896, 896, 128, 128};

        // Runway threshold "piano keys": white bars along fv. Whole region per end.
        constexpr AtlasRegion kRunwayThreshold{0, 768, 128, 128};
        // Taxiway: asphalt with a yellow centre line along fv.
        constexpr AtlasRegion kTaxiway{128, 768, 128, 128};
        // City road: dark asphalt, dashed white centre line along fv, kerb edges.
        constexpr AtlasRegion kRoad{256, 768, 128, 128};
        // Pavement: light paving slabs.
        constexpr AtlasRegion kPavement{384, 768, 128, 128};
        // Building walls: one storey of windows per 32 texels up (fv), 4 windows
        // across (fu). Tileable both ways.
        constexpr AtlasRegion kFacadeOffice{512, 768, 128, 128};
        constexpr AtlasRegion kFacadeBrick{640, 768, 128, 128};
        constexpr AtlasRegion kFacadeGlass{768, 768, 128, 128};
        constexpr AtlasRegion kFacadeStone{896, 768, 128, 128};

        // Flat roofs: gravel grey.
        constexpr AtlasRegion kRoof{0, 640, 128, 128};
        // Hangar walls: corrugated metal, ribs along fv.
        constexpr AtlasRegion kCorrugated{128, 640, 128, 128};
        // Hangar roof: darker corrugated metal, ribs along fv.
        constexpr AtlasRegion kCorrugatedDark{256, 640, 128, 128};
        // Bridge paint: the golden-fence orange-red.
        constexpr AtlasRegion kBridgePaint{384, 640, 128, 128};
        // Control tower / lighthouse white render.
        constexpr AtlasRegion kWhiteRender{512, 640, 128, 128};
        // Lighthouse bands: red and white, one band each per half tile along fv.
        constexpr AtlasRegion kLighthouseBands{640, 640, 128, 128};
        // Tower cab glass: dark green-blue glass with mullions along fu.
        constexpr AtlasRegion kTowerGlass{768, 640, 128, 128};
        // Park / lawn grass with small paths.
        constexpr AtlasRegion kPark{896, 640, 128, 128};

        // Day sea: deep blue with light wave glints.
        constexpr AtlasRegion kSea{0, 512, 128, 128};
        // Night sea: very dark blue with faint moonlit glints.
        constexpr AtlasRegion kSeaNight{128, 512, 128, 128};
        // Cloud sea at dusk: orange-lit cloud tops.
        constexpr AtlasRegion kCloudSea{256, 512, 128, 128};
        // Sand / beach.
        constexpr AtlasRegion kSand{384, 512, 128, 128};
        // Rock: grey stone.
        constexpr AtlasRegion kRock{512, 512, 128, 128};
        // Cliff: dark layered rock, strata along fu.
        constexpr AtlasRegion kCliff{640, 512, 128, 128};
        // Floating island underside: brown-red earth with roots and strata.
        constexpr AtlasRegion kIslandEarth{768, 512, 128, 128};
        // Island grass tops: lush, warm dusk-lit green.
        constexpr AtlasRegion kIslandGrass{896, 512, 128, 128};

        // Dirt track / earth.
        constexpr AtlasRegion kDirt{0, 384, 128, 128};
        // Night grass (coast island top): dark blue-green.
        constexpr AtlasRegion kGrassNight{128, 384, 128, 128};
        // Wet rock at night: blue-grey.
        constexpr AtlasRegion kRockNight{256, 384, 128, 128};
        // Trees seen from above: clumpy canopy.
        constexpr AtlasRegion kTrees{384, 384, 128, 128};
        // Water for the city bay: blue-green with ripples.
        constexpr AtlasRegion kBay{512, 384, 128, 128};
        // Bridge deck: asphalt with lane lines along fv (two lanes each way).
        constexpr AtlasRegion kBridgeDeck{640, 384, 128, 128};
        // Wooden planks (jetties, huts).
        constexpr AtlasRegion kPlanks{768, 384, 128, 128};
        // Roof tiles, terracotta.
        constexpr AtlasRegion kRoofTiles{896, 384, 128, 128};

        // Every region (for checks).
        // clang-format off
        inline constexpr AtlasRegion kRegions[] = {
            kGrass, kGrassDark, kFieldBrown, kFieldYellow, kFieldGreen, kConcrete, kAsphalt, kRunway,
            kRunwayThreshold, kTaxiway, kRoad, kPavement, kFacadeOffice, kFacadeBrick, kFacadeGlass, kFacadeStone,
            kRoof, kCorrugated, kCorrugatedDark, kBridgePaint, kWhiteRender, kLighthouseBands, kTowerGlass, kPark,
            kSea, kSeaNight, kCloudSea, kSand, kRock, kCliff, kIslandEarth, kIslandGrass,
            kDirt, kGrassNight, kRockNight, kTrees, kBay, kBridgeDeck, kPlanks, kRoofTiles};
        // clang-format on

    } // namespace levels

} // namespace art

#endif
