#pragma once

#include <string>
#include <vector>

namespace gen {

// Writes bytes beside path and renames them over it, so a failed run never
// leaves a half-written asset behind. The folder must exist. Says what went
// wrong on stderr and returns false on failure.
bool ReplaceFile(const std::string& path, const std::vector<unsigned char>& bytes);

}  // namespace gen
