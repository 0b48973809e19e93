#pragma once
// File helpers for everything the game keeps on disk. Files are replaced
// atomically (a temporary file in the same folder, synced, renamed over the
// old one), so a crash leaves either the old or the new file, never a torn
// one. A file that cannot be read is moved aside, never overwritten.
#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace plat {

class Files {
public:
    static constexpr std::size_t kDefaultMaxRead = std::size_t(256) << 20;

    static bool exists(const std::filesystem::path& file);

    // The whole file as bytes; nothing (with the reason in *error) when it is
    // missing, unreadable, not a regular file or larger than maxBytes.
    static std::optional<std::string> read(const std::filesystem::path& file, std::string* error = nullptr,
                                           std::size_t maxBytes = kDefaultMaxRead);

    // A file's bytes in a buffer that is not filled before the read: a save
    // is read whole and parsed in place, and zeroing it first costs a pass.
    // The bytes start on a cache line: the system copies the file from its
    // page-aligned cache a sixth faster there than at the allocator's usual
    // 16 bytes past one.
    class Bytes {
    public:
        static constexpr std::size_t kAlignment = 64;
        Bytes() = default;
        Bytes(Bytes&& o) noexcept
            : block_(std::move(o.block_)), data_(std::exchange(o.data_, nullptr)), size_(std::exchange(o.size_, 0)),
              room_(std::exchange(o.room_, 0)) {}
        Bytes& operator=(Bytes&& o) noexcept {
            block_ = std::move(o.block_);
            data_ = std::exchange(o.data_, nullptr);
            size_ = std::exchange(o.size_, 0);
            room_ = std::exchange(o.room_, 0);
            return *this;
        }
        const char* data() const { return data_; }
        char* data() { return data_; }
        std::size_t size() const { return size_; }
        std::string_view view() const { return {data_, size_}; }
        // Bytes past the old size are unset; those before it are kept.
        void resize(std::size_t n);
        void append(const char* bytes, std::size_t n);

    private:
        std::unique_ptr<char[]> block_;  // room_ + kAlignment bytes, data_ in it
        char* data_ = nullptr;
        std::size_t size_ = 0;
        std::size_t room_ = 0;
    };
    // As read, the same checks and reasons.
    static std::optional<Bytes> readBytes(const std::filesystem::path& file, std::string* error = nullptr,
                                          std::size_t maxBytes = kDefaultMaxRead);

    // Creates the folder when needed, writes a temporary sibling, syncs it
    // and renames it over `file`. On failure the old file is untouched and
    // *errorCode holds the system's error number.
    static bool writeAtomic(const std::filesystem::path& file, std::string_view bytes, std::string* error = nullptr,
                            unsigned mode = 0644, int* errorCode = nullptr);

    // Renames a file to "<name>.<tag>-<stamp>" beside it and logs why.
    // Returns the new path, or nothing when the rename failed.
    static std::optional<std::filesystem::path> keepAside(const std::filesystem::path& file,
                                                          const std::string& reason,
                                                          const std::string& tag = "unreadable");


    // Deletes a file; a missing file counts as deleted.
    static bool remove(const std::filesystem::path& file);

    // Deletes temporaries left by writes to `file` that never reached the rename.
    static void removeStaleTemps(const std::filesystem::path& file);

    // Test hook: while set, writes stop after the temporary file is synced,
    // as a crash just before the rename would, and report failure.
    static void setCrashBeforeRename(bool crash);
};

// An advisory lock on a file (created when needed), held while the object
// lives. The system frees it when the process ends, however it ends, so a
// killed process never blocks the next one.
class FileLock {
public:
    // Nothing, with the reason, when another holder has it (*heldElsewhere
    // set) or it cannot be made.
    static std::optional<FileLock> take(const std::filesystem::path& file, std::string* error = nullptr,
                                        bool* heldElsewhere = nullptr);

    FileLock(FileLock&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
    FileLock& operator=(FileLock&& other) noexcept;
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    ~FileLock();

private:
    explicit FileLock(int fd) : fd_(fd) {}
    int fd_ = -1;
};

}  // namespace plat
