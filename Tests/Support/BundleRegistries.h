#ifndef TESTS_SUPPORT_BUNDLEREGISTRIES_H
#define TESTS_SUPPORT_BUNDLEREGISTRIES_H

// Loading the game's asset registries from the built bundle for a whole
// suite. The registries read paths relative to the working directory, so
// loading runs inside FLITWING_BUNDLE_DIR and then returns to where the suite
// was. Only for suites linked with the game library; a GL context and the
// renderer (and, for sounds, OpenAL) must be up first.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>

#include "Loaders/GameCollisions.h"
#include "Loaders/GameFonts.h"
#include "Loaders/GameLayouts.h"
#include "Loaders/GameModels.h"
#include "Loaders/GameSounds.h"
#include "Loaders/GameTextures.h"

namespace testsupport
{
    // The registries a suite needs, or-ed together.
    enum EBundleRegistry : unsigned int
    {
        BUNDLE_TEXTURES = 1u << 0,
        BUNDLE_MODELS = 1u << 1,
        BUNDLE_COLLISIONS = 1u << 2,
        BUNDLE_SOUNDS = 1u << 3,
        BUNDLE_FONTS = 1u << 4,
        BUNDLE_LAYOUTS = 1u << 5,
        BUNDLE_ALL = (1u << 6) - 1u
    };

    // Loads the chosen registries from the bundle; false (nothing loaded)
    // when there is no bundle to enter.
    inline bool LoadBundleRegistries(unsigned int registries)
    {
        char cwd[4096];
        const bool haveCwd = getcwd(cwd, sizeof(cwd)) != nullptr;
        const char* bundle = std::getenv("FLITWING_BUNDLE_DIR");
        if (bundle == nullptr || chdir(bundle) != 0)
            return false;
        if (registries & BUNDLE_TEXTURES)
            GameTextures::LoadGameTextures();
        if (registries & BUNDLE_MODELS)
            GameModels::LoadGameModels();
        if (registries & BUNDLE_COLLISIONS)
            GameCollisions::LoadGameCollisions();
        if (registries & BUNDLE_SOUNDS)
            GameSounds::LoadGameSounds();
        if (registries & BUNDLE_FONTS)
            GameFonts::LoadGameFonts();
        if (registries & BUNDLE_LAYOUTS)
            GameLayouts::LoadGameLayouts();
        if (haveCwd && chdir(cwd) != 0)
            ADD_FAILURE() << "cannot return to " << cwd;
        return true;
    }

    // Deletes the chosen registries: sounds first, then the models before
    // the meshes and textures they use.
    inline void DeleteBundleRegistries(unsigned int registries)
    {
        if (registries & BUNDLE_SOUNDS)
            GameSounds::DeleteGameSounds();
        if (registries & BUNDLE_MODELS)
            GameModels::DeleteGameModels();
        if (registries & BUNDLE_COLLISIONS)
            GameCollisions::DeleteGameCollisions();
        if (registries & BUNDLE_TEXTURES)
            GameTextures::DeleteGameTextures();
        if (registries & BUNDLE_FONTS)
            GameFonts::DeleteGameFonts();
        if (registries & BUNDLE_LAYOUTS)
            GameLayouts::DeleteGameLayouts();
    }
}

#endif
