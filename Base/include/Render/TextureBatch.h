#ifndef BASE_RENDER_TEXTUREBATCH_H
#define BASE_RENDER_TEXTUREBATCH_H

#include <vector>

namespace renderer
{
    // One texture of a batch: the file and the filters TextureLoad takes.
    struct TTextureRequest
    {
        const char* szPath;
        unsigned nMagFilter;
        unsigned nMinFilter;
    };

    // Loads every texture of the batch as TextureLoad would, in order, and
    // gives their names (-1 for each that fails). The files are read on the
    // calling thread, PNG files are decoded side by side on threads of their
    // own, and every GL call is made on the calling thread, which must hold
    // the GL context. Other formats are decoded there in turn.
    std::vector<unsigned> TextureLoadBatch(const std::vector<TTextureRequest>& requests);
}

#endif
