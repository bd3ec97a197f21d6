/*
 * Collects settings from JSON texts and answers lookups by type and field, with the caller's
 * default for what was not given. `Merge` reads a file and passes it to `MergeText`, which checks
 * the whole text against the `KnownSettings` table before it stores anything. `Has` and the typed
 * getters share `Find`, where null means not set. The getters do not check the kind again, so a
 * caller must use the one that the table lists.
 */
#include "host/Settings.h"
#include "engine/assets/JsonObject.h"

#include <algorithm>
#include <climits>
#include <fstream>
#include <sstream>

namespace korvane {
namespace {

using EKind = Settings::EKind;

bool Fits(const nlohmann::json& a_value, EKind a_kind) {
    switch (a_kind) {
        case EKind::String:
            return a_value.is_string();
        case EKind::Bool:
            return a_value.is_boolean();
        case EKind::Int:
            // JSON integers are wider than `int`, so the range is tested on `long long`:
            // 3000000000 is refused here instead of being cut down later in `GetInt`. A value
            // written as 5.0 is parsed as floating point and is refused too.
            return a_value.is_number_integer() && a_value.get<long long>() >= INT32_MIN &&
                   a_value.get<long long>() <= INT32_MAX;
        // Whole numbers count as well, so both 2 and 2.5 fit a float setting.
        case EKind::Float:
            return a_value.is_number();
    }
    return false;
}

const char* KindName(EKind a_kind) {
    switch (a_kind) {
        case EKind::String:
            return "a string";
        case EKind::Bool:
            return "true or false";
        case EKind::Int:
            return "a whole number";
        case EKind::Float:
            return "a number";
    }
    // Reached only by a value outside the four enumerators.
    return "";
}

}  // namespace

const std::vector<Settings::Known>& Settings::KnownSettings() {
    // A setting missing from this table makes `MergeText` throw, so a new one needs a row here
    // before a file may use it.
    static const std::vector<Known> known{
        {"Application", "platform", EKind::String},   {"AESEncryption", "key1", EKind::String},
        {"HttpManager", "key", EKind::String},        {"InitKorvane", "key", EKind::String},
        {"InitKorvane", "defaultKey", EKind::String}, {"InitKorvane", "publicKey", EKind::String},
        {"InitKorvane", "usePdb", EKind::Bool},       {"InitKorvane", "debug", EKind::Bool},
        {"InitKorvane", "language", EKind::Int},      {"InitKorvane", "isClientMode", EKind::Bool},
        {"InitKorvane", "testMap", EKind::Int},       {"InitKorvane", "param", EKind::Float},
        {"InitKorvane", "moveOffset", EKind::Float},  {"Updater", "baseURL", EKind::String},
        {"Updater", "gameScene", EKind::String},      {"Updater", "development", EKind::Bool},
        {"Updater", "enableVFS", EKind::Bool},        {"Utility", "appTag", EKind::String},
    };
    return known;
}

void Settings::Merge(const std::filesystem::path& a_file) {
    std::ifstream file(a_file, std::ios::binary);
    if (!file)
        throw SettingsError(a_file.string() + ": cannot be read");
    std::ostringstream text;
    text << file.rdbuf();
    MergeText(text.str(), a_file.string());
}

void Settings::MergeText(const std::string& a_text, const std::string& a_name) {
    std::string why;
    const nlohmann::json parsed = ParseJsonObject(a_text, why);
    // Null is the parser's sign of failure, with the reason in `why`.
    if (parsed.is_null())
        throw SettingsError(a_name + ": " + (why == "not a JSON object" ? why + " of settings" : why));
    for (const auto& [type, fields] : parsed.items()) {
        if (!fields.is_object())
            throw SettingsError(a_name + ": " + type + " must be an object of settings");
        for (const auto& [field, value] : fields.items()) {
            const auto& known = KnownSettings();
            // Named references, because a C++17 lambda cannot capture structured bindings.
            const std::string& typeName = type;
            const std::string& fieldName = field;
            const auto match = std::find_if(known.begin(), known.end(), [&](const Known& a_known) {
                return a_known.type == typeName && a_known.field == fieldName;
            });
            if (match == known.end())
                throw SettingsError(a_name + ": unknown setting " + type + "." + field);
            if (!Fits(value, match->kind))
                throw SettingsError(a_name + ": " + type + "." + field + " must be " + KindName(match->kind));
        }
    }
    // A second pass, so that an error in the last entry leaves the earlier settings untouched.
    // Fields are assigned singly: a file that gives just `Updater.baseURL` keeps an
    // `Updater.gameScene` merged before.
    for (const auto& [type, fields] : parsed.items())
        for (const auto& [field, value] : fields.items())
            m_values[type][field] = value;
}

// The pointer looks into `m_values`, so a later merge of the same field changes what it shows.
const nlohmann::json* Settings::Find(const std::string& a_type, const std::string& a_field) const {
    const auto section = m_values.find(a_type);
    if (section == m_values.end())
        return nullptr;
    const auto value = section->find(a_field);
    return value == section->end() ? nullptr : &*value;
}

bool Settings::Has(const std::string& a_type, const std::string& a_field) const {
    return Find(a_type, a_field) != nullptr;
}

std::string Settings::GetString(const std::string& a_type, const std::string& a_field,
                                const std::string& a_default) const {
    const auto* value = Find(a_type, a_field);
    return value ? value->get<std::string>() : a_default;
}

bool Settings::GetBool(const std::string& a_type, const std::string& a_field, bool a_default) const {
    const auto* value = Find(a_type, a_field);
    return value ? value->get<bool>() : a_default;
}

int Settings::GetInt(const std::string& a_type, const std::string& a_field, int a_default) const {
    const auto* value = Find(a_type, a_field);
    return value ? value->get<int>() : a_default;
}

float Settings::GetFloat(const std::string& a_type, const std::string& a_field, float a_default) const {
    const auto* value = Find(a_type, a_field);
    return value ? value->get<float>() : a_default;
}

const nlohmann::json& Settings::Section(const std::string& a_type) const {
    // Static, because the function returns a reference that must outlive the call.
    static const nlohmann::json empty = nlohmann::json::object();
    const auto section = m_values.find(a_type);
    return section == m_values.end() ? empty : *section;
}

}  // namespace korvane
