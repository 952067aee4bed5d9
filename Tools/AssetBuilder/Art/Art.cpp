#include "Art/Art.h"

namespace art {

bool BuildArt(const std::string& bundleDir)
{
    (void)bundleDir;
    return true;
}

}  // namespace art
