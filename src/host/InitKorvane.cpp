#include "host/InitKorvane.h"

#include <chrono>
#include <cmath>
#include <exception>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "base/Aes.h"
#include "base/ErrorLog.h"
#include "base/Utf8.h"
#include "battle/BattleStateManager.h"
#include "core/AppEnvironment.h"
#include "core/AudioManager.h"
#include "core/EEventID.h"
#include "core/EventSystem.h"
#include "core/Logger.h"
#include "core/TimerManager.h"
#include "core/Utility.h"
#include "engine/assets/AssetLoader.h"
#include "engine/assets/DeclaredScript.h"
#include "engine/scene/EngineLog.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "host/FrameCounter.h"
#include "host/HostEnvironment.h"
#include "host/LoadKiptar.h"
#include "host/ModuleSymbols.h"
#include "host/Settings.h"
#include "host/registration/HotFixLoadedHelper.h"
#include "host/tools/ModuleBuilder.h"
#include "host/update/ModuleSignature.h"
#include "net/SocketManager.h"
#include "net/http/AESEncryption.h"
#include "net/http/HttpManager.h"
#include "script/DeclaredScriptBinder.h"
#include "script/MainThreadQueue.h"
#include "script/ScriptDomain.h"
#include "script/ScriptError.h"
#include "ui/GuiManager.h"

