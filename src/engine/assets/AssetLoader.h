#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/Callback.h"
#include "engine/assets/Asset.h"
#include "engine/assets/FileSource.h"
#include "engine/scene/Routine.h"

namespace korvane {

class AssetLoader;
struct AssetLoaderState;
class World;

/// One holder's claim on a loaded asset. The asset stays loaded while any request for it is
/// unreleased; dropping the last reference to a request releases it too.
class AssetRequest final : public IAsyncOperation {
public:
    ~AssetRequest() override;
    AssetRequest(const AssetRequest&) = delete;
    AssetRequest& operator=(const AssetRequest&) = delete;

    const std::string& GetPath() const { return m_path; }
    bool IsDone() const override;
    float GetProgress() const override { return IsDone() ? 1.f : 0.f; }
    /// Empty unless the load failed; then the asset is null.
    const std::string& GetError() const;
    Asset* GetAsset() const;
    template <class T>
    T* GetAsset() const {
        return dynamic_cast<T*>(GetAsset());
    }
    /// True once the loader that made the request is gone: a cache holding it should load afresh.
    bool IsOrphaned() const { return m_state.expired(); }
    /// Gives up the claim; at the last one the asset is unloaded. Releasing twice does nothing, and
    /// a pending completion is not called after it.
    void Release();

private:
    friend class AssetLoader;
    AssetRequest(std::weak_ptr<AssetLoaderState> a_state, std::string a_key, std::string a_path);

    std::weak_ptr<AssetLoaderState> m_state;
    std::string m_key;
    std::string m_path;
    // Set when the request failed on its own, apart from the entry it names (a template cycle).
    std::string m_ownError;
    bool m_released = false;
};

/// Loads assets by relative path from a file source, through a list of search folders, and keeps
/// each loaded once for as long as requests hold it. Kinds of asset are registered with the file
/// extensions they come from; text assets, data assets, object templates and scenes are built in.
/// Main thread only.
class AssetLoader {
public:
    /// Makes an asset of a kind from a file's bytes; throws `AssetError` (or any exception) to fail.
    using Factory =
        std::function<std::unique_ptr<Asset>(const std::string& a_path, std::string a_bytes, AssetLoader& a_loader)>;
    using Completion = Callback<void(AssetRequest&)>;

    static constexpr const char* kTemplateKind = "Template";
    static constexpr const char* kSceneKind = "Scene";

    explicit AssetLoader(std::unique_ptr<IFileSource> a_source);
    ~AssetLoader();

    /// The loader attached to the running world, for the parts of the host that load by path.
    /// `Current` throws `std::logic_error` when there is none.
    static AssetLoader* TryCurrent() { return ms_current; }
    static AssetLoader& Current();

    /// Folders tried in order for a relative path; "" is the root itself. The default is the root,
    /// then `Template`, `Data` and `Text`.
    void SetSearchPaths(std::vector<std::string> a_paths);
    const std::vector<std::string>& GetSearchPaths() const;
    /// A path is tried as given, then with each extension appended.
    void RegisterKind(std::string a_kind, std::vector<std::string> a_extensions, Factory a_factory);

    /// Loads now; the request carries the error text when it fails.
    [[nodiscard]] std::shared_ptr<AssetRequest> Load(const std::string& a_path, const std::string& a_kind);
    template <class T>
    [[nodiscard]] std::shared_ptr<AssetRequest> Load(const std::string& a_path) {
        return Load(a_path, T::kAssetKind);
    }
    /// Loads on the next `Update`, then calls `a_done` unless the request was released first. The
    /// completion is tied to the request: whoever waits holds it, and dropping it (with its holder)
    /// cancels the call.
    [[nodiscard]] std::shared_ptr<AssetRequest> LoadAsync(const std::string& a_path, const std::string& a_kind,
                                                          Completion a_done = nullptr);
    /// Finishes the pending asynchronous loads. The world's request phase calls it once the loader
    /// is attached with `AttachToWorld`.
    void Update();
    /// Runs `Update` in every frame of the current world from now on, and makes this the current loader.
    void AttachToWorld();

    /// The file a path and kind resolve to, or empty when there is none.
    std::string Resolve(const std::string& a_path, const std::string& a_kind) const;
    const IFileSource& GetSource() const;
    /// How many assets are loaded now.
    std::size_t GetLoadedCount() const;

private:
    std::shared_ptr<AssetLoaderState> m_state;
    World* m_attachedWorld = nullptr;

    static AssetLoader* ms_current;
};

}  // namespace korvane
