// The six registries on the built bundle: every slot filled after loading;
// a bundle with one file missing or damaged leaves exactly that slot empty
// and the report names it;
// deleting twice releases each asset once.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>

#include <AL/al.h>

#include "AssetFiles.h"
#include "GLContext.h"
#include "Legacy/CModelQFM.h"
#include "Legacy/CQFMCollision.h"
#include "Loaders/AssetReport.h"
#include "Loaders/CQFMLayout.h"
#include "Loaders/GameCollisions.h"
#include "Loaders/GameFonts.h"
#include "Loaders/GameLayouts.h"
#include "Loaders/GameModels.h"
#include "Loaders/GameSounds.h"
#include "Loaders/GameTextures.h"
#include "Render/CFreetypeFont.h"
#include "Render/COpenGLES.h"
#include "Sound/COpenAL.h"

using namespace assettest;

namespace
{
    // Loads the six asset registries from the built bundle, or from a spoiled copy of it, and
    // compares slots, report lines and released handles with what is expected. All slots are
    // numbered in one row by SlotIndex, which ExpectFilledExcept holds against
    // AssetReport::FilledSlots. The registries are global lists that outlive a test, so the
    // fixture empties them afterwards, while GL and audio are still up. An empty texture or sound
    // slot reads as NONE, an empty slot of the other registries as nullptr.
    const unsigned NONE = ~0u;

    // Adds up the sizes of the registries before the given one. With sizes 3, 18, 5, 15, 6 and 25,
    // the sounds start at 3 + 18 + 5 = 26 and layout 16 is 47 + 16 = 63. Registry 6 with slot 0 is
    // allowed and gives the total, 72.
    std::size_t SlotIndex(int registry, int slot)
    {
        // The order must be that of AssetReport::FilledSlots; swapping two entries here would make
        // the tests look at the wrong slots.
        const std::size_t sizes[] = {GameTextures::TEXTURE_COUNT, GameModels::MODEL_COUNT, GameCollisions::COLLISION_COUNT,
                                     GameSounds::SOUND_COUNT,     GameFonts::FONT_COUNT,   GameLayouts::LAYOUT_COUNT};
        std::size_t index = 0;
        for (int r = 0; r < registry; ++r)
            index += sizes[r];
        return index + static_cast<std::size_t>(slot);
    }

    // The tables hold relative paths such as "audio/crash.ogg", so the directory object has to
    // live until the last registry is loaded.
    void LoadAll(const std::string& dir)
    {
        WorkingDirectory here(dir);
        GameTextures::LoadGameTextures();
        GameModels::LoadGameModels();
        GameCollisions::LoadGameCollisions();
        GameSounds::LoadGameSounds();
        GameFonts::LoadGameFonts();
        GameLayouts::LoadGameLayouts();
    }

    // Tests call this themselves and TearDown calls it again, so it has to be harmless on
    // registries that are already empty.
    void DeleteAll()
    {
        GameSounds::DeleteGameSounds();
        GameModels::DeleteGameModels();
        GameCollisions::DeleteGameCollisions();
        GameTextures::DeleteGameTextures();
        GameFonts::DeleteGameFonts();
        GameLayouts::DeleteGameLayouts();
    }
}

class Registries : public ::testing::Test
{
protected:
    void SetUp() override
    {
        REQUIRE_GL(m_gl);
        // The sound registry needs a device; OpenAL Soft's null driver is one
        // everywhere (kept if the caller chose another).
        setenv("ALSOFT_DRIVERS", "null", 0);
        // Both systems have to be up before a test calls LoadAll, since textures need a GL context
        // and sound buffers an audio one.
        renderer::COpenGL::Initialise();
        snd::COpenAL::Initialise();
        // Without a device the context is null and the sound slots are expected to stay empty, so
        // the other registries can still be tested.
        m_bAudio = snd::COpenAL::GetInstance()->GetContext() != nullptr;
    }

    void TearDown() override
    {
        // Googletest calls TearDown even when SetUp fails or skips; without a valid context the GL
        // deletes must not run.
        if (!m_gl.IsValid())
            return;
        // The assets go first because deleting textures and sound buffers needs the contexts that
        // the two shutdowns take away.
        DeleteAll();
        snd::COpenAL::Shutdown();
        renderer::COpenGL::Shutdown();
    }