namespace korvane {
namespace {

constexpr const char* kEntryType = "HotUpdateScripts.Program";

std::optional<std::string> ReadFile(const std::filesystem::path& a_path) {
    std::ifstream file(a_path, std::ios::binary);
    if (!file)
        return std::nullopt;
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// The symbols are taken only when they were written together with the module: their write times
// lie less than 30 seconds apart.
bool SymbolsMatch(const std::filesystem::path& a_module, const std::filesystem::path& a_symbols) {
    std::error_code error;
    const auto moduleTime = std::filesystem::last_write_time(a_module, error);
    if (error)
        return false;
    const auto symbolsTime = std::filesystem::last_write_time(a_symbols, error);
    if (error)
        return false;
    return std::chrono::abs(moduleTime - symbolsTime) < std::chrono::seconds(30);
}

}  // namespace

void InitKorvane::Describe(Type<InitKorvane>& a_type) {
    a_type.Field("key", &InitKorvane::key)
        .Field("usePdb", &InitKorvane::usePdb)
        .Field("debug", &InitKorvane::debug)
        .Field("language", &InitKorvane::language)
        .Field("isClientMode", &InitKorvane::isClientMode)
        .Field("testMap", &InitKorvane::testMap)
        .Field("param", &InitKorvane::param)
        .Field("moveOffset", &InitKorvane::moveOffset)
        .Field("notchHeight", &InitKorvane::notchHeight)
        .Field("isShowAd", &InitKorvane::isShowAd);
}

InitKorvane::InitKorvane() = default;

InitKorvane::~InitKorvane() {
    if (&RootSettings::Current() == static_cast<RootSettings*>(this))
        RootSettings::SetCurrent(nullptr);
}

InitKorvane* InitKorvane::GetInstance() {
    return ms_instance.Get();
}

void InitKorvane::SetInstance(InitKorvane* a_instance) {
    ms_instance = a_instance;
    RootSettings::SetCurrent(a_instance);
}

void InitKorvane::Awake() {
    // The game scene loaded again brings a root of its own. The running root stays the only one, so
    // that the managers tick once a frame and are torn down once; the newcomer leaves at once.
    if (const InitKorvane* running = GetInstance(); running && running != this) {
        m_bStandIn = true;
        World::Current().Destroy(this);
        return;
    }
    DontDestroyOnLoad(GetGameObject());
    FrameCounter::Ensure();
}

void InitKorvane::Load() {
    SetInstance(this);
    FrameCounter::Ensure()->SetDebug(debug);
    _Initialize();
    LoadHotFixAssembly();
}

void InitKorvane::_Initialize() {
    EventSystem::Get();
    GuiManager::Get();
    HttpManager::Get();
    SocketManager::Get();
    TimerManager::Get();
    AudioManager::Get();
    if (const Settings* settings = HostEnvironment::Current().settings) {
        HttpManager::Get()->SetKey(settings->GetString("HttpManager", "key"));
        AESEncryption::SetKey1(settings->GetString("AESEncryption", "key1"));
    }
    // The HTTP transport is polled with the engine's other requests, not among the managers the
    // root ticks, so that the root's order stays the managers' own.
    World::Current().AddPhaseHook(EFramePhase::Requests, &InitKorvane::PollHttp);
    World::Current().AddPhaseHook(EFramePhase::Requests, &InitKorvane::DrainActions);
    for (const auto& [id, name] : kEEventIDNames)
        EventSystem::Get()->DefineEvent(static_cast<int>(id), name);
}

std::string InitKorvane::ModuleKey(const std::string& a_key, const std::string& a_defaultKey) {
    return Utf8::Length(a_key) >= 16 ? a_key : a_defaultKey;
}

std::string InitKorvane::DecryptionKey() const {
    const HostEnvironment& host = HostEnvironment::Current();
    return ModuleKey(key, host.settings ? host.settings->GetString("InitKorvane", "defaultKey") : std::string());
}

// The module of the project road is joined from Scripts/; one older than a script would run code
// that is no longer there, so it is joined again first.
bool InitKorvane::JoinStaleModule(const std::filesystem::path& a_project) {
    const std::optional<std::filesystem::path> newer = NewerScript(a_project);
    if (!newer)
        return true;
    const std::string why =
        std::filesystem::exists(a_project / DLLPath)
            ? std::filesystem::relative(*newer, a_project).generic_string() + " is newer than the script module"
            : "there is no script module yet";
    try {
        BuildModule(a_project);
    } catch (const std::exception& error) {
        ErrorLog::Error("the script module is not run: " + why + ", and Scripts/ cannot be joined: " + error.what());
        return false;
    }
    ErrorLog::Warning(why + ": joined Scripts/ into " + (a_project / DLLPath).string());
    return true;
}

std::optional<std::string> InitKorvane::ReadModule() {
    const HostEnvironment& host = HostEnvironment::Current();
    if (!host.development) {
        if (!host.assets) {
            ErrorLog::Error("no asset loader to read " + std::string(kModuleAsset) + " from");
            return std::nullopt;
        }
        m_modulePath = kModuleAsset;
        const auto request = host.assets->Load(kModuleAsset, TextAsset::kAssetKind);
        if (!request->GetError().empty()) {
            ErrorLog::Error(request->GetError());
            return std::nullopt;
        }
        std::string bytes = request->GetAsset<TextAsset>()->GetBytes();
        request->Release();
        // Downloaded code runs only when it is the code the publisher signed, once a key is set.
        const std::string publicKey = host.settings ? host.settings->GetString("InitKorvane", "publicKey") : "";
        if (!publicKey.empty()) {
            const auto signature = host.assets->Load(kModuleSignatureAsset, TextAsset::kAssetKind);
            if (!signature->GetError().empty()) {
                ErrorLog::Error(std::string("the script module is not run: InitKorvane.publicKey is set and ") +
                                kModuleSignatureAsset + " is missing (" + signature->GetError() + ")");
                return std::nullopt;
            }
            std::string why;
            const bool valid = VerifyModuleSignature(
                AsBytes(bytes), AsBytes(signature->GetAsset<TextAsset>()->GetBytes()), publicKey, &why);
            signature->Release();
            if (!valid) {
                ErrorLog::Error("the script module is not run: " + why);
                return std::nullopt;
            }
        }
        return bytes;
    }

    const std::filesystem::path module = host.moduleOverride.empty() ? host.projectRoot / DLLPath : host.moduleOverride;
    m_modulePath = module.string();
    if (!host.moduleOverride.empty())
        m_chunkName = host.moduleOverride.filename().string();
    else if (!JoinStaleModule(host.projectRoot))
        return std::nullopt;
    const auto plain = ReadFile(module);
    if (!plain) {
        ErrorLog::Error("DLL文件不存在");
        ErrorLog::Error(host.moduleOverride.empty()
                            ? module.string() + ": no script module there, and no Scripts/ folder to join one from"
                            : module.string() + ": no such file");
        return std::nullopt;
    }
    // Encrypted here so that both roads feed the same decryption.
    auto encrypted = Aes::Encrypt(AsBytes(*plain), AsBytes(key), EAesMode::Ecb, EAesPadding::Pkcs7);
    if (!encrypted) {
        ErrorLog::Error("the script module cannot be encrypted: InitKorvane.key is " +
                        (key.empty() ? std::string("not set") : std::to_string(key.size()) + " bytes long") +
                        ", and must be 16, 24 or 32 bytes long; set it in the project's settings.json, as "
                        "{\"InitKorvane\": {\"key\": \"16 characters...\"}}");
        return std::string();
    }
    const std::filesystem::path symbols = host.projectRoot / PdbPath;
    if (usePdb && host.moduleOverride.empty() && std::filesystem::exists(symbols) && SymbolsMatch(module, symbols))
        m_pdb = ReadFile(symbols);
    return std::string(encrypted->begin(), encrypted->end());
}

void InitKorvane::LoadHotFixAssembly() {
    ms_appdomain = std::make_shared<ScriptDomain>();
    m_pdb.reset();
    m_chunkName = "HotUpdateScripts";
    const std::optional<std::string> bytes = ReadModule();
    if (!bytes)
        return;

    std::string failure;
    try {
        m_fs = ToBytes(*bytes);
        const std::string decryptionKey = DecryptionKey();
        if (decryptionKey.empty())
            throw std::runtime_error(
                "no key decrypts the module: InitKorvane.key is shorter than 16 characters "
                "and InitKorvane.defaultKey is not set");
        const auto plain = Aes::Decrypt(m_fs, AsBytes(decryptionKey), EAesMode::Ecb, EAesPadding::Pkcs7);
        if (!plain)
            throw std::runtime_error("the module cannot be decrypted with its key");
        std::string text(AsText(*plain));
        if (m_pdb)
            text = ApplyModuleSymbols(text, *m_pdb);
        LoadKiptar::InitializeKiptar(*ms_appdomain);
        ms_appdomain->LoadModule(text, m_chunkName);
    } catch (const std::exception& error) {
        failure = error.what();
    }
    if (failure.empty()) {
        ms_success = true;
        return;
    }
    ErrorLog::Error(std::string("加载热更DLL错误：\n") + failure);
    if (usePdb) {
        ErrorLog::Error(
            "PDB不可用，可能是DLL和PDB版本不一致，可能DLL是Release，如果是Release出包，请取消UsePdb选项，本次已跳过使用"
            "PDB");
        usePdb = false;
        LoadHotFixAssembly();
        return;
    }
    ErrorLog::Error(
        "加载热更DLL失败，请确保HotUpdateResources/Dll里面有HotUpdateScripts.bytes文件，并且Build "
        "Bundle后将DLC传入服务器");
    // The line above is the project's own and speaks of a missing file; this one says what it was.
    ErrorLog::Error(m_modulePath + " was read but did not load: " + failure.substr(0, failure.find('\n')));
}

void InitKorvane::PollHttp() {
    if (HttpManager* http = HttpManager::Find())
        http->Tick(World::Current().GetTime().GetUnscaledDeltaTime());
}

void InitKorvane::DrainActions() {
    MainThreadQueue::Get().Drain(World::Current().GetTime().GetPreciseUnscaledTime());
}

void InitKorvane::OnHotFixLoaded() {
    // A domain without the module has no entry type; then nothing is called.
    if (!ms_appdomain || !ms_success)
        return;
    // The scene's declared script classes exist now, and get their components before the entry;
    // templates built from here on get theirs as they are built.
    const std::weak_ptr<ScriptDomain> domain = ms_appdomain;
    DeclaredScript::SetBinder(DeclaredScript::Binder([domain](const std::vector<Handle<DeclaredScript>>& a_declared) {
        if (const auto alive = domain.lock(); alive && alive->IsOpen())
            BindDeclaredScripts(alive->State(), a_declared);
    }));
    BindDeclaredScripts(ms_appdomain->State(), World::Current());
    if (!ms_appdomain->CallStatic(kEntryType, "RunGame"))
        ErrorLog::Error(m_modulePath + " loaded, but defines no function " + kEntryType +
                        ".RunGame: nothing of it runs");
    HotFixLoadedHelper::Init(*ms_appdomain);
}

void InitKorvane::Start() {
    Logger::RegisterModule("net", true, ELogColor::Fuchsia);
    Logger::RegisterModule("assets", true, ELogColor::LightBlue);
    isStarted = true;
    tick = 0;
    isShowAd = false;
    AppEnvironment& environment = AppEnvironment::Current();
    Logger::LogEx("assets", "{0} {1} {2} {3}", environment.screenHeight, environment.safeAreaHeight,
                  environment.supportsInstancing, environment.supportsComputeShaders);
    notchHeight = Utility::GetNotchWidth();
    environment.sleepTimeout = -1;
    isShowAd = true;
}

void InitKorvane::Update() {
    if (!ms_success)
        return;
    const float elapsed = World::Current().GetTime().GetDeltaTime();
    tick += elapsed;
    // Each manager apart: what a script's callback throws inside one is logged and the managers
    // after it still tick, so that one failing screen does not stop the sockets and timers.
    const auto tickOne = [elapsed](const char* a_name, IUpdate& a_manager) {
        try {
            a_manager.Tick(elapsed);
        } catch (const std::exception& a_error) {
            EngineLog::Escaped(std::string("the tick of ") + a_name, a_error);
        }
    };
    tickOne("EventSystem", *EventSystem::Get());
    tickOne("GuiManager", *GuiManager::Get());
    tickOne("SocketManager", *SocketManager::Get());
    tickOne("TimerManager", *TimerManager::Get());
    tickOne("BattleStateManager", *BattleStateManager::Get());
    tickOne("AudioManager", *AudioManager::Get());
    // At the threshold itself it resets too, so the managers saw the time gathered this frame.
    if (tick >= frameTick)
        tick = 0;
}

void InitKorvane::OnApplicationPause(bool a_paused) {
    if (m_onGamePause)
        m_onGamePause(a_paused);
}

void InitKorvane::OnDestroy() {
    if (m_bStandIn)
        return;
    isStarted = false;
    Logger::LogEx("assets", "关闭游戏");
    if (World* world = World::TryCurrent())
        world->RemovePhaseHook(EFramePhase::Requests, &InitKorvane::PollHttp);
    if (World* world = World::TryCurrent())
        world->RemovePhaseHook(EFramePhase::Requests, &InitKorvane::DrainActions);
    MainThreadQueue::Get().Clear();
    DeclaredScript::SetBinder(nullptr);
    HttpManager::Destroy();
    EventSystem::Destroy();
    GuiManager::Destroy();
    SocketManager::Destroy();
    TimerManager::Destroy();
    BattleStateManager::Destroy();
    AudioManager::Destroy();
    if (ms_appdomain)
        ms_appdomain->CallStatic(kEntryType, "QuitGame");
    if (GetInstance() == this)
        SetInstance(nullptr);
}

void InitKorvane::ResetStatics() {
    SetInstance(nullptr);
    DeclaredScript::SetBinder(nullptr);
    MainThreadQueue::Get().Clear();
    ms_appdomain.reset();
    ms_success = false;
}

}  // namespace korvane
