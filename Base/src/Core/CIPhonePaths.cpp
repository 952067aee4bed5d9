/*
 * Turns the bundle and documents locations, given on the command line or by the environment, into
 * absolute paths without trailing slashes, and checks output files before they are written. The
 * two resolvers choose a path, make it absolute, trim it, then test its characters and length;
 * they write *path only on success and *error only on failure. The code only queries the file
 * system and creates nothing, so a result holds just for the moment of the check.
 */
#include "Core/iphone/CIPhonePaths.h"

#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <vector>

namespace core
{
    namespace iphone
    {
        namespace
        {
            // Drops trailing slashes but keeps a lone "/".
            std::string TrimSlashes(std::string path)
            {
                // The size test keeps "/" from becoming empty: "/a//" gives "/a", and "//" gives
                // "/".
                while (path.size() > 1 && path.back() == '/')
                    path.pop_back();
                return path;
            }

            bool FitsBuffer(const std::string& path, std::size_t limit, const char* what, std::string* error)
            {
                // The limit is inclusive: a path of exactly limit characters passes.
                if (path.size() <= limit)
                    return true;
                *error = std::string(what) + " path is longer than " + std::to_string(limit) +
                         " characters: " + path;
                return false;
            }

            // The documents directory may not exist yet (the first save makes
            // it), but the part of its path that exists must be a directory.
            bool LeadsToADirectory(const std::string& path, std::string* error)
            {
                std::string existing = path;
                struct stat st;
                // Climbs one component per failed stat. For "/a/b/c" where only "/a" exists, it
                // tries "/a/b/c", "/a/b", then "/a", and judges that one. A plain file in the
                // middle also makes stat fail below it, so the climb stops at that file and
                // reports it.
                while (stat(existing.c_str(), &st) != 0)
                {
                    const std::size_t slash = existing.rfind('/');
                    if (slash == std::string::npos || existing == "/")
                        return true;
                    // A slash at index 0 means the parent is the root; substr(0, 0) would give an
                    // empty string instead.
                    existing = slash == 0 ? "/" : existing.substr(0, slash);
                }
                if (S_ISDIR(st.st_mode))
                    return true;
                *error = "the documents path " + path + " is not a directory";
                if (existing != path)
                    *error += " (" + existing + " is not a directory)";
                return false;
            }

            bool IsAscii(const std::string& path)
            {
                // Accepts space to tilde; control characters such as tab are refused along with
                // bytes above 0x7e.
                for (unsigned char c : path)
                    if (c < 0x20 || c > 0x7e)
                        return false;
                return true;
            }
        }

        bool IsDirectory(const std::string& path)
        {
            struct stat st;
            // stat follows symbolic links, so a link to a directory counts as one.
            return !path.empty() && stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
        }

        std::string MakeAbsolute(const std::string& path)
        {
            // Empty and absolute paths come back unchanged, and so does a relative one when getcwd
            // fails; callers can't take a leading slash for granted.
            if (path.empty() || path[0] == '/')
                return path;
            std::vector<char> cwd(PATH_MAX + 1, '\0');
            if (getcwd(cwd.data(), cwd.size()) == nullptr)
                return path;
            std::string base(cwd.data());
            std::string rest = path;
            // Only leading "./" parts go: "././x" in "/w" gives "/w/x". Any ".." stays in the
            // result, and "./" alone gives "/w/", which the resolvers trim later.
            while (rest.compare(0, 2, "./") == 0)
                rest.erase(0, 2);
            if (rest == ".")
                return base;
            return base == "/" ? "/" + rest : base + "/" + rest;
        }

        bool CheckOutputFile(const std::string& path, std::string* error)
        {
            const std::size_t slash = path.rfind('/');
            const std::string directory = slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
            // Without a slash, npos + 1 wraps to 0, so the first test then matches only an empty
            // path. With one, it catches a trailing slash such as "out/".
            if (slash + 1 == path.size() || IsDirectory(path))
                *error = path + " is a directory, not a file";
            else if (!IsDirectory(directory))
                *error = "the directory of " + path + " does not exist";
            else if (access(directory.c_str(), W_OK) != 0)
                *error = "the directory of " + path + " is not writable";
            else
                return true;
            return false;
        }

        bool ResolveBundlePath(const std::string& requested, const std::string& executableDir,
                               const std::string& buildBundle, std::string* path, std::string* error)
        {
            std::vector<std::string> candidates;
            if (!requested.empty())
                candidates.push_back(requested);
            else
            {
                if (!executableDir.empty())
                    candidates.push_back(executableDir + "/../share/flitwing");
                if (!buildBundle.empty())
                    candidates.push_back(buildBundle);
            }
            // The first candidate that is a directory decides: if its characters or length are
            // refused, the search ends with that error and doesn't try the next one.
            for (const std::string& candidate : candidates)
            {
                std::string absolute = TrimSlashes(MakeAbsolute(candidate));
                if (!IsDirectory(absolute))
                    continue;
                if (!IsAscii(absolute))
                {
                    *error = "the bundle path is not plain ASCII: " + absolute;
                    return false;
                }
                if (!FitsBuffer(absolute, MAX_PATH_LENGTH, "the bundle", error))
                    return false;
                *path = absolute;
                return true;
            }
            if (!requested.empty())
                *error = "the bundle directory does not exist: " + requested;
            else
                *error = "no asset bundle found (looked in " + executableDir + "/../share/flitwing and " +
                         buildBundle + "); give one with --bundle DIR";
            return false;
        }

        bool ResolveDocumentsPath(const std::string& requested, const char* xdgDataHome, const char* home,
                                  std::string* path, std::string* error)
        {
            // An explicit request wins, then XDG_DATA_HOME, then HOME. A relative value in either
            // variable is skipped as if unset; only the request is resolved against the working
            // directory.
            std::string chosen;
            if (!requested.empty())
                chosen = MakeAbsolute(requested);
            else if (xdgDataHome != nullptr && xdgDataHome[0] == '/')
                chosen = std::string(xdgDataHome) + "/flitwing";
            else if (home != nullptr && home[0] == '/')
                chosen = std::string(home) + "/.local/share/flitwing";
            else
            {
                *error = "no documents directory: neither XDG_DATA_HOME nor HOME names an absolute "
                         "directory; records and options will not be saved (use --documents DIR)";
                return false;
            }
            chosen = TrimSlashes(chosen);
            // "//x" or "/" would put the save files at the root of the file system.
            if (chosen == "/" || chosen.empty())
            {
                *error = "refusing the root directory as the documents directory";
                return false;
            }
            if (!IsAscii(chosen))
            {
                *error = "the documents path is not plain ASCII: " + chosen;
                return false;
            }
            if (!FitsBuffer(chosen, MAX_DOCUMENTS_PATH_LENGTH, "the documents", error) ||
                !LeadsToADirectory(chosen, error))
                return false;
            *path = chosen;
            return true;
        }
    }
}
