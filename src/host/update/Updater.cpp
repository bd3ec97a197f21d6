/*
 * Drives a launch-time resource update as a resumable sequence of steps, run by a coroutine that
 * picks up wherever `m_step` stands. A check compares the shipped and stored versions, copies
 * shipped files, fetches the server's list and queues what the store lacks. The path then goes
 * either straight to `OnComplete` or through a prompt and the downloader, which calls `OnComplete`
 * itself. That method writes the list, merges loose files into the disk and starts the scene load,
 * after which `m_loading` shuts out further checks. Focus and network events pause or restart the
 * flow through the same step value.
 */
#include "host/update/Updater.h"

#include <fmt/format.h>

#include <system_error>

#include "base/ErrorLog.h"
#include "engine/assets/AssetLoader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "host/Application.h"
#include "host/HostEnvironment.h"
#include "host/InitKorvane.h"
#include "host/SearchPaths.h"
#include "host/update/FileCopy.h"
#include "host/update/IUpdater.h"
#include "host/update/ResourceStore.h"
#include "host/update/StoreFileSource.h"

#ifndef KORVANE_APP_VERSION
// Used when the build defines no version of its own; it appears in the version label that
// `OnComplete` sends to the listener.
#define KORVANE_APP_VERSION "0.1"
#endif

