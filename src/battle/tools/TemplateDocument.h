#pragma once

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

namespace korvane {

class Component;
class GameObject;

/// An object template file opened beside a live instance of it, so that a tool can write what it
/// worked out on the instance back into the file. Each object of the instance is matched to its
/// node in the file; objects that come from a nested template have no node here.
class TemplateDocument {
public:
    /// Reads the file; throws `std::runtime_error` naming it when it is no template.
    TemplateDocument(std::filesystem::path a_file, const GameObject& a_instance);

    /// Whether the object's own entries live in this file.
    bool Owns(const GameObject& a_object) const { return m_nodes.contains(&a_object); }
    /// Sets a described field of the component's entry in the file. Throws `std::runtime_error`
    /// naming the object when the component comes from a nested template.
    void SetField(const Component& a_component, const std::string& a_field, nlohmann::ordered_json a_value);
    /// Sets the object's local position in the file. Throws as `SetField` does for an object of a
    /// nested template.
    void SetLocalPosition(const GameObject& a_object, float a_x, float a_y, float a_z);
    /// A reference to the component, `{"ref": id}`, giving its entry an id unique in the file when
    /// it has none. Throws as `SetField` does.
    nlohmann::ordered_json RefOf(const Component& a_component);
    /// Writes the file through a temporary file renamed over it; throws when it cannot.
    void Save() const;

    const std::filesystem::path& GetFile() const { return m_file; }

private:
    void Match(nlohmann::ordered_json& a_node, const GameObject& a_object);
    void CollectIds(const nlohmann::ordered_json& a_node);
    nlohmann::ordered_json& EntryOf(const Component& a_component);

    std::filesystem::path m_file;
    nlohmann::ordered_json m_json;
    std::map<const GameObject*, nlohmann::ordered_json*> m_nodes;
    std::set<std::string> m_ids;
};

}  // namespace korvane
