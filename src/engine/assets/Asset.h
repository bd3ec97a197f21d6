#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/scene/Object.h"

namespace korvane {

template <class T>
class Type;

/// A failure to load or instantiate an asset; the text names the file and, where there is one,
/// the field.
class AssetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Something the asset loader made from a file. The loader owns it while requests hold it.
class Asset : public Object {
public:
    /// The file it came from, relative to the source's root.
    const std::string& GetPath() const { return m_path; }
    void SetPath(std::string a_path) { m_path = std::move(a_path); }

private:
    std::string m_path;
};

/// A file's bytes as they are: scripts, tables, texts.
class TextAsset final : public Asset {
public:
    static constexpr const char* kAssetKind = "TextAsset";

    explicit TextAsset(std::string a_bytes) : m_bytes(std::move(a_bytes)) {}
    /// The file as text, without the UTF-8 byte-order mark that editors and exporters may put first:
    /// it marks the encoding and is no part of the text.
    std::string_view GetText() const {
        const std::string_view bytes = m_bytes;
        return bytes.starts_with("\xEF\xBB\xBF") ? bytes.substr(3) : bytes;
    }
    /// The file as it is stored.
    const std::string& GetBytes() const { return m_bytes; }

private:
    std::string m_bytes;
};

/// The base of data assets: described types whose fields a JSON file fills in.
class DataAsset : public Asset {
public:
    static constexpr const char* kTypeName = "DataAsset";
    static constexpr const char* kAssetKind = "DataAsset";
    static constexpr ETypeCategory kTypeCategory = ETypeCategory::DataAsset;
    using DefaultBase = DataAsset;
};

}  // namespace korvane
