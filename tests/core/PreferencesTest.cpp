#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>

#include "core/AppEnvironment.h"
#include "core/Utility.h"

namespace korvane {
namespace {

namespace fs = std::filesystem;

class Preferences : public ::testing::Test {
protected:
    Preferences() {
        folder = fs::temp_directory_path() /
                 ("korvane-prefs-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
        saved = AppEnvironment::Current().dataPath;
        UseDataPath(folder);
    }
    ~Preferences() override {
        AppEnvironment::Current().dataPath = saved;
        fs::remove_all(folder);
    }
    // Points the store at a data path; switching away and back makes it read the file again.
    static void UseDataPath(const fs::path& a_path) {
        AppEnvironment::Current().dataPath = "";
        Utility::GetData("");
        AppEnvironment::Current().dataPath = a_path.string();
    }

    fs::path folder;
    std::string saved;
};

TEST_F(Preferences, ValuesSurviveAReadFromDiskAndAbsentOnesAreNeutral) {
    Utility::SaveData("name", "小明");
    Utility::SaveIntData("level", 12);
    Utility::SaveIntData("level", 13);
    UseDataPath(folder);
    EXPECT_EQ(Utility::GetData("name"), "小明");
    EXPECT_EQ(Utility::GetIntData("level"), 13);
    EXPECT_EQ(Utility::GetData("level"), "");
    EXPECT_EQ(Utility::GetIntData("name"), 0);
    EXPECT_EQ(Utility::GetData("missing"), "");
    EXPECT_EQ(Utility::GetIntData("missing"), 0);
    // Only the store's one file is left: no temporary file stays behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);

    // A data path that does not exist yet is made at the first save.
    UseDataPath(folder / "fresh");
    Utility::SaveIntData("level", 1);
    EXPECT_TRUE(fs::exists(folder / "fresh" / "Preferences.json"));
}

TEST_F(Preferences, ADamagedFileIsSetAsideNotOverwritten) {
    { std::ofstream(folder / "Preferences.json") << "{\"name\": \"half"; }
    EXPECT_EQ(Utility::GetData("name"), "");
    Utility::SaveData("name", "new");
    std::ifstream aside(folder / "Preferences.json.damaged");
    std::string kept((std::istreambuf_iterator<char>(aside)), std::istreambuf_iterator<char>());
    EXPECT_EQ(kept, "{\"name\": \"half");
    UseDataPath(folder);
    EXPECT_EQ(Utility::GetData("name"), "new");
}

TEST_F(Preferences, AFailedWriteKeepsTheOldFile) {
    Utility::SaveData("name", "old");
    // A file-size limit fails the write of the longer store, also for the superuser, whom a
    // read-only folder would not stop.
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit tight = saved;
    tight.rlim_cur = static_cast<rlim_t>(fs::file_size(folder / "Preferences.json"));
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &tight), 0);
    Utility::SaveData("name", std::string(4096, 'n'));
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);

    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1) << "no temporary file left";
    UseDataPath(folder);
    EXPECT_EQ(Utility::GetData("name"), "old");
}

}  // namespace
}  // namespace korvane
