#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "base/http/HttpClient.h"
#include "engine/scene/Component.h"
#include "host/update/Downloader.h"
#include "host/update/MessageBox.h"
#include "host/update/NetworkMonitor.h"
#include "host/update/VersionFile.h"

namespace korvane {

class IUpdater;
class Scene;
class StoreFileSource;
template <class T>
class Type;

/// The launch scene's component that brings the local resource store up to date before the game
/// starts: it copies the shipped resources out when they are newer, fetches the server's version
/// list, asks before downloading what changed, merges the downloads into the virtual disk, points
/// the asset loader at the store and loads the game scene, whose root it then hands over to.
///
/// Every failure ends in a prompt; a check that shows one ends there, and the prompt's buttons
/// start what comes next, so two checks never run at once. The downloader, the network monitor
/// and the prompts are its own; `Update` moves their transfers on.
class Updater final : public Component {
public:
    static constexpr const char* kTypeName = "Updater";
    static void Describe(Type<Updater>& a_type);

    enum class Step { Wait = 0, Copy = 1, Coping = 2, Versions = 3, Prepared = 4, Download = 5 };

    Updater();
    ~Updater() override;

    /// Starts the check, or starts it afresh, stopping the one that runs.
    void StartUpdate();
    /// Asks, then deletes the local store.
    void Clear();
    void Quit();

    IUpdater* GetListener() const { return m_listener; }
    void SetListener(IUpdater* a_listener) { m_listener = a_listener; }

    /// The network monitor's report; 0 is no network.
    void OnReachablityChanged(ENetworkReachability a_reachability);
    /// The downloader's progress and completion steps.
    void OnUpdate(std::int64_t a_progress, std::int64_t a_size, float a_speed);
    void OnComplete();
    /// The application gained (true) or lost focus.
    void OnApplicationFocus(bool a_focus);

    Step GetStep() const { return m_step; }
    MessageBox& GetMessageBox() { return m_messageBox; }
    Downloader& GetDownloader() { return m_downloader; }
    NetworkMonitor& GetMonitor() { return m_monitor; }
    const std::filesystem::path& GetSavePath() const { return m_savePath; }
    /// True once the game scene is being loaded; the flow takes no further part then.
    bool IsLoadingGameScene() const { return m_loading; }

    /// Where the shipped resources are (the streaming-assets folder). Set before the start step.
    void SetStreamingPath(std::filesystem::path a_path) { m_streamingPath = std::move(a_path); }
    /// The asset loader's source on the device road; the flow points it at the store.
    void SetAssetSource(StoreFileSource* a_source) { m_assetSource = a_source; }
    /// What runs once the game scene has loaded, or with null when it failed. Without one, the
    /// root component found in the scene is handed over to as it is.
    void SetGameSceneHandover(std::function<void(Scene*)> a_handover) { m_handover = std::move(a_handover); }

    /// The platform's folder on the resource server: "Android", "iOS", "OSX", "Windows",
    /// "WebGL", or empty for any other.
    static std::string GetPlatformForAssetBundles();
    std::string GetDownloadURL(const std::string& a_filename) const;

    std::string baseURL = "http://127.0.0.1:8000/DLC/";
    std::string gameScene = "Game";
    bool development = false;
    bool enableVFS = true;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    RoutineTask Checking(int a_check);
    void RequestCopy();
    RoutineTask LoadGameScene();
    /// Entries that are nowhere in the store go to the downloader.
    void PrepareDownloads();
    void AddDownload(const VFile& a_item);
    /// With nothing new on the server the store keeps its list, unless the store cannot supply
    /// it: then the shipped list takes its place, or where that cannot be supplied either, a list
    /// of what the store's disk holds. Nothing when the store's list stands.
    std::optional<VersionList> ReplacementOfStaleList() const;
    void OnClear();

    void Message(const std::string& a_text);
    void Progress(float a_progress);
    /// A failure prompt with "重试" and "退出"; the running check ends with it.
    void ShowFailure(const std::string& a_title, const std::string& a_text, std::function<void()> a_retry);
    void RestartOrResume();
    bool IsCurrent(int a_check) const { return a_check == m_check && !m_loading; }
    std::filesystem::path ShippedPath(const std::string& a_name) const { return m_streamingPath / a_name; }

    Step m_step = Step::Wait;
    IUpdater* m_listener = nullptr;
    HttpClient m_http;
    Downloader m_downloader{m_http};
    NetworkMonitor m_monitor{m_http};
    MessageBox m_messageBox;
    std::string m_platform;
    std::filesystem::path m_savePath;
    std::filesystem::path m_streamingPath;
    StoreFileSource* m_assetSource = nullptr;
    std::function<void(Scene*)> m_handover;
    /// The list that takes force once its files are at hand: the server's, or the shipped one
    /// when the store's own has gone stale.
    std::optional<VersionList> m_versions;
    bool m_reachabilityChanged = false;
    Handle<Routine> m_checking;
    Handle<Routine> m_loader;
    /// Counts the checks, so that an answer that arrives for a stopped one is dropped.
    int m_check = 0;
    /// The shipped disk was copied into the store by this check.
    bool m_copiedDisk = false;
    bool m_loading = false;
};

}  // namespace korvane
