/*
 * Base for models: keeps the counts, materials, meshes and buffer names that a loader fills in,
 * and tears them down. Load here just reports failure with 1, and drawing, updating and Release do
 * nothing. Shutdown deletes GL objects and texture lists first, then Init resets the members,
 * which also destroys the meshes. If Init ran first, the raw lists and texture names in the
 * materials would be lost.
 */
#include "Legacy/CModel.h"

#include <cstring>

#include "Core/NoName.h"
#include "Render/CTexture.h"

namespace mdl
{
    namespace
    {
        using core::NO_NAME;

        // Name 0 is "no texture" and -1 "none"; neither is deleted.
        void DeleteTexture(unsigned int name)
        {
            if (name != NO_NAME && name != 0)
                glDeleteTextures(1, &name);
        }

        void DeleteTextureList(unsigned int* names, unsigned int count)
        {
            if (names == nullptr)
                return;
            for (unsigned int i = 0; i < count; ++i)
                DeleteTexture(names[i]);
        }
    }

    CModel::CModel()
    {
        Init();
    }

    CModel::~CModel()
    {
        Shutdown();
    }

    void CModel::Initialise()
    {
        Init();
    }

    int CModel::Load(const char*)
    {
        return 1;
    }

    void CModel::Draw()
    {
    }

    void CModel::Update(float)
    {
    }

    void CModel::Release()
    {
    }

    // Resets without deleting any texture or model buffer, so a loaded model has to come here
    // through Shutdown.
    void CModel::Init()
    {
        m_nNumTextures = 0;
        m_nNumMaterials = 0;
        m_nNumMeshes = 0;
        m_pMaterials.reset();
        m_pMeshes.reset();
        m_nGeneralFlags = 1;
        m_file.Clear();
        std::memset(m_szTextureDir, 0, sizeof(m_szTextureDir));
        m_nHeader[0] = 0;
        m_nHeader[1] = 0;
        m_bLoaded = 0;
        for (unsigned int& buffer : m_nModelBuffers)
            buffer = NO_NAME;
    }

    // The model's materials own the texture names and both lists; mesh groups hold copies, and
    // CMesh deletes no textures. Clearing the fields afterwards keeps a second pass from freeing
    // them again.
    void CModel::DeleteMaterialTextures()
    {
        for (unsigned int m = 0; m < m_nNumMaterials; ++m)
        {
            for (TMaterialLayer& l : m_pMaterials[m].layer)
            {
                DeleteTextureList(l.pFrames, l.nNumFrames);
                DeleteTextureList(l.pSecondList, l.nNumSecondList);
                DeleteTexture(l.nTexture);
                delete[] l.pFrames;
                delete[] l.pSecondList;
                l.pFrames = nullptr;
                l.pSecondList = nullptr;
                l.nTexture = NO_NAME;
            }
        }
    }

    int CModel::Shutdown()
    {
        bool deletedBuffer = false;
        for (unsigned int& buffer : m_nModelBuffers)
        {
            if (buffer != NO_NAME)
            {
                glDeleteBuffers(1, &buffer);
                buffer = NO_NAME;
                deletedBuffer = true;
            }
        }
        if (deletedBuffer)
            glBindBuffer(GL_ARRAY_BUFFER, 0);
        if (m_pMaterials != nullptr)
            DeleteMaterialTextures();
        Init();
        return 0;
    }

    void CModel::SetModelGeneralFlags(unsigned int flags)
    {
        m_nGeneralFlags = flags;
    }

    // The format is TGA and both filters are GL_LINEAR, whatever the arguments after the path say.
    unsigned int CModel::TextureLoad(const char* path, bool, bool, unsigned int, unsigned int, unsigned int,
                                     unsigned int, float)
    {
        renderer::CTexture texture;
        return renderer::TextureLoad(path, texture, renderer::TEXTURE_FORMAT_TGA, nullptr, GL_LINEAR, GL_LINEAR);
    }
}
