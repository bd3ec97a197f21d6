/*
 * Exercises the static Logger calls: registering modules, switching their enable flags, printing
 * to stderr and deleting an old log file in Init. The module table is shared static state, so each
 * test registers modules or sets flags before it checks anything. Printed text is captured from
 * stderr and compared whole, tags included. The log file test redirects AppEnvironment's data path
 * to a temporary folder and puts the old path back at the end.
 */
#include "core/Logger.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "core/AppEnvironment.h"

namespace korvane {
namespace {

TEST(Logger, RegisteringAgainOnlyChangesTheFlag) {
    Logger::RegisterModule("net", true, ELogColor::Fuchsia);
    Logger::RegisterModule("net", false, ELogColor::Red);
    const Logger::Module* net = Logger::FindModule("net");
    ASSERT_NE(net, nullptr);
    // The stored name is the key wrapped in its brackets, while lookups still use the bare key.
    EXPECT_EQ(net->name, "【net】");
    EXPECT_EQ(net->colorFormat, "{0}");
    EXPECT_FALSE(net->enable);
}

TEST(Logger, DisableAllModulesExceptLeavesOnlyThatOneEnabled) {
    Logger::RegisterModule("net", true, ELogColor::Fuchsia);
    // Registered as disabled, so the next call has to switch this one on as well as switch the
    // others off.
    Logger::RegisterModule("assets", false, ELogColor::LightBlue);
    Logger::DisableAllModulesExcept("assets");
    EXPECT_TRUE(Logger::FindModule("assets")->enable);
    EXPECT_FALSE(Logger::FindModule("net")->enable);
    // Temp is found without being registered here; it is also the tag that Error and Warning print
    // under, as they take no module name.
    EXPECT_FALSE(Logger::FindModule("Temp")->enable);

    // Setting the flag of an unknown name must not create an entry for it.
    Logger::SetModuleEnable("nobody", true);
    EXPECT_EQ(Logger::FindModule("nobody"), nullptr);
    Logger::SetAllModuleEnable(true);
    EXPECT_TRUE(Logger::FindModule("net")->enable);
    EXPECT_TRUE(Logger::FindModule("Temp")->enable);
}

TEST(Logger, PrintsOnlyInTheDiagnosticBuildAndNeverFails) {
    Logger::SetAllModuleEnable(true);
    testing::internal::CaptureStderr();
    Logger::Error("事件定义不存在 id:{0}", 1500);
    // Item {0} takes 7, and {1} stays in the output as written because no argument fills it.
    Logger::LogEx("battle", "{0} and {1}", 7);  // too few arguments
    Logger::Warning("{0:x9}{", 2.5);            // bad item, stray brace
    // The vector is spread as the argument list, so its single element fills {0}.
    Logger::Error("{0}", std::vector<std::any>{std::any(std::string("from a script"))});
    const std::string printed = testing::internal::GetCapturedStderr();
#ifdef KORVANE_DIAGNOSTIC
    EXPECT_EQ(printed,
              "[【Temp】][error] 事件定义不存在 id:1500\n"
              "[【battle】][normal] 7 and {1}\n"
              "[【Temp】][warning] {0:x9}{\n"
              "[【Temp】][error] from a script\n");
#else
    // Without the macro nothing may reach stderr, even with all modules enabled.
    EXPECT_EQ(printed, "");
#endif
}

TEST(Logger, InitDeletesTheEarlierRunsLogFileAndNothingElse) {
    namespace fs = std::filesystem;
    // The process id keeps runs that share the temporary directory apart.
    const fs::path folder = fs::temp_directory_path() / ("korvane-logger-" + std::to_string(::getpid()));
    fs::create_directories(folder / "data");
    const fs::path stale = folder / "datalog.txt";  // the data path followed directly by the name
    const fs::path inside = folder / "data" / "log.txt";
    std::ofstream(stale) << "old";
    std::ofstream(inside) << "kept";
    AppEnvironment& environment = AppEnvironment::Current();
    const std::string dataPath = environment.dataPath;
    environment.dataPath = (folder / "data").string();

    Logger::Init();
    EXPECT_EQ(Logger::GetRootPath(), (folder / "data").string());
    EXPECT_FALSE(fs::exists(stale));
    EXPECT_TRUE(fs::exists(inside));
    Logger::Init();  // nothing left to delete
    Logger::Clear();

    environment.dataPath = dataPath;
    fs::remove_all(folder);
}

}  // namespace
}  // namespace korvane
