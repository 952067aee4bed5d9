#ifndef SOURCE_LOADERS_GAMEMODELS_H
#define SOURCE_LOADERS_GAMEMODELS_H

#include <vector>

namespace mdl
{
    class CModelQFM;
}

// Every model of the game, loaded once at start-up. Objects borrow them.
namespace GameModels
{
    enum EModels
    {
        MODEL_RUNWAY = 0,
        MODEL_CITY,
        MODEL_OILRIG,
        MODEL_COAST,
        MODEL_FLYINGISLANDS,
        MODEL_CLOUDWALKER_BIPLANE,
        MODEL_SIROCCO_MONOPLANE,
        MODEL_SEAPIG_SEAPLANE,
        MODEL_PROPELLOR,
        MODEL_PROPELLOR_UI,
        MODEL_BALLOON1,
        MODEL_COIN1,
        MODEL_DOGTAGS,
        MODEL_GATE1,
        MODEL_GATE2,
        MODEL_GATE3,
        MODEL_BEAM,
        MODEL_LOGO,
        MODEL_COUNT
    };

    extern const char* const ModelFiles[MODEL_COUNT];

    // Owned models in table order; null marks an empty slot.
    extern std::vector<mdl::CModelQFM*> ModelList;

    void LoadGameModels();
    mdl::CModelQFM* GetGameModel(EModels model);
    void DeleteGameModels();
}

#endif
