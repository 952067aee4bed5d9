/*
 * Makes a uniquely named directory for one test, fills it on request and deletes the whole tree
 * when the object goes. The static readers take full paths and report failure as an empty result
 * instead of throwing.
 */
#include "TempDir.h"

#include <stdlib.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>

namespace testsupport
{
    TempDir::TempDir()
    {
        // mkdtemp overwrites the six X's in place, so the string must be writable and afterwards
        // holds the real path.
        std::string pattern = (std::filesystem::temp_directory_path() / "flitwing-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr)
            throw std::runtime_error("cannot make a temporary directory from " + pattern);
        m_path = pattern;
    }

    TempDir::~TempDir()
    {
        // With an error code remove_all reports failure without throwing, which a destructor must
        // not do.
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }

    std::string TempDir::Write(const std::string& name, const std::vector<unsigned char>& bytes) const
    {
        const std::string path = File(name);
        std::FILE* file = std::fopen(path.c_str(), "wb");
        if (file == nullptr)
            throw std::runtime_error("cannot write " + path);
        if (!bytes.empty())
            std::fwrite(bytes.data(), 1, bytes.size(), file);
        std::fclose(file);
        return path;
    }

    std::string TempDir::MakeDir(const std::string& name) const
    {
        const std::string path = File(name);
        std::error_code error;
        // A directory that already exists also gives false, so using a name twice throws.
        if (!std::filesystem::create_directory(path, error))
            throw std::runtime_error("cannot make " + path);
        return path;
    }

    std::vector<unsigned char> TempDir::Read(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    std::vector<std::string> TempDir::Names(const std::string& directory)
    {
        std::vector<std::string> names;
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(directory, error))
            names.push_back(entry.path().filename().string());
        // The iteration order of a directory is unspecified.
        std::sort(names.begin(), names.end());
        return names;
    }
}
