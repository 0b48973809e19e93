/*
 * Reads, replaces, moves aside, deletes and locks files through system calls, reporting failure by
 * return value, with the reason as optional text or in the log. Both readers share one template
 * that checks type and size on the open descriptor and then fills the caller's kind of buffer. A
 * write runs in a fixed order: temporary, sync, close, rename, folder sync; each step relies on
 * the one before it. The temporary's name starts with a prefix that the later clean-up matches. A
 * lock is an owned descriptor, released by closing it.
 */
#include "platform/Files.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/Log.h"
#include "platform/Paths.h"

namespace plat {
namespace {

// Atomic, so it can be switched while another thread is in writeAtomic.
std::atomic<bool> gCrashBeforeRename{false};
// Tells apart the temporaries of one process; the pid in the name tells processes apart.
std::atomic<unsigned> gTempCounter{0};

// For "save.json" this gives ".save.json.tmp-", and writeAtomic adds pid and counter, as in
// ".save.json.tmp-4321-0". removeStaleTemps searches by the same prefix, so a change here leaves
// older leftovers unfound.
std::string tempPrefix(const std::filesystem::path& file) { return "." + file.filename().string() + ".tmp-"; }

void setError(std::string* error, const std::string& text) {
    if (error) *error = text;
}

// Reads errno, so call it before a close or unlink that could replace the value.
std::string errnoText(const std::string& what, const std::filesystem::path& p) {
    return what + " " + p.string() + ": " + std::strerror(errno);
}

// write may take fewer bytes than offered, so the loop moves on by what was taken and repeats a
// call that a signal interrupted. On false, errno still holds the cause for the caller.
bool writeAll(int fd, std::string_view bytes) {
    const char* p = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

// The rename is only durable once the folder entry itself is on disk.
void syncFolder(const std::filesystem::path& dir) {
    int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // The new file is already in place by now, so a folder that cannot be opened does not turn the
    // write into a failure.
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

bool Files::exists(const std::filesystem::path& file) {
    std::error_code ec;
    return std::filesystem::exists(file, ec);
}

void Files::Bytes::resize(std::size_t n) {
    // Shrinking only lowers size_; the block and its room stay for later growth.
    if (n > room_) {
        // Doubled, so that a file that grows while read is not copied per step.
        const std::size_t room = std::max(n, room_ * 2);
        // A plain allocation and the first cache line in it: an aligned
        // allocation of this size costs the allocator a split and a free more.
        auto grown = std::make_unique_for_overwrite<char[]>(room + kAlignment);
        // The distance to the next 64-byte boundary: an address of 0x1010 gives 48, an aligned one
        // gives 0. It is at most 63, which the extra kAlignment bytes cover.
        const auto skip = static_cast<std::size_t>(-reinterpret_cast<std::uintptr_t>(grown.get()) & (kAlignment - 1));
        char* at = grown.get() + skip;
        // data_ points into the old block, so the copy must come before block_ is replaced, which
        // frees it.
        if (size_ > 0) std::memcpy(at, data_, size_);
        block_ = std::move(grown);
        data_ = at;
        room_ = room;
    }
    size_ = n;
}

void Files::Bytes::append(const char* bytes, std::size_t n) {
    // resize changes size_, so the old end is noted first.
    const std::size_t at = size_;
    resize(at + n);
    if (n > 0) std::memcpy(data_ + at, bytes, n);
}

namespace {

// The read of a whole file into a string or a byte buffer (size, data, resize, append).
template <class Buffer>
std::optional<Buffer> readInto(const std::filesystem::path& file, std::string* error, std::size_t maxBytes) {
    // Non-blocking: opening a FIFO would otherwise wait for a writer for ever.
    int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        setError(error, errnoText("Cannot open", file));
        return std::nullopt;
    }
    struct stat st {};
    // Checked on the open descriptor rather than the path, so the file examined is the one that
    // gets read.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        setError(error, "Not a regular file: " + file.string());
        ::close(fd);
        return std::nullopt;
    }
    // The size the folder reports is read in one call into the final buffer;
    // a file that grew since (or reports no size, like /proc's) goes on in steps.
    const auto reported = static_cast<std::size_t>(std::max<off_t>(st.st_size, 0));
    if (reported > maxBytes) {
        setError(error, "File too large: " + file.string());
        ::close(fd);
        return std::nullopt;
    }
    Buffer out;
    out.resize(reported);
    std::size_t used = 0;
    // For a 10-byte file the first read fills the buffer, the second goes to spill, returns 0 and
    // ends the loop. Had the file grown by 5 bytes, spill would take them, append would make 15,
    // and the buffer would be resized to 4096 with used at 15; later reads then go straight into
    // it.
    for (;;) {
        char spill[4096];
        const bool full = used == out.size();
        // Once full, a small read tells the end from a file that grew.
        char* into = full ? spill : out.data() + used;
        const std::size_t room = full ? sizeof spill : out.size() - used;
        ssize_t n = ::read(fd, into, room);
        if (n < 0) {
            if (errno == EINTR) continue;
            setError(error, errnoText("Cannot read", file));
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        // The buffer never exceeds maxBytes, so only a spill read can get here: with the limit
        // already reached, one more byte makes the file too large.
        if (used + static_cast<std::size_t>(n) > maxBytes) {
            setError(error, "File too large: " + file.string());
            ::close(fd);
            return std::nullopt;
        }
        if (full) {
            out.append(spill, static_cast<std::size_t>(n));
            // Room for the rest at once, not a spill read per 4 KB.
            out.resize(std::min(std::max(out.size() * 2, sizeof spill), maxBytes));
        }
        used += static_cast<std::size_t>(n);
    }
    // Cuts the unused tail, left by the growth above or by a file that shrank after fstat.
    out.resize(used);
    ::close(fd);
    return out;
}

}  // namespace

std::optional<std::string> Files::read(const std::filesystem::path& file, std::string* error, std::size_t maxBytes) {
    return readInto<std::string>(file, error, maxBytes);
}

std::optional<Files::Bytes> Files::readBytes(const std::filesystem::path& file, std::string* error,
                                             std::size_t maxBytes) {
    return readInto<Bytes>(file, error, maxBytes);
}

bool Files::writeAtomic(const std::filesystem::path& file, std::string_view bytes, std::string* error, unsigned mode,
                        int* errorCode) {
    int ignored = 0;
    int& code = errorCode ? *errorCode : ignored;
    // Cleared first, so the caller finds 0 after a success.
    code = 0;
    const std::filesystem::path dir = file.parent_path();
    if (!dir.empty() && !Paths::ensureDir(dir)) {
        std::error_code ec;
        // These codes are chosen here, not taken from errno: ENOTDIR when something exists at the
        // folder's path, ENOENT when nothing does.
        code = std::filesystem::exists(dir, ec) ? ENOTDIR : ENOENT;
        setError(error, "Cannot create folder " + dir.string());
        return false;
    }
    // The temporary sits in the target's own folder because rename cannot cross file systems.
    const std::filesystem::path temp =
        dir / (tempPrefix(file) + std::to_string(::getpid()) + "-" + std::to_string(gTempCounter++));
    // O_EXCL refuses a name that exists, so a write never continues in another write's temporary.
    // The process's umask still narrows the mode.
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, static_cast<mode_t>(mode));
    if (fd < 0) {
        code = errno;
        setError(error, errnoText("Cannot create", temp));
        return false;
    }
    // The data must be on disk before the rename; otherwise a power loss could leave the new name
    // pointing at incomplete contents.
    if (!writeAll(fd, bytes) || ::fsync(fd) != 0) {
        // Saved before close and unlink, which may change errno.
        code = errno;
        setError(error, errnoText("Cannot write", temp));
        ::close(fd);
        ::unlink(temp.c_str());
        return false;
    }
    // close can still report a delayed write error, on network file systems for instance, so the
    // old file is not replaced until it succeeds.
    if (::close(fd) != 0) {
        code = errno;
        setError(error, errnoText("Cannot write", temp));
        ::unlink(temp.c_str());
        return false;
    }
    if (gCrashBeforeRename) {
        // Leave the temporary behind, as a real crash would.
        code = EIO;
        setError(error, "Simulated crash before replacing " + file.string());
        return false;
    }
    if (::rename(temp.c_str(), file.c_str()) != 0) {
        code = errno;
        setError(error, errnoText("Cannot replace", file));
        ::unlink(temp.c_str());
        return false;
    }
    syncFolder(dir);
    return true;
}

std::optional<std::filesystem::path> Files::keepAside(const std::filesystem::path& file, const std::string& reason,
                                                      const std::string& tag) {
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    ::localtime_r(&now, &tm);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &tm);
    std::filesystem::path aside;
    // The stamp counts whole seconds, so a second file put aside within the same second gets "-1"
    // after it, the next "-2".
    for (int n = 0; n < 1000; ++n) {
        std::string name = file.filename().string() + "." + tag + "-" + stamp + (n ? "-" + std::to_string(n) : "");
        aside = file.parent_path() / name;
        if (!exists(aside)) break;
    }
    std::error_code ec;
    std::filesystem::rename(file, aside, ec);
    if (ec) {
        Log::error("Cannot keep aside " + file.string() + " (" + reason + "): " + ec.message());
        return std::nullopt;
    }
    Log::warning("Kept " + file.string() + " aside as " + aside.filename().string() + " (" + reason +
                 ")");
    return aside;
}

bool Files::remove(const std::filesystem::path& file) {
    std::error_code ec;
    std::filesystem::remove(file, ec);
    // Removing a missing file sets no error, so ec is tested rather than the returned bool.
    if (ec) {
        Log::error("Cannot delete " + file.string() + ": " + ec.message());
        return false;
    }
    return true;
}

void Files::removeStaleTemps(const std::filesystem::path& file) {
    const std::string prefix = tempPrefix(file);
    // A bare file name has an empty parent path, which cannot be opened as a folder.
    const std::filesystem::path dir = file.parent_path().empty() ? "." : file.parent_path();
    std::error_code ec;
    for (auto it = std::filesystem::directory_iterator(dir, ec); !ec && it != std::filesystem::directory_iterator();
         it.increment(ec)) {
        // Matches at the start of the name only, with whatever pid and counter follow. That
        // includes a write still under way, so call this when none is running.
        if (it->path().filename().string().rfind(prefix, 0) == 0) {
            std::error_code rc;
            std::filesystem::remove(it->path(), rc);
        }
    }
}

std::optional<FileLock> FileLock::take(const std::filesystem::path& file, std::string* error, bool* heldElsewhere) {
    if (heldElsewhere) *heldElsewhere = false;
    // O_NOFOLLOW makes the open fail when the last part of the path is a symbolic link. Existing
    // contents are kept, as there is no O_TRUNC.
    int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) {
        setError(error, errnoText("Cannot open", file));
        return std::nullopt;
    }
    // LOCK_NB returns at once instead of waiting. The lock belongs to this one open of the file,
    // so a second take in the same process is refused too.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const bool held = errno == EWOULDBLOCK;
        if (heldElsewhere) *heldElsewhere = held;
        setError(error, held ? "held by another process: " + file.string() : errnoText("Cannot lock", file));
        ::close(fd);
        return std::nullopt;
    }
    return FileLock(fd);
}

FileLock& FileLock::operator=(FileLock&& other) noexcept {
    if (this != &other) {
        // Releases the lock held so far. The other object is then set to -1, so that its
        // destructor does not close the descriptor now owned here.
        if (fd_ >= 0) ::close(fd_);
        fd_ = other.fd_;
        other.fd_ = -1;
    }
    return *this;
}

FileLock::~FileLock() {
    if (fd_ >= 0) ::close(fd_);
}

void Files::setCrashBeforeRename(bool crash) { gCrashBeforeRename = crash; }

}  // namespace plat
