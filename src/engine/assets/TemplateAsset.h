#pragma once

#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/scene/Quaternion.h"
#include "engine/scene/Vector3.h"

namespace korvane {

class AssetLoader;
class AssetRequest;
class Component;
class GameObject;
class Transform;
class TypeInfo;

/// A parsed object template or scene file (see docs/formats.md): object trees with their
/// components and fields, checked when loaded, built into live objects on demand.
class TemplateAsset final : public Asset {
public:
    static constexpr const char* kAssetKind = "Template";
    enum class EForm { Template, Scene };

    /// Throws `AssetError` naming the file and the field for a malformed file, an unknown type or
    /// field, a reference to an unknown id, or a nested template that cannot be loaded.
    static std::unique_ptr<TemplateAsset> Parse(const std::string& a_path, const std::string& a_bytes,
                                                AssetLoader& a_loader, EForm a_form);
    ~TemplateAsset() override;

    /// The template's object tree, new, under `a_parent`. Its components are created once every
    /// field is set, and references inside the template point at the new objects.
    /// Throws `AssetError` for a reference to an object with no component that the field takes;
    /// nothing of the tree is left then.
    GameObject* Instantiate(Transform* a_parent = nullptr) const;
    /// A scene's root objects, new, at the root of the active scene. `a_beforeWake` runs once the
    /// whole tree is built and before any of it wakes; if the build fails it does not run.
    std::vector<GameObject*> InstantiateRoots(const std::function<void()>& a_beforeWake = {}) const;

private:
    struct ComponentEntry {
        const TypeInfo* type = nullptr;
        std::string id;
        std::optional<bool> enabled;
        nlohmann::json fields;
        std::string where;
        /// For a declared script component: its class's name.
        std::string script;
    };
    struct Node {
        std::string name = "GameObject";
        bool hasName = false;
        std::optional<bool> active;
        std::optional<int> layer;
        std::optional<std::string> tag;
        std::string id;
        std::optional<Vector3> position;
        std::optional<Quaternion> rotation;
        std::optional<Vector3> scale;
        std::shared_ptr<AssetRequest> nested;
        std::vector<ComponentEntry> components;
        std::vector<Node> children;
    };
    struct Build;

    Node ParseNode(const nlohmann::json& a_json, const std::string& a_where, AssetLoader& a_loader,
                   std::map<std::string, int>& a_ids, int a_depth = 0);
    ComponentEntry ParseScript(const nlohmann::json& a_declared, const std::string& a_where,
                               std::map<std::string, int>& a_ids);
    std::vector<GameObject*> BuildForest(Transform* a_parent, std::vector<bool>& a_active) const;
    GameObject* BuildNode(const Node& a_node, Transform* a_parent, bool a_top, bool& a_active, Build& a_build) const;

    std::vector<Node> m_roots;
    std::string m_file;
};

/// A new copy of a live object and everything below it, under `a_parent`: fresh components with
/// their described fields copied, and references inside the copied tree pointing into the copy.
GameObject* Instantiate(const GameObject& a_original, Transform* a_parent = nullptr);
GameObject* Instantiate(const TemplateAsset& a_template, Transform* a_parent = nullptr);

/// Copies every described field of `a_from` into the field of the same name of `a_to`, where that
/// field is writable and takes the value (a float into a double, say; not a number into a string).
void CopyFieldsByName(const Object& a_from, Object& a_to);

}  // namespace korvane
