#include "Art/Art.h"

#include <cairo.h>
#include <dlfcn.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>
#include <vector>

#include "Art/LevelsAtlas.h"
#include "Art/ObjectsAtlas.h"
#include "Art/Sounds.h"
#include "Art/UiAtlas.h"
#include "Formats/ReplaceFile.h"

#ifndef FLITWING_FONT_SOURCE
#define FLITWING_FONT_SOURCE "/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed.ttf"
#endif

namespace art
{

    namespace
    {

        namespace fs = std::filesystem;

        bool Report(bool ok, const char* what)
        {
            if (!ok)
            {
                std::fprintf(stderr, "assetbuilder: could not write %s\n", what);
            }
            return ok;
        }

        // The game ships DejaVu Sans Condensed under its own file name.
        bool CopyFont(const fs::path& target)
        {
            std::ifstream source(FLITWING_FONT_SOURCE, std::ios::binary);
            const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(source)),
                                                   std::istreambuf_iterator<char>());
            if (!source || bytes.empty())
            {
                std::fprintf(stderr, "assetbuilder: cannot read %s\n", FLITWING_FONT_SOURCE);
                return false;
            }
            return gen::ReplaceFile(target.string(), bytes);
        }

        // Text drawing fills cairo's and fontconfig's caches; drop them so a leak
        // checker (sanitizer builds run this program during the build) sees a clean
        // exit. fontconfig comes in through cairo, so its clean-up is looked up at
        // run time rather than linked.
        void ReleaseFontCaches()
        {
            cairo_debug_reset_static_data();
            using FinishFunction = void (*)();
            if (auto finish = reinterpret_cast<FinishFunction>(dlsym(RTLD_DEFAULT, "FcFini")))
            {
                finish();
            }
        }

    } // namespace

    bool BuildArt(const std::string& bundleDir)
    {
        const fs::path root(bundleDir);
        std::error_code ec;
        for (const char* sub : {"texture", "audio", "fonts"})
        {
            fs::create_directories(root / sub, ec);
            if (ec)
            {
                return Report(false, (root / sub).c_str());
            }
        }
        const fs::path texture = root / "texture";
        bool ok = Report(BuildUiAtlas((texture / "2d-resource-1.ipng").string()), "texture/2d-resource-1.ipng");
        ok = Report(BuildObjectsAtlas((texture / "tex-objects-1.ipng").string()), "texture/tex-objects-1.ipng") && ok;
        ok = Report(BuildLevelsAtlas((texture / "tex-levels-1.ipng").string()), "texture/tex-levels-1.ipng") && ok;
        ok = Report(BuildSounds((root / "audio").string()), "audio/") && ok;
        ok = Report(CopyFont(root / "fonts" / "QuillfenSans.ttf"), "fonts/QuillfenSans.ttf") && ok;
        ReleaseFontCaches();
        return ok;
    }

} // namespace art
