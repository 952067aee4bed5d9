// Feeds arbitrary bytes to the collision-mesh loader and queries the result.
#include <cstddef>
#include <cstdint>
#include <string>

#include "Legacy/CQFMCollision.h"
#include "ScratchFile.h"

namespace
{
    const fuzzsupport::CScratchFile& ScratchFile()
    {
        // Made on the first call and reused, so each run overwrites the same file.
        static const fuzzsupport::CScratchFile file("fuzz-collision", "fuzz_col.qfml");
        return file;
    }
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const fuzzsupport::CScratchFile& file = ScratchFile();
    if (!file.Write(data, size))
        return 0;

    CQFMCollision mesh;
    // The result is ignored on purpose of coverage: the queries below also run on a mesh whose
    // load failed.
    mesh.Load(file.Path().c_str());
    // Radius 0 tests a bare point at the origin.
    for (float r : {0.0f, 1.0f, 100.0f})
        mesh.Collision(collision::CSphere(math::CVector3D(0.0f, 0.0f, 0.0f), r));
    return 0;
}
