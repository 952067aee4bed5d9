#include "Art/Art.h"

#include <cairo.h>
#include <dlfcn.h>

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "Art/LevelsAtlas.h"
#include "Art/ObjectsAtlas.h"
#include "Art/Sounds.h"
#include "Art/UiAtlas.h"

#ifndef FLITWING_FONT_SOURCE
#define FLITWING_FONT_SOURCE "/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed.ttf"
#endif

namespace art {

namespace {

namespace fs = std::filesystem;

bool Report(bool ok, const char* what)
{
    if (!ok) {
        std::fprintf(stderr, "assetbuilder: could not write %s\n", what);
    }
    return ok;
}

// The game ships DejaVu Sans Condensed under its own file name.
bool CopyFont(const fs::path& target)
{
    std::error_code ec;
    const fs::path temp = target.string() + ".tmp";
    fs::copy_file(FLITWING_FONT_SOURCE, temp, fs::copy_options::overwrite_existing, ec);
    if (!ec) {
        fs::rename(temp, target, ec);
    }
    if (ec) {
        fs::remove(temp, ec);
        return false;
    }
    return true;
}

// Text drawing fills cairo's and fontconfig's caches; drop them so a leak
// checker (sanitizer builds run this program during the build) sees a clean
// exit. fontconfig comes in through cairo, so its clean-up is looked up at
// run time rather than linked.
void ReleaseFontCaches()
{
    cairo_debug_reset_static_data();
    using FinishFunction = void (*)();
    if (auto finish = reinterpret_cast<FinishFunction>(dlsym(RTLD_DEFAULT, "FcFini"))) {
        finish();
    }
}

}  // namespace

bool BuildArt(const std::string& bundleDir)
{
    const fs::path root(bundleDir);
    std::error_code ec;
    for (const char* sub : {"texture", "audio", "fonts"}) {
        fs::create_directories(root / sub, ec);
        if (ec) {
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

}  // namespace art
