#ifndef BASE_LEGACY_TMATERIALEX_H
#define BASE_LEGACY_TMATERIALEX_H

#include "Math/CVector.h"

// One texture layer of a material. Only layer 0 is ever bound: the renderer
// manages a single texture unit.
struct TMaterialLayer
{
    unsigned int bInUse = 0;
    char szTextureFile[256] = {};
    unsigned int nTextureIndex = 0;
    unsigned int nTexture = 0;
    unsigned int nReserved0 = 0;
    unsigned int bAnimated = 0;
    unsigned int nNumFrames = 0;
    char szReserved[256] = {};
    unsigned int* pFrames = nullptr;  // owned by the model's material table
    float fFrameTimer = 0.0f;
    float fFrameInterval = 0.0f;
    unsigned int nCurrentFrame = 0;
    unsigned int nReserved1 = 0;
    unsigned int nNumSecondList = 0;
    char szSecondList[256] = {};
    unsigned int* pSecondList = nullptr;  // owned by the model's material table
    float fUVScaleU = 0.0f;
    float fUVScaleV = 0.0f;
};

// A material: four lighting colours, a shininess and two texture layers. A
// plain record, copied whole from the model's table into every mesh group.
struct TMaterialEx
{
    unsigned char reserved[96] = {};
    unsigned int nIndex = 0;
    unsigned int nReserved = 0;
    math::CVector4D diffuse{0.0f, 0.0f, 0.0f, 1.0f};
    math::CVector4D ambient{0.0f, 0.0f, 0.0f, 1.0f};
    math::CVector4D specular{0.0f, 0.0f, 0.0f, 1.0f};
    math::CVector4D emission{0.0f, 0.0f, 0.0f, 1.0f};
    float fShininess = 0.0f;
    TMaterialLayer layer[2];

    // Everything zero, colours included (black, untextured, no layer in use).
    void Zero()
    {
        *this = TMaterialEx();
        const math::CVector4D black(0.0f, 0.0f, 0.0f, 0.0f);
        diffuse = black;
        ambient = black;
        specular = black;
        emission = black;
    }
};

#endif
