/*
 * Turns a relative path and a kind name into a shared, reference-counted asset. Load and LoadAsync
 * both claim an entry in the loader's state; Load fills it at once, while LoadAsync leaves it to
 * the next Update, which calls Load itself. Filling an entry resolves the file, reads its bytes
 * and hands them to the kind's factory, which may load further assets through the same loader. The
 * loader holds the state and requests refer to it weakly, so a request may outlive its loader.
 */
#include "engine/assets/AssetLoader.h"

#include <algorithm>
#include <stdexcept>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/Timeline.h"
#include "engine/assets/JsonFields.h"
#include "engine/assets/TemplateAsset.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/EngineLog.h"
#include "engine/scene/World.h"
#include "engine/text/Font.h"

namespace korvane {

struct AssetLoaderState {
    struct Kind {
        std::vector<std::string> extensions;
        AssetLoader::Factory factory;
    };
    // Starts with `done` false. Once done it has either an asset or an error text, except while
    // its factory is still running, when it has neither. `references` counts the unreleased
    // requests, and the entry is erased when that reaches zero.
    struct Entry {
        std::unique_ptr<Asset> asset;
        std::string error;
        std::string path;
        std::string kind;
        int references = 0;
        bool done = false;
    };
    struct Pending {
        // Weak, so that waiting in the queue does not keep a dropped request and its claim alive.
        std::weak_ptr<AssetRequest> request;
        AssetLoader::Completion done;
    };

