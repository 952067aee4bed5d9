// Writes the whole asset bundle: models, collision meshes and item layouts
// from code here, then the atlases, sounds and font through the art builder.
//
//   assetbuilder BUNDLE_DIR
//
// Exits non-zero when any file could not be made, or when a layout would not
// be flyable.
#include <chrono>
#include <cstdio>
#include <string>

#include "Art/Art.h"
#include "Formats/Writers.h"
#include "Layouts/Layouts.h"
#include "Levels/LevelKit.h"
#include "Objects/Objects.h"

namespace
{

    using namespace gen;

    // Gathers the outcome of the whole run. Once ok is false nothing sets it back, so one failed
    // file decides the exit code while the files after it are still attempted.
    struct Writer
    {
        std::string bundle;
        bool ok = true;
        // Counts successful writes only.
        int files = 0;

        void Put(const std::string& rel, const std::vector<unsigned char>& bytes)
        {
            if (WriteBundleFile(bundle, rel, bytes))
                ++files;
            else
                ok = false;
        }
    };

    // Writes the model and collision mesh of each location and leaves its boxes in solids, which
    // WriteLayouts needs, so this has to run first.
    void WriteLevels(Writer& w, CollisionSet (&solids)[5])
    {
        static const char* const models[5] = {"level/runway/runway.qfml", "level/city/city.qfml",
                                              "level/oilrig/oilrig.qfml", "level/coast/coast.qfml",
                                              "level/flyingislands/flyingislands.qfml"};
        // One index l ties together models, builders, Locations() and solids. A location that is
        // added or moved must take the same place in all of them, or a mesh is saved under another
        // location's name.
        LevelAssets (*const builders[5])() = {BuildRunway, BuildCity, BuildOilRig, BuildCoast, BuildIslands};
        for (int l = 0; l < 5; ++l)
        {
            LevelAssets level = builders[l]();
            w.Put(models[l], EncodeModel(level.model));
            w.Put("collision/" + Locations()[l].name + "_col.qfml", EncodeCollision(level.collision));
            // Moved only after EncodeCollision has read it; level.collision must not be used below
            // this point.
            solids[l] = std::move(level.collision);
        }
    }

    void WriteObjects(Writer& w)
    {
        // The builders share one argumentless signature. The two captureless lambdas convert to
        // the same function pointer type, which lets BuildGate and its flag fit the table.
        const struct
        {
            const char* path;
            Model (*build)();
        } objects[] = {
            {"plane/cloudwalker_biplane.qfml", BuildBiplane},
            {"plane/sirocco_monoplane.qfml", BuildMonoplane},
            {"plane/seapig_seaplane.qfml", BuildSeaplane},
            {"plane/propellor.qfml", BuildPropeller},
            {"plane/propellor_ui.qfml", BuildPropellerUi},
            {"object/balloon1.qfml", BuildBalloon},
            {"object/coin1.qfml", BuildCoin},
            {"object/dogtags.qfml", BuildDogTags},
            {"object/gate1.qfml", [] { return BuildGate(true); }},
            {"object/gate2.qfml", [] { return BuildGate(false); }},
            {"object/gate3.qfml", BuildStarGate},
            {"level/coast/beam.qfml", BuildBeam},
            {"logo/logo.qfml", BuildLogo},
        };
        for (const auto& o : objects)
            w.Put(o.path, EncodeModel(o.build()));
    }

    // Builds five layouts per location against the boxes from WriteLevels, checks each one and
    // writes it.
    void WriteLayouts(Writer& w, const CollisionSet (&solids)[5])
    {
        for (int l = 0; l < 5; ++l)
        {
            const std::string stem = "layout/" + Locations()[l].name;
            const LocationLayouts layouts = BuildLayouts(l, solids[l]);
            // The pointers refer into layouts just above, so that object has to outlive this
            // table.
            const struct
            {
                std::string path;
                const Layout* layout;
            } files[] = {{stem + "_tt_easy.qfml", &layouts.rings[0]},
                         {stem + "_tt_normal.qfml", &layouts.rings[1]},
                         {stem + "_tt_hard.qfml", &layouts.rings[2]},
                         {stem + "_bb.qfml", &layouts.balloons},
                         {stem + "_cc.qfml", &layouts.coins}};
            for (const auto& f : files)
            {
                // A layout with problems is still written below. Each problem is printed and
                // clears ok, so the bundle is complete but the run exits with 1.
                for (const std::string& problem : CheckLayout(*f.layout, solids[l]))
                {
                    std::fprintf(stderr, "assetbuilder: %s: %s\n", f.path.c_str(), problem.c_str());
                    w.ok = false;
                }
                w.Put(f.path, EncodeLayout(*f.layout));
            }
        }
    }

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2)
    {
        std::fprintf(stderr, "usage: %s BUNDLE_DIR\n", argv[0]);
        // 2 marks wrong usage, 1 a failed build.
        return 2;
    }
    const auto began = std::chrono::steady_clock::now();
    Writer w;
    w.bundle = argv[1];
    CollisionSet solids[5];
    WriteLevels(w, solids);
    WriteObjects(w);
    WriteLayouts(w, solids);
    // Taken before the art builder starts, so this time covers the same files that w.files counts.
    const double ownSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    // Runs even when an earlier file failed. It is given only the bundle path, so its own files do
    // not enter w.files.
    if (!art::BuildArt(w.bundle))
    {
        std::fprintf(stderr, "assetbuilder: the atlases, sounds or font could not be written\n");
        w.ok = false;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    std::printf("assetbuilder: bundle written to %s in %.2f s (%d model, collision and layout files in %.2f s)\n",
                w.bundle.c_str(), seconds, w.files, ownSeconds);
    return w.ok ? 0 : 1;
}
