#ifndef SOURCE_LOADERS_GAMESOUNDS_H
#define SOURCE_LOADERS_GAMESOUNDS_H

#include <vector>

// Every sound effect, decoded once at start-up into an OpenAL buffer.
namespace GameSounds
{
    enum ESounds
    {
        SOUND_ENGINE = 0,
        SOUND_CRASH,
        SOUND_COLLECT_RINGNORMAL,
        SOUND_COLLECT_RINGSTAR,
        SOUND_BALLOONPOP,
        SOUND_COLLECT_COIN,
        SOUND_COLLECT_DOGTAG,
        SOUND_321COUNTDOWN_TICK,
        SOUND_321COUNTDOWN_GO,
        SOUND_HISCORE_FAIL,
        SOUND_HISCORE_SUCCESS,
        SOUND_MENU_FWD,
        SOUND_MENU_BACK,
        SOUND_MENU_SELECT,
        SOUND_MENU_CLICK,
        SOUND_COUNT
    };

    extern const char* const SoundFiles[SOUND_COUNT];

    // OpenAL buffer names in table order; -1 (all bits set) marks an empty slot.
    extern std::vector<unsigned int> SoundList;

    void LoadGameSounds();
    unsigned int GetGameSound(ESounds sound);
    void DeleteGameSounds();
}

#endif
