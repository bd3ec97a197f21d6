#include "core/JsonBase.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "core/AppConst.h"
#include "core/CoreAssets.h"
#include "core/StrictJson.h"

namespace korvane {

namespace {

std::shared_ptr<AssetRequest> ms_LoadedJson;

}  // namespace

JsonBase* JsonBase::Load() {
    if (ms_LoadedJson && !ms_LoadedJson->IsOrphaned())
        return ms_LoadedJson->GetAsset<JsonBase>();
    std::shared_ptr<AssetRequest> request = CoreAssets::Load(AppConst::CmdAssetPath, kAssetKind);
    if (!request->GetError().empty() && CoreAssets::Exists(AppConst::CmdAssetPath, kAssetKind))
        throw AssetError(request->GetError());
    ms_LoadedJson = std::move(request);
    return ms_LoadedJson->GetAsset<JsonBase>();
}

void JsonBase::UnLoad() {
    const std::shared_ptr<AssetRequest> request = std::move(ms_LoadedJson);
    ms_LoadedJson.reset();
    if (request)
        request->Release();
}

std::unique_ptr<JsonBase> JsonBase::Parse(const std::string& a_path, std::string_view a_text) {
    using Json = nlohmann::json;
    const Json root = ParseJsonStrict(a_path, a_text);
    if (root.is_discarded() || !root.is_object() || !root.contains("commands") || root.size() != 1 ||
        !root["commands"].is_array())
        throw AssetError(a_path + ": expected {\"commands\": [...]}");
    const Json& commands = root["commands"];
    std::vector<JsonInfo> infos;
    infos.reserve(commands.size());
    for (std::size_t i = 0; i < commands.size(); ++i) {
        const Json& entry = commands[i];
        const bool wellFormed = entry.is_object() && entry.size() == 2 && entry.contains("name") &&
                                entry["name"].is_string() && !entry["name"].get<std::string>().empty() &&
                                entry.contains("id") && entry["id"].is_number_integer() &&
                                entry["id"].get<std::int64_t>() >= std::numeric_limits<int>::min() &&
                                entry["id"].get<std::int64_t>() <= std::numeric_limits<int>::max();
        if (!wellFormed)
            throw AssetError(a_path + ": command " + std::to_string(i + 1) +
                             ": expected {\"name\": \"Message\", \"id\": integer}");
        infos.push_back({entry["name"].get<std::string>(), entry["id"].get<int>()});
    }
    auto table = std::make_unique<JsonBase>();
    table->m_arrJsonInfos = std::move(infos);
    table->Index(a_path);
    return table;
}

void JsonBase::Setup(std::vector<JsonInfo> a_arrJsonInfos) {
    m_arrJsonInfos = std::move(a_arrJsonInfos);
    Index(GetPath());
}

void JsonBase::Index(const std::string& a_path) {
    m_dictJsonInfo.clear();
    for (std::size_t i = 0; i < m_arrJsonInfos.size(); ++i)
        if (!m_dictJsonInfo.emplace(m_arrJsonInfos[i].name, i).second)
            throw AssetError(a_path + ": command " + std::to_string(i + 1) + " (" + m_arrJsonInfos[i].name +
                             "): the name is repeated");
}

int JsonBase::GetCmdID(std::string_view a_strName) const {
    const auto found = m_dictJsonInfo.find(a_strName);
    return found == m_dictJsonInfo.end() ? 0 : m_arrJsonInfos[found->second].id;
}

}  // namespace korvane
