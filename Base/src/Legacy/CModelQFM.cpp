/*
 * Loads a model file into materials and meshes, loads its textures, and draws the result. Load
 * reads the sections in their stored order through one CBoundedReader: header, texture names,
 * materials, then meshes with their groups and vertices. Counts are checked against the bytes left
 * before arrays are sized from them, and a failure at any step releases the whole model. Textures
 * are loaded only after that, and CopyMaterials then gives each mesh group its own copy of its
 * material. Later changes to the model's materials show only after another such copy.
 */
#include "Legacy/CModelQFM.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "Core/CoreFunctions.h"
#include "Core/NoName.h"
#include "Legacy/CBoundedReader.h"
#include "Render/COpenGLES.h"

namespace mdl
{
    namespace
    {
        using core::NO_NAME;

        // Bytes of the file's records.
        constexpr std::uint64_t TEXTURE_ENTRY_BYTES = QFM_TEXTURE_NAME_SIZE + 4;
        // 16 colour floats, the shininess and two words for each of two layers: 64 + 4 + 16.
        constexpr std::uint64_t MATERIAL_BYTES = 84;
        // 24 bytes of box, 11 words of state, the group count and the 12-byte trailer: 24 + 44 + 4
        // + 12.
        constexpr std::uint64_t MESH_MIN_BYTES = 84;  // a mesh record without groups or vertices
        constexpr std::uint64_t GROUP_BYTES = 8;
        constexpr std::uint64_t MESH_TRAILER_BYTES = 12;  // further count, vertex count, triangle count

        static_assert(sizeof(math::CVector4D) == 4 * sizeof(float), "colours are read as four floats");

        bool IsSeparator(char c)
        {
            return c == '/' || c == '\\';
        }

        // A texture name is relative to the model's own directory: no root,
        // no drive and no ".." component may take it out of there.
        bool StaysInDirectory(const char* name)
        {
            if (IsSeparator(name[0]) || (name[0] != '\0' && name[1] == ':'))
                return false;
            const char* component = name;
            for (const char* p = name;; ++p)
            {
                if (*p == '\0' || IsSeparator(*p))
                {
                    // Only a component of exactly two dots counts: "a/../b" is refused, while
                    // "a..b" and ".../b" pass.
                    if (p - component == 2 && component[0] == '.' && component[1] == '.')
                        return false;
                    if (*p == '\0')
                        return true;
                    component = p + 1;
                }
            }
        }

        // Leaves bInUse and nTextureIndex to ReadMaterials. The null lists matter because Release
        // passes them to delete[] even when the load fails.
        void ResetLayer(TMaterialLayer& l)
        {
            l.bAnimated = 0;
            l.nNumFrames = 0;
            l.pFrames = nullptr;
            l.fFrameTimer = 0.0f;
            l.fFrameInterval = 0.1f;
            l.nCurrentFrame = 0;
            l.nNumSecondList = 0;
            l.pSecondList = nullptr;
            l.fUVScaleU = 1.0f;
            l.fUVScaleV = 1.0f;
            l.szTextureFile[0] = '\0';
        }

        // The trailing parentheses value-initialise the elements, so vertices that the file does
        // not fill stay zero.
        template <typename T>
        std::unique_ptr<T[]> ZeroedArray(std::uint64_t count)
        {
            return std::unique_ptr<T[]>(new T[count]());
        }

        bool ReadValues(CBoundedReader& reader, float* values, unsigned int count)
        {
            return reader.ReadFloats(values, count);
        }

        // 16.16 fixed-point values are read as the 32-bit words they are.
        bool ReadValues(CBoundedReader& reader, std::int32_t* values, unsigned int count)
        {
            return reader.ReadU32s(reinterpret_cast<unsigned int*>(values), count);
        }

