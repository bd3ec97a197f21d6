#include "host/HostApp.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <thread>

#include "base/ErrorLog.h"
#include "battle/BattleTypes.h"
#include "core/CoreAssets.h"
#include "core/TR.h"
#include "core/TimerManager.h"
#include "engine/assets/AssetLoader.h"
#include "engine/assets/FileSource.h"
#include "engine/assets/JsonFields.h"
#include "engine/audio/AudioDevice.h"
#include "engine/particles/ParticleSystemRenderer.h"
#include "engine/platform/InputScript.h"
#include "engine/platform/Platform.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderAssets.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Renderer.h"
#include "engine/scene/EngineLog.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/scene/World.h"
#include "engine/skeleton/SkeletonDataAsset.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTypes.h"
#include "host/Application.h"
#include "host/BuildinSceneLoader.h"
#include "host/FrameCounter.h"
#include "host/HostEnvironment.h"
#include "host/InitKorvane.h"
#include "host/InputPlayer.h"
#include "host/SearchPaths.h"
#include "host/Settings.h"
#include "host/update/HeadlessUpdateView.h"
#include "host/update/StoreFileSource.h"
#include "host/update/UpdateScreen.h"
#include "host/update/Updater.h"
#include "ui/GuiTypes.h"
#include "ui/widgets/ScrollViewTypes.h"
#include "ui/widgets/WidgetTypes.h"

namespace korvane {
namespace {

std::atomic<bool> g_stopRequested{false};

/// The sample beside the program (build/bin/korvane → sample), else the one in the working folder.
std::filesystem::path DefaultProject() {
    std::error_code error;
    const auto program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) {
        const auto beside = program.parent_path().parent_path().parent_path() / "sample";
        if (std::filesystem::exists(beside / "Assets"))
            return beside;
    }
    return "sample";
}

std::filesystem::path DefaultDataPath() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data)
        return std::filesystem::path(data) / "korvane";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local/share/korvane";
    return ".korvane";
}

/// Sets the settings' section of a described type on a component of it, as the scene would.
void ApplySettings(Component& a_component, const Settings& a_settings) {
    const TypeInfo* type = TypeRegistry::Get().FindOf(a_component);
    if (!type)
        return;
    for (const auto& [name, value] : a_settings.Section(type->GetName()).items())
        if (const FieldInfo* field = type->FindField(name))
            type->SetField(a_component, *field, FieldFromJson(value, field->shape, nullptr));
}

/// The launch scene is built here, not read from the resources, so that it runs before any of them
/// is up to date. Its `Updater` reads the shipped resources from `a_shipped` and shows itself on
/// the drawn update screen, which passes everything on to `a_log`.
Updater* OpenLaunchScene(World& a_world, const std::filesystem::path& a_shipped, const Settings& a_settings,
                         StoreFileSource& a_store, HeadlessUpdateView& a_log) {
    a_world.SetActiveScene(a_world.CreateScene("Launch"));
    GameObject* launch = GameObject::Create("Updater");
    Updater* flow = launch->AddComponent<Updater>();
    ApplySettings(*flow, a_settings);
    flow->SetStreamingPath(a_shipped);
    flow->SetAssetSource(&a_store);
    auto* screen = launch->AddComponent<UpdateScreen>();
    screen->SetEcho(&a_log, &a_log);
    screen->SetMessageBox(&flow->GetMessageBox());
    flow->SetListener(screen);
    flow->GetMessageBox().SetView(screen);
    return flow;
}

std::string GameSceneName(const Scene* a_scene) {
    return a_scene ? a_scene->GetName() : std::string("the game scene");
}

void OnStopSignal(int) {
    RequestHostStop();
}

}  // namespace

void RegisterHostTypes() {
    TypeRegistry& types = TypeRegistry::Get();
    types.RegisterEnum<ELanguage>("ELanguage", {{"CN", 0}, {"EN", 1}});
    types.RegisterEnum<ETestMap>("ETestMap", {{"Sand", 10001}, {"Island", 10002}, {"Sola", 10003}});
    types.Register<InitKorvane>();
    types.Register<BuildinSceneLoader>();
    types.Register<Updater>();
    types.Register<UpdateScreen>();
    types.Register<FrameCounter>();
    RegisterUiTypes();
    CoreAssets::RegisterTypes();
    BattleTypes::Register();
    RegisterGuiTypes();
    RegisterWidgetTypes();
    RegisterScrollViewTypes();
}

void RequestHostStop() {
    g_stopRequested = true;
}