    std::unique_ptr<IFileSource> source;
    std::vector<std::string> searchPaths{"", "Template", "Data", "Text"};
    std::map<std::string, Kind, std::less<>> kinds;
    std::map<std::string, Entry, std::less<>> entries;
    std::vector<Pending> pending;
    // Keys of the loads now inside a factory, outermost first; Load searches it to detect cycles.
    std::vector<std::string> loading;
};

namespace {

// The path goes in as the caller wrote it, not as resolved, so "Enemy" and
// "Template/Enemy.template" get separate entries even when they lead to one file.
std::string KeyOf(const std::string& a_kind, const std::string& a_path) {
    return a_kind + '|' + a_path;
}

}  // namespace

AssetRequest::AssetRequest(std::weak_ptr<AssetLoaderState> a_state, std::string a_key, std::string a_path)
    : m_state(std::move(a_state)), m_key(std::move(a_key)), m_path(std::move(a_path)) {}

AssetRequest::~AssetRequest() {
    Release();
}

bool AssetRequest::IsDone() const {
    const auto state = m_state.lock();
    // A released or orphaned request counts as done, so that nobody waits on it forever.
    if (!state || m_released)
        return true;
    const auto entry = state->entries.find(m_key);
    return entry == state->entries.end() || entry->second.done;
}

const std::string& AssetRequest::GetError() const {
    static const std::string kNone;
    static const std::string kGone = "the asset loader is gone";
    // Comes first because a cycle's request shares its key with the outer load, whose entry knows
    // nothing of this failure.
    if (!m_ownError.empty())
        return m_ownError;
    const auto state = m_state.lock();
    if (!state)
        return kGone;
    const auto entry = state->entries.find(m_key);
    return entry == state->entries.end() ? kNone : entry->second.error;
}

Asset* AssetRequest::GetAsset() const {
    const auto state = m_state.lock();
    if (!state || m_released || !m_ownError.empty())
        return nullptr;
    const auto entry = state->entries.find(m_key);
    return entry == state->entries.end() ? nullptr : entry->second.asset.get();
}

void AssetRequest::Release() {
    if (m_released)
        return;
    // Set before the count drops, so that the destructor's call after an explicit Release does not
    // give up a second claim.
    m_released = true;
    const auto state = m_state.lock();
    if (!state)
        return;
    const auto entry = state->entries.find(m_key);
    if (entry != state->entries.end() && --entry->second.references <= 0)
        state->entries.erase(entry);
}

AssetLoader::AssetLoader(std::unique_ptr<IFileSource> a_source) : m_state(std::make_shared<AssetLoaderState>()) {
    m_state->source = std::move(a_source);
    // Extensions are tried in the order listed: with both "a.txt" and "a.json" in one folder, "a"
    // finds "a.txt".
    RegisterKind(TextAsset::kAssetKind, {".txt", ".bytes", ".json", ".xml", ".lua", ".csv"},
                 [](const std::string&, std::string a_bytes, AssetLoader&) {
                     return std::unique_ptr<Asset>(std::make_unique<TextAsset>(std::move(a_bytes)));
                 });
    RegisterKind(DataAsset::kAssetKind, {".asset"}, [](const std::string& a_path, std::string a_bytes, AssetLoader&) {
        return LoadDataAsset(a_path, a_bytes);
    });
    RegisterKind(kTemplateKind, {".template"},
                 [](const std::string& a_path, std::string a_bytes, AssetLoader& a_loader) {
                     return std::unique_ptr<Asset>(
                         TemplateAsset::Parse(a_path, a_bytes, a_loader, TemplateAsset::EForm::Template));
                 });
    AudioClip::RegisterKind(*this);
    AnimationClip::RegisterKind(*this);
    TimelineAsset::RegisterKind(*this);
    AnimatorController::RegisterKind(*this);
    Font::RegisterKind(*this);
    RegisterKind(kSceneKind, {".scene"}, [](const std::string& a_path, std::string a_bytes, AssetLoader& a_loader) {
        return std::unique_ptr<Asset>(TemplateAsset::Parse(a_path, a_bytes, a_loader, TemplateAsset::EForm::Scene));
    });
}

AssetLoader* AssetLoader::ms_current = nullptr;

AssetLoader& AssetLoader::Current() {
    if (!ms_current)
        throw std::logic_error("no asset loader is attached to the world");
    return *ms_current;
}

AssetLoader::~AssetLoader() {
    if (ms_current == this)
        ms_current = nullptr;
    // The world may have ended before the loader, so the stored pointer is only compared until it
    // proves to be the current world.
    if (m_attachedWorld && World::TryCurrent() == m_attachedWorld)
        m_attachedWorld->RemovePhaseHook(EFramePhase::Requests, Callback<void()>::Bind(this, &AssetLoader::Update));
}

void AssetLoader::SetSearchPaths(std::vector<std::string> a_paths) {
    m_state->searchPaths = std::move(a_paths);
}

const std::vector<std::string>& AssetLoader::GetSearchPaths() const {
    return m_state->searchPaths;
}

void AssetLoader::RegisterKind(std::string a_kind, std::vector<std::string> a_extensions, Factory a_factory) {
    // Registering a name again replaces its extensions and factory.
    m_state->kinds[std::move(a_kind)] = {std::move(a_extensions), std::move(a_factory)};
}

std::string AssetLoader::Resolve(const std::string& a_path, const std::string& a_kind) const {
    const auto kind = m_state->kinds.find(a_kind);
    if (kind == m_state->kinds.end() || !IsSafeRelativePath(a_path))
        return {};
    // With the default folders, "Enemy" of kind "Template" is tried as "Enemy", "Enemy.template",
    // "Template/Enemy", "Template/Enemy.template" and so on; the first existing file wins.
    for (const std::string& folder : m_state->searchPaths) {
        const std::string base = folder.empty() ? a_path : folder + "/" + a_path;
        // Checked again because the folder is now part of the path: one containing ".." is
        // skipped.
        if (!IsSafeRelativePath(base))
            continue;
        if (m_state->source->Exists(base))
            return base;
        for (const std::string& extension : kind->second.extensions)
            if (m_state->source->Exists(base + extension))
                return base + extension;
    }
    return {};
}

std::shared_ptr<AssetRequest> AssetLoader::Load(const std::string& a_path, const std::string& a_kind) {
    std::shared_ptr<AssetRequest> request = LoadAsync(a_path, a_kind);
    AssetLoaderState& state = *m_state;
    // Must come before the `done` test: an entry whose factory is running is already marked done,
    // so a nested request for it would otherwise return with neither asset nor error. If A loads B
    // and B loads A, the text reads "template cycle: A -> B -> A".
    if (std::find(state.loading.begin(), state.loading.end(), request->m_key) != state.loading.end()) {
        std::string chain;
        for (const std::string& key : state.loading)
            chain += key.substr(key.find('|') + 1) + " -> ";
        request->m_ownError = "template cycle: " + chain + a_path;
        return request;
    }
    AssetLoaderState::Entry& entry = state.entries[request->m_key];
    if (entry.done)
        return request;
    // Marked before the attempt, so every early return below leaves a finished entry and Update
    // does not load it again.
    entry.done = true;
    const auto kind = state.kinds.find(a_kind);
    if (kind == state.kinds.end()) {
        std::string kinds;
        for (const auto& [name, known] : state.kinds)
            kinds += (kinds.empty() ? "" : ", ") + name;
        entry.error = "unknown asset kind " + a_kind + " for " + a_path + "; the kinds are " + kinds;
        return request;
    }
    const std::string file = Resolve(a_path, a_kind);
    if (file.empty()) {
        entry.error = "asset not found: " + a_path;
        return request;
    }
    std::optional<std::string> bytes = state.source->Read(file);
    if (!bytes) {
        entry.error = "cannot read " + file;
        return request;
    }
    state.loading.push_back(request->m_key);
    try {
        std::unique_ptr<Asset> asset = kind->second.factory(file, std::move(*bytes), *this);
        // The factory may have loaded other assets; the map's nodes stay put, so `entry` holds.
        if (asset) {
            // The path is the resolved file, the name what the caller asked for:
            // "Template/Enemy.template" and "Enemy", for example.
            asset->SetPath(file);
            asset->SetName(a_path);
        }
        entry.asset = std::move(asset);
        if (!entry.asset)
            entry.error = "nothing could be made of " + file;
    } catch (const std::exception& error) {
        // The asset stays null and the exception's text becomes the error seen by every request
        // sharing this entry.
        entry.error = error.what();
    }
    state.loading.pop_back();
    return request;
}

std::shared_ptr<AssetRequest> AssetLoader::LoadAsync(const std::string& a_path, const std::string& a_kind,
                                                     Completion a_done) {
    const std::string key = KeyOf(a_kind, a_path);
    AssetLoaderState::Entry& entry = m_state->entries[key];
    ++entry.references;
    entry.path = a_path;
    entry.kind = a_kind;
    // Plain `new`, because the constructor is private and `make_shared` could not reach it.
    std::shared_ptr<AssetRequest> request(new AssetRequest(m_state, key, a_path));
    // A failure is not kept: the next request tries the file again.
    if (entry.done && !entry.error.empty() && entry.references == 1) {
        entry.done = false;
        entry.error.clear();
    }
    // A completion is queued even when the asset is already loaded, so it runs from Update and
    // never inside this call. Without one, a finished entry needs no queueing.
    if (a_done || !entry.done)
        m_state->pending.push_back({request, std::move(a_done)});
    return request;
}

void AssetLoader::Update() {
    // Takes the whole queue first: loads and completions below may queue more requests, which
    // would otherwise change the vector during the loop. Those wait for the next Update.
    std::vector<AssetLoaderState::Pending> pending = std::exchange(m_state->pending, {});
    for (AssetLoaderState::Pending& item : pending) {
        // The locked pointer keeps the request alive through its completion, even if the
        // completion drops the holder's own reference.
        std::shared_ptr<AssetRequest> request = item.request.lock();
        if (!request || request->m_released)
            continue;
        const auto entry = m_state->entries.find(request->m_key);
        if (entry != m_state->entries.end() && !entry->second.done)
            // A passing claim: the waiting request keeps the asset once this one is dropped.
            (void)Load(entry->second.path, entry->second.kind);
        // Tested only after loading, since a request without a completion still needs its asset.
        if (!item.done)
            continue;
        try {
            item.done(*request);
        } catch (const std::exception& error) {
            // Logged here so that one failing completion does not keep the rest of the batch from
            // running.
            EngineLog::Escaped("completion of " + request->GetPath(), error);
        }
    }
}

void AssetLoader::AttachToWorld() {
    World& world = World::Current();
    ms_current = this;
    // Attaching again to the same world makes this loader current but adds no second hook, which
    // would run Update twice a frame.
    if (m_attachedWorld == &world)
        return;
    world.AddPhaseHook(EFramePhase::Requests, Callback<void()>::Bind(this, &AssetLoader::Update));
    m_attachedWorld = &world;
}

const IFileSource& AssetLoader::GetSource() const {
    return *m_state->source;
}

std::size_t AssetLoader::GetLoadedCount() const {
    // Entries that failed or still wait have no asset and are not counted.
    return static_cast<std::size_t>(std::count_if(m_state->entries.begin(), m_state->entries.end(),
                                                  [](const auto& a_entry) { return a_entry.second.asset != nullptr; }));
}

}  // namespace korvane
