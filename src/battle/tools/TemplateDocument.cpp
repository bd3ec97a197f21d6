/*
 * Edits an object template's JSON file through a live instance of it. The constructor parses the
 * file, gathers the ids in use and pairs the instance's objects with the file's nodes. The setters
 * and RefOf look up the node or component entry through that pairing and change m_json in memory.
 * Nothing reaches the disk until Save.
 */
#include "battle/tools/TemplateDocument.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "base/AtomicFile.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeInfo.h"

namespace korvane {
namespace {

// Gives an empty name for a component without type information.
std::string TypeNameOf(const Component& a_component) {
    const TypeInfo* type = a_component.GetTypeInfo();
    return type ? type->GetName() : std::string();
}

}  // namespace

TemplateDocument::TemplateDocument(std::filesystem::path a_file, const GameObject& a_instance)
    : m_file(std::move(a_file)) {
    std::ifstream input(m_file, std::ios::binary);
    std::stringstream text;
    text << input.rdbuf();
    // With exceptions turned off, a syntax error yields a discarded value, which the check below
    // reports together with a file that could not be opened or has no "root" object.
    m_json = nlohmann::ordered_json::parse(text.str(), nullptr, false);
    if (!input || m_json.is_discarded() || !m_json.is_object() || !m_json.contains("root") ||
        !m_json["root"].is_object())
        throw std::runtime_error(m_file.string() + ": not an object template");
    CollectIds(m_json["root"]);
    Match(m_json["root"], a_instance);
}

// Gathers the ids of nodes and components over the whole tree, so that RefOf can pick one that
// none of them uses.
void TemplateDocument::CollectIds(const nlohmann::ordered_json& a_node) {
    if (a_node.contains("id") && a_node["id"].is_string())
        m_ids.insert(a_node["id"].get<std::string>());
    if (a_node.contains("components"))
        for (const auto& component : a_node["components"])
            if (component.contains("id") && component["id"].is_string())
                m_ids.insert(component["id"].get<std::string>());
    if (a_node.contains("children"))
        for (const auto& child : a_node["children"])
            CollectIds(child);
}

// Pairs children by position: the file's third child goes with the instance's third, and extras on
// either side stay unpaired. The instance must therefore still have its children in the file's
// order.
void TemplateDocument::Match(nlohmann::ordered_json& a_node, const GameObject& a_object) {
    // A nested template's root stands here, but its components and children live in its own file.
    if (a_node.contains("template"))
        return;
    // The map points into m_json, so the "children" arrays must not grow or shrink while the
    // document is in use.
    m_nodes[&a_object] = &a_node;
    if (!a_node.contains("children"))
        return;
    const auto& children = a_object.GetTransform()->GetChildren();
    auto& nodes = a_node["children"];
    for (std::size_t i = 0; i < nodes.size() && i < children.size(); ++i)
        Match(nodes[i], *children[i]->GetGameObject());
}

void TemplateDocument::SetLocalPosition(const GameObject& a_object, float a_x, float a_y, float a_z) {
    const auto node = m_nodes.find(&a_object);
    if (node == m_nodes.end())
        throw std::runtime_error(m_file.string() + ": " + a_object.GetName() +
                                 " comes from a nested template; edit that template instead");
    (*node->second)["position"] = nlohmann::ordered_json::array({a_x, a_y, a_z});
}

nlohmann::ordered_json& TemplateDocument::EntryOf(const Component& a_component) {
    const GameObject* object = a_component.GetGameObject();
    const auto node = m_nodes.find(object);
    if (node == m_nodes.end())
        throw std::runtime_error(m_file.string() + ": " + object->GetName() +
                                 " comes from a nested template; edit that template instead");
    // The n-th component of a type on the object is the n-th entry of that type in the file.
    const std::string type = TypeNameOf(a_component);
    // For components A, B, A the second A has rank 1. In the file, the first A entry lowers the
    // rank to 0, B is passed over without counting, and the second A entry is returned.
    int rank = 0;
    for (const Component* other : object->GetComponents())
        if (other == &a_component)
            break;
        else if (TypeNameOf(*other) == type)
            ++rank;
    auto& node_json = *node->second;
    if (node_json.contains("components"))
        for (auto& entry : node_json["components"])
            if (entry.value("type", std::string()) == type && rank-- == 0)
                return entry;
    throw std::runtime_error(m_file.string() + ": " + object->GetName() + " has no " + type + " entry");
}

// Creates "fields" or the field itself when the entry lacks it, and replaces a value already
// there.
void TemplateDocument::SetField(const Component& a_component, const std::string& a_field,
                                nlohmann::ordered_json a_value) {
    EntryOf(a_component)["fields"][a_field] = std::move(a_value);
}

// An entry that has an id keeps it, and a new id is stored in the entry, so repeated calls give
// the same reference.
nlohmann::ordered_json TemplateDocument::RefOf(const Component& a_component) {
    nlohmann::ordered_json& entry = EntryOf(a_component);
    if (!entry.contains("id") || !entry["id"].is_string()) {
        std::string id;
        // Counts up from 1 to the first free id: with "Image1" and "Image2" taken, an Image
        // component gets "Image3".
        for (int n = 1; id.empty() || m_ids.contains(id); ++n)
            id = TypeNameOf(a_component) + std::to_string(n);
        m_ids.insert(id);
        entry["id"] = id;
    }
    return {{"ref", entry["id"]}};
}

// The ordered JSON type keeps members in the order they were read, so an edit does not reshuffle
// the rest of the file.
void TemplateDocument::Save() const {
    const std::string text = m_json.dump(2) + "\n";
    std::string reason;
    if (!WriteFileAtomic(m_file, AsBytes(text), &reason))
        throw std::runtime_error(m_file.string() + ": " + reason);
}

}  // namespace korvane
