/*
 * Checks moving a folder's content into another folder on the real file system. Each test gets its
 * own temporary root, builds trees below it, calls the move and compares listings and file
 * contents. A move either carries over the whole tree and removes the source, or returns false and
 * leaves both sides as they were.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "core/Utility.h"

namespace korvane {
namespace {

namespace fs = std::filesystem;

class DirMove : public ::testing::Test {
protected:
    DirMove() {
        // The test's name keeps the folders of different tests apart. The folder is emptied before
        // use, since a run that was cut short may have left files that would show up in the
        // listings.
        root = fs::temp_directory_path() /
               ("korvane-dirmove-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        fs::create_directories(root);
    }
    ~DirMove() override { fs::remove_all(root); }

    void Write(const fs::path& a_file, const std::string& a_text) {
        fs::create_directories((root / a_file).parent_path());
        // The stream is a temporary and closes at the end of the statement, so the text is on disk
        // before the next step looks at it.
        std::ofstream(root / a_file) << a_text;
    }
    std::string Read(const fs::path& a_file) {
        std::ifstream in(root / a_file);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    // Every file below a folder, relative to it.
    std::set<std::string> Tree(const fs::path& a_folder) {
        std::set<std::string> files;
        // The iterator also lists folders and links, so an empty folder counts in a comparison.
        // Paths are given with forward slashes to match the expected text on every platform.
        for (const auto& entry : fs::recursive_directory_iterator(root / a_folder))
            files.insert(fs::relative(entry.path(), root / a_folder).generic_string());
        return files;
    }
    std::string At(const char* a_folder) { return (root / a_folder).string(); }

    fs::path root;
};

TEST_F(DirMove, MovesTheTreeAndReplacesOnlyTheLeadingPath) {
    // The source's own name recurs inside it; only its leading occurrence is the source.
    Write("src/a.txt", "a");
    Write("src/src/b.txt", "b");
    Write("src/src/b.txt.meta", "meta");
    fs::create_directories(root / "src/empty");
    fs::create_directories(root / "dst");
    // With true as the last argument, .meta files are not carried over: b.txt.meta is missing from
    // the result and goes with the source. The empty folder does arrive.
    ASSERT_TRUE(Utility::DirMove(At("src"), At("dst"), true));
    EXPECT_FALSE(fs::exists(root / "src"));
    EXPECT_EQ(Tree("dst"), (std::set<std::string>{"a.txt", "empty", "src", "src/b.txt"}));
    EXPECT_EQ(Read("dst/src/b.txt"), "b");
}

TEST_F(DirMove, RefusalsChangeNothing) {
    Write("src/a.txt", "a");
    Write("src/sub/b.txt", "b");
    Write("dst/sub/b.txt", "theirs");
    fs::create_directories(root / "src/inner");
    // Taken before the calls, so one comparison at the end shows that none of the five refusals
    // touched the source.
    const std::set<std::string> source = Tree("src");

    EXPECT_FALSE(Utility::DirMove(At("src"), At("dst"), false)) << "a file already there";
    // Here the destination is part of the tree being moved: copying would feed on its own output,
    // and removing the source would take the result with it.
    EXPECT_FALSE(Utility::DirMove(At("src"), At("src/inner"), false)) << "inside the source";
    EXPECT_FALSE(Utility::DirMove(At("src"), At("src"), false)) << "the source itself";
    EXPECT_FALSE(Utility::DirMove(At("src"), At("nowhere"), false)) << "no destination";
    EXPECT_FALSE(Utility::DirMove(At("missing"), At("dst"), false)) << "no source";

    EXPECT_EQ(Tree("src"), source);
    // No a.txt here: the clash over sub/b.txt must refuse the move as a whole, not just skip the
    // one file.
    EXPECT_EQ(Tree("dst"), (std::set<std::string>{"sub", "sub/b.txt"}));
    EXPECT_EQ(Read("dst/sub/b.txt"), "theirs");
}

TEST_F(DirMove, AFailedCopyKeepsTheSourceAndTakesBackWhatWasCopied) {
    Write("src/a.txt", "a");
    // A link to nothing is listed like a file, and cannot be copied.
    fs::create_symlink(root / "nothing", root / "src/z.txt");
    fs::create_directories(root / "dst");
    EXPECT_FALSE(Utility::DirMove(At("src"), At("dst"), false));
    EXPECT_EQ(Tree("src"), (std::set<std::string>{"a.txt", "z.txt"}));
    // The order in which a folder is listed is not fixed, so a.txt may or may not have been copied
    // before z.txt failed. Either way nothing may remain.
    EXPECT_TRUE(Tree("dst").empty());
}

}  // namespace
}  // namespace korvane