        // Vertex data is stored triangle by triangle, not array by array: three positions, three
        // texture coordinates, three normals, then three colours, leaving out those the flags
        // switch off. Triangle 2 starts at positions[18], texCoords[12] and colour byte 24. The
        // arrays must already hold three vertices per triangle, which ReadVertices checks.
        template <typename T>
        bool ReadTriangles(CBoundedReader& reader, CMesh& mesh, T* positions, T* texCoords, T* normals)
        {
            for (unsigned int t = 0; t < mesh.m_nTriangleCount; ++t)
            {
                if (mesh.m_bHasPositions && !ReadValues(reader, positions + 9 * t, 9))
                    return false;
                if (mesh.m_bHasTexCoords && !ReadValues(reader, texCoords + 6 * t, 6))
                    return false;
                if (mesh.m_bHasNormals && !ReadValues(reader, normals + 9 * t, 9))
                    return false;
                if (mesh.m_bHasColours && !reader.ReadBytes(mesh.m_pColours.get() + 12 * t, 12))
                    return false;
            }
            return true;
        }
    }

    CModelQFM::CModelQFM()
    {
        Initialise();
    }

    CModelQFM::~CModelQFM()
    {
        Release();
    }

    // Init sets the general flags to 1 and this puts them back to 0, so drawing flags have to be
    // set again after a Release, including the one a reload makes.
    void CModelQFM::Initialise()
    {
        Init();
        m_pTextureNames.reset();
        m_bFixedPoint = false;
        m_bHasPositions = false;
        m_bHasTexCoords = false;
        m_bHasNormals = false;
        m_bHasColours = false;
        m_bHasTextureTable = true;
        m_nTotalVertices = 0;
        m_nTotalTriangles = 0;
        m_box.Reset();
        m_sphere = collision::CSphere(math::CVector3D(0.0f, 0.0f, 0.0f), 1.0f);
        m_nGeneralFlags = 0;
    }

    // Returns 0 on success and 1 on failure. A path that cannot be opened leaves a model loaded
    // earlier as it was; once the file opens, the old model is gone even if the new file is
    // refused.
    int CModelQFM::Load(const char* path)
    {
        if (core::IsEmptyString(path))
            return 1;
        file::TFileHandle handle;
        if (!file::FileOpen(path, file::FILE_READ_BINARY, &handle))
            return 1;
        if (m_bLoaded)
            Release();
        // Comes after Release, which clears m_file; LoadTextures may take the model's directory
        // from it.
        file::CreateFileStructure(path, &m_file);

        CBoundedReader reader(&handle);
        const bool ok = ReadHeader(reader) && ReadTextureNames(reader) && ReadMaterials(reader) &&
                        ReadMeshes(reader);
        file::FileClose(&handle);
        if (!ok)
        {
            // Nothing of a refused file is kept or drawn; no GL object was made.
            Release();
            return 1;
        }
        // Textures are loaded once the whole file has been accepted, then
        // reach the groups through their material copies.
        LoadTextures();
        CopyMaterials();
        m_bLoaded = 1;
        return 0;
    }

    bool CModelQFM::ReadHeader(CBoundedReader& reader)
    {
        // Single results are not tested in this run: a failed reader stays failed, so Failed() is
        // asked once before the counts are used.
        reader.ReadU32s(m_nHeader, 2);
        reader.ReadFlag(m_bFixedPoint);
        reader.ReadFlag(m_bHasPositions);
        reader.ReadFlag(m_bHasTexCoords);
        reader.ReadFlag(m_bHasNormals);
        reader.ReadFlag(m_bHasColours);
        reader.ReadFlag(m_bHasTextureTable);
        reader.ReadU32(m_nNumMeshes);
        reader.ReadU32(m_nNumMaterials);
        reader.ReadU32(m_nNumTextures);
        if (reader.Failed())
            return false;
        // The sums are 64-bit, so even the largest 32-bit counts do not overflow. Two textures,
        // three materials and four meshes need at least 104 + 252 + 336 = 692 bytes after the
        // header. Without a table the texture count costs nothing and sizes no array.
        const std::uint64_t tableBytes = m_bHasTextureTable ? TEXTURE_ENTRY_BYTES * m_nNumTextures : 0;
        const std::uint64_t leastBytes =
            tableBytes + MATERIAL_BYTES * m_nNumMaterials + MESH_MIN_BYTES * m_nNumMeshes;
        return reader.Holds(leastBytes, 1);
    }

