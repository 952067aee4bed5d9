/*
 * Gives a test its own scratch directory and plain byte-level file access. The constructor makes
 * the directory and the destructor deletes the whole tree, so results must be read before the
 * object goes out of scope. Write and File build paths inside it, while Read is static and takes a
 * full path. An empty m_path means that creation failed.
 */
#ifndef TESTS_FILE_TEMPDIR_H
#define TESTS_FILE_TEMPDIR_H

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace filetest
{

// A fresh directory under /tmp for one test, removed with all it holds.
class TempDir
{
public:
    TempDir()
    {
        char pattern[] = "/tmp/flitwing-file-XXXXXX";
        // mkdtemp replaces the X's in place, so the pattern has to be a writable array.
        const char* made = ::mkdtemp(pattern);
        m_path = made != nullptr ? made : "";
    }
    ~TempDir()
    {
        if (!m_path.empty())
        {
            const std::string command = "rm -rf '" + m_path + "'";
            (void)std::system(command.c_str());
        }
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& Path() const { return m_path; }
    std::string File(const std::string& name) const { return m_path + "/" + name; }

    std::string Write(const std::string& name, const std::vector<unsigned char>& bytes) const
    {
        const std::string path = File(name);
        std::FILE* f = std::fopen(path.c_str(), "wb");
        if (f != nullptr)
        {
            if (!bytes.empty())
            {
                std::fwrite(bytes.data(), 1, bytes.size(), f);
            }
            std::fclose(f);
        }
        return path;
    }

    static std::vector<unsigned char> Read(const std::string& path)
    {
        std::vector<unsigned char> bytes;
        std::FILE* f = std::fopen(path.c_str(), "rb");
        if (f == nullptr)
        {
            return bytes;
        }
        int c = 0;
        // An int tells the byte 0xFF apart from EOF.
        while ((c = std::fgetc(f)) != EOF)
        {
            bytes.push_back(static_cast<unsigned char>(c));
        }
        std::fclose(f);
        return bytes;
    }

private:
    std::string m_path;
};

} // namespace filetest

#endif
