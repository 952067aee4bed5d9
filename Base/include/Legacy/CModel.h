#ifndef BASE_LEGACY_CMODEL_H
#define BASE_LEGACY_CMODEL_H

#include <memory>

#include "Collision/CAABB.h"
#include "Collision/CSphere.h"
#include "File/FileIO.h"
#include "Legacy/CMesh.h"
#include "Legacy/TMaterialEx.h"

namespace mdl
{
    // General drawing flags of a model.
    constexpr unsigned int MODEL_FLAG_CULL_MESHES = 2;        // skip meshes whose box is outside the frustum
    constexpr unsigned int MODEL_FLAG_DRAW_MESH_BOXES = 4;    // debug: each mesh's box (draws nothing)
    constexpr unsigned int MODEL_FLAG_DRAW_MESH_SPHERES = 8;  // debug: each mesh's sphere (draws nothing)

    // Base of the model kinds: a material table and a list of meshes, with
    // the life cycle Initialise, Load, Draw, Update, Release. A model owns
    // every GL texture its material table names and deletes them on release.
    class CModel
    {
    public:
        CModel();
        virtual ~CModel();
        CModel(const CModel&) = delete;
        CModel& operator=(const CModel&) = delete;

        virtual void Initialise();
        virtual int Load(const char* path);
        virtual void Draw();
        virtual void Update(float dt);
        virtual void Release();

        void Init();
        int Shutdown();
        void SetModelGeneralFlags(unsigned int flags);
        // Loads one texture (GL_LINEAR filters, the extension choosing the
        // decoder): its GL name, or -1. The other arguments are not used.
        unsigned int TextureLoad(const char* path, bool, bool, unsigned int, unsigned int, unsigned int,
                                 unsigned int, float);

        unsigned int m_nNumTextures;
        unsigned int m_nNumMaterials;
        unsigned int m_nNumMeshes;
        std::unique_ptr<TMaterialEx[]> m_pMaterials;
        std::unique_ptr<CMesh[]> m_pMeshes;
        unsigned int m_nGeneralFlags;
        file::TFile m_file;
        char m_szTextureDir[256];
        unsigned int m_nHeader[2];
        collision::CAABB m_box;
        collision::CSphere m_sphere;
        unsigned int m_bLoaded;

        // Model-level vertex buffers of model kinds this system does not load.
        unsigned int m_nModelBuffers[4];

    private:
        void DeleteMaterialTextures();
    };
}

#endif
