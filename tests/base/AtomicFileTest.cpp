/*
 * Checks that WriteFileAtomic replaces a file completely, reports failure, and leaves no extra
 * entries behind. Each test works in its own temporary folder and counts what remains there.
 */
#include "base/AtomicFile.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace korvane {
namespace {

namespace fs = std::filesystem;

class AtomicFileTest : public testing::Test {
protected:
    void SetUp() override {
        // The test's name keeps the folders of different tests apart, and clearing first removes
        // what an interrupted run left.
        folder = fs::temp_directory_path() /
                 ("korvane-atomic-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                  testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    std::string Read(const fs::path& a_path) const {
        std::ifstream in(a_path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // Counts only the top level, so nested entries are not included.
    std::size_t Entries() const {
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
    }

    fs::path folder;
};

TEST_F(AtomicFileTest, ReplacesTheContentsAndLeavesNothingElse) {
    const fs::path target = folder / "ver";
    ASSERT_TRUE(WriteFileAtomic(target, AsBytes("first, and longer")));
    // The second text is shorter, so an overwrite in place would leave the tail of the first.
    ASSERT_TRUE(WriteFileAtomic(target, AsBytes("second")));
    EXPECT_EQ(Read(target), "second");
    EXPECT_EQ(Entries(), 1u);
}

TEST_F(AtomicFileTest, AFailedWriteReportsAndLeavesNoTemporaryFile) {
    const fs::path occupied = folder / "taken";
    // A folder with contents cannot be replaced by a file, which forces the failure.
    fs::create_directories(occupied / "inside");
    std::string error;
    EXPECT_FALSE(WriteFileAtomic(occupied, AsBytes("data"), &error));
    EXPECT_NE(error.find("taken"), std::string::npos) << error;
    EXPECT_TRUE(fs::is_directory(occupied / "inside"));
    EXPECT_EQ(Entries(), 1u);

    // The parent folder does not exist, and the count shows that it is not created.
    EXPECT_FALSE(WriteFileAtomic(folder / "missing" / "file", AsBytes("data"), &error));
    EXPECT_EQ(Entries(), 1u);
}

}  // namespace
}  // namespace korvane
