#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace korvane {

/// A settings file that cannot be read, or a setting that does not exist or has the wrong kind.
/// The text names the file and the setting; the host exits with status 2.
class SettingsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The deployment settings and scene-set fields by type, as JSON objects of objects:
/// `{"Updater": {"baseURL": "…"}, "HttpManager": {"key": "…"}}`. Later files override earlier ones
/// field by field. Only the settings in `Settings::Known()` are taken.
class Settings {
public:
    enum class EKind { String, Bool, Int, Float };

    struct Known {
        std::string type;
        std::string field;
        EKind kind;
    };

    /// Every setting the host reads.
    static const std::vector<Known>& KnownSettings();

    /// Reads `a_file` over what is already there; throws `SettingsError`.
    void Merge(const std::filesystem::path& a_file);
    /// The same for a text, with `a_name` naming it in errors.
    void MergeText(const std::string& a_text, const std::string& a_name);

    bool Has(const std::string& a_type, const std::string& a_field) const;
    std::string GetString(const std::string& a_type, const std::string& a_field,
                          const std::string& a_default = {}) const;
    bool GetBool(const std::string& a_type, const std::string& a_field, bool a_default) const;
    int GetInt(const std::string& a_type, const std::string& a_field, int a_default) const;
    float GetFloat(const std::string& a_type, const std::string& a_field, float a_default) const;

    /// The section of one type, `{}` when there is none.
    const nlohmann::json& Section(const std::string& a_type) const;

private:
    const nlohmann::json* Find(const std::string& a_type, const std::string& a_field) const;

    nlohmann::json m_values = nlohmann::json::object();
};

}  // namespace korvane
