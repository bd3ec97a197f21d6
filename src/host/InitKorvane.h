#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "base/Bytes.h"
#include "base/Callback.h"
#include "core/RootSettings.h"
#include "engine/scene/Component.h"

namespace korvane {

class ScriptDomain;
template <class T>
class Type;

enum class ELanguage { CN = 0, EN = 1 };
enum class ETestMap { Sand = 10001, Island = 10002, Sola = 10003 };

/// The host's root component. It sits on an object of the game scene that survives later scene
/// changes; `Load` creates the managers, decrypts and loads the script module and registers what
/// scripts see, `OnHotFixLoaded` calls the module's entry, and from then on every frame ticks the
/// managers. On destruction it tears the managers down and calls the module's exit. A root made
/// while another one runs, as when the game scene is loaded again, removes itself.
///
/// Its public fields are the scene-set configuration of the whole host.
class InitKorvane final : public Component, public RootSettings {
public:
    static constexpr const char* kTypeName = "InitKorvane";
    static void Describe(Type<InitKorvane>& a_type);

    /// The plain module and its symbols on the development road, relative to the project.
    static constexpr const char* DLLPath = "Assets/HotUpdateResources/Dll/Hidden~/HotUpdateScripts.dll";
    static constexpr const char* PdbPath = "Assets/HotUpdateResources/Dll/Hidden~/HotUpdateScripts.pdb";
    /// The encrypted module on the device road, a text asset read as bytes.
    static constexpr const char* kModuleAsset = "HotUpdateScripts.bytes";
    static constexpr float frameTick = 0.02f;

    InitKorvane();
    ~InitKorvane() override;

    /// The root that loaded last, or null.
    static InitKorvane* GetInstance();
    static void SetInstance(InitKorvane* a_instance);
    /// The interpreter of the latest load attempt, a failed one included.
    static const std::shared_ptr<ScriptDomain>& GetAppdomain() { return ms_appdomain; }
    /// True once a module has loaded; never cleared again.
    static bool GetSuccess() { return ms_success; }

    /// Forgets the instance, the domain and the success flag, so that a new run starts afresh.
    static void ResetStatics();

    void Load();
    void OnHotFixLoaded();
    /// Installs the one pause listener, replacing the previous one; null removes it.
    void AddApplicationPauseListener(Callback<void(bool)> a_listener) { m_onGamePause = std::move(a_listener); }

    void _Initialize();
    void LoadHotFixAssembly();

    /// The key that the module is encrypted with: `a_key` when it has at least 16 characters
    /// (code points, as every length of text), else `a_defaultKey`. AES takes its UTF-8 bytes.
    static std::string ModuleKey(const std::string& a_key, const std::string& a_defaultKey);

    std::string key;
    bool usePdb = false;
    bool debug = true;
    ELanguage language = ELanguage::CN;
    ETestMap testMap = ETestMap::Sand;
    float moveOffset = 0.05f;
    bool isStarted = false;
    int notchHeight = 0;
    bool isShowAd = false;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool a_paused) override;
    void OnDestroy() override;

private:
    /// The module's text, or nothing with the reason already in the error log.
    std::optional<std::string> ReadModule();
    /// Joins the project's Scripts/ again when a script is newer than the module; false, with the
    /// reason in the error log, when they cannot be joined.
    static bool JoinStaleModule(const std::filesystem::path& a_project);
    static void PollHttp();
    static void DrainActions();
    /// The key that decrypts the module: `key` when it is long enough, else the setting.
    std::string DecryptionKey() const;

    static inline Handle<InitKorvane> ms_instance;
    static inline std::shared_ptr<ScriptDomain> ms_appdomain;
    static inline bool ms_success = false;

    Bytes m_fs;
    std::optional<std::string> m_pdb;
    /// What errors call a module that is one plain chunk.
    std::string m_chunkName;
    /// The module as the error log names it: its file, or its asset on the device road.
    std::string m_modulePath;
    Callback<void(bool)> m_onGamePause;
    /// Made while another root runs: it takes no part and leaves.
    bool m_bStandIn = false;
};

}  // namespace korvane
