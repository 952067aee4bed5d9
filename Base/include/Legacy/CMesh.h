#ifndef BASE_LEGACY_CMESH_H
#define BASE_LEGACY_CMESH_H

#include <cstddef>
#include <cstdint>
#include <memory>

#include <GLES/gl.h>

#include "Collision/CAABB.h"
#include "Collision/CSphere.h"
#include "Legacy/TMaterialEx.h"

namespace mdl
{
    // Indices are 16-bit, so a mesh holds at most this many vertices.
    constexpr unsigned int MESH_MAX_VERTICES = 65536;

    // One mesh of a model: a plain triangle list (three vertices of its own
    // per triangle) drawn group by group, each group with its own copy of a
    // material. The vertex arrays are uploaded once, one after another, into
    // one static buffer, whose name each array's buffer member then holds,
    // and freed. The model loader fills the members directly.
    class CMesh
    {
    public:
        CMesh();
        virtual ~CMesh();
        CMesh(const CMesh&) = delete;
        CMesh& operator=(const CMesh&) = delete;

        virtual void Initialise();
        virtual void Draw();
        virtual void Update(float dt);
        virtual void Release();

        void SetupVertexBufferObject();
        void DrawVertexBufferObject();
        int Shutdown();
        void DrawBoundingBox();
        void DrawBoundingSphere();

        unsigned int m_nPositionBuffer;
        unsigned int m_nTexCoordBuffer;
        unsigned int m_nNormalBuffer;
        unsigned int m_nColourBuffer;
        bool m_bBuffersCreated;
        bool m_bFixedPoint;
        bool m_bHasPositions;
        bool m_bHasTexCoords;
        bool m_bHasNormals;
        bool m_bHasColours;
        unsigned int m_nVertexCount;
        std::unique_ptr<std::uint8_t[]> m_pColours;
        std::unique_ptr<float[]> m_pPositions;
        std::unique_ptr<float[]> m_pNormals;
        std::unique_ptr<float[]> m_pTexCoords;
        std::unique_ptr<std::int32_t[]> m_pPositionsFixed;
        std::unique_ptr<std::int32_t[]> m_pNormalsFixed;
        std::unique_ptr<std::int32_t[]> m_pTexCoordsFixed;
        std::unique_ptr<TMaterialEx[]> m_pGroupMaterials;
        std::unique_ptr<std::uint16_t[]> m_pIndices;
        unsigned int m_nNumGroups;
        std::unique_ptr<unsigned int[]> m_pGroupMaterialIndex;
        std::unique_ptr<unsigned int[]> m_pGroupTriangles;
        unsigned int m_nFurtherCount;
        unsigned int m_nBufferVertexCount;
        unsigned int m_nTriangleCount;
        bool m_bDepthTest;
        GLenum m_nDepthFunc;
        bool m_bBlend;
        GLenum m_nBlendSrc;
        GLenum m_nBlendDst;
        bool m_bAlphaTest;
        GLenum m_nAlphaFunc;
        float m_fAlphaRef;
        bool m_bCull;
        GLenum m_nCullFace;
        GLenum m_nFrontFace;
        collision::CAABB m_box;
        collision::CSphere m_sphere;
        unsigned int m_bVisible;
        unsigned int m_bLoaded;

    private:
        bool LayerUsedByAnyGroup(int layer) const;
        void SwitchTexCoordArrays(bool enable);
        void EnableClientArrays();
        void DisableClientArrays();
        void DrawGroup(unsigned int group, unsigned int firstTriangle);
        void FreeVertexArrays();
        void DeleteBuffers();

        // Where each array starts in the mesh's buffer, in bytes.
        struct TArrayOffsets
        {
            std::size_t positions = 0;
            std::size_t texCoords = 0;
            std::size_t normals = 0;
            std::size_t colours = 0;
        };
        TArrayOffsets m_arrayOffsets;
    };

    // Set up and undo one texture layer around the drawing of a group. The
    // bool is not used.
    void SetMaterialData(int layer, TMaterialEx* material, bool);
    void ResetMaterialData(int layer, TMaterialEx* material, bool);
}

#endif
