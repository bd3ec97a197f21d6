#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"

namespace korvane {

/// One command: a message name and the command id that frames and requests carry for it.
struct JsonInfo {
    std::string name;
    int id = 0;
};

/// The command table, loaded once from `AppConst::CmdAssetPath` and kept until unloaded. The file
/// form is described in docs/formats.md.
class JsonBase final : public Asset {
public:
    static constexpr const char* kAssetKind = "JsonBase";

    /// The loaded command table, loading it on first use; null when there is no command table.
    /// Throws `AssetError`, naming the file and entry, for a malformed file.
    static JsonBase* Load();
    static void UnLoad();

    /// Throws `AssetError` naming `a_path` and the entry.
    static std::unique_ptr<JsonBase> Parse(const std::string& a_path, std::string_view a_text);

    /// Throws `AssetError` for a repeated name.
    void Setup(std::vector<JsonInfo> a_arrJsonInfos);
    /// 0 for a name not in the table.
    int GetCmdID(std::string_view a_strName) const;
    const std::vector<JsonInfo>& GetJsonInfos() const { return m_arrJsonInfos; }

private:
    void Index(const std::string& a_path);

    std::vector<JsonInfo> m_arrJsonInfos;
    std::map<std::string, std::size_t, std::less<>> m_dictJsonInfo;
};

}  // namespace korvane