    // Everything filled except the listed slots (sounds only with a device).
    void ExpectFilledExcept(const std::vector<std::size_t>& empty)
    {
        const std::vector<bool> filled = AssetReport::FilledSlots();
        // Stops before the loop if the row is not 72 long. A failed ASSERT leaves only this
        // helper, and the calling test carries on.
        ASSERT_EQ(filled.size(), SlotIndex(6, 0));
        for (std::size_t i = 0; i < filled.size(); ++i)
        {
            // Sounds are slots 26 to 40.
            const bool isSound = i >= SlotIndex(3, 0) && i < SlotIndex(4, 0);
            const bool expected = std::find(empty.begin(), empty.end(), i) == empty.end() && (m_bAudio || !isSound);
            EXPECT_EQ(filled[i], expected) << "slot " << i;
        }
    }

    testsupport::GLContext m_gl;
    bool m_bAudio = false;
};

TEST_F(Registries, FillEverySlotFromTheBuiltBundle)
{
    LoadAll(BundleDir());
    // The summary below expects 15/15 sounds, which can only hold with a device, so this check
    // explains a failure there.
    EXPECT_TRUE(m_bAudio) << "OpenAL Soft's null driver gives a device";
    ExpectFilledExcept({});
    {
        // The directory object inside LoadAll ended with that call, so the report needs its own to
        // resolve the relative paths.
        WorkingDirectory here(BundleDir());
        EXPECT_TRUE(AssetReport::EmptySlotLines().empty());
    }
    EXPECT_EQ(AssetReport::Summary(),
              "assets: textures 3/3, models 18/18, collisions 5/5, sounds 15/15, fonts 6/6, layouts 25/25");
    // The logo is the last of the 18 models, so this also shows that the list runs to its end in
    // enumerator order.
    EXPECT_EQ(GameModels::GetGameModel(GameModels::MODEL_LOGO), GameModels::ModelList[17]);
    EXPECT_EQ(GameLayouts::GetGameLayout(GameLayouts::LAYOUT_CITY_BB)->m_nType, 1u);
}

TEST_F(Registries, OneMissingOrDamagedFileEmptiesOnlyItsSlotAndNamesIt)
{
    // One row spoils one file and lists every slot that file feeds, as indices into the common
    // row, with the reason the report must give.
    struct Case
    {
        const char* file;
        std::function<void(const ScratchBundle&, const std::string&)> spoil;
        std::vector<std::size_t> empty;
        const char* reason;
    };
    auto remove = [](const ScratchBundle& b, const std::string& f) { b.Remove(f); };
    auto garble = [](const ScratchBundle& b, const std::string& f) { b.Overwrite(f, "this is not what it claims to be"); };
    // For a ring course 100 bytes hold the 24-byte header and three whole 24-byte rings, so the
    // file opens and its header reads, but a larger count cannot be met.
    auto cut = [](const ScratchBundle& b, const std::string& f) { b.Truncate(f, 100); };
    // A directory in the file's place is there but cannot be read.
    auto directory = [](const ScratchBundle& b, const std::string& f) {
        // The file has to go first, since a directory cannot be made under a name that is taken.
        b.Remove(f);
        std::filesystem::create_directory(b.Dir() + "/" + f);
    };
    // All six fonts come from one file at different settings, so spoiling it empties six slots;
    // the other rows empty one.
    const Case cases[] = {
        {"texture/tex-objects-1.ipng", remove, {SlotIndex(0, 1)}, "missing"},
        {"texture/2d-resource-1.ipng", garble, {SlotIndex(0, 2)}, "malformed"},
        {"object/coin1.qfml", remove, {SlotIndex(1, 11)}, "missing"},
        {"plane/sirocco_monoplane.qfml", cut, {SlotIndex(1, 6)}, "malformed"},
        {"level/city/city.qfml", directory, {SlotIndex(1, 1)}, "unreadable"},
        {"collision/city_col.qfml", remove, {SlotIndex(2, 1)}, "missing"},
        {"audio/crash.ogg", remove, {SlotIndex(3, 1)}, "missing"},
        {"audio/menu_click.ogg", garble, {SlotIndex(3, 14)}, "malformed"},
        {"fonts/QuillfenSans.ttf", garble,
         {SlotIndex(4, 0), SlotIndex(4, 1), SlotIndex(4, 2), SlotIndex(4, 3), SlotIndex(4, 4), SlotIndex(4, 5)},
         "malformed"},
        {"fonts/QuillfenSans.ttf", remove,
         {SlotIndex(4, 0), SlotIndex(4, 1), SlotIndex(4, 2), SlotIndex(4, 3), SlotIndex(4, 4), SlotIndex(4, 5)},
         "missing"},
        {"layout/city_bb.qfml", remove, {SlotIndex(5, 16)}, "missing"},
        {"layout/coast_tt_hard.qfml", cut, {SlotIndex(5, 11)}, "malformed"},
        {"layout/runway_cc.qfml", directory, {SlotIndex(5, 20)}, "unreadable"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.file);
        // A fresh copy for each row keeps the damage of one case out of the next.
        ScratchBundle bundle;
        c.spoil(bundle, c.file);
        LoadAll(bundle.Dir());
        ExpectFilledExcept(c.empty);
        // The lists keep one entry per table row whatever failed.
        EXPECT_EQ(GameModels::ModelList.size(), static_cast<std::size_t>(GameModels::MODEL_COUNT));
        EXPECT_EQ(GameLayouts::LayoutList.size(), static_cast<std::size_t>(GameLayouts::LAYOUT_COUNT));
        // One line per empty slot, naming the file, why, and the slot.
        std::vector<std::string> lines;
        {
            WorkingDirectory here(bundle.Dir());
            lines = AssetReport::EmptySlotLines();
        }
        ASSERT_EQ(lines.size(), c.empty.size());
        // Searching backwards from position 0 can only match at the start of the line, so this is
        // a prefix test; the slot text after the bracket is left to the next test.
        for (const std::string& line : lines)
            EXPECT_EQ(line.rfind(std::string(c.file) + ": " + c.reason + " (", 0), 0u) << line;
        // Emptied here so that the slots filled in the next row can only come from its own load.
        DeleteAll();
    }
}

