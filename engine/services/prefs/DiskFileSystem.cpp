// The real disk behind the preferences store. On POSIX systems (and under
// emscripten, whose file system is POSIX-like) files are written with
// write + fsync and folders are synced after a rename; elsewhere the C stdio
// fallback gives atomic replacement without the flushes.
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/services/prefs/FileSystem.h"

#if __has_include(<unistd.h>)
// Selects which of the two classes below is compiled; both end up under the alias
// PlatformFileSystem.
#define ESCAPE_PREFS_POSIX 1
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace engine {

namespace {

// Reads errno at the time of the call, so it has to come straight after the failing operation,
// before a close or other call that may change it.
std::string describeErrno(const std::string& what, const std::string& path) {
    return what + " " + path + ": " + std::strerror(errno);
}

#ifdef ESCAPE_PREFS_POSIX

// Works on the text of the path alone: "saves/a.json" gives "saves", and a bare "a.json" gives
// ".", the current folder.
std::string folderOf(const std::string& path) {
    size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    // For "/a.json" the substring before the slash would be empty, which open() cannot use as the
    // root.
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

// Each method opens and closes its own descriptor, so the class holds no state between calls. A
// replacement that survives a power cut takes three calls in order: writeDurably() on a temporary
// path, rename() over the real one, then syncFolderOf().
class PosixFileSystem : public FileSystem {
public:
    ReadResult read(const std::string& path, std::string& contents, std::string& error) override {
        contents.clear();
        int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) {
            // A file that does not exist yet is an ordinary outcome, told apart from a failure and
            // reported without setting `error`.
            if (errno == ENOENT) return ReadResult::Missing;
            error = describeErrno("open", path);
            return ReadResult::Failed;
        }
        char buffer[8192];
        for (;;) {
            ssize_t n = ::read(fd, buffer, sizeof buffer);
            if (n == 0) break;
            if (n < 0) {
                // A signal interrupted the call before any data was transferred, so the same read
                // is simply tried again.
                if (errno == EINTR) continue;
                error = describeErrno("read", path);
                ::close(fd);
                // Chunks read before the error remain in `contents`, so callers should use it only
                // when the result is Ok.
                return ReadResult::Failed;
            }
            contents.append(buffer, static_cast<size_t>(n));
        }
        ::close(fd);
        return ReadResult::Ok;
    }

    bool writeDurably(const std::string& path, const std::string& contents, std::string& error) override {
        // O_TRUNC empties an existing file at once, so a later failure leaves it short; writing to
        // a temporary path keeps the old data intact until the rename.
        int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (fd < 0) {
            error = describeErrno("open", path);
            return false;
        }
        size_t done = 0;
        while (done < contents.size()) {
            ssize_t n = ::write(fd, contents.data() + done, contents.size() - done);
            if (n < 0) {
                if (errno == EINTR) continue;
                error = describeErrno("write", path);
                ::close(fd);
                return false;
            }
            // write() may accept fewer bytes than asked. With 10000 to write and 4096 taken, the
            // next pass starts at byte 4096 with 5904 left.
            done += static_cast<size_t>(n);
        }
        // write() may only have reached the system's cache; fsync waits until the data has been
        // handed to the storage device.
        if (::fsync(fd) != 0) {
            error = describeErrno("fsync", path);
            ::close(fd);
            return false;
        }
        // A failing close can still report a lost write on some file systems.
        if (::close(fd) != 0) {
            error = describeErrno("close", path);
            return false;
        }
        return true;
    }

    bool rename(const std::string& from, const std::string& to, std::string& error) override {
        // POSIX rename replaces an existing target atomically, so a reader sees either the old
        // file or the new one, never a mixture.
        if (::rename(from.c_str(), to.c_str()) == 0) return true;
        error = describeErrno("rename", from);
        return false;
    }

    // A rename changes the folder's entries, not the file, so syncing the file does not cover it;
    // the folder itself has to be opened and synced.
    bool syncFolderOf(const std::string& path, std::string& error) override {
        std::string folder = folderOf(path);
        int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0) {
            error = describeErrno("open", folder);
            return false;
        }
        bool ok = ::fsync(fd) == 0;
        if (!ok) error = describeErrno("fsync", folder);
        ::close(fd);
        return ok;
    }

    bool exists(const std::string& path) override {
        struct stat info;
        // True for folders too, and false for any failure of stat, not just a missing path.
        return ::stat(path.c_str(), &info) == 0;
    }

    void remove(const std::string& path) override { ::unlink(path.c_str()); }
};

using PlatformFileSystem = PosixFileSystem;

#else

class StdioFileSystem : public FileSystem {
public:
    ReadResult read(const std::string& path, std::string& contents, std::string& error) override {
        contents.clear();
        std::FILE* f = std::fopen(path.c_str(), "rb");
        if (!f) {
            if (errno == ENOENT) return ReadResult::Missing;
            error = describeErrno("open", path);
            return ReadResult::Failed;
        }
        char buffer[8192];
        size_t n;
        while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) contents.append(buffer, n);
        // fread returns 0 both at the end of the file and on an error, so ferror has to tell them
        // apart, and before fclose ends the stream's life.
        bool failed = std::ferror(f) != 0;
        std::fclose(f);
        if (failed) error = "read " + path + " failed";
        return failed ? ReadResult::Failed : ReadResult::Ok;
    }

    bool writeDurably(const std::string& path, const std::string& contents, std::string& error) override {
        std::FILE* f = std::fopen(path.c_str(), "wb");
        if (!f) {
            error = describeErrno("open", path);
            return false;
        }
        bool ok = std::fwrite(contents.data(), 1, contents.size(), f) == contents.size() && std::fflush(f) == 0;
        // fclose stands first so that it runs even after a failed write; with `ok` in front, the
        // short circuit would skip it and leak the stream.
        ok = (std::fclose(f) == 0) && ok;
        if (!ok) error = "write " + path + " failed";
        return ok;
    }

    bool rename(const std::string& from, const std::string& to, std::string& error) override {
        if (std::rename(from.c_str(), to.c_str()) == 0) return true;
        error = describeErrno("rename", from);
        return false;
    }

    // Standard C has no way to sync a folder, so this reports success and lets callers use the
    // same sequence on every platform.
    bool syncFolderOf(const std::string&, std::string&) override { return true; }

    // Tests by opening for reading, so a file that exists but cannot be read counts as absent
    // here.
    bool exists(const std::string& path) override {
        std::FILE* f = std::fopen(path.c_str(), "rb");
        if (f) std::fclose(f);
        return f != nullptr;
    }

    void remove(const std::string& path) override { std::remove(path.c_str()); }
};

using PlatformFileSystem = StdioFileSystem;

#endif

}  // namespace

// The object is built on the first call, which C++ makes thread-safe, and every caller shares it;
// callers must not delete it.
FileSystem& diskFileSystem() {
    static PlatformFileSystem disk;
    return disk;
}

}  // namespace engine