    // A name that fills all 48 bytes is taken whole: each is stored with a
    // terminator after its 48 bytes (the zeroed buffer's last byte), so
    // every name is a C string.
    bool CModelQFM::ReadTextureNames(CBoundedReader& reader)
    {
        if (!m_bHasTextureTable)
            return true;
        m_pTextureNames.reset(new char[m_nNumTextures][QFM_TEXTURE_NAME_BUFFER_SIZE]());
        for (unsigned int i = 0; i < m_nNumTextures; ++i)
        {
            char* name = m_pTextureNames[i];
            unsigned int ignored = 0;
            if (!reader.ReadBytes(name, QFM_TEXTURE_NAME_SIZE) || !reader.ReadU32(ignored))
                return false;
            if (!StaysInDirectory(name))
                return false;
        }
        return true;
    }

    bool CModelQFM::ReadMaterials(CBoundedReader& reader)
    {
        m_pMaterials.reset(new TMaterialEx[m_nNumMaterials]);
        // The loop does not stop at a failed read, so every material is zeroed and its lists are
        // null by the time Release walks them.
        for (unsigned int m = 0; m < m_nNumMaterials; ++m)
        {
            TMaterialEx& material = m_pMaterials[m];
            material.Zero();
            material.nIndex = m;
            reader.ReadFloats(&material.ambient.x, 4);
            reader.ReadFloats(&material.diffuse.x, 4);
            reader.ReadFloats(&material.specular.x, 4);
            reader.ReadFloats(&material.emission.x, 4);
            reader.ReadFloat(material.fShininess);
            for (TMaterialLayer& l : material.layer)
            {
                ResetLayer(l);
                reader.ReadU32(l.bInUse);
                reader.ReadU32(l.nTextureIndex);
            }
        }
        return !reader.Failed();
    }

    bool CModelQFM::ReadMeshes(CBoundedReader& reader)
    {
        m_pMeshes.reset(new CMesh[m_nNumMeshes]);
        for (unsigned int i = 0; i < m_nNumMeshes; ++i)
        {
            CMesh& mesh = m_pMeshes[i];
            if (!ReadMesh(reader, mesh))
                return false;
            m_nTotalVertices += mesh.m_nVertexCount;
            m_nTotalTriangles += mesh.m_nTriangleCount;
        }
        return true;
    }

    // Reads the fixed state, then the groups, then the vertices, in file order. m_bLoaded is set
    // last, so a mesh refused halfway never counts as loaded.
    bool CModelQFM::ReadMesh(CBoundedReader& reader, CMesh& mesh)
    {
        mesh.Initialise();
        reader.ReadVec3(mesh.m_box.vBoxMin);
        reader.ReadVec3(mesh.m_box.vBoxMax);
        unsigned int visible = 0;
        reader.ReadU32(visible);
        mesh.m_bVisible = visible != 0 ? 1 : 0;
        reader.ReadFlag(mesh.m_bDepthTest);
        reader.ReadU32(mesh.m_nDepthFunc);
        reader.ReadFlag(mesh.m_bBlend);
        reader.ReadU32(mesh.m_nBlendSrc);
        reader.ReadU32(mesh.m_nBlendDst);
        reader.ReadFlag(mesh.m_bAlphaTest);
        reader.ReadU32(mesh.m_nAlphaFunc);
        reader.ReadFloat(mesh.m_fAlphaRef);
        reader.ReadFlag(mesh.m_bCull);
        reader.ReadU32(mesh.m_nCullFace);
        if (reader.Failed())
            return false;

        // The format flags apply to the whole file. They are copied before ReadVertices, which
        // works out the size of a triangle's data from them.
        mesh.m_bFixedPoint = m_bFixedPoint;
        mesh.m_bHasPositions = m_bHasPositions;
        mesh.m_bHasTexCoords = m_bHasTexCoords;
        mesh.m_bHasNormals = m_bHasNormals;
        mesh.m_bHasColours = m_bHasColours;

        if (!ReadGroups(reader, mesh) || !ReadVertices(reader, mesh))
            return false;
        GrowBounds(mesh);
        mesh.m_bLoaded = 1;
        return true;
    }