// Compares whole lines and their order, textures before layouts. The slot number counts within its
// registry, so the layout reads 16 and not 63, and an empty file counts as malformed rather than
// missing.
TEST_F(Registries, ANamedLineGivesTheRegistryAndSlot)
{
    ScratchBundle bundle;
    bundle.Remove("layout/city_bb.qfml");
    bundle.Overwrite("texture/tex-levels-1.ipng", "");
    LoadAll(bundle.Dir());
    WorkingDirectory here(bundle.Dir());
    const std::vector<std::string> expected = {"texture/tex-levels-1.ipng: malformed (textures slot 0)",
                                               "layout/city_bb.qfml: missing (layouts slot 16)"};
    EXPECT_EQ(AssetReport::EmptySlotLines(), expected);
}

TEST_F(Registries, DeletingTwiceReleasesOnceAndKeepsTheLists)
{
    LoadAll(BundleDir());
    // The name is saved now because the getter answers NONE after deletion, and glIsTexture needs
    // it to show that GL itself let the texture go.
    const unsigned texture = GameTextures::GetGameTexture(GameTextures::TEXTURE_OBJECTS);
    ASSERT_NE(texture, NONE);
    DeleteAll();
    EXPECT_FALSE(glIsTexture(texture));
    DeleteAll();
    for (int t = 0; t < GameTextures::TEXTURE_COUNT; ++t)
        EXPECT_EQ(GameTextures::GetGameTexture(static_cast<GameTextures::ETextures>(t)), NONE);
    for (int m = 0; m < GameModels::MODEL_COUNT; ++m)
        EXPECT_EQ(GameModels::GetGameModel(static_cast<GameModels::EModels>(m)), nullptr);
    for (int s = 0; s < GameSounds::SOUND_COUNT; ++s)
        EXPECT_EQ(GameSounds::GetGameSound(static_cast<GameSounds::ESounds>(s)), NONE);
    // Deleting empties the entries but keeps the list lengths, so an index from the tables stays
    // within the list.
    EXPECT_EQ(GameFonts::FontList.size(), static_cast<std::size_t>(GameFonts::FONT_COUNT));
    EXPECT_EQ(GameCollisions::CollisionList.size(), static_cast<std::size_t>(GameCollisions::COLLISION_COUNT));
    for (CQFMLayout* l : GameLayouts::LayoutList)
        EXPECT_EQ(l, nullptr);
}

// A getter asked before its list is filled, or for an index outside the
// table, answers the empty entry instead of reading past the list.
TEST_F(Registries, GettersOutsideTheListAnswerTheEmptyEntry)
{
    LoadAll(BundleDir());
    EXPECT_EQ(GameTextures::GetGameTexture(static_cast<GameTextures::ETextures>(GameTextures::TEXTURE_COUNT)), NONE);
    EXPECT_EQ(GameModels::GetGameModel(static_cast<GameModels::EModels>(-1)), nullptr);
    EXPECT_EQ(GameLayouts::GetGameLayout(static_cast<GameLayouts::ELayouts>(GameLayouts::LAYOUT_COUNT)), nullptr);
    // Must come before the lists are cleared, because they hold the handles and pointers that the
    // deletes work from.
    DeleteAll();

    // An empty list is the state before any load, so even a valid enumerator is now out of range.
    // TearDown will run the deletes on these empty lists too.
    GameTextures::TextureList.clear();
    GameSounds::SoundList.clear();
    GameFonts::FontList.clear();
    GameCollisions::CollisionList.clear();
    EXPECT_EQ(GameTextures::GetGameTexture(GameTextures::TEXTURE_OBJECTS), NONE);
    EXPECT_EQ(GameSounds::GetGameSound(GameSounds::SOUND_ENGINE), NONE);
    EXPECT_EQ(GameFonts::GetGameFont(GameFonts::FONT_BLACK_13), nullptr);
    EXPECT_EQ(GameCollisions::GetGameCollision(GameCollisions::COLLISION_FLYINGISLANDS), nullptr);
}

