/*
 * Counts how many slots of the asset registries hold something usable, reading the global lists
 * without changing them. Registries takes a fresh snapshot with one flag per slot; FilledSlots
 * joins those flags into one flat list, and Summary turns them into counts. A list that has not
 * been loaded has no slots and shows as 0/0.
 */
#include "Loaders/AssetReport.h"

#include <cstdio>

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

namespace AssetReport
{
    namespace
    {
        struct TRegistryFill
        {
            const char* szName;
            std::vector<bool> filled;
        };

        std::vector<TRegistryFill> Registries()
        {
            // The size must match the number of blocks below, and their order is the order of both
            // reports.
            std::vector<TRegistryFill> out(6);
            out[0].szName = "textures";
            for (unsigned int name : GameTextures::TextureList)
                out[0].filled.push_back(name != Registry::NO_NAME);
            out[1].szName = "models";
            for (const mdl::CModelQFM* m : GameModels::ModelList)
                out[1].filled.push_back(m != nullptr && m->m_bLoaded != 0);
            out[2].szName = "collisions";
            for (const CQFMCollision* c : GameCollisions::CollisionList)
                out[2].filled.push_back(c != nullptr && c->m_nAABBCount + c->m_nOBBCount > 0);
            out[3].szName = "sounds";
            for (unsigned int buffer : GameSounds::SoundList)
                out[3].filled.push_back(buffer != Registry::NO_NAME);
            out[4].szName = "fonts";
            for (const renderer::CFreetypeFont* f : GameFonts::FontList)
            {
                // Stays 0 for a null font, so only a font that reports a positive width for 'A'
                // counts as filled.
                int width = 0;
                if (f != nullptr)
                    f->GetCharacterWidth('A', &width);
                out[4].filled.push_back(width > 0);
            }
            out[5].szName = "layouts";
            for (const CQFMLayout* l : GameLayouts::LayoutList)
                out[5].filled.push_back(l != nullptr && l->m_nCount > 0);
            return out;
        }
    }

    // With the lists loaded, 3 texture flags come first, then 18 for models, so the collision
    // flags start at index 21.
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
            // The comma goes in front of each part but the first, so none is left at the end.
            std::snprintf(part, sizeof part, "%s %s %u/%zu", i == 0 ? "" : ",", registries[i].szName, filled,
                          registries[i].filled.size());
            text += part;
        }
        return text;
    }
}
