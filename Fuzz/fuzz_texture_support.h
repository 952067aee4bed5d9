#ifndef FLITWING_FUZZ_TEXTURE_SUPPORT_H
#define FLITWING_FUZZ_TEXTURE_SUPPORT_H

#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "File/FileIO.h"
#include "Render/CTexture.h"

// Decodes arbitrary bytes as an open image file of the given format.
inline int FuzzTextureDecoder(const std::uint8_t* data, std::size_t size, renderer::ETextureFormat format)
{
    if (size == 0)
        return 0;
    std::FILE* stream = fmemopen(const_cast<std::uint8_t*>(data), size, "rb");
    if (stream == nullptr)
        return 0;
    file::TFileHandle handle;
    handle.bIsOpen = 1;
    handle.eType = file::FILE_READ_BINARY;
    handle.nSize = static_cast<int>(size);
    handle.pFile = stream;

    renderer::CTexture texture;
    if (texture.Load("", format, &handle) == 0)
    {
        // Touch every decoded byte so that a short buffer shows.
        volatile unsigned sum = 0;
        for (int i = 0; i < texture.m_nDataSize; ++i)
            sum = sum + texture.m_pData[i];
    }
    std::fclose(stream);
    handle.pFile = nullptr;
    handle.bIsOpen = 0;
    return 0;
}

#endif