    bool CModelQFM::ReadGroups(CBoundedReader& reader, CMesh& mesh)
    {
        unsigned int groups = 0;
        if (!reader.ReadU32(groups) || !reader.Holds(GROUP_BYTES * groups + MESH_TRAILER_BYTES, 1))
            return false;
        mesh.m_nNumGroups = groups;
        mesh.m_pGroupMaterials.reset(new TMaterialEx[groups]);
        mesh.m_pGroupMaterialIndex = ZeroedArray<unsigned int>(groups);
        mesh.m_pGroupTriangles = ZeroedArray<unsigned int>(groups);
        for (unsigned int g = 0; g < groups; ++g)
        {
            reader.ReadU32(mesh.m_pGroupMaterialIndex[g]);
            reader.ReadU32(mesh.m_pGroupTriangles[g]);
        }
        return !reader.Failed();
    }

    // The groups' triangles must add up to the mesh's, every triangle needs
    // its own three vertices, indices are 16-bit, and the vertex data must be
    // in the file: otherwise the mesh is refused. A vertex count above three
    // per triangle is accepted; the vertices past the triangles stay zero.
    bool CModelQFM::ReadVertices(CBoundedReader& reader, CMesh& mesh)
    {
        reader.ReadU32(mesh.m_nFurtherCount);
        reader.ReadU32(mesh.m_nVertexCount);
        reader.ReadU32(mesh.m_nTriangleCount);
        if (reader.Failed())
            return false;
        std::uint64_t groupTriangles = 0;
        for (unsigned int g = 0; g < mesh.m_nNumGroups; ++g)
            groupTriangles += mesh.m_pGroupTriangles[g];
        const std::uint64_t triangles = mesh.m_nTriangleCount;
        // Bytes for one triangle: nine 4-byte values for positions, six for texture coordinates,
        // nine for normals and 12 colour bytes, 108 with all present. With no attribute it is 0,
        // which Holds accepts for any count.
        const std::uint64_t blockBytes = 36u * mesh.m_bHasPositions + 24u * mesh.m_bHasTexCoords +
                                         36u * mesh.m_bHasNormals + 12u * mesh.m_bHasColours;
        // Groups of 4, 5 and 1 triangles need a mesh count of 10, at least 30 vertices and, with
        // all attributes, 1080 bytes. The 64-bit count keeps 3 * triangles from wrapping.
        if (groupTriangles != triangles || 3 * triangles > mesh.m_nVertexCount ||
            mesh.m_nVertexCount > MESH_MAX_VERTICES || !reader.Holds(triangles, blockBytes))
            return false;

        mesh.m_nBufferVertexCount = mesh.m_nVertexCount;
        AllocateVertexArrays(mesh);
        if (mesh.m_bFixedPoint)
            return ReadTriangles(reader, mesh, mesh.m_pPositionsFixed.get(), mesh.m_pTexCoordsFixed.get(),
                                 mesh.m_pNormalsFixed.get());
        return ReadTriangles(reader, mesh, mesh.m_pPositions.get(), mesh.m_pTexCoords.get(),
                             mesh.m_pNormals.get());
    }

