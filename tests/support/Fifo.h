#pragma once
// A FIFO in place of a file, and a guard for code that must not wait on it:
// when the call has not returned in time, a writer opens the FIFO so the
// stuck open() returns and the test fails instead of hanging.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <future>
#include <thread>

namespace testing_fifo {

inline bool make(const std::filesystem::path& file) { return ::mkfifo(file.c_str(), 0644) == 0; }

inline bool returnsWithin(const std::filesystem::path& fifo, const std::function<void()>& call,
                          std::chrono::milliseconds limit = std::chrono::milliseconds(3000)) {
    std::packaged_task<void()> task(call);
    auto done = task.get_future();
    std::thread runner(std::move(task));
    const bool inTime = done.wait_for(limit) == std::future_status::ready;
    if (!inTime) {
        int fd = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0) ::close(fd);
    }
    runner.join();
    return inTime;
}

}  // namespace testing_fifo
