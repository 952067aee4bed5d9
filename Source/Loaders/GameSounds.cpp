#include "Loaders/GameSounds.h"

namespace GameSounds
{
    const char* const SoundFiles[SOUND_COUNT] = {
        "audio/engine.ogg",
        "audio/crash.ogg",
        "audio/collect_ringnormal.ogg",
        "audio/collect_ringstar.ogg",
        "audio/balloonpop.ogg",
        "audio/collect_coin.ogg",
        "audio/collect_dogtag.ogg",
        "audio/321countdownTick.ogg",
        "audio/321countdownGO.ogg",
        "audio/hiscore_fail.ogg",
        "audio/hiscore_success.ogg",
        "audio/menu_fwd.ogg",
        "audio/menu_back.ogg",
        "audio/menu_select.ogg",
        "audio/menu_click.ogg",
    };

    std::vector<unsigned int> SoundList;

    void LoadGameSounds()
    {
        SoundList.assign(SOUND_COUNT, ~0u);
    }

    unsigned int GetGameSound(ESounds sound) { return SoundList[sound]; }

    void DeleteGameSounds()
    {
        for (unsigned int& buffer : SoundList)
            buffer = ~0u;
    }
}
