// Feeds arbitrary bytes to the collision-mesh loader and queries the result.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include <stdlib.h>

#include "Legacy/CQFMCollision.h"

namespace
{
    const std::string& ScratchFile()
    {
        static const std::string path = [] {
            // In memory where there is a tmpfs: rewriting a file on a disk
            // file system every run makes the run wait for the disk.
            char shm[] = "/dev/shm/fuzz-collision-XXXXXX";
            char tmp[] = "/tmp/fuzz-collision-XXXXXX";
            const char* made = mkdtemp(shm);
            if (made == nullptr)
                made = mkdtemp(tmp);
            return std::string(made ? made : "/tmp") + "/fuzz_col.qfml";
        }();
        return path;
    }
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string& path = ScratchFile();
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (f == nullptr)
        return 0;
    const bool written = size == 0 || std::fwrite(data, 1, size, f) == size;
    std::fclose(f);
    if (!written)
        return 0;

    CQFMCollision mesh;
    mesh.Load(path.c_str());
    for (float r : {0.0f, 1.0f, 100.0f})
        mesh.Collision(collision::CSphere(math::CVector3D(0.0f, 0.0f, 0.0f), r));
    return 0;
}
