#pragma once
// Replaces files atomically (Files::writeAtomic: temporary, fsync, rename) on
// one worker thread, so a save never holds the frame while the disk syncs.
// Writes of one file keep their order; a write still waiting when a newer
// one of the same file arrives is replaced by it. Outcomes are collected for
// the main thread, which logs them (the log is not shared across threads).
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace plat {

class BackgroundWriter {
public:
    struct Outcome {
        std::filesystem::path file;
        bool ok = false;
        std::string error;  // empty when ok
        int errorCode = 0;  // the system's error number when not ok
    };

    BackgroundWriter() = default;
    // Finishes every write handed over, then stops the worker.
    ~BackgroundWriter();
    BackgroundWriter(const BackgroundWriter&) = delete;
    BackgroundWriter& operator=(const BackgroundWriter&) = delete;

    // Hands the bytes over and returns a spare buffer (empty, with room) for
    // the caller's next write, so steady saving allocates nothing.
    std::vector<uint8_t> submit(const std::filesystem::path& file, std::vector<uint8_t>&& bytes);
    // Blocks until every write handed over so far is on disk (or failed).
    void flush();
    // Outcomes since the last call, in completion order.
    std::vector<Outcome> takeOutcomes();
    // Writes handed over and not yet finished.
    std::size_t pending() const;

private:
    struct Job {
        std::filesystem::path file;
        std::vector<uint8_t> bytes;
    };
    void run();

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<Job> queue_;
    bool busy_ = false;
    bool stop_ = false;
    std::vector<Outcome> outcomes_;
    std::vector<std::vector<uint8_t>> spares_;
    std::thread worker_;  // started with the first write
};

}  // namespace plat