int RunHost(const LaunchOptions& a_options) {
    g_stopRequested = false;
    RegisterHostTypes();
    TR::Reset();
    EngineLog::SetErrorSink([](std::string_view a_text) { ErrorLog::Error(a_text); });
    const bool streaming = !a_options.streaming.empty();
    const std::filesystem::path project =
        streaming ? std::filesystem::path() : (a_options.project.empty() ? DefaultProject() : a_options.project);
    if (streaming && !std::filesystem::is_regular_file(a_options.streaming / "ver")) {
        std::fprintf(stderr, "korvane: --streaming %s: no shipped ver there\n", a_options.streaming.string().c_str());
        return 2;
    }
    if (!streaming && !std::filesystem::is_directory(project / "Assets")) {
        std::fprintf(stderr, "korvane: --project %s: no Assets folder there\n", project.string().c_str());
        return 2;
    }

    Settings settings;
    std::optional<InputScript> input;
    try {
        if (!streaming && std::filesystem::exists(project / "settings.json"))
            settings.Merge(project / "settings.json");
        if (!a_options.settings.empty())
            settings.Merge(a_options.settings);
        if (!a_options.input.empty())
            input = InputScript::Load(a_options.input.string());
    } catch (const std::exception& error) {
        std::fprintf(stderr, "korvane: %s\n", error.what());
        return 2;
    }

    const std::filesystem::path data = a_options.data.empty() ? DefaultDataPath() : a_options.data;
    Application::Reset();
    AppEnvironment& environment = AppEnvironment::Current();
    environment.dataPath = data.string();
    environment.platform = settings.GetString("Application", "platform");
    environment.appTag = settings.GetString("Utility", "appTag");

    std::unique_ptr<Platform> platform;
    try {
        platform = std::make_unique<Platform>(
            PlatformOptions{"Korvane", a_options.width, a_options.height, a_options.headless});
    } catch (const PlatformError& error) {
        std::fprintf(stderr, "korvane: %s\n", error.what());
        return 1;
    }
    AudioDevice::SetWithoutSoundCard(a_options.headless);
    environment.device = platform->GetDeviceInfo();
    environment.screenWidth = platform->GetScreenSize().x;
    environment.screenHeight = platform->GetScreenSize().y;
    environment.safeAreaHeight = static_cast<int>(platform->GetSafeArea().w);
    RenderDevice renderer;
    renderer.SetScreenSize(platform->GetScreenSize());

    const std::size_t escapedBefore = EngineLog::GetEscapedCount();
    int status = 0;
    {
        // Made before the world, so that it outlives the launch scene's last report.
        HeadlessUpdateView updateView;
        World world;
        world.SetFixedFrameTime(a_options.dt);
        // Timers run on the engine's unscaled clock, so that a fixed frame time steps them too.
        TimerManager::SetRealTimeSource([&world] { return world.GetTime().GetPreciseUnscaledTime(); });
        // Headless runs draw only when a picture is asked for.
        Graphics graphics(world, renderer, platform.get());
        graphics.SetDrawEveryFrame(!a_options.headless);

        // On the device road the loader serves the store, once the update has brought it up to date.
        auto storeSource = std::make_unique<StoreFileSource>();
        StoreFileSource* store = storeSource.get();
        std::unique_ptr<IFileSource> source = streaming ? std::unique_ptr<IFileSource>(std::move(storeSource))
                                                        : std::make_unique<FolderFileSource>(project / "Assets");
        AssetLoader assets(std::move(source));
        assets.SetSearchPaths(streaming ? DeviceSearchPaths() : ProjectSearchPaths());
        assets.AttachToWorld();
        RegisterRenderAssets(assets);
        RegisterParticleTypes();
        RegisterSkeletonAssets(assets);
        SceneManager scenes(world, assets);

        HostEnvironment& host = HostEnvironment::Current();
        host = HostEnvironment{&assets, &settings, !streaming, project, a_options.module};

        // What escapes the load or the module's entry is logged with its traceback, as a frame
        // step's would be, and ends the run with status 1.
        const auto handOver = [&](InitKorvane& a_root) {
            try {
                ApplySettings(a_root, settings);
                a_root.Load();
                a_root.OnHotFixLoaded();
            } catch (const std::exception& error) {
                EngineLog::Escaped("RunGame", error);
                status = 1;
            }
        };
        const auto findRoot = [&world]() -> InitKorvane* {
            for (GameObject* object : world.GetAllGameObjects())
                if (auto* found = object->GetComponent<InitKorvane>())
                    return found;
            return nullptr;
        };

        Handle<Updater> updater;
        if (streaming) {
            Updater* flow = OpenLaunchScene(world, a_options.streaming, settings, *store, updateView);
            flow->SetGameSceneHandover([&](Scene* a_scene) {
                InitKorvane* root = a_scene ? findRoot() : nullptr;
                if (!root) {
                    ErrorLog::Error(GameSceneName(a_scene) + ": the game scene has no InitKorvane");
                    Application::Quit();
                    return;
                }
                handOver(*root);
                if (!InitKorvane::GetSuccess() || status != 0)
                    Application::Quit();
            });
            updater = flow;
            world.RunFrame();  // the launch scene's start steps
            flow->StartUpdate();
        } else {
            InitKorvane* root = nullptr;
            try {
                // A deployment may start on another scene of the project, as the device road does.
                const std::string sceneName = settings.GetString("Updater", "gameScene");
                Scene* game = scenes.LoadScene(sceneName.empty() ? "Game" : sceneName);
                root = findRoot();
                if (!root)
                    ErrorLog::Error(game->GetName() + ": the game scene has no InitKorvane");
            } catch (const std::exception& error) {
                ErrorLog::Error(error.what());
            }
            world.RunFrame();  // one frame before the module's entry: the drawing learns the screen's size
            if (root)
                handOver(*root);
        }
        if (!streaming && !InitKorvane::GetSuccess()) {
            status = 1;
        } else if (status == 0) {
            std::signal(SIGINT, OnStopSignal);
            std::signal(SIGTERM, OnStopSignal);
            InputPlayer player(input ? std::move(*input) : InputScript{}, *platform, graphics);
            player.SetUpdater(updater);
            player.SetTapTimeout(a_options.tapTimeout);
            // A focused text field opens the keyboard or input method beside itself.
            UiSystem::Get().GetEventSystem().SetTextInputRequest([&platform](bool a_on, glm::vec4 a_area) {
                if (a_on)
                    platform->StartTextInput(a_area);
                else
                    platform->StopTextInput();
            });
            bool screenMaySleep = true;
            // A window's display paces its frames. A headless run on real time keeps 60 frames a
            // second of its own, rather than spinning a core while it waits for a reply or a button.
            const bool pace = a_options.headless && !a_options.dt;
            constexpr std::chrono::microseconds framePeriod{16667};
            auto nextFrame = std::chrono::steady_clock::now();
            for (long long frame = 0; !a_options.frames || frame < *a_options.frames; ++frame) {
                if (pace) {
                    const auto now = std::chrono::steady_clock::now();
                    if (now < nextFrame)
                        std::this_thread::sleep_until(nextFrame);
                    // A frame that ran long is not made up for by a burst of frames after it.
                    nextFrame = std::max(nextFrame, now - framePeriod) + framePeriod;
                }
                for (const InputEvent& event : platform->PollEvents()) {
                    UiSystem::Get().GetEventSystem().QueueInput(event);
                    if (event.type == EInputEvent::Pause || event.type == EInputEvent::Resume)
                        world.SendApplicationPause(event.type == EInputEvent::Pause);
                    Updater* flow = updater.Get();
                    if (flow && (event.type == EInputEvent::FocusGained || event.type == EInputEvent::FocusLost))
                        flow->OnApplicationFocus(event.type == EInputEvent::FocusGained);
                    if (flow && event.type == EInputEvent::PointerDown)
                        if (UpdateScreen* screen = flow->GetGameObject()->GetComponent<UpdateScreen>())
                            screen->Press(event.position);
                }
                const InputPlayer::EState played = player.Step();
                if (played == InputPlayer::EState::Failed) {
                    ErrorLog::Error(player.GetFailure());
                    status = 1;
                }
                if (played != InputPlayer::EState::Playing || platform->IsQuitRequested() || g_stopRequested)
                    break;
                world.RunFrame();
                if (const bool maySleep = environment.sleepTimeout != -1; maySleep != screenMaySleep) {
                    screenMaySleep = maySleep;
                    platform->SetScreenMaySleep(maySleep);
                }
                if (Application::IsQuitRequested())
                    break;
            }
            std::signal(SIGINT, SIG_DFL);
            std::signal(SIGTERM, SIG_DFL);
            UiSystem::Get().GetEventSystem().SetTextInputRequest(nullptr);
        }
        // A device start that ended before its module ran did not start the game.
        if (streaming && !InitKorvane::GetSuccess())
            status = 1;
        host = HostEnvironment{};
        TimerManager::SetRealTimeSource(nullptr);
        SetRenderAssetLoader(nullptr);
    }
    InitKorvane::ResetStatics();
    if (status == 0 && EngineLog::GetEscapedCount() != escapedBefore)
        status = 1;
    return status;
}

}  // namespace korvane
