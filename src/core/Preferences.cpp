#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "base/AtomicFile.h"
#include "core/AppEnvironment.h"
#include "core/Logger.h"
#include "core/Utility.h"

namespace korvane::Utility {

namespace {

namespace fs = std::filesystem;

constexpr const char* kFileName = "Preferences.json";

// The store as read from the data path: strings and integers by key.
struct Store {
    std::string dataPath;
    bool loaded = false;
    nlohmann::json values = nlohmann::json::object();
};

Store& Prefs() {
    static Store store;
    return store;
}

fs::path FilePath() {
    return fs::path(AppEnvironment::Current().dataPath) / kFileName;
}

// A file that cannot be read as the store is kept beside it for whoever wants to look, and the
// store starts empty; it is never written over.
void SetAside(const fs::path& a_file) {
    std::error_code error;
    fs::path aside = a_file;
    aside += ".damaged";
    for (int n = 1; fs::exists(aside, error); ++n) {
        aside = a_file;
        aside += ".damaged." + std::to_string(n);
    }
    fs::rename(a_file, aside, error);
    Logger::Error("the preferences in {0} are damaged; kept as {1}", a_file.string(), aside.string());
}

nlohmann::json& Values() {
    Store& store = Prefs();
    if (store.loaded && store.dataPath == AppEnvironment::Current().dataPath)
        return store.values;
    store.loaded = true;
    store.dataPath = AppEnvironment::Current().dataPath;
    store.values = nlohmann::json::object();
    const fs::path file = FilePath();
    std::error_code error;
    if (!fs::exists(file, error))
        return store.values;
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    nlohmann::json read = nlohmann::json::parse(text.str(), nullptr, false);
    if (read.is_discarded() || !read.is_object()) {
        in.close();
        SetAside(file);
        return store.values;
    }
    store.values = std::move(read);
    return store.values;
}

void Save(const std::string& a_key, nlohmann::json a_value) {
    nlohmann::json& values = Values();
    values[a_key] = std::move(a_value);
    // Text that is not UTF-8 cannot be written as JSON; its broken bytes are stored as U+FFFD.
    const std::string text = values.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
    std::error_code made;
    fs::create_directories(FilePath().parent_path(), made);
    std::string error;
    if (!WriteFileAtomic(FilePath(), AsBytes(text), &error))
        Logger::Error("the preferences could not be saved: {0}", error);
}

}  // namespace

void SaveData(const std::string& a_key, const std::string& a_value) {
    Save(a_key, a_value);
}

std::string GetData(const std::string& a_key) {
    const nlohmann::json& values = Values();
    const auto found = values.find(a_key);
    return found != values.end() && found->is_string() ? found->get<std::string>() : std::string();
}

void SaveIntData(const std::string& a_key, int a_value) {
    Save(a_key, a_value);
}

int GetIntData(const std::string& a_key) {
    const nlohmann::json& values = Values();
    const auto found = values.find(a_key);
    if (found == values.end() || !found->is_number_integer())
        return 0;
    const auto value = found->get<std::int64_t>();
    return value >= INT32_MIN && value <= INT32_MAX ? static_cast<int>(value) : 0;
}

}  // namespace korvane::Utility
