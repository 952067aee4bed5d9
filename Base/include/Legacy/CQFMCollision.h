#ifndef BASE_LEGACY_CQFMCOLLISION_H
#define BASE_LEGACY_CQFMCOLLISION_H

#include <vector>

#include "Collision/CAABB.h"
#include "Collision/COBB.h"
#include "Collision/CSphere.h"
#include "File/FileIO.h"

// A location's static collision mesh: axis-aligned and oriented boxes in
// world coordinates, asked whether a sphere touches any of them.
class CQFMCollision
{
public:
    CQFMCollision();
    ~CQFMCollision();
    CQFMCollision(const CQFMCollision&) = delete;
    CQFMCollision& operator=(const CQFMCollision&) = delete;

    // Reads a collision-mesh file. A file that cannot be opened, or that is
    // shorter than its counts promise, leaves the mesh empty and gives 1;
    // 0 on success. Callers may ignore the result: an empty mesh touches
    // nothing.
    int Load(const char* path);

    bool Collision(const collision::CSphere& sphere);

    // Debug drawing of the boxes.
    void Draw();

    file::TFileHandle m_fileHandle;
    unsigned int m_nAABBCount;
    unsigned int m_nOBBCount;
    std::vector<collision::CAABB> m_aabbList;
    std::vector<collision::COBB> m_obbList;

private:
    bool ReadBoxes();
    void Clear();
};

#endif
