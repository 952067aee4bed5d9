/*
 * Logs the arguments of each renderer::SetAtlasQuadUV call and then forwards them unchanged, so
 * texture coordinates come out the same with or without recording. Start empties the log and turns
 * recording on; after Stop calls still go through but leave no entry. The log stays readable until
 * the next Start.
 */
#include "AtlasRectRecorder.h"

#include "Math/CVector.h"

namespace atlasrecorder
{
    namespace
    {
        bool bRecording = false;

        // Built on first use, so it is ready however early a call arrives.
        std::vector<TAtlasRect>& Log()
        {
            static std::vector<TAtlasRect> rects;
            return rects;
        }
    }

    void Start()
    {
        Log().clear();
        bRecording = true;
    }

    void Stop()
    {
        bRecording = false;
    }

    // Refers to the live log: Start empties it and further recording may move its elements.
    const std::vector<TAtlasRect>& Rects()
    {
        return Log();
    }

    void Record(int x, int y, int w, int h, int texW, int texH)
    {
        if (bRecording)
            Log().push_back(TAtlasRect{x, y, w, h, texW, texH});
    }
}

// renderer::SetAtlasQuadUV(math::CVector2D (&)[4], int, int, int, int, int,
// int) under its linker name; a change of its signature fails the link.
extern "C" void __real__ZN8renderer14SetAtlasQuadUVERA4_N4math9CVector2DEiiiiii(math::CVector2D (&uv)[4], int x,
                                                                                  int y, int w, int h, int texW,
                                                                                  int texH);

extern "C" void __wrap__ZN8renderer14SetAtlasQuadUVERA4_N4math9CVector2DEiiiiii(math::CVector2D (&uv)[4], int x,
                                                                                  int y, int w, int h, int texW,
                                                                                  int texH)
{
    atlasrecorder::Record(x, y, w, h, texW, texH);
    __real__ZN8renderer14SetAtlasQuadUVERA4_N4math9CVector2DEiiiiii(uv, x, y, w, h, texW, texH);
}
