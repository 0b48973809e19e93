/*
 * Queues file writes from callers and carries them out one at a time on a worker thread. One mutex
 * guards the queue, the busy flag, the outcomes and the spare buffers, and is released during the
 * disk write. Buffers circulate: submitted bytes go to the worker, and their emptied storage
 * returns through a later submit().
 */
#include "platform/BackgroundWriter.h"

#include <string_view>

#include "platform/Files.h"

namespace plat {

BackgroundWriter::~BackgroundWriter() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    if (worker_.joinable()) worker_.join();
}

std::vector<uint8_t> BackgroundWriter::submit(const std::filesystem::path& file, std::vector<uint8_t>&& bytes) {
    std::vector<uint8_t> spare;
    {
        std::lock_guard lock(mutex_);
        if (!worker_.joinable()) worker_ = std::thread([this] { run(); });
        bool replaced = false;
        for (Job& job : queue_) {
            // A job already being written has left the queue, so newer bytes for its file are
            // queued behind it rather than swapped in.
            if (job.file != file) continue;
            // Not started yet: the newer bytes take its place in the queue.
            job.bytes.swap(bytes);
            spare = std::move(bytes);
            replaced = true;
            break;
        }
        if (!replaced) {
            queue_.push_back(Job{file, std::move(bytes)});
            if (!spares_.empty()) {
                spare = std::move(spares_.back());
                spares_.pop_back();
            }
        }
    }
    wake_.notify_one();
    spare.clear();
    return spare;
}

void BackgroundWriter::flush() {
    std::unique_lock lock(mutex_);
    // An empty queue is not enough, as the last job is popped before it is written.
    idle_.wait(lock, [this] { return queue_.empty() && !busy_; });
}

std::vector<BackgroundWriter::Outcome> BackgroundWriter::takeOutcomes() {
    std::lock_guard lock(mutex_);
    std::vector<Outcome> out;
    out.swap(outcomes_);
    return out;
}

std::size_t BackgroundWriter::pending() const {
    std::lock_guard lock(mutex_);
    return queue_.size() + (busy_ ? 1 : 0);
}

void BackgroundWriter::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stop_ || !queue_.empty(); });
        // Checking the queue rather than the stop flag lets the destructor's join wait until
        // remaining jobs are written.
        if (queue_.empty()) return;  // stopping, and nothing left to write
        Job job = std::move(queue_.front());
        queue_.pop_front();
        busy_ = true;
        // Lets submit() and pending() proceed while the disk is slow.
        lock.unlock();

        Outcome outcome{job.file, false, {}};
        const std::string_view bytes(reinterpret_cast<const char*>(job.bytes.data()), job.bytes.size());
        outcome.ok = Files::writeAtomic(job.file, bytes, &outcome.error, 0644, &outcome.errorCode);

        lock.lock();
        busy_ = false;
        outcomes_.push_back(std::move(outcome));
        // Two spare buffers cover the save and its reserve copy.
        if (spares_.size() < 2) spares_.push_back(std::move(job.bytes));
        if (queue_.empty()) idle_.notify_all();
    }
}

}  // namespace plat
