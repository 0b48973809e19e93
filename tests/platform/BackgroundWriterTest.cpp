// Files replaced on the worker thread: the last write of a file wins, each
// file keeps its order, flush and the destructor wait, failures come back as
// outcomes, and the buffers go round instead of being allocated anew.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/BackgroundWriter.h"
#include "platform/Files.h"

namespace {

namespace fs = std::filesystem;

// Gives each test its own empty folder and small helpers to turn text into bytes and read a file
// back. The tests are timing-independent because they look at the disk only after flush() or after
// the writer is gone.
class BackgroundWriterTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The running test's name goes into the folder name, so two tests never share files.
        // Whatever an interrupted earlier run left there is deleted before use.
        dir = fs::temp_directory_path() /
              ("vantorel-bgw-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override {
        // The switch is static, so it would outlast the test that set it. Resetting it here covers
        // a test that stopped early on a failed ASSERT.
        plat::Files::setCrashBeforeRename(false);
        fs::remove_all(dir);
    }
    static std::vector<uint8_t> bytesOf(const std::string& s) { return {s.begin(), s.end()}; }
    // A file that cannot be read becomes a visible text, so the comparison fails with a clear
    // message.
    std::string read(const char* name) const { return plat::Files::read(dir / name).value_or("<missing>"); }
    fs::path dir;
};

TEST_F(BackgroundWriterTest, TheLastWriteOfEachFileWinsAndEveryOneSucceeds) {
    plat::BackgroundWriter writer;
    for (int i = 0; i < 50; ++i) {
        writer.submit(dir / "a.fun", bytesOf("a" + std::to_string(i)));
        writer.submit(dir / "b.fun", bytesOf("b" + std::to_string(i)));
    }
    writer.flush();
    EXPECT_EQ(writer.pending(), 0u);
    EXPECT_EQ(read("a.fun"), "a49");
    EXPECT_EQ(read("b.fun"), "b49");
    const auto outcomes = writer.takeOutcomes();
    ASSERT_FALSE(outcomes.empty());
    // How many writes get folded depends on how fast the worker runs. Two files times 50 rounds
    // gives 100 as the upper bound.
    EXPECT_LE(outcomes.size(), 100u) << "waiting writes of a file are folded into the newest";
    for (const auto& o : outcomes) EXPECT_TRUE(o.ok) << o.file << ": " << o.error;
    EXPECT_TRUE(writer.takeOutcomes().empty()) << "each outcome is reported once";
}

TEST_F(BackgroundWriterTest, AFailedWriteComesBackWithItsReasonAndLeavesThePreviousFile) {
    plat::BackgroundWriter writer;
    writer.submit(dir / "a.fun", bytesOf("kept"));
    writer.flush();
    // Drops the outcome of the successful write, so the single outcome expected below belongs to
    // the failed one.
    writer.takeOutcomes();
    plat::Files::setCrashBeforeRename(true);
    writer.submit(dir / "a.fun", bytesOf("lost"));
    writer.flush();
    const auto outcomes = writer.takeOutcomes();
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_FALSE(outcomes[0].ok);
    EXPECT_FALSE(outcomes[0].error.empty());
    EXPECT_EQ(read("a.fun"), "kept");
}

TEST_F(BackgroundWriterTest, TheDestructorFinishesWhatWasHandedOver) {
    {
        plat::BackgroundWriter writer;
        // 1 << 20 is 1048576 bytes. There is no flush() here, so the closing brace alone has to
        // wait for the write.
        writer.submit(dir / "a.fun", bytesOf(std::string(1 << 20, 'x')));
    }
    EXPECT_EQ(read("a.fun").size(), 1u << 20);
}

TEST_F(BackgroundWriterTest, BuffersComeBackForTheNextWrite) {
    plat::BackgroundWriter writer;
    std::vector<uint8_t> buffer = bytesOf(std::string(4096, 'y'));
    buffer = writer.submit(dir / "a.fun", std::move(buffer));
    EXPECT_TRUE(buffer.empty());
    // Waits until the first write is finished with its buffer. Without this, whether the next
    // submit() can return that buffer would depend on timing.
    writer.flush();
    buffer.assign(4096, 'z');
    buffer = writer.submit(dir / "a.fun", std::move(buffer));
    EXPECT_TRUE(buffer.empty());
    EXPECT_GE(buffer.capacity(), 4096u) << "the first write's buffer is handed back";
    writer.flush();
    EXPECT_EQ(read("a.fun"), std::string(4096, 'z'));
}

}  // namespace
