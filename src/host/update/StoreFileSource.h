#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/assets/FileSource.h"

namespace korvane {

/// The asset loader's files on the device road. Until it is initialised it holds nothing; then it
/// serves exactly the files that the store's list in force ("ver") names, each read straight from
/// its place in the virtual disk or from a separate file of the store, never unpacked and never
/// held whole. A file the disk holds in another version than the list names is not served.
class StoreFileSource final : public IFileSource {
public:
    StoreFileSource() = default;

    /// Where the updated files live; takes effect at the next `Initialize`.
    void SetStore(std::filesystem::path a_folder) { m_store = std::move(a_folder); }
    const std::filesystem::path& GetStore() const { return m_store; }

    /// Reads the list in force and the disk's records. With `a_development` the files come
    /// straight from the project folder instead. Returns the error text, empty on success.
    std::string Initialize(bool a_development, const std::filesystem::path& a_projectRoot = {});
    /// Forgets everything; nothing is served until the next `Initialize`.
    void Clear();
    bool IsInitialized() const { return m_initialized; }

    bool Exists(const std::string& a_path) const override;
    std::optional<std::string> Read(const std::string& a_path) const override;

private:
    struct Place {
        std::filesystem::path file;
        std::int64_t offset = 0;
        std::int64_t length = 0;
    };

    std::filesystem::path m_store;
    std::unordered_map<std::string, Place> m_places;
    std::unique_ptr<IFileSource> m_folder;
    bool m_initialized = false;
};

}  // namespace korvane
