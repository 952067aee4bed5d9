#ifndef FLITWING_TESTS_SUPPORT_TEMPDIR_H
#define FLITWING_TESTS_SUPPORT_TEMPDIR_H

#include <string>
#include <vector>

namespace testsupport
{
    // A fresh directory under the system's temporary directory for one test,
    // removed with everything in it. Throws when the directory or a file in it
    // cannot be made, so a test never runs against a path it does not own.
    class TempDir
    {
    public:
        TempDir();
        ~TempDir();
        TempDir(const TempDir&) = delete;
        TempDir& operator=(const TempDir&) = delete;

        const std::string& Path() const { return m_path; }
        std::string File(const std::string& name) const { return m_path + "/" + name; }

        // Writes bytes to name inside the directory; gives the full path.
        std::string Write(const std::string& name, const std::vector<unsigned char>& bytes) const;
        // Makes the directory name inside this one; gives the full path.
        std::string MakeDir(const std::string& name) const;

        // The whole of a file; empty when it cannot be read.
        static std::vector<unsigned char> Read(const std::string& path);
        // The names in a directory, sorted; none when it cannot be read.
        static std::vector<std::string> Names(const std::string& directory);

    private:
        std::string m_path;
    };
}

#endif
