/*
 * Holds one mesh's vertex data, materials and draw state, and draws it through fixed-function GL.
 * Vertex arrays filled in by a loader are uploaded once into a single shared buffer by
 * SetupVertexBufferObject and then freed, while the indices stay in client memory for drawing.
 * DrawVertexBufferObject enables the arrays, draws the groups one after another from that index
 * list, and disables the arrays again. Shutdown deletes the buffer before Initialise wipes its
 * name, so that order must hold. Once buffers exist, teardown needs a current GL context.
 */
#include "Legacy/CMesh.h"

#include <initializer_list>

#include "Core/NoName.h"
#include "Render/COpenGLES.h"
#include "Render/Primitives.h"

namespace mdl
{
    namespace
    {
        using core::NO_NAME;
        constexpr int NUM_LAYERS = 2;

        // GL buffer offsets are passed as pointers.
        const GLvoid* BufferAt(std::size_t offset) { return reinterpret_cast<const GLvoid*>(offset); }

        // One vertex array to upload: its values (null when the mesh has
        // none), its size, and where its buffer name and offset go.
        struct TVertexArray
        {
            const void* data;
            std::size_t bytes;
            unsigned int* name;
            std::size_t* offset;
        };

        // Puts the arrays that exist one after another into one new buffer.
        // GL keeps most of a kilobyte of its own for every buffer, and the
        // levels have hundreds of meshes.
        void UploadArrays(const TVertexArray* arrays, std::size_t count)
        {
            // The first pass lays the arrays out end to end. For 100 vertices with all four arrays
            // the offsets are 0, 1200, 2000 and 3200, and the total is 3600 bytes.
            std::size_t total = 0;
            bool any = false;
            for (std::size_t i = 0; i < count; ++i)
            {
                if (arrays[i].data == nullptr)
                    continue;
                *arrays[i].offset = total;
                total += arrays[i].bytes;
                any = true;
            }
            if (!any)
                return;
            unsigned int name = NO_NAME;
            glGenBuffers(1, &name);
            glBindBuffer(GL_ARRAY_BUFFER, name);
            glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(total), nullptr, GL_STATIC_DRAW);
            for (std::size_t i = 0; i < count; ++i)
            {
                if (arrays[i].data == nullptr)
                    continue;
                *arrays[i].name = name;
                // An array can exist with no bytes, as in a mesh of zero vertices; it still gets
                // the buffer name, but there is nothing to copy.
                if (arrays[i].bytes > 0)
                    glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(*arrays[i].offset),
                                    static_cast<GLsizeiptr>(arrays[i].bytes), arrays[i].data);
            }
        }

        // Wrap modes belong to the texture bound on the active unit, and the environment mode to
        // the unit itself, so this must run while the layer's unit is active and its texture
        // bound.
        void SetLayerTextureState()
        {
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
            glTexEnvf(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
        }
    }

    CMesh::CMesh()
    {
        Initialise();
    }

    CMesh::~CMesh()
    {
        Shutdown();
    }

    // Puts the members at their starting values and frees the client arrays, but only forgets the
    // buffer names without deleting them. A mesh that has buffers must therefore go through
    // Shutdown, which deletes them first. The loader also calls this before it fills a mesh.
    void CMesh::Initialise()
    {
        m_nPositionBuffer = NO_NAME;
        m_nTexCoordBuffer = NO_NAME;
        m_nNormalBuffer = NO_NAME;
        m_nColourBuffer = NO_NAME;
        m_arrayOffsets = TArrayOffsets();
        m_bBuffersCreated = false;
        m_bFixedPoint = false;
        m_bHasPositions = true;
        m_bHasTexCoords = true;
        m_bHasNormals = true;
        m_bHasColours = true;
        m_nVertexCount = 0;
        FreeVertexArrays();
        m_pGroupMaterials.reset();
        m_pIndices.reset();
        m_nNumGroups = 0;
        m_pGroupMaterialIndex.reset();
        m_pGroupTriangles.reset();
        m_nFurtherCount = 0;
        m_nBufferVertexCount = 0;
        m_nTriangleCount = 0;
        m_bDepthTest = true;
        m_nDepthFunc = GL_LESS;
        m_bBlend = false;
        m_nBlendSrc = GL_SRC_ALPHA;
        m_nBlendDst = GL_ONE_MINUS_SRC_ALPHA;
        m_bAlphaTest = false;
        m_nAlphaFunc = GL_GREATER;
        m_fAlphaRef = 0.0f;
        m_bCull = true;
        m_nCullFace = GL_BACK;
        m_nFrontFace = GL_CCW;
        m_box.Reset();
        m_sphere = collision::CSphere(math::CVector3D(0.0f, 0.0f, 0.0f), 1.0f);
        m_bVisible = 1;
        m_bLoaded = 0;
    }

    void CMesh::Draw()
    {
        DrawVertexBufferObject();
    }

    // Advances the animated layers of this mesh's own material copies. The timer is tested before
    // dt is added and restarts at 0, dropping any excess: with an interval of 0.1 and a dt of
    // 0.04, a timer starting at 0 reaches 0.12 after three calls, and the fourth changes the
    // frame.
    void CMesh::Update(float dt)
    {
        for (unsigned int g = 0; g < m_nNumGroups; ++g)
        {
            for (TMaterialLayer& l : m_pGroupMaterials[g].layer)
            {
                if (!l.bAnimated)
                    continue;
                if (l.fFrameTimer >= l.fFrameInterval)
                {
                    if (l.pFrames != nullptr && l.nNumFrames > 0)
                    {
                        // Keeps the list access in range if the index is at or past the count. The
                        // step after the texture choice wraps as well, so three frames run 0, 1,
                        // 2, 0.
                        if (l.nCurrentFrame >= l.nNumFrames)
                            l.nCurrentFrame = 0;
                        l.nTexture = l.pFrames[l.nCurrentFrame];
                        l.nCurrentFrame = (l.nCurrentFrame + 1 < l.nNumFrames) ? l.nCurrentFrame + 1 : 0;
                        l.fFrameTimer = 0.0f;
                    }
                    else
                    {
                        // An animated layer without frames loses its texture. The timer is not
                        // restarted, so later calls come straight back here.
                        l.nTexture = NO_NAME;
                    }
                }
                l.fFrameTimer += dt;
            }
        }
    }

    void CMesh::Release()
    {
        Shutdown();
    }

    void CMesh::FreeVertexArrays()
    {
        m_pColours.reset();
        m_pPositions.reset();
        m_pNormals.reset();
        m_pTexCoords.reset();
        m_pPositionsFixed.reset();
        m_pNormalsFixed.reset();
        m_pTexCoordsFixed.reset();
    }

    // Uploads at most once until the buffers are deleted, then drops the client copies. The flag
    // is set even when no array was present, so an empty mesh is not tried again on later draws.
    // Indices are kept, because DrawGroup passes them to GL from client memory.
    void CMesh::SetupVertexBufferObject()
    {
        if (!m_bBuffersCreated)
        {
            const unsigned int n = m_nBufferVertexCount;
            const void* positions = m_bFixedPoint ? static_cast<const void*>(m_pPositionsFixed.get())
                                                  : static_cast<const void*>(m_pPositions.get());
            const void* texCoords = m_bFixedPoint ? static_cast<const void*>(m_pTexCoordsFixed.get())
                                                  : static_cast<const void*>(m_pTexCoords.get());
            const void* normals = m_bFixedPoint ? static_cast<const void*>(m_pNormalsFixed.get())
                                                : static_cast<const void*>(m_pNormals.get());
            // Both kinds of value are four bytes wide.
            const std::size_t count = n;
            // The flags decide, not the pointers: the loader allocates an array for each
            // attribute, so a mesh without normals still has a zeroed normal array here that must
            // not be uploaded. Sizes per vertex are 3, 2 and 3 values of four bytes, and four
            // colour bytes.
            const TVertexArray arrays[] = {
                {m_bHasPositions ? positions : nullptr, count * 12, &m_nPositionBuffer, &m_arrayOffsets.positions},
                {m_bHasTexCoords ? texCoords : nullptr, count * 8, &m_nTexCoordBuffer, &m_arrayOffsets.texCoords},
                {m_bHasNormals ? normals : nullptr, count * 12, &m_nNormalBuffer, &m_arrayOffsets.normals},
                {m_bHasColours ? m_pColours.get() : nullptr, count * 4, &m_nColourBuffer, &m_arrayOffsets.colours},
            };
            UploadArrays(arrays, sizeof(arrays) / sizeof(arrays[0]));
            m_bBuffersCreated = true;
        }
        FreeVertexArrays();
        // With a buffer still bound, later code that passes client pointers would have them taken
        // as buffer offsets.
        glBindBuffer(GL_ARRAY_BUFFER, 0);
    }

    bool CMesh::LayerUsedByAnyGroup(int layer) const
    {
        for (unsigned int g = 0; g < m_nNumGroups; ++g)
        {
            if (m_pGroupMaterials[g].layer[layer].bInUse)
                return true;
        }
        return false;
    }

    // The texture-coordinate array of every client unit whose layer a group
    // uses; all layers share the one coordinate buffer.
    void CMesh::SwitchTexCoordArrays(bool enable)
    {
        // Enabling and disabling pick the units by the same bInUse test, so the group materials
        // must not change between the two calls, or a unit could stay enabled.
        for (int layer = 0; layer < NUM_LAYERS; ++layer)
        {
            if (!LayerUsedByAnyGroup(layer))
                continue;
            glClientActiveTexture(GL_TEXTURE0 + layer);
            if (!enable)
            {
                glDisableClientState(GL_TEXTURE_COORD_ARRAY);
                continue;
            }
            glEnableClientState(GL_TEXTURE_COORD_ARRAY);
            // glTexCoordPointer records the buffer bound at the time of the call, so the bind has
            // to come first. The other pointer calls in EnableClientArrays follow the same order.
            glBindBuffer(GL_ARRAY_BUFFER, m_nTexCoordBuffer);
            glTexCoordPointer(2, m_bFixedPoint ? GL_FIXED : GL_FLOAT, 0, BufferAt(m_arrayOffsets.texCoords));
        }
    }

    // An array is enabled only when its buffer exists: an enabled array
    // without a pointer would make GL read from address 0.
    void CMesh::EnableClientArrays()
    {
        const GLenum valueType = m_bFixedPoint ? GL_FIXED : GL_FLOAT;
        if (m_bHasPositions && m_nPositionBuffer != NO_NAME)
        {
            glEnableClientState(GL_VERTEX_ARRAY);
            glBindBuffer(GL_ARRAY_BUFFER, m_nPositionBuffer);
            glVertexPointer(3, valueType, 0, BufferAt(m_arrayOffsets.positions));
        }
        if (m_bHasTexCoords && m_nTexCoordBuffer != NO_NAME)
            SwitchTexCoordArrays(true);
        if (m_bHasNormals && m_nNormalBuffer != NO_NAME)
        {
            glEnableClientState(GL_NORMAL_ARRAY);
            glBindBuffer(GL_ARRAY_BUFFER, m_nNormalBuffer);
            glNormalPointer(valueType, 0, BufferAt(m_arrayOffsets.normals));
        }
        if (m_bHasColours && m_nColourBuffer != NO_NAME)
        {
            glEnableClientState(GL_COLOR_ARRAY);
            glBindBuffer(GL_ARRAY_BUFFER, m_nColourBuffer);
            glColorPointer(4, GL_UNSIGNED_BYTE, 0, BufferAt(m_arrayOffsets.colours));
        }
    }

    // Leaves client unit 0 and texture unit 0 active, so code after a mesh
    // that uses layer 1 does not set up unit 1 by mistake.
    void CMesh::DisableClientArrays()
    {
        if (m_bHasPositions && m_nPositionBuffer != NO_NAME)
            glDisableClientState(GL_VERTEX_ARRAY);
        if (m_bHasTexCoords && m_nTexCoordBuffer != NO_NAME)
            SwitchTexCoordArrays(false);
        if (m_bHasNormals && m_nNormalBuffer != NO_NAME)
            glDisableClientState(GL_NORMAL_ARRAY);
        if (m_bHasColours && m_nColourBuffer != NO_NAME)
            glDisableClientState(GL_COLOR_ARRAY);
        glClientActiveTexture(GL_TEXTURE0);
        glActiveTexture(GL_TEXTURE0);
    }

    void CMesh::DrawGroup(unsigned int group, unsigned int firstTriangle)
    {
        TMaterialEx& m = m_pGroupMaterials[group];
        // With vertex colours, GL_COLOR_MATERIAL takes ambient and diffuse from them, so the
        // material's own two are not sent.
        if (!m_bHasColours)
        {
            glDisable(GL_COLOR_MATERIAL);
            glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT, &m.ambient.x);
            glMaterialfv(GL_FRONT_AND_BACK, GL_DIFFUSE, &m.diffuse.x);
        }
        else
        {
            glEnable(GL_COLOR_MATERIAL);
        }
        glMaterialfv(GL_FRONT_AND_BACK, GL_SPECULAR, &m.specular.x);
        glMaterialfv(GL_FRONT_AND_BACK, GL_EMISSION, &m.emission.x);
        glMaterialf(GL_FRONT_AND_BACK, GL_SHININESS, m.fShininess);

        renderer::COpenGL* gl = renderer::COpenGL::GetInstance();
        for (int layer = 0; layer < NUM_LAYERS; ++layer)
        {
            // An unused layer's unit is switched off so that a texture from earlier drawing does
            // not show on this group.
            if (m.layer[layer].bInUse)
                SetMaterialData(layer, &m, false);
            else
                gl->DisableUnitTexture(layer);
        }

        // The offset counts in indices, three per triangle: after a first group of 10 triangles
        // the second starts at index 30. The pointer is to client memory, so no
        // GL_ELEMENT_ARRAY_BUFFER may be bound here.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(3 * m_pGroupTriangles[group]), GL_UNSIGNED_SHORT,
                       m_pIndices.get() + 3 * firstTriangle);

        for (int layer = 0; layer < NUM_LAYERS; ++layer)
        {
            if (m.layer[layer].bInUse && m.layer[layer].nTexture != NO_NAME)
                ResetMaterialData(layer, &m, false);
        }
    }

    // The first draw of a loaded, visible mesh only uploads it and returns; drawing starts with
    // the next call. If SetupVertexBufferObject has run beforehand, the first call draws.
    void CMesh::DrawVertexBufferObject()
    {
        if (!m_bLoaded || !m_bVisible)
            return;
        if (!m_bBuffersCreated)
        {
            SetupVertexBufferObject();
            return;
        }
        if (m_nNumGroups == 0 || m_pIndices == nullptr)
            return;

        EnableClientArrays();
        unsigned int firstTriangle = 0;
        for (unsigned int g = 0; g < m_nNumGroups; ++g)
        {
            DrawGroup(g, firstTriangle);
            firstTriangle += m_pGroupTriangles[g];
        }
        DisableClientArrays();
        glBindBuffer(GL_ARRAY_BUFFER, 0);
    }

    void CMesh::DeleteBuffers()
    {
        // Every array that exists is in the one buffer.
        unsigned int name = NO_NAME;
        // The four names are either the shared buffer or NO_NAME, so whichever real one is found
        // last is the single buffer to delete.
        for (unsigned int array : {m_nPositionBuffer, m_nTexCoordBuffer, m_nNormalBuffer, m_nColourBuffer})
            if (array != NO_NAME)
                name = array;
        // This reads the group materials to find the units in use, so it has to run before
        // Initialise drops the groups.
        if (m_nTexCoordBuffer != NO_NAME)
        {
            SwitchTexCoordArrays(false);
            glClientActiveTexture(GL_TEXTURE0);
        }
        if (name != NO_NAME)
            glDeleteBuffers(1, &name);
        glBindBuffer(GL_ARRAY_BUFFER, 0);
        glDisableClientState(GL_VERTEX_ARRAY);
        glDisableClientState(GL_TEXTURE_COORD_ARRAY);
        glDisableClientState(GL_NORMAL_ARRAY);
        glDisableClientState(GL_COLOR_ARRAY);
        m_nPositionBuffer = m_nTexCoordBuffer = m_nNormalBuffer = m_nColourBuffer = NO_NAME;
        m_arrayOffsets = TArrayOffsets();
        m_bBuffersCreated = false;
    }

    int CMesh::Shutdown()
    {
        // A mesh that never made buffers never touched GL state: it can be
        // shut down without a GL context (the loaders' fuzz runs rely on it).
        if (m_bBuffersCreated)
            DeleteBuffers();
        // Frees the arrays and puts every member back to its first value.
        Initialise();
        return 0;
    }

    void CMesh::DrawBoundingBox()
    {
        renderer::DrawAABB(m_box.vBoxMin, m_box.vBoxMax);
    }

    void CMesh::DrawBoundingSphere()
    {
    }

    void SetMaterialData(int layer, TMaterialEx* material, bool)
    {
        renderer::COpenGL* gl = renderer::COpenGL::GetInstance();
        const TMaterialLayer& l = material->layer[layer];
        if (l.nTexture == NO_NAME)
        {
            gl->DisableUnitTexture(layer);
            return;
        }
        gl->BindUnitTexture(layer, GL_TEXTURE_2D, l.nTexture, false);
        SetLayerTextureState();
    }

    void ResetMaterialData(int layer, TMaterialEx* material, bool)
    {
        (void)material;
        glActiveTexture(GL_TEXTURE0 + layer);
        SetLayerTextureState();
        // Clearing comes last, since the wrap settings above act on the texture that is still
        // bound.
        renderer::COpenGL::GetInstance()->ClearUnitTexture(layer);
    }
}
