/*
 * Checks which asset slots were filled by loading and explains the empty ones. Registries takes a
 * fresh snapshot of the six global lists on each call, and the flags, the summary and the per-slot
 * lines are all built from it, so they agree on what counts as filled. For an empty slot the file
 * itself is probed again to find the reason. The results mean something only after the loaders
 * have run.
 */
#include "Loaders/AssetReport.h"

#include <cstdio>
#include <filesystem>

#include <AL/alc.h>

#include "Legacy/CModelQFM.h"
#include "Legacy/CQFMCollision.h"
#include "Loaders/CQFMLayout.h"
#include "Loaders/GameCollisions.h"
#include "Loaders/GameFonts.h"
#include "Loaders/GameLayouts.h"
#include "Loaders/GameModels.h"
#include "Loaders/GameSounds.h"
#include "Loaders/GameTextures.h"
#include "Loaders/RegistryList.h"
#include "Render/CFreetypeFont.h"
#include "Sound/CSound.h"

namespace AssetReport
{
    namespace
    {
        // The two vectors run in parallel: index i is slot i in both, which holds as long as
        // entries go in through Add.
        struct TRegistryFill
        {
            const char* szName;
            std::vector<bool> filled;
            std::vector<const char*> files; // the table's file of each slot
            bool bAudio = false;            // fills only with an audio device
        };

        void Add(TRegistryFill& registry, bool filled, const char* file)
        {
            registry.filled.push_back(filled);
            registry.files.push_back(file);
        }

        // The position in this vector fixes the registry order of everything reported, including
        // the flat list from FilledSlots.
        std::vector<TRegistryFill> Registries()
        {
            std::vector<TRegistryFill> out(6);
            out[0].szName = "textures";
            for (std::size_t i = 0; i < GameTextures::TextureList.size(); ++i)
                Add(out[0], GameTextures::TextureList[i] != Registry::NO_NAME, GameTextures::TextureFiles[i].szPath);
            out[1].szName = "models";
            for (std::size_t i = 0; i < GameModels::ModelList.size(); ++i)
            {
                const mdl::CModelQFM* m = GameModels::ModelList[i];
                // A model object can exist without its file having loaded, so the pointer alone
                // does not prove the slot filled.
                Add(out[1], m != nullptr && m->m_bLoaded != 0, GameModels::ModelFiles[i]);
            }
            out[2].szName = "collisions";
            for (std::size_t i = 0; i < GameCollisions::CollisionList.size(); ++i)
            {
                const CQFMCollision* c = GameCollisions::CollisionList[i];
                Add(out[2], c != nullptr && c->m_nAABBCount + c->m_nOBBCount > 0, GameCollisions::CollisionFiles[i]);
            }
            out[3].szName = "sounds";
            out[3].bAudio = true;
            for (std::size_t i = 0; i < GameSounds::SoundList.size(); ++i)
                Add(out[3], GameSounds::SoundList[i] != Registry::NO_NAME, GameSounds::SoundFiles[i]);
            out[4].szName = "fonts";
            for (std::size_t i = 0; i < GameFonts::FontList.size(); ++i)
            {
                const renderer::CFreetypeFont* f = GameFonts::FontList[i];
                // Stays 0 for a null font or one that gives no width for 'A', and either leaves
                // the slot empty.
                int width = 0;
                if (f != nullptr)
                    f->GetCharacterWidth('A', &width);
                Add(out[4], width > 0, GameFonts::FontFiles[i].szFile);
            }
            out[5].szName = "layouts";
            for (std::size_t i = 0; i < GameLayouts::LayoutList.size(); ++i)
            {
                const CQFMLayout* l = GameLayouts::LayoutList[i];
                Add(out[5], l != nullptr && l->m_nCount > 0, GameLayouts::LayoutFiles[i]);
            }
            return out;
        }

        // "missing" or "unreadable" when the file cannot be read at all;
        // null when it can, so its loader refused what it holds.
        const char* FileFault(const char* path)
        {
            // The error_code overload reports failure through the returned type instead of
            // throwing.
            std::error_code error;
            const std::filesystem::file_status status = std::filesystem::status(path, error);
            if (status.type() == std::filesystem::file_type::not_found)
                return "missing";
            // Catches directories, which fopen may open for reading on some systems, and a status
            // that could not be determined.
            if (status.type() != std::filesystem::file_type::regular)
                return "unreadable";
            std::FILE* file = std::fopen(path, "rb");
            if (file == nullptr)
                return "unreadable";
            char byte = 0;
            // A zero-byte file also reads no byte but sets no error flag, so it counts as readable
            // and ends up listed as malformed.
            const bool failed = std::fread(&byte, 1, 1, file) != 1 && std::ferror(file) != 0;
            std::fclose(file);
            return failed ? "unreadable" : nullptr;
        }

        // Without an audio device no sound gets a buffer: only a file that
        // does not decode is at fault then.
        bool DecodesWithoutDevice(const char* path)
        {
            // With a current context the device is not the reason for the empty slot, so the file
            // is not decoded again.
            if (alcGetCurrentContext() != nullptr)
                return false;
            snd::CSound sound;
            const bool decoded = sound.Load(path) == 0;
            sound.Free();
            return decoded;
        }
    }

    // Slots are numbered straight through: with 3 textures and 18 models, the first collision flag
    // is at index 21.
    std::vector<bool> FilledSlots()
    {
        std::vector<bool> all;
        for (const TRegistryFill& r : Registries())
            all.insert(all.end(), r.filled.begin(), r.filled.end());
        return all;
    }

    std::string Summary()
    {
        std::string text = "assets:";
        const std::vector<TRegistryFill> registries = Registries();
        for (std::size_t i = 0; i < registries.size(); ++i)
        {
            unsigned int filled = 0;
            for (bool f : registries[i].filled)
                filled += f ? 1 : 0;
            char part[64];
            // The format supplies the space and the prefix only the comma, giving "assets:
            // textures 3/3, models 18/18".
            std::snprintf(part, sizeof part, "%s %s %u/%zu", i == 0 ? "" : ",", registries[i].szName, filled,
                          registries[i].filled.size());
            text += part;
        }
        return text;
    }

    std::vector<std::string> EmptySlotLines()
    {
        std::vector<std::string> lines;
        unsigned int silent = 0;
        for (const TRegistryFill& registry : Registries())
        {
            for (std::size_t slot = 0; slot < registry.filled.size(); ++slot)
            {
                if (registry.filled[slot])
                    continue;
                const char* file = registry.files[slot];
                const char* fault = FileFault(file);
                // The file check comes first, so a missing sound is still listed by name when
                // there is no device. Other registries never reach the decoding.
                if (fault == nullptr && registry.bAudio && DecodesWithoutDevice(file))
                {
                    ++silent;
                    continue;
                }
                lines.push_back(std::string(file) + ": " + (fault != nullptr ? fault : "malformed") + " (" +
                                registry.szName + " slot " + std::to_string(slot) + ")");
            }
        }
        // With 12 empty sound slots, one of them a missing file and the rest decodable, the list
        // gets one "missing" line and this one counting 11.
        if (silent > 0)
            lines.push_back("no audio device: " + std::to_string(silent) + " sounds not loaded; the game runs silent");
        return lines;
    }

    // Prints nothing when every slot is filled.
    void ReportEmptySlots()
    {
        for (const std::string& line : EmptySlotLines())
            std::fprintf(stderr, "flitwing: %s\n", line.c_str());
    }
}