    void CModelQFM::AllocateVertexArrays(CMesh& mesh) const
    {
        const std::uint64_t n = mesh.m_nVertexCount;
        if (mesh.m_bFixedPoint)
        {
            mesh.m_pPositionsFixed = ZeroedArray<std::int32_t>(3 * n);
            mesh.m_pTexCoordsFixed = ZeroedArray<std::int32_t>(2 * n);
            mesh.m_pNormalsFixed = ZeroedArray<std::int32_t>(3 * n);
        }
        else
        {
            mesh.m_pPositions = ZeroedArray<float>(3 * n);
            mesh.m_pTexCoords = ZeroedArray<float>(2 * n);
            mesh.m_pNormals = ZeroedArray<float>(3 * n);
        }
        mesh.m_pColours = ZeroedArray<std::uint8_t>(4 * n);
        // Alpha starts opaque for vertices the file gives no colour; for the others ReadTriangles
        // overwrites all four bytes.
        for (std::uint64_t v = 0; v < n; ++v)
            mesh.m_pColours[4 * v + 3] = 255;
        const std::uint64_t indices = 3ull * mesh.m_nTriangleCount;
        mesh.m_pIndices = ZeroedArray<std::uint16_t>(indices);
        // Triangles share no vertices, so the indices simply count up: triangle 4 uses 12, 13 and
        // 14. The vertex limit in ReadVertices keeps them within 16 bits.
        for (std::uint64_t i = 0; i < indices; ++i)
            mesh.m_pIndices[i] = static_cast<std::uint16_t>(i);
    }

    // A material index past the end is not an error: the group gets a zeroed material and the load
    // goes on.
    void CModelQFM::CopyGroupMaterial(CMesh& mesh, unsigned int group) const
    {
        const unsigned int index = mesh.m_pGroupMaterialIndex[group];
        if (index < m_nNumMaterials)
            mesh.m_pGroupMaterials[group] = m_pMaterials[index];
        else
            mesh.m_pGroupMaterials[group].Zero();
    }

    // The sphere's radius is 0.75 of the box's longest side, not half its
    // diagonal.
    void CModelQFM::GrowBounds(const CMesh& mesh)
    {
        math::CVector3D& lo = m_box.vBoxMin;
        math::CVector3D& hi = m_box.vBoxMax;
        const math::CVector3D& meshLo = mesh.m_box.vBoxMin;
        const math::CVector3D& meshHi = mesh.m_box.vBoxMax;
        lo.x = std::min(lo.x, meshLo.x);
        lo.y = std::min(lo.y, meshLo.y);
        lo.z = std::min(lo.z, meshLo.z);
        hi.x = std::max(hi.x, meshHi.x);
        hi.y = std::max(hi.y, meshHi.y);
        hi.z = std::max(hi.z, meshHi.z);
        // Uses the box grown so far, so the sphere is worked out again for each mesh. A box from
        // (0,0,0) to (4,2,2) gives centre (2,1,1) and radius 3. The 0.0f keeps the radius from
        // going negative if the box is inverted.
        const math::CVector3D size = hi - lo;
        const math::CVector3D centre = hi + size * -0.5f;
        const float radius = std::max({0.75f * size.x, 0.75f * size.y, 0.75f * size.z, 0.0f});
        m_sphere = collision::CSphere(centre, radius);
    }

    void CModelQFM::LoadTextures()
    {
        unsigned int magFilter = GL_LINEAR;
        unsigned int minFilter = GL_LINEAR;
        renderer::COpenGL::GetInstance()->GetActiveTextureFilter(&magFilter, &minFilter);
        // Without a table m_pTextureNames is null, so the loop must not run; textures can still be
        // given through SetTextureToMaterial.
        if (!m_bHasTextureTable)
            return;
        char directory[512];
        // A texture directory that has been set wins over the model's own. The name is appended
        // without a separator, so the directory has to end with one.
        if (m_szTextureDir[0] != '\0')
            std::snprintf(directory, sizeof(directory), "%s", m_szTextureDir);
        else
            std::snprintf(directory, sizeof(directory), "%s%s", m_file.szDrive, m_file.szDir);

        for (unsigned int m = 0; m < m_nNumMaterials; ++m)
        {
            for (TMaterialLayer& l : m_pMaterials[m].layer)
            {
                l.szTextureFile[0] = '\0';
                // A stored index of 0xFFFFFFFF becomes -1 and leaves the layer without a texture,
                // as does an index past the table.
                const int index = static_cast<int>(l.nTextureIndex);
                if (index < 0 || static_cast<unsigned int>(index) >= m_nNumTextures)
                {
                    l.nTexture = NO_NAME;
                    continue;
                }
                const char* name = m_pTextureNames[index];
                char path[sizeof(directory) + QFM_TEXTURE_NAME_BUFFER_SIZE];
                std::snprintf(path, sizeof(path), "%s%s", directory, name);
                if (name[0] != '\0')
                    std::snprintf(l.szTextureFile, sizeof(l.szTextureFile), "%s", name);
                l.nTexture = TextureLoad(path, false, false, magFilter, minFilter, 0, 0, 0.0f);
            }
        }
    }

