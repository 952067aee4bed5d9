#ifndef FUZZ_SAVE_SUPPORT_H
#define FUZZ_SAVE_SUPPORT_H

// Shared by the save-file fuzz targets: the save paths point into the
// scratch file's own directory, so the scratch file is the save file the
// loader reads.

#include "SaveData.h"
#include "ScratchFile.h"

#include <cstdlib>
#include <string>

namespace fuzzsave
{

inline void UseScratchDocuments(const fuzzsupport::CScratchFile& saveFile)
{
    const std::string& path = saveFile.Path();
    const std::string documents = path.substr(0, path.find_last_of('/'));
    if (path.empty() || BuildSaveFilePaths(documents.c_str()) != 0 ||
        (path != gSaveData.szRecordsPath && path != gSaveData.szOptionsPath))
    {
        std::abort();
    }
}

// The target's one save file, made on the first call (later calls pass the
// same names) with the save paths pointed at it from then on.
inline const fuzzsupport::CScratchFile& SaveFile(const char* prefix, const char* fileName)
{
    static const fuzzsupport::CScratchFile file(prefix, fileName);
    static const bool pathsBuilt = (UseScratchDocuments(file), true);
    (void)pathsBuilt;
    return file;
}

} // namespace fuzzsave

#endif
