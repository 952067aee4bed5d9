#ifndef FLITWING_TESTS_SCREENS_ATLASRECTRECORDER_H
#define FLITWING_TESTS_SCREENS_ATLASRECTRECORDER_H

#include <vector>

// Records every atlas rectangle the code under test turns into texture
// coordinates. Every picture's corners come from renderer::SetAtlasQuadUV;
// the screens' test program is linked with the linker's --wrap for it, so
// each call passes through a recording wrapper on its way to the real one.
namespace atlasrecorder
{
    // (x, y, w, h) in pixels of a texW x texH atlas, y from the bottom.
    struct TAtlasRect
    {
        int x, y, w, h;
        int texW, texH;
    };

    void Start();
    void Stop();
    // The rectangles since Start, in call order.
    const std::vector<TAtlasRect>& Rects();
}

#endif