    // Uploads the meshes ahead of the first Draw, which would otherwise spend that call on
    // uploading without drawing them.
    void CModelQFM::SetupAndFree()
    {
        if (!m_bLoaded)
            return;
        for (unsigned int i = 0; i < m_nNumMeshes; ++i)
            m_pMeshes[i].SetupVertexBufferObject();
    }

    void CModelQFM::Draw()
    {
        if (!m_bLoaded)
            return;
        renderer::COpenGL* gl = renderer::COpenGL::GetInstance();
        for (unsigned int i = 0; i < m_nNumMeshes; ++i)
        {
            CMesh& mesh = m_pMeshes[i];
            // Without the cull flag a mesh is drawn with no frustum test. The box below depends on
            // its own flag only, so it also appears for a mesh that was culled.
            if (!(m_nGeneralFlags & MODEL_FLAG_CULL_MESHES) || gl->AABBInFrustum(mesh.m_box))
                mesh.Draw();
            if (m_nGeneralFlags & MODEL_FLAG_DRAW_MESH_BOXES)
                mesh.DrawBoundingBox();
            if (m_nGeneralFlags & MODEL_FLAG_DRAW_MESH_SPHERES)
                mesh.DrawBoundingSphere();
        }
        glBindBuffer(GL_ARRAY_BUFFER, 0);
    }

    void CModelQFM::Update(float dt)
    {
        for (unsigned int i = 0; i < m_nNumMeshes; ++i)
            m_pMeshes[i].Update(dt);
    }

    // Shutdown frees the GL objects and clears the base members; Initialise then resets the
    // members added here. Load also runs this on a refused file, so it has to cope with a partly
    // read model.
    void CModelQFM::Release()
    {
        Shutdown();
        Initialise();
    }

    void CModelQFM::CopyMaterials()
    {
        for (unsigned int i = 0; i < m_nNumMeshes; ++i)
        {
            CMesh& mesh = m_pMeshes[i];
            for (unsigned int g = 0; g < mesh.m_nNumGroups; ++g)
                CopyGroupMaterial(mesh, g);
        }
    }

    // Indices out of range are ignored. The texture becomes the model's to delete, as
    // DeleteMaterialTextures runs over these layers at shutdown.
    void CModelQFM::SetTextureToMaterial(unsigned int texture, unsigned int material, unsigned int layer)
    {
        if (material >= m_nNumMaterials || layer >= 2)
            return;
        m_pMaterials[material].layer[layer].nTexture = texture;
        CopyMaterials();
    }

    // A value of which other than the four GL names changes no colour. On meshes with vertex
    // colours a new ambient or diffuse does not show, because DrawGroup does not send them.
    void CModelQFM::SetMaterialColour(unsigned int material, unsigned int which, math::CVector4D& colour)
    {
        if (material >= m_nNumMaterials)
            return;
        TMaterialEx& m = m_pMaterials[material];
        switch (which)
        {
        case GL_DIFFUSE: m.diffuse = colour; break;
        case GL_AMBIENT: m.ambient = colour; break;
        case GL_SPECULAR: m.specular = colour; break;
        case GL_EMISSION: m.emission = colour; break;
        default: break;
        }
        CopyMaterials();
    }
}