// Needs no fixture, since it only reads the constant tables. Enumerators index the tables by
// position, so a row inserted in one and not in the other shifts everything after it, and these
// samples catch that.
TEST(RegistryTables, FollowTheirEnumerators)
{
    EXPECT_STREQ(GameTextures::TextureFiles[GameTextures::TEXTURE_2D_RESOURCE].szPath, "texture/2d-resource-1.ipng");
    EXPECT_EQ(GameTextures::TextureFiles[GameTextures::TEXTURE_2D_RESOURCE].nMagFilter, static_cast<unsigned>(GL_NEAREST));
    EXPECT_EQ(GameTextures::TextureFiles[GameTextures::TEXTURE_LEVELS].nMinFilter, static_cast<unsigned>(GL_LINEAR));
    EXPECT_STREQ(GameModels::ModelFiles[GameModels::MODEL_BEAM], "level/coast/beam.qfml");
    EXPECT_STREQ(GameModels::ModelFiles[GameModels::MODEL_SEAPIG_SEAPLANE], "plane/seapig_seaplane.qfml");
    EXPECT_STREQ(GameCollisions::CollisionFiles[GameCollisions::COLLISION_FLYINGISLANDS], "collision/flyingislands_col.qfml");
    EXPECT_STREQ(GameSounds::SoundFiles[GameSounds::SOUND_321COUNTDOWN_TICK], "audio/321countdownTick.ogg");
    EXPECT_STREQ(GameSounds::SoundFiles[GameSounds::SOUND_MENU_CLICK], "audio/menu_click.ogg");
    EXPECT_EQ(GameFonts::FontFiles[GameFonts::FONT_BLACK_13].nSize, 13);
    EXPECT_FALSE(GameFonts::FontFiles[GameFonts::FONT_BLACK_13].bShadow);
    EXPECT_FLOAT_EQ(GameFonts::FontFiles[GameFonts::FONT_GOLD_18].colour.y, 0.63f);
    // Ring courses come first, three difficulties for each of five places: place 4, difficulty 2
    // is 3 * 4 + 2 = 14. The five bb files follow from 15 and the five cc files from 20, which
    // makes 24 the last.
    EXPECT_STREQ(GameLayouts::LayoutFiles[3 * 4 + 2], "layout/flyingislands_tt_hard.qfml");
    EXPECT_STREQ(GameLayouts::LayoutFiles[15 + 2], "layout/oilrig_bb.qfml");
    EXPECT_STREQ(GameLayouts::LayoutFiles[20 + 4], "layout/flyingislands_cc.qfml");
}

TEST_F(Registries, LoadingAgainReleasesWhatTheFirstLoadMade)
{
    LoadAll(BundleDir());
    const unsigned first = GameTextures::GetGameTexture(GameTextures::TEXTURE_LEVELS);
    const unsigned buffer = GameSounds::GetGameSound(GameSounds::SOUND_ENGINE);
    LoadAll(BundleDir());
    // Had the second load appended to the list, this would be 6 instead of 3.
    EXPECT_EQ(GameTextures::TextureList.size(), static_cast<std::size_t>(GameTextures::TEXTURE_COUNT));
    EXPECT_EQ(GameModels::ModelList.size(), static_cast<std::size_t>(GameModels::MODEL_COUNT));
    ExpectFilledExcept({});
    // GL may hand a freed name out again. If the new texture got the old name, that name is
    // rightly alive and says nothing about the release, so the check applies only when they
    // differ.
    if (GameTextures::GetGameTexture(GameTextures::TEXTURE_LEVELS) != first)
    {
        EXPECT_FALSE(glIsTexture(first));
    }
    // Buffer names can be reused in the same way, and without a device both values would be NONE.
    if (m_bAudio && GameSounds::GetGameSound(GameSounds::SOUND_ENGINE) != buffer)
    {
        EXPECT_FALSE(alIsBuffer(buffer));
    }
}
