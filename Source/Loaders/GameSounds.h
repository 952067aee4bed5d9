#ifndef SOURCE_LOADERS_GAMESOUNDS_H
#define SOURCE_LOADERS_GAMESOUNDS_H

#include <vector>

#include "Math/CVector.h"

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

    // Where a one-shot effect plays; pitch and gain are 1 and it never loops.
    struct TSoundPlacement
    {
        math::CVector3D position;
        float fReferenceDistance;
        float fMaxDistance;
        bool bRelative; // position relative to the listener
    };

    // Takes a free pool source and the sound's buffer into the two handles
    // and plays the sound once; the source handle is -1 again as soon as it
    // plays (the pool takes the source back when the sound ends). When either
    // is missing nothing plays and the handles keep what was found.
    void StartGameSound(ESounds sound, const TSoundPlacement& placement, int& source, int& buffer);
}

#endif