namespace korvane {

namespace {

// A copy moves this much a frame, so that the screen shows its progress.
constexpr std::int64_t kCopyPerFrame = 8 << 20;
// A version list is a few hundred bytes a file; a reply far beyond any real one is refused
// before it fills the memory.
constexpr std::size_t kLargestList = 32 << 20;

// Shared by a request's callbacks and the check that waits for them. It is held through a shared
// pointer, because the check can be stopped while the request is still under way and the callbacks
// must then still have somewhere to write.
struct Fetch {
    HttpResponse response;
    std::string body;
    bool tooLong = false;
    bool done = false;
};

/// The game scene's root takes over: `Load`, the class binding (which the module does for
/// itself), then the module's entry.
void HandOverToRoot(Scene* a_scene) {
    // Null means that the scene failed to load, which the load's completion has logged already.
    if (!a_scene)
        return;
    // The search goes through the current world's objects, not through `a_scene`, and ends at the
    // first root it meets.
    for (GameObject* object : World::Current().GetAllGameObjects())
        if (auto* root = object->GetComponent<InitKorvane>()) {
            root->Load();
            root->OnHotFixLoaded();
            return;
        }
}

}  // namespace

void Updater::Describe(Type<Updater>& a_type) {
    a_type.Field("baseURL", &Updater::baseURL)
        .Field("gameScene", &Updater::gameScene)
        .Field("development", &Updater::development)
        .Field("enableVFS", &Updater::enableVFS);
}

Updater::Updater() = default;

Updater::~Updater() = default;

// The match is exact, case included: "Android" comes back as it is, while "android" gives an empty
// string.
std::string Updater::GetPlatformForAssetBundles() {
    const std::string& platform = Application::GetPlatform();
    for (const char* known : {"Android", "iOS", "OSX", "Windows", "WebGL"})
        if (platform == known)
            return platform;
    return {};
}

// No separator is put between the base and the platform, so `baseURL` has to end in a slash. With
// a base ending in "DLC/", the platform "Android" and the name "a.bin", the address ends in
// "DLC/Android/a.bin".
std::string Updater::GetDownloadURL(const std::string& a_filename) const {
    return fmt::format("{0}{1}/{2}", baseURL, m_platform, a_filename);
}

// Has to run before the first check, which relies on the callbacks, `m_savePath` and `m_platform`
// set here.
void Updater::Start() {
    if (!baseURL.ends_with('/'))
        baseURL += '/';
    m_downloader.SetProgressStep(
        [this](std::int64_t a_done, std::int64_t a_size, float a_speed) { OnUpdate(a_done, a_size, a_speed); });
    m_downloader.SetCompleteStep([this] { OnComplete(); });
    m_downloader.SetErrorStep([this](const std::string& a_error) {
        ErrorLog::Error("download: " + a_error);
        // The retry restarts the downloader with the queue it has instead of starting a check,
        // since at `Download` a check would end without doing anything.
        ShowFailure("提示", fmt::format("下载失败：{0}", a_error), [this] { m_downloader.Start(); });
    });
    m_monitor.SetListener([this](ENetworkReachability a_reachability) { OnReachablityChanged(a_reachability); });
    m_savePath = fmt::format("{0}/DLC/", Application::GetPersistentDataPath());
    m_platform = GetPlatformForAssetBundles();
    m_step = Step::Wait;
    // Must come after `m_platform` and the slash on `baseURL` are set, because both go into the
    // address.
    m_monitor.SetProbeUrl(GetDownloadURL(std::string(kVersionFileName)));
    if (m_assetSource)
        m_assetSource->SetStore(m_savePath);
}

void Updater::Update() {
    // The downloader and the monitor are built on this same client, so one poll serves them as
    // well as the version request. Unscaled time keeps their timing independent of the game's time
    // scale.
    m_http.Poll();
    const float elapsed = World::Current().GetTime().GetUnscaledDeltaTime();
    m_downloader.Update(elapsed);
    m_monitor.Update(elapsed);
}

void Updater::OnDestroy() {
    // The prompts' buttons hold `this`, so they must not outlive the component.
    m_messageBox.Dispose();
}

// Leaves `m_step` alone, so the new check goes on from the step already reached. After a failed
// fetch that is `Versions`, and the shipped files are not copied a second time.
void Updater::StartUpdate() {
    if (m_loading)
        return;
    if (m_listener)
        m_listener->OnStart();
    if (m_checking)
        StopRoutine(m_checking);
    m_checking = StartRoutine(Checking(++m_check));
}

void Updater::Quit() {
    Application::Quit();
}

void Updater::Message(const std::string& a_text) {
    if (m_listener)
        m_listener->OnMessage(a_text);
}

void Updater::Progress(float a_progress) {
    if (m_listener)
        m_listener->OnProgress(a_progress);
}

// Callers return right after this, so nothing moves on until a button is pressed.
void Updater::ShowFailure(const std::string& a_title, const std::string& a_text, std::function<void()> a_retry) {
    m_messageBox.Show(a_title, a_text, "重试", std::move(a_retry), "退出", [this] { Quit(); });
}

// The blocks below are tested in order and each one moves `m_step` on, so a single run can pass
// through several steps. Because the step outlives the coroutine, a restarted check skips the
// blocks that are already done.
RoutineTask Updater::Checking(int a_check) {
    std::error_code error;
    std::filesystem::create_directories(m_savePath, error);
    if (m_step == Step::Wait) {
        m_step = Step::Copy;
        enableVFS = true;
    }
    if (m_step == Step::Copy)
        RequestCopy();

    const ResourceStore store(m_savePath);
    if (m_step == Step::Coping) {
        // `RequestCopy` has just put the shipped list at this path. If it cannot be read, `files`
        // stays empty, nothing is copied and the flow goes on to the server's list.
        const auto shipped = ReadVersionFile(store.ShippedVersionPath());
        const std::vector<VFile> files = shipped ? shipped->files : std::vector<VFile>{};
        // A non-empty `files` means that `shipped` holds a value, so the emptiness test must come
        // before `*shipped`.
        if (!files.empty() && files[0].name == kDiskFileName && store.DiskHolds(*shipped)) {
            // The shipped version again, say on every start while the server offers nothing newer:
            // the disk holds it already.
            m_copiedDisk = true;
        } else if (!files.empty() && files[0].name == kDiskFileName) {
            // A check stopped between two frames leaves the step at `Coping`, so the next one
            // returns to this copy without calling `RequestCopy` again.
            FileCopy copy(ShippedPath(files[0].name), store.DiskPath(), store.PathOf("res.copy"));
            Message("正在复制文件");
            while (!copy.Step(kCopyPerFrame)) {
                Progress(copy.GetProgress());
                co_yield Wait::NextFrame();
            }
            // Not fatal: what could not be copied is downloaded like any other missing file.
            if (copy.GetError().empty())
                m_copiedDisk = true;
            else
                ErrorLog::Error("the shipped disk was not copied: " + copy.GetError());
        } else {
            for (std::size_t i = 0; i < files.size(); ++i) {
                const std::filesystem::path target = store.PathOf(files[i].name);
                FileCopy copy(ShippedPath(files[i].name), target, target.parent_path() / files[i].hash);
                while (!copy.Step(kCopyPerFrame))
                    co_yield Wait::NextFrame();
                // One failed file does not end the loop; `PrepareDownloads` later queues the
                // entries it cannot locate.
                if (!copy.GetError().empty())
                    ErrorLog::Error("\"" + files[i].name + "\" was not copied: " + copy.GetError());
                Message(fmt::format("正在复制文件：{0}/{1}", i, files.size()));
                Progress(static_cast<float>(i) / static_cast<float>(files.size()));
            }
        }
        m_step = Step::Versions;
    }

    if (m_step == Step::Versions) {
        // Drops the list of an earlier check, so that `OnComplete` cannot write it if this check
        // ends differently.
        m_versions.reset();
        Message("正在获取版本信息...");
        if (m_monitor.GetReachability() == ENetworkReachability::None) {
            ShowFailure("提示", "请检查网络连接状态", [this] { StartUpdate(); });
            co_return;
        }
        auto fetch = std::make_shared<Fetch>();
        HttpRequest request;
        request.url = GetDownloadURL(std::string(kVersionFileName));
        request.stallSeconds = 20;
        request.onBody = [fetch](long a_status, std::string_view a_piece) {
            // The body of an error reply is passed over but not refused, so the request can run to
            // its end and its status is reported below.
            if (a_status < 200 || a_status >= 300)
                return true;
            // Tested before appending, so the body never grows past the limit. The limit is 32 <<
            // 20, or 33,554,432 bytes: a list of exactly that size is accepted, and one byte more
            // is refused.
            if (fetch->body.size() + a_piece.size() > kLargestList) {
                fetch->tooLong = true;
                return false;
            }
            fetch->body.append(a_piece);
            return true;
        };
        m_http.Send(std::move(request), [fetch](const HttpResponse& a_response) {
            fetch->response = a_response;
            fetch->done = true;
        });
        // The frame keeps the fetch alive; the wait only looks at it. Made apart from the yield,
        // since a lambda's copy inside a yielded expression is destroyed twice by g++ 12.
        const Fetch* pending = fetch.get();
        Wait answered = Wait::Until([pending] { return pending->done; });
        co_yield std::move(answered);
        // `m_check` may have moved on during the wait. If this check is number 4 and the counter
        // now says 5, the answer is dropped before it touches any member.
        if (!IsCurrent(a_check))
            co_return;

        std::string failure;
        // Tested first, because refusing a piece also breaks off the transfer, and the size is the
        // reason worth reporting.
        if (fetch->tooLong)
            failure = "the list is larger than any version list";
        else if (fetch->response.state != HttpResponse::EState::Finished)
            failure = fetch->response.error;
        else if (!fetch->response.IsSuccess())
            failure = fmt::format("HTTP {} {}", fetch->response.statusCode, fetch->response.statusMessage);
        if (!failure.empty()) {
            ShowFailure("提示", fmt::format("获取服务器版本失败：{0}", failure), [this] { StartUpdate(); });
            co_return;
        }
        std::string why;
        auto list = ReadVersionList(AsBytes(fetch->body), &why);
        if (!list) {
            ErrorLog::Error("ver: " + why);
            ShowFailure("提示", "版本文件加载失败", [this] { StartUpdate(); });
            co_return;
        }
        // Only a list whose every file is at hand takes force, so that the store's list always
        // describes what is there: a newer one once its downloads are done, in `OnComplete`.
        const std::int32_t shippedVersion = ReadVersionNumber(store.ShippedVersionPath());
        // Equal versions take the normal path: with 12 shipped, a server list of 12 is used and
        // one of 11 is not. An empty list is turned away here too, as it names nothing to fetch.
        if (list->version < shippedVersion || list->files.empty()) {
            m_versions = ReplacementOfStaleList();
            OnComplete();
            co_return;
        }
        m_versions = std::move(*list);
        // The queue is built before the step becomes `Prepared`, so a check that starts at that
        // step can rely on it.
        PrepareDownloads();
        m_step = Step::Prepared;
    }

    // A check restarted at `Prepared`, for instance after regained focus closed the question,
    // comes straight here and asks again without a new fetch. One started at `Download` ends here.
    if (m_step != Step::Prepared)
        co_return;
    Message("正在检查版本信息...");
    if (m_downloader.GetSize() <= 0) {
        OnComplete();
        co_return;
    }
    m_messageBox.Show(
        "提示", fmt::format("发现内容更新，总计需要下载 {0} 内容", Downloader::FormatSize(m_downloader.GetSize())),
        "下载",
        [this] {
            // Set first: a download that is whole already completes inside `Start`.
            m_step = Step::Download;
            m_downloader.Start();
        },
        "退出", [this] { Quit(); });
}

std::optional<VersionList> Updater::ReplacementOfStaleList() const {
    const ResourceStore store(m_savePath, ShippedPath(std::string(kDiskFileName)));
    // Turns a list that the store cannot supply into no list, so the candidates below can be tried
    // in turn.
    const auto supplied = [&store](std::optional<VersionList> a_list) {
        return a_list && store.CanSupply(*a_list) ? std::move(a_list) : std::nullopt;
    };
    // The shipped disk was copied over the store's, or a stopped run left a disk its list is not.
    if (!m_copiedDisk && supplied(ReadVersionFile(store.VersionPath())))
        return std::nullopt;
    if (auto shipped = supplied(ReadVersionFile(store.ShippedVersionPath())))
        return shipped;
    return store.ListOfDisk(0);
}

void Updater::RequestCopy() {
    const ResourceStore store(m_savePath);
    const std::int32_t stored = ReadVersionNumber(store.VersionPath());
    // Cleared for each new comparison, since a copy made before it says nothing about the disk
    // now.
    m_copiedDisk = false;
    // The shipped list gets a path of its own, so the store's list stays in force until
    // `OnComplete` replaces it.
    FileCopy copy(ShippedPath(std::string(kVersionFileName)), store.ShippedVersionPath(), store.PathOf("ver.tmp.copy"));
    copy.Run();
    const bool copied = copy.GetError().empty();
    if (!copied)
        ErrorLog::Error("the shipped version list was not copied: " + copy.GetError());
    const std::int32_t shipped = copied ? ReadVersionNumber(store.ShippedVersionPath()) : -1;
    if (shipped >= stored)
        ErrorLog::Warning("本地流目录版本高于或等于网络目录版本");
    // Equal versions go to `Coping` as well, where a disk that already holds the files is left
    // alone. With 12 stored, a shipped 12 or 13 leads to `Coping` and a shipped 11 to `Versions`.
    // `copied` is tested separately, so a failed copy never leads to `Coping`, whatever number is
    // stored.
    m_step = copied && shipped >= stored ? Step::Coping : Step::Versions;
}

void Updater::PrepareDownloads() {
    // Emptied first, so that preparing again does not queue a file twice.
    m_downloader.Clear();
    if (!m_versions || m_versions->files.empty())
        return;
    // Without the disk, files the shipped disk holds cannot be taken from it.
    const ResourceStore store(m_savePath, enableVFS ? ShippedPath(std::string(kDiskFileName)) : "");
    // Entry 0 is treated as the disk itself. With no readable disk it is fetched whole, and the
    // other entries are not queued.
    if (enableVFS && !store.ReadDisk()) {
        AddDownload(m_versions->files[0]);
        return;
    }
    const auto found = store.Locate(*m_versions);
    // `found` runs parallel to `files`, and entry 0 is skipped. With four entries of which 1 and 3
    // are found, only entry 2 is queued.
    for (std::size_t i = 1; i < m_versions->files.size(); ++i)
        if (!found[i])
            AddDownload(m_versions->files[i]);
}

void Updater::AddDownload(const VFile& a_item) {
    m_downloader.Add(DownloadItem{GetDownloadURL(a_item.name), ResourceStore(m_savePath).PathOf(a_item.name),
                                  a_item.name, a_item.hash, a_item.len});
}

void Updater::OnUpdate(std::int64_t a_progress, std::int64_t a_size, float a_speed) {
    Message(fmt::format("下载中...{0}/{1}, 速度：{2}", Downloader::FormatSize(a_progress),
                        Downloader::FormatSize(a_size), Downloader::FormatSpeed(a_speed)));
    // Divided as doubles, because a float cannot hold every byte count above 16,777,216 exactly.
    // 50 of 200 bytes give 0.25, and a size of 0 gives 0 instead of a division by zero.
    Progress(a_size > 0 ? static_cast<float>(static_cast<double>(a_progress) / static_cast<double>(a_size)) : 0.f);
    if (m_listener)
        m_listener->OnDownload(a_progress, a_size, a_speed);
}

// Reached from the downloader, or directly from a check that has nothing to download. The list is
// written first because the merge below works from the stored copy.
void Updater::OnComplete() {
    if (m_loading)
        return;
    const ResourceStore store(m_savePath, enableVFS ? ShippedPath(std::string(kDiskFileName)) : "");
    // A check started at `Download` would end at once; the retry fetches the list again.
    const auto retry = [this] {
        m_step = Step::Versions;
        StartUpdate();
    };
    std::string why;
    // Without a value in `m_versions` the store's own list stands and nothing is written.
    if (m_versions && !WriteStoreFile(store.VersionPath(), WriteVersionList(*m_versions), &why)) {
        ErrorLog::Error("ver: " + why);
        ShowFailure("提示", fmt::format("更新本地资源失败：{0}", why), retry);
        return;
    }
    if (enableVFS) {
        // Also with nothing downloaded now: files that a stopped run left beside the disk go in.
        const auto list = ReadVersionFile(store.VersionPath());
        // A list with only entry 0 has no separate files to merge, and a disk that already matches
        // is not rewritten.
        if (list && list->files.size() > 1 && !store.HoldsExactly(*list)) {
            Message("更新本地版本信息");
            if (!store.Merge(*list, &why)) {
                ErrorLog::Error("merge: " + why);
                ShowFailure("提示", fmt::format("更新本地资源失败：{0}", why), retry);
                return;
            }
        }
    }
    Progress(1);
    Message("更新完成");
    const std::int32_t version = ReadVersionNumber(ResourceStore(m_savePath).VersionPath());
    // With the default app version and resource version 12, the label ends in "v0.1res12".
    if (version > 0 && m_listener)
        m_listener->OnVersion(fmt::format("资源版本号: v{}res{}", KORVANE_APP_VERSION, version));
    // Set before the routine starts. From here on `StartUpdate`, focus and network events return
    // at once, and a late version answer is no longer current.
    m_loading = true;
    m_loader = StartRoutine(LoadGameScene());
}

RoutineTask Updater::LoadGameScene() {
    Message("正在初始化");
    // Starts out non-empty, so a missing asset source takes the same failure path as a failed
    // `Initialize`; an empty string stands for success.
    std::string error = "there is no asset loader to initialise";
    if (m_assetSource) {
        m_assetSource->SetStore(m_savePath);
        error = m_assetSource->Initialize(development, HostEnvironment::Current().projectRoot);
    }
    co_yield Wait::NextFrame();
    // Both buttons quit: `m_loading` stays true, so no new check could start from here.
    if (!error.empty()) {
        m_messageBox.Show(
            "提示", "初始化异常错误：" + error + "请联系技术支持", "确定", [this] { Quit(); }, "取消",
            [this] { Quit(); });
        co_return;
    }
    if (AssetLoader* loader = AssetLoader::TryCurrent())
        loader->SetSearchPaths(DeviceSearchPaths());

    Progress(0);
    Message("加载游戏场景");
    // Held by value: the completion runs after this component is gone with the launch scene.
    std::function<void(Scene*)> handover = m_handover ? m_handover : HandOverToRoot;
    const auto load = SceneManager::Current().LoadSceneAsync(
        gameScene, ELoadSceneMode::Single, [handover](SceneLoadOperation& a_load) {
            // The handover runs after a failure too, and then receives null.
            if (!a_load.GetError().empty())
                ErrorLog::Error(a_load.GetError());
            handover(a_load.GetError().empty() ? a_load.GetScene() : nullptr);
        });
    while (!load->IsDone()) {
        Progress(load->GetProgress());
        co_yield Wait::NextFrame();
    }
}

void Updater::OnApplicationFocus(bool a_focus) {
    // While the no-network prompt is open, that prompt or the network's return decides when to go
    // on, so focus changes are ignored.
    if (m_reachabilityChanged || m_step == Step::Wait || m_loading)
        return;
    if (a_focus) {
        m_messageBox.CloseAll();
        RestartOrResume();
    } else if (m_step == Step::Download) {
        // Losing focus halts only a running download; regaining it starts the same queue again.
        m_downloader.Stop();
    }
}

void Updater::RestartOrResume() {
    if (m_step == Step::Download)
        m_downloader.Start();
    else
        StartUpdate();
}

void Updater::OnReachablityChanged(ENetworkReachability a_reachability) {
    if (m_step == Step::Wait || m_loading)
        return;
    // Set before anything else, so that a focus change cannot resume the flow while the network is
    // gone.
    m_reachabilityChanged = true;
    // Also done when one network replaces another; the download is then started again just below.
    if (m_step == Step::Download)
        m_downloader.Stop();
    if (a_reachability != ENetworkReachability::None) {
        // Closed first: the check that starts again may open a prompt of its own.
        m_messageBox.CloseAll();
        m_reachabilityChanged = false;
        RestartOrResume();
        return;
    }
    m_messageBox.Show(
        "提示！", "找不到网络，请确保手机已经联网", "确定",
        [this] {
            RestartOrResume();
            m_reachabilityChanged = false;
        },
        "退出", [this] { Quit(); });
}

void Updater::Clear() {
    // Cancelling has no action of its own, so the store and the step stay as they are.
    m_messageBox.Show(
        "提示", "清除数据后所有数据需要重新下载，请确认！", "清除", [this] { OnClear(); }, "取消", nullptr);
}

void Updater::OnClear() {
    if (m_checking)
        StopRoutine(m_checking);
    // Needed besides stopping the routine, because no new check follows here that would raise the
    // number.
    ++m_check;
    Message("数据清除完毕");
    Progress(0);
    m_versions.reset();
    m_downloader.Clear();
    m_reachabilityChanged = false;
    // At `Wait`, focus and network events are ignored, so nothing happens until `StartUpdate` is
    // called. That check then begins with the shipped files again.
    m_step = Step::Wait;
    if (m_assetSource)
        m_assetSource->Clear();
    if (m_listener)
        m_listener->OnClear();
    // Comes last, after the check is stopped, the queue is emptied and the asset source is
    // cleared.
    ResourceStore(m_savePath).Delete();
}

}  // namespace korvane
