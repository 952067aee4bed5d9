#include "Loaders/GameModels.h"

#include "Legacy/CModelQFM.h"
#include "Loaders/RegistryList.h"

namespace GameModels
{
    const char* const ModelFiles[MODEL_COUNT] = {
        "level/runway/runway.qfml",
        "level/city/city.qfml",
        "level/oilrig/oilrig.qfml",
        "level/coast/coast.qfml",
        "level/flyingislands/flyingislands.qfml",
        "plane/cloudwalker_biplane.qfml",
        "plane/sirocco_monoplane.qfml",
        "plane/seapig_seaplane.qfml",
        "plane/propellor.qfml",
        "plane/propellor_ui.qfml",
        "object/balloon1.qfml",
        "object/coin1.qfml",
        "object/dogtags.qfml",
        "object/gate1.qfml",
        "object/gate2.qfml",
        "object/gate3.qfml",
        "level/coast/beam.qfml",
        "logo/logo.qfml",
    };

    std::vector<mdl::CModelQFM*> ModelList;

    void LoadGameModels()
    {
        // A second load releases what the first one made instead of losing it.
        DeleteGameModels();
        // A model that fails to load stays in its slot as an empty model,
        // which draws nothing.
        Registry::LoadOwned(ModelList, ModelFiles, [](mdl::CModelQFM& model, const char* path) {
            model.Load(path);
            model.SetupAndFree();
        });
    }

    mdl::CModelQFM* GetGameModel(EModels model) { return Registry::Entry<mdl::CModelQFM*>(ModelList, model, nullptr); }

    void DeleteGameModels() { Registry::DeleteOwned(ModelList); }
}
