#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "base/ErrorLog.h"
#include "core/EventSystem.h"
#include "core/TimerManager.h"
#include "engine/assets/AssetLoader.h"
#include "engine/assets/DeclaredScript.h"
#include "engine/assets/FileSource.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderAssets.h"
#include "engine/render/Renderer.h"
#include "engine/scene/EngineLog.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/ui/UiTypes.h"
#include "host/LoadKiptar.h"
#include "host/SearchPaths.h"
#include "script/DeclaredScriptBinder.h"
#include "script/MainThreadQueue.h"
#include "script/ScriptDomain.h"
#include "support/DocBlocks.h"
#include "support/LuaCases.h"
#include "support/WorldHelpers.h"
#include "ui/GuiManager.h"
#include "ui/GuiTypes.h"
#include "ui/widgets/ScrollViewTypes.h"

namespace korvane {
namespace {

// Each file in world/ runs in a living world, with the registrations run as at start-up, a
// resource folder of its own and these helpers:
//   RunFrames(n)              n frames of a tenth of a second each
//   WriteResource(path, text) a file of the resource folder
//   LoggedErrors(text)        how many error-log lines since the last ClearLog() hold `text`
//   ErrorLines()              those lines, for messages
//   BeforeScripts(f)          runs f as the scene loads before the module: declared scripts wait
//   BindSceneScripts()        binds what waits, as start-up does before the entry call
//   CallBack(f)               calls f as a host service calls a callback without arguments
// The event, screen and timer managers tick at the start of every frame, as the root ticks them,
// with the timers on the engine's unscaled clock.
const std::filesystem::path kFolder = std::filesystem::path(KORVANE_SOURCE_DIR) / "tests/host/world";

struct WorldTestStatics {};

// A guide's examples run in order as one case, so that a later one may use what an earlier one
// made. Every other line of the guide becomes an empty line, so that an error's line number is
// the guide's own.
std::string GuideChunk(const std::string& a_guide, const std::string& a_name, int& a_examples) {
    std::istringstream guide(test::ReadDocument(a_guide));
    std::string chunk = "case('the examples of " + a_name + "', function()";
    std::string line;
    bool inExample = false;
    a_examples = 0;
    std::getline(guide, line);
    while (std::getline(guide, line)) {
        chunk += "\n";
        if (line.starts_with("```")) {
            inExample = line == "```lua";
            a_examples += inExample ? 1 : 0;
        } else if (inExample) {
            chunk += line;
        }
    }
    return chunk + " end)\n";
}

class LivingWorld {
protected:
    explicit LivingWorld(const std::string& a_name)
        : m_root(
              std::filesystem::temp_directory_path() /
              ("korvane-world-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" + a_name)) {
        std::filesystem::remove_all(m_root);
        std::filesystem::create_directories(m_root);
        m_world.SetFixedFrameTime(0.1);
        // Described as the render assets' registration does at start-up, so templates may name it.
        TypeOf<MeshRenderer>();
        // And the screens', widgets' and lists' types, so that a case may load a screen.
        RegisterUiTypes();
        RegisterGuiTypes();
        RegisterScrollViewTypes();
        // The size the drawing sets each frame where there is a screen.
        Camera::SetScreenSize({800, 600});
        m_loader = std::make_unique<AssetLoader>(std::make_unique<FolderFileSource>(m_root));
        m_scenes = std::make_unique<SceneManager>(m_world, *m_loader);
        m_world.AddPhaseHook(EFramePhase::Requests, &test::DrainActions);
        m_world.AddPhaseHook(EFramePhase::Input, &test::TickServices);
        TimerManager::SetRealTimeSource([this] { return m_world.GetTime().GetPreciseUnscaledTime(); });
        // What escapes a step reaches the error log, as in the host.
        EngineLog::SetErrorSink([](std::string_view a_text) { ErrorLog::Error(a_text); });
    }
    ~LivingWorld() {
        // The screens hold objects of this world, and the timers read its clock.
        GuiManager::Destroy();
        TimerManager::Destroy();
        TimerManager::SetRealTimeSource(nullptr);
        MainThreadQueue::Get().Clear();
        EngineLog::SetErrorSink(nullptr);
        Camera::SetScreenSize({0, 0});
        DeclaredScript::SetBinder(nullptr);
        std::filesystem::remove_all(m_root);
    }

    AssetLoader& Loader() { return *m_loader; }
    const ErrorLogCapture& Log() const { return m_log; }

    void Write(const std::string& a_path, const std::string& a_text) {
        std::filesystem::create_directories((m_root / a_path).parent_path());
        std::ofstream(m_root / a_path, std::ios::binary) << a_text;
    }

