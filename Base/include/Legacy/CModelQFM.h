#ifndef BASE_LEGACY_CMODELQFM_H
#define BASE_LEGACY_CMODELQFM_H

#include <memory>

#include "Legacy/CModel.h"
#include "Math/CVector.h"

namespace mdl
{
    class CBoundedReader;

    // Bytes of one entry of a model file's texture-name table; a name may
    // fill them all, so each is kept with room for its terminator.
    constexpr unsigned int QFM_TEXTURE_NAME_SIZE = 48;
    constexpr unsigned int QFM_TEXTURE_NAME_BUFFER_SIZE = QFM_TEXTURE_NAME_SIZE + 1;

    // A model read from a .qfml model file: header, optional texture-name
    // table, materials, meshes. Every count is checked against the bytes the
    // file holds before anything is allocated; a file that does not add up is
    // refused (Load gives 1) and leaves the model empty.
    class CModelQFM : public CModel
    {
    public:
        CModelQFM();
        ~CModelQFM() override;

        void Initialise() override;
        int Load(const char* path) override;
        void Draw() override;
        void Update(float dt) override;
        void Release() override;

        void SetupAndFree();
        void SetTextureToMaterial(unsigned int texture, unsigned int material, unsigned int layer);
        void SetMaterialColour(unsigned int material, unsigned int which, math::CVector4D& colour);
        void CopyMaterials();
        void LoadTextures();

        bool m_bFixedPoint;
        bool m_bHasPositions;
        bool m_bHasTexCoords;
        bool m_bHasNormals;
        bool m_bHasColours;
        bool m_bHasTextureTable;
        unsigned int m_nTotalVertices;
        unsigned int m_nTotalTriangles;
        std::unique_ptr<char[][QFM_TEXTURE_NAME_BUFFER_SIZE]> m_pTextureNames;

    private:
        bool ReadHeader(CBoundedReader& reader);
        bool ReadTextureNames(CBoundedReader& reader);
        bool ReadMaterials(CBoundedReader& reader);
        bool ReadMeshes(CBoundedReader& reader);
        bool ReadMesh(CBoundedReader& reader, CMesh& mesh);
        bool ReadGroups(CBoundedReader& reader, CMesh& mesh);
        bool ReadVertices(CBoundedReader& reader, CMesh& mesh);
        void AllocateVertexArrays(CMesh& mesh) const;
        void CopyGroupMaterial(CMesh& mesh, unsigned int group) const;
        void GrowBounds(const CMesh& mesh);
    };
}

#endif
