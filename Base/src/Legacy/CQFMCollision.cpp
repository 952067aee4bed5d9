/*
 * Holds a set of axis-aligned and oriented boxes read from a binary file and tests spheres against
 * them. Load empties the lists, opens the file and lets ReadBoxes fill them; Collision and Draw
 * then walk both lists by the stored counts. Those counts must match the list sizes, because the
 * loops index by count without asking the vectors. A failed Load leaves the object empty, so it
 * collides with nothing.
 */
#include "Legacy/CQFMCollision.h"

#include <GLES/gl.h>

#include "Legacy/CBoundedReader.h"
#include "Render/COpenGLES.h"
#include "Render/Primitives.h"

namespace
{
    constexpr std::uint64_t AABB_BYTES = 24;
    constexpr std::uint64_t OBB_BYTES = 60;
}

CQFMCollision::CQFMCollision() : m_nAABBCount(0), m_nOBBCount(0)
{
}

CQFMCollision::~CQFMCollision()
{
    // Load closes its file; this only guards against a handle left open.
    file::FileClose(&m_fileHandle);
}

void CQFMCollision::Clear()
{
    m_nAABBCount = 0;
    m_nOBBCount = 0;
    m_aabbList.clear();
    m_obbList.clear();
}

int CQFMCollision::Load(const char* path)
{
    Clear();
    if (!file::FileOpen(path, file::FILE_READ_BINARY, &m_fileHandle))
        return 1;
    const bool ok = ReadBoxes();
    file::FileClose(&m_fileHandle);
    if (!ok)
    {
        // ReadBoxes may have stored counts before it failed, and Collision would then index past
        // the end of shorter lists.
        Clear();
        return 1;
    }
    return 0;
}

// Both counts must fit in the file (8 + 24 A + 60 O bytes) before any box is
// made, so a hostile count cannot grow the lists; a short file is refused.
// Bytes after the last box are ignored.
bool CQFMCollision::ReadBoxes()
{
    mdl::CBoundedReader reader(&m_fileHandle);
    if (!reader.ReadU32(m_nAABBCount) || !reader.ReadU32(m_nOBBCount))
        return false;
    // The 64-bit constants widen the sum, so even the largest 32-bit counts cannot wrap. Two AABBs
    // and one OBB need 2 * 24 + 60 = 108 bytes.
    const std::uint64_t boxBytes = AABB_BYTES * m_nAABBCount + OBB_BYTES * m_nOBBCount;
    if (!reader.Holds(boxBytes, 1))
        return false;

    m_aabbList.reserve(m_nAABBCount);
    for (unsigned int i = 0; i < m_nAABBCount; ++i)
    {
        collision::CAABB box;
        reader.ReadVec3(box.vBoxMin);
        reader.ReadVec3(box.vBoxMax);
        m_aabbList.push_back(box);
    }
    m_obbList.reserve(m_nOBBCount);
    for (unsigned int i = 0; i < m_nOBBCount; ++i)
    {
        collision::COBB box;
        reader.ReadVec3(box.vCentre);
        reader.ReadVec3s(box.vAxes, 3);
        reader.ReadVec3(box.vHalfExtents);
        m_obbList.push_back(box);
    }
    // The reads in the loops are not checked one by one; a failure in one of them is picked up
    // here.
    return !reader.Failed();
}

// True at the first box hit, with the AABBs tried before the OBBs.
bool CQFMCollision::Collision(const collision::CSphere& sphere)
{
    for (unsigned int i = 0; i < m_nAABBCount; ++i)
    {
        if (m_aabbList[i].AABBCollidesWithSphere(sphere))
            return true;
    }
    for (unsigned int i = 0; i < m_nOBBCount; ++i)
    {
        if (m_obbList[i].OBBCollidesWithSphere(sphere))
            return true;
    }
    return false;
}

void CQFMCollision::Draw()
{
    for (unsigned int i = 0; i < m_nAABBCount; ++i)
    {
        glPushMatrix();
        renderer::DrawAABB(m_aabbList[i].vBoxMin, m_aabbList[i].vBoxMax);
        glPopMatrix();
    }
    for (unsigned int i = 0; i < m_nOBBCount; ++i)
    {
        glPushMatrix();
        renderer::DrawOBB(m_obbList[i].vCentre, m_obbList[i].vAxes, m_obbList[i].vHalfExtents);
        glPopMatrix();
    }
}