    /// Runs a guide's Lua examples as one case, in a domain bound as `Bind` binds it.
    void RunGuide(const std::string& a_guide, const std::string& a_name, int a_atLeast) {
        int examples = 0;
        const std::string chunk = GuideChunk(a_guide, a_name, examples);
        ASSERT_GE(examples, a_atLeast) << a_guide;
        const auto file = std::filesystem::temp_directory_path() /
                          ("korvane-guide-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                           std::filesystem::path(a_guide).stem().string() + ".lua");
        std::ofstream(file, std::ios::binary) << chunk;
        ScriptDomain domain;
        Bind(domain);
        test::RunLuaCases(domain, file, a_guide);
        std::filesystem::remove(file);
    }

    void Bind(ScriptDomain& a_domain) {
        LoadKiptar::InitializeKiptar(a_domain);
        lua_State* L = a_domain.State();
        DeclaredScript::SetBinder(DeclaredScript::Binder(
            [L](const std::vector<Handle<DeclaredScript>>& a_declared) { BindDeclaredScripts(L, a_declared); }));
        auto binder = DeclaredScript::GetBinder();
        test::BindWorldHelpers(a_domain, m_root);
        a_domain.Class<WorldTestStatics>("WorldTest")
            .Static("LoggedErrors", [this](const std::string& a_part) { return m_log.Count(ELogLevel::Error, a_part); })
            .Static("ClearLog", [this] { m_log.Clear(); })
            .Static("ErrorLines",
                    [this] {
                        std::string text;
                        for (const ErrorLogCapture::Line& line : m_log.Lines())
                            if (line.level == ELogLevel::Error)
                                text += line.text + "\n";
                        return text;
                    })
            .Static("BeforeScripts",
                    [binder](const Callback<void()>& a_body) {
                        DeclaredScript::SetBinder(nullptr);
                        try {
                            a_body();
                        } catch (...) {
                            DeclaredScript::SetBinder(binder);
                            throw;
                        }
                        DeclaredScript::SetBinder(binder);
                    })
            .Static("BindSceneScripts", [L] { BindDeclaredScripts(L, World::Current()); })
            .Static("CallBack", [](const Callback<void()>& a_callback) { a_callback(); });
        a_domain.Run(
            "for name, member in pairs({'LoggedErrors', 'ClearLog', 'ErrorLines', "
            "'BeforeScripts', 'BindSceneScripts', 'CallBack'}) do _G[member] = WorldTest[member] end",
            "world helpers");
    }

private:
    std::filesystem::path m_root;
    ErrorLogCapture m_log;
    World m_world;
    std::unique_ptr<AssetLoader> m_loader;
    std::unique_ptr<SceneManager> m_scenes;
};

class WorldCases : public LivingWorld, public testing::TestWithParam<std::string> {
protected:
    WorldCases() : LivingWorld(GetParam()) {}
};

TEST_P(WorldCases, Pass) {
    ScriptDomain domain;
    Bind(domain);
    test::RunLuaCases(domain, kFolder / GetParam(), "world/" + GetParam());
}

INSTANTIATE_TEST_SUITE_P(Host, WorldCases, testing::ValuesIn(test::LuaCaseFiles(kFolder)), test::LuaCaseName);

class ScriptingGuide : public LivingWorld, public testing::Test {
protected:
    ScriptingGuide() : LivingWorld("guide") {}
};

TEST_F(ScriptingGuide, EveryExampleRuns) {
    RunGuide("docs/scripting.md", "the scripting guide", 4);
}

class ScreensGuide : public LivingWorld, public testing::Test {
protected:
    // As a project's Assets folder: the files under HotUpdateResources/, found as the host finds them,
    // fonts and pictures included.
    ScreensGuide() : LivingWorld("screens") {
        RegisterScrollViewTypes();
        Loader().SetSearchPaths(ProjectSearchPaths());
        RegisterRenderAssets(Loader());
    }
    ~ScreensGuide() override { SetRenderAssetLoader(nullptr); }
};

// The screens guide's templates, timelines and clips are the files its captions name, in order; its
// Lua then runs against them as one case.
TEST_F(ScreensGuide, EveryTemplateLoadsAndEveryExampleRuns) {
    std::vector<std::string> pending;
    int files = 0;
    for (const test::DocBlock& block : test::DocBlocks(test::ReadDocument("docs/screens.md"))) {
        if (!block.caption.empty()) {
            pending.clear();
            // Each `Folder/Name.kind` in backticks names the next block's file.
            for (std::size_t open = block.caption.find('`'); open != std::string::npos;
                 open = block.caption.find('`', open + 1)) {
                const std::size_t close = block.caption.find('`', open + 1);
                if (close == std::string::npos)
                    break;
                const std::string quoted = block.caption.substr(open + 1, close - open - 1);
                if (quoted.find('/') != std::string::npos &&
                    (quoted.ends_with(".template") || quoted.ends_with(".anim") || quoted.ends_with(".timeline") ||
                     quoted.ends_with(".font")))
                    pending.push_back(quoted);
                open = close;
            }
        }
        if (block.language != "json")
            continue;
        ASSERT_FALSE(pending.empty()) << "docs/screens.md:" << block.line << ": a block with no file named before it";
        Write("HotUpdateResources/" + pending.front(), block.text);
        pending.erase(pending.begin());
        ++files;
    }
    ASSERT_GT(files, 6);
    RunGuide("docs/screens.md", "the screens guide", 6);
    // Each template, font and timeline loads as it stands, and no widget misses what it names.
    for (const ErrorLogCapture::Line& line : Log().Lines())
        ADD_FAILURE() << line.text;
}

}  // namespace
}  // namespace korvane
