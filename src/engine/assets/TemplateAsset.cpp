/*
 * Reads trees of objects from JSON, builds live game objects from them, and clones objects that
 * already exist. Parse turns a file into Nodes and ComponentEntries, checking keys, types, ids and
 * references, so that most mistakes show on load. BuildForest then works in two passes: BuildNode
 * creates the objects and components and records them in a Build, and afterwards the fields are
 * filled, when the ids can be resolved. Cloning follows the same pattern, with a map from
 * originals to copies in place of ids. In both, the top object stays inactive until its fields are
 * set and is activated last.
 */
#include "engine/assets/TemplateAsset.h"
#include "engine/assets/JsonObject.h"

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/assets/AssetLoader.h"
#include "engine/assets/DeclaredScript.h"
#include "engine/assets/JsonFields.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/scene/World.h"

namespace korvane {
namespace {

// Depth grows by one per level of children: a node at depth 200 is still read, and its child at
// 201 is refused. The limit also bounds the later recursions over one file's nodes, in the
// reference check and in BuildNode, since these walk what ParseNode made.
constexpr int kDeepestTree = 200;

std::optional<Vector3> ReadVector(const nlohmann::json& a_node, const char* a_key, const std::string& a_where) {
    // An absent key stays distinct from a zero vector, so BuildNode can leave the transform's own
    // value alone. A malformed one throws FieldError, which ParseNode turns into an AssetError.
    if (!a_node.contains(a_key))
        return std::nullopt;
    const FieldValue value = FieldFromJson(a_node[a_key], {EFieldKind::Vector3}, nullptr);
    (void)a_where;
    return value.As<Vector3>();
}

// The "id" an object or component may take: a name, unique in its file; empty when none is given.
// `a_fail(key, text)` makes the error for a bad one.
template <class Fail>
std::string ReadId(const nlohmann::json& a_json, std::map<std::string, int>& a_ids, const Fail& a_fail) {
    if (!a_json.contains("id"))
        return {};
    if (!a_json["id"].is_string() || a_json["id"].get<std::string>().empty())
        throw a_fail("id", "expected a name");
    std::string id = a_json["id"].get<std::string>();
    // The map creates a missing count as 0, so the first use reads 0 and passes, and the second
    // reads 1 and throws. Objects and components share this map, so a component cannot reuse an
    // object's id either.
    if (a_ids[id]++)
        throw a_fail("id", "id " + id + " is used twice");
    return id;
}

// Whether a component asks to start enabled or disabled, when it says.
template <class Fail>
std::optional<bool> ReadEnabled(const nlohmann::json& a_json, const Fail& a_fail) {
    if (!a_json.contains("enabled"))
        return std::nullopt;
    if (!a_json["enabled"].is_boolean())
        throw a_fail("enabled", "expected true or false");
    return a_json["enabled"].get<bool>();
}

// Whether a JSON value refers to ids; each one found is checked with `a_check`.
void VisitRefs(const nlohmann::json& a_value, const std::function<void(const std::string&)>& a_check) {
    if (a_value.is_object()) {
        // Only an object whose single key is ref, with a string value, counts as a reference here.
        // Any other object is walked as a set of ordinary fields, so references inside structs and
        // lists are found too.
        if (a_value.size() == 1 && a_value.contains("ref") && a_value["ref"].is_string()) {
            a_check(a_value["ref"].get<std::string>());
            return;
        }
        for (const auto& [key, item] : a_value.items())
            VisitRefs(item, a_check);
    } else if (a_value.is_array()) {
        for (const auto& item : a_value)
            VisitRefs(item, a_check);
    }
}

// Rewrites references for a copied tree, going down into lists and structs. If A is copied to A2,
// a handle to A becomes a handle to A2, while one to an object outside the tree, or to nothing, is
// not in the map and stays as it was.
FieldValue Remap(const FieldValue& a_value, const std::map<const Object*, Object*>& a_map) {
    if (a_value.Is<Handle<Object>>()) {
        const auto found = a_map.find(a_value.AsObject());
        return found == a_map.end() ? a_value : FieldValue(found->second);
    }
    if (a_value.Is<FieldList>()) {
        FieldList list;
        for (const FieldValue& item : a_value.AsList().items)
            list.items.push_back(Remap(item, a_map));
        return list;
    }
    if (a_value.Is<FieldStruct>()) {
        FieldStruct result;
        for (const auto& [name, item] : a_value.AsStruct().fields)
            result.fields.emplace_back(name, Remap(item, a_map));
        return result;
    }
    return a_value;
}

}  // namespace

// What the first pass of BuildForest leaves for the second: the live object or component behind
// each id, and the components whose fields are still to be set. The entry pointers lead into the
// template's own nodes, which must stay unchanged while a build runs.
struct TemplateAsset::Build {
    std::map<std::string, Object*> ids;
    std::vector<std::pair<Component*, const ComponentEntry*>> fills;
};

TemplateAsset::~TemplateAsset() = default;

std::unique_ptr<TemplateAsset> TemplateAsset::Parse(const std::string& a_path, const std::string& a_bytes,
                                                    AssetLoader& a_loader, EForm a_form) {
    std::string why;
    const nlohmann::json root = ParseJsonObject(a_bytes, why);
    if (root.is_null())
        throw AssetError(a_path + ": " + why);
    auto result = std::unique_ptr<TemplateAsset>(new TemplateAsset());
    // Set before any node is parsed, because the errors of ParseNode and ParseScript start with
    // it.
    result->m_file = a_path;
    std::map<std::string, int> ids;
    if (a_form == EForm::Template) {
        if (!root.contains("root") || !root["root"].is_object())
            throw AssetError(a_path + ": root: expected an object");
        // This form yields exactly one root, which is why Instantiate and nested templates can
        // take the front of the forest.
        result->m_roots.push_back(result->ParseNode(root["root"], "root", a_loader, ids));
    } else {
        if (!root.contains("objects") || !root["objects"].is_array())
            throw AssetError(a_path + ": objects: expected a list");
        for (std::size_t i = 0; i < root["objects"].size(); ++i)
            result->m_roots.push_back(
                result->ParseNode(root["objects"][i], "objects[" + std::to_string(i) + "]", a_loader, ids));
    }
    // Every reference must name an id of this same file.
    std::function<void(const Node&)> check = [&](const Node& a_node) {
        for (const ComponentEntry& component : a_node.components)
            for (const auto& item : component.fields.items()) {
                const std::string& name = item.key();
                VisitRefs(item.value(), [&](const std::string& a_id) {
                    if (!ids.contains(a_id))
                        throw AssetError(a_path + ": " + component.where + ".fields." + name +
                                         ": no object or component has id " + a_id);
                });
            }
        for (const Node& child : a_node.children)
            check(child);
    };
    for (const Node& node : result->m_roots)
        check(node);
    return result;
}

// Parses one object and, through itself, its children. a_where is the path shown in errors, such
// as root.children[1].components[0], and a_ids is shared by the whole file so that duplicates are
// caught across branches.
TemplateAsset::Node TemplateAsset::ParseNode(const nlohmann::json& a_json, const std::string& a_where,
                                             AssetLoader& a_loader, std::map<std::string, int>& a_ids, int a_depth) {
    auto fail = [&](const std::string& a_field, const std::string& a_text) -> AssetError {
        return AssetError(m_file + ": " + a_where + (a_field.empty() ? "" : "." + a_field) + ": " + a_text);
    };
    if (!a_json.is_object())
        throw fail("", "expected an object");
    // Deeper trees are refused rather than walked: a damaged file must not exhaust the stack.
    if (a_depth > kDeepestTree)
        throw fail("", "objects nested deeper than " + std::to_string(kDeepestTree) + " levels");
    static const char* const kKeys[] = {"name",     "active", "layer",      "tag",      "id",      "position",
                                        "rotation", "scale",  "components", "children", "template"};
    // A misspelled key is an error, not silently ignored. Comparing the std::string key with the
    // const char* entries compares their text, not pointers.
    for (const auto& [key, value] : a_json.items())
        if (std::find(std::begin(kKeys), std::end(kKeys), key) == std::end(kKeys))
            throw fail(key, "unknown key");
    Node node;
    try {
        if (a_json.contains("name")) {
            node.name = FieldFromJson(a_json["name"], {EFieldKind::String}, nullptr).AsString();
            // Keeps a name that was given apart from one left out: a nested template keeps its own
            // name unless this node sets one, even an empty one.
            node.hasName = true;
        }
        if (a_json.contains("active"))
            node.active = FieldFromJson(a_json["active"], {EFieldKind::Bool}, nullptr).AsBool();
        if (a_json.contains("layer"))
            node.layer = static_cast<int>(FieldFromJson(a_json["layer"], {EFieldKind::Int}, nullptr).AsInteger());
        if (a_json.contains("tag"))
            node.tag = FieldFromJson(a_json["tag"], {EFieldKind::String}, nullptr).AsString();
        node.position = ReadVector(a_json, "position", a_where);
        node.scale = ReadVector(a_json, "scale", a_where);
        if (a_json.contains("rotation"))
            node.rotation = FieldFromJson(a_json["rotation"], {EFieldKind::Quaternion}, nullptr).As<Quaternion>();
    } catch (const FieldError& error) {
        throw fail("", error.what());
    }
    node.id = ReadId(a_json, a_ids, fail);
    if (a_json.contains("template")) {
        if (!a_json["template"].is_string())
            throw fail("template", "expected an asset path");
        // A nesting node may change only the nested root's own settings, such as name, place,
        // layer, tag and active state. BuildNode relies on the lists being empty here, as it would
        // otherwise add their contents to the nested root.
        if (a_json.contains("components") || a_json.contains("children"))
            throw fail("template", "a nested template takes no components or children of its own");
        node.nested = a_loader.Load(a_json["template"].get<std::string>(), AssetLoader::kTemplateKind);
        if (!node.nested->GetError().empty())
            throw fail("template", node.nested->GetError());
        // A load without an error can still have produced another kind of asset, and BuildNode
        // uses the result of GetAsset without checking it.
        if (!node.nested->GetAsset<TemplateAsset>())
            throw fail("template", "not an object template");
    }
    if (a_json.contains("components")) {
        const nlohmann::json& components = a_json["components"];
        if (!components.is_array())
            throw fail("components", "expected a list");
        for (std::size_t i = 0; i < components.size(); ++i) {
            const std::string where = a_where + ".components[" + std::to_string(i) + "]";
            const nlohmann::json& declared = components[i];
            auto failHere = [&](const std::string& a_field, const std::string& a_text) {
                return AssetError(m_file + ": " + where + "." + a_field + ": " + a_text);
            };
            // The script key alone sends an entry to ParseScript, before type is looked at. An
            // entry with both keys is therefore refused there, with type reported as an unknown
            // key.
            if (declared.is_object() && declared.contains("script")) {
                node.components.push_back(ParseScript(declared, where, a_ids));
                continue;
            }
            if (!declared.is_object() || !declared.contains("type") || !declared["type"].is_string())
                throw failHere("type", "expected a component type name");
            ComponentEntry component;
            component.where = where;
            const std::string typeName = declared["type"].get<std::string>();
            component.type = TypeRegistry::Get().Find(typeName);
            if (!component.type || component.type->GetCategory() != ETypeCategory::Component)
                throw failHere("type", "unknown component type " + typeName);
            // Transform is let through whatever CanCreate says, because BuildNode never creates
            // it: it takes the one the object already has and fills in its fields.
            if (!component.type->CanCreate() && typeName != "Transform")
                throw failHere("type", typeName + " cannot be created by name");
            for (const auto& [key, value] : declared.items())
                if (key != "type" && key != "id" && key != "enabled" && key != "fields")
                    throw failHere(key, "unknown key");
            component.enabled = ReadEnabled(declared, failHere);
            component.id = ReadId(declared, a_ids, failHere);
            component.fields = declared.value("fields", nlohmann::json::object());
            if (!component.fields.is_object())
                throw failHere("fields", "expected an object");
            // Check every field now, with references left unresolved, so a bad file fails on load.
            for (const auto& [name, value] : component.fields.items()) {
                const FieldInfo* field = component.type->FindField(name);
                if (!field)
                    throw failHere("fields." + name, typeName + " has no such field");
                if (field->readOnly)
                    throw failHere("fields." + name, "the field is read-only");
                try {
                    // The converted value is thrown away; only the errors matter. The resolver
                    // must exist, as an empty one would refuse references outright, but it returns
                    // null because no objects exist yet. Whether the referenced object suits the
                    // field is therefore settled only in BuildForest.
                    FieldFromJson(value, field->shape, [](const std::string&, const FieldShape&) { return nullptr; });
                } catch (const FieldError& error) {
                    throw failHere("fields." + name, error.what());
                }
            }
            node.components.push_back(std::move(component));
        }
    }
    if (a_json.contains("children")) {
        const nlohmann::json& children = a_json["children"];
        if (!children.is_array())
            throw fail("children", "expected a list");
        for (std::size_t i = 0; i < children.size(); ++i)
            node.children.push_back(
                ParseNode(children[i], a_where + ".children[" + std::to_string(i) + "]", a_loader, a_ids, a_depth + 1));
    }
    return node;
}

// Parses a component given by script class name instead of by type. It becomes a DeclaredScript
// entry that carries the class name and the raw fields, which BuildForest later hands over through
// Declare. Unlike the typed entries in ParseNode, its field names and values are not checked here,
// only that fields is an object.
TemplateAsset::ComponentEntry TemplateAsset::ParseScript(const nlohmann::json& a_declared, const std::string& a_where,
                                                         std::map<std::string, int>& a_ids) {
    auto fail = [&](const std::string& a_field, const std::string& a_text) {
        return AssetError(m_file + ": " + a_where + "." + a_field + ": " + a_text);
    };
    for (const auto& [key, value] : a_declared.items())
        if (key != "script" && key != "id" && key != "enabled" && key != "fields")
            throw fail(key, "unknown key");
    if (!a_declared["script"].is_string() || a_declared["script"].get<std::string>().empty())
        throw fail("script", "expected a script class name");
    ComponentEntry component;
    component.id = ReadId(a_declared, a_ids, fail);
    component.type = &TypeOf<DeclaredScript>();
    // Kept beyond parsing because errors found while building, and the script's own declaration,
    // still need to name the place in the file.
    component.where = a_where;
    component.script = a_declared["script"].get<std::string>();
    component.enabled = ReadEnabled(a_declared, fail);
    // The fields are checked against the class when the scripts bind it; references already here.
    component.fields = a_declared.value("fields", nlohmann::json::object());
    if (!component.fields.is_object())
        throw fail("fields", "expected an object");
    return component;
}

// Creates one object with its components and children, and sets everything but the component
// fields. For a top node, a_active reports the state it should have once complete, and the caller
// must apply it; other nodes get their state here.
GameObject* TemplateAsset::BuildNode(const Node& a_node, Transform* a_parent, bool a_top, bool& a_active,
                                     Build& a_build) const {
    GameObject* object = nullptr;
    bool active = true;
    if (a_node.nested) {
        std::vector<bool> nestedActive;
        // The nested template is fully built by its own BuildForest, with its own ids and its
        // fields already set, before this file's fields are filled. Its root comes back inactive,
        // with the state its file wanted in nestedActive.
        object = a_node.nested->GetAsset<TemplateAsset>()->BuildForest(a_parent, nestedActive).front();
        active = nestedActive.front();
        if (a_node.hasName)
            object->SetName(a_node.name);
    } else {
        object = GameObject::Create(a_node.name, a_parent);
    }
    // Kept inactive while it is built, so nothing wakes before its fields are set.
    if (a_top)
        object->SetActive(false);
    // This node's own setting wins, then the nested file's, then true. If the nested file says
    // false and this node says nothing, the object ends up inactive; if this node says true, it
    // ends up active.
    active = a_node.active.value_or(active);
    // A child can take its final state at once, since the inactive top object above it keeps it
    // asleep.
    if (!a_top)
        object->SetActive(active);
    a_active = active;
    if (a_node.layer)
        object->SetLayer(*a_node.layer);
    if (a_node.tag)
        object->SetTag(*a_node.tag);
    Transform* transform = object->GetTransform();
    if (a_node.position)
        transform->SetLocalPosition(*a_node.position);
    if (a_node.rotation)
        transform->SetLocalRotation(*a_node.rotation);
    if (a_node.scale)
        transform->SetLocalScale(*a_node.scale);
    if (!a_node.id.empty())
        a_build.ids[a_node.id] = object;
    for (const ComponentEntry& declared : a_node.components) {
        Component* component =
            declared.type == &TypeOf<Transform>() ? object->GetTransform() : object->AddComponent(*declared.type);
        // A script's enabled setting is not applied to the DeclaredScript component itself but
        // passed on to Declare in BuildForest.
        if (declared.enabled && declared.script.empty())
            component->SetEnabled(*declared.enabled);
        if (!declared.id.empty())
            a_build.ids[declared.id] = component;
        // Filling waits until every object of the file exists, since a field may refer to one that
        // is built later.
        a_build.fills.emplace_back(component, &declared);
    }
    for (const Node& child : a_node.children) {
        bool childActive = true;
        // The reported state is dropped, because with a_top false the call has already applied it.
        BuildNode(child, object->GetTransform(), false, childActive, a_build);
    }
    return object;
}

// Builds all roots and leaves them inactive. a_active gets one entry per root, in the same order
// as the returned list, and callers apply these states when they are ready to wake the objects.
std::vector<GameObject*> TemplateAsset::BuildForest(Transform* a_parent, std::vector<bool>& a_active) const {
    Build build;
    std::vector<Handle<GameObject>> built;
    try {
        for (const Node& node : m_roots) {
            bool active = true;
            built.emplace_back(BuildNode(node, a_parent, true, active, build));
            a_active.push_back(active);
        }
        std::vector<Handle<DeclaredScript>> scripts;
        for (const auto& [component, declared] : build.fills) {
            if (!declared->script.empty()) {
                std::map<std::string, Handle<Object>> references;
                // The script's ids are resolved to handles now, since Build and its id map are
                // gone once this method returns. An id used several times simply overwrites its
                // entry with the same object.
                VisitRefs(declared->fields, [&](const std::string& a_id) { references[a_id] = build.ids.at(a_id); });
                auto* script = static_cast<DeclaredScript*>(component);
                script->Declare(declared->script, m_file + ": " + declared->where, declared->fields,
                                declared->enabled.value_or(true), std::move(references));
                scripts.emplace_back(script);
                continue;
            }
            const TypeInfo* type = component->GetTypeInfo();
            for (const auto& [name, value] : declared->fields.items()) {
                const FieldInfo* field = type->FindField(name);
                try {
                    const FieldValue converted =
                        FieldFromJson(value, field->shape, [&](const std::string& a_id, const FieldShape& a_shape) {
                            return FitToShape(build.ids.at(a_id), a_shape);
                        });
                    type->SetField(*component, *field, converted);
                } catch (const FieldError& error) {
                    throw AssetError(m_file + ": " + declared->where + ".fields." + name + ": " + error.what());
                }
            }
        }
        // Once the scripts' classes exist the declarations become their components while the tree
        // is still asleep, so that their creation steps run with the rest.
        if (const DeclaredScript::Binder& binder = DeclaredScript::GetBinder(); binder && !scripts.empty())
            binder(scripts);
    } catch (...) {
        // Nothing of it has woken yet, so it goes without any step running.
        for (const Handle<GameObject>& object : built)
            if (object)
                DestroyImmediate(object.Get());
        throw;
    }
    std::vector<GameObject*> result;
    for (const Handle<GameObject>& object : built)
        result.push_back(object.Get());
    return result;
}

GameObject* TemplateAsset::Instantiate(Transform* a_parent) const {
    std::vector<bool> active;
    GameObject* object = BuildForest(a_parent, active).front();
    // Activation comes last, when the fields are set and the scripts bound. A template that asks
    // to be inactive simply stays asleep.
    object->SetActive(active.front());
    return object;
}

// Wakes the roots only after all of them are built and a_beforeWake has run, so the hook sees the
// complete set while it is still asleep, and a root that wakes can already find the later ones.
std::vector<GameObject*> TemplateAsset::InstantiateRoots(const std::function<void()>& a_beforeWake) const {
    std::vector<bool> active;
    std::vector<GameObject*> roots = BuildForest(nullptr, active);
    std::vector<Handle<GameObject>> handles(roots.begin(), roots.end());
    if (a_beforeWake)
        a_beforeWake();
    // Waking one root may run code that destroys another, so each is fetched through its handle
    // just before use. The handle list keeps its length, so index i still matches active[i].
    for (std::size_t i = 0; i < handles.size(); ++i)
        if (GameObject* object = handles[i].Get())
            object->SetActive(active[i]);
    // The list is rebuilt from the handles so that it holds no pointer to a destroyed root; it can
    // thus be shorter than the file's list.
    roots.clear();
    for (const Handle<GameObject>& handle : handles)
        if (GameObject* object = handle.Get())
            roots.push_back(object);
    return roots;
}

GameObject* Instantiate(const TemplateAsset& a_template, Transform* a_parent) {
    return a_template.Instantiate(a_parent);
}

namespace {

// First pass of a clone: creates the objects and components without their fields. a_map links each
// original to its copy for Remap, and a_pairs lists the components to fill. The top copy stays
// inactive, which keeps the children asleep although they take their own active state at once.
GameObject* CloneTree(const GameObject& a_source, Transform* a_parent, bool a_top,
                      std::map<const Object*, Object*>& a_map,
                      std::vector<std::pair<const Component*, Component*>>& a_pairs) {
    GameObject* copy = GameObject::Create(a_source.GetName(), a_parent);
    if (a_top)
        copy->SetActive(false);
    else
        copy->SetActive(a_source.GetActiveSelf());
    copy->SetLayer(a_source.GetLayer());
    copy->SetTag(a_source.GetTag());
    a_map[&a_source] = copy;
    for (const Component* component : a_source.GetComponents()) {
        const TypeInfo* type = component->GetTypeInfo();
        Component* made = nullptr;
        // Creating the copy already gave it a Transform, so that one is paired with the
        // original's; other components are added by type.
        if (component == a_source.GetTransform() && type == &TypeOf<Transform>())
            made = copy->GetTransform();
        else if (type && type->CanCreate())
            made = copy->AddComponent(*type);
        else
            throw AssetError("cannot copy " + a_source.GetName() + ": its component has no description to copy");
        a_map[component] = made;
        a_pairs.emplace_back(component, made);
    }
    for (const Transform* child : a_source.GetTransform()->GetChildren())
        CloneTree(*child->GetGameObject(), copy->GetTransform(), false, a_map, a_pairs);
    return copy;
}

}  // namespace

// Clones a live object with its children. Fields are copied only after CloneTree has returned,
// when the map is complete, so that a reference between two parts of the original becomes one
// between the matching parts of the copy, whichever was created first.
GameObject* Instantiate(const GameObject& a_original, Transform* a_parent) {
    std::map<const Object*, Object*> map;
    std::vector<std::pair<const Component*, Component*>> pairs;
    GameObject* copy = CloneTree(a_original, a_parent, true, map, pairs);
    // Activating the copy may run code that destroys it; the handle then yields null where the raw
    // pointer would dangle.
    const Handle<GameObject> handle(copy);
    try {
        for (const auto& [from, to] : pairs) {
            const TypeInfo* type = from->GetTypeInfo();
            for (const FieldInfo& field : type->GetFields())
                if (!field.readOnly)
                    type->SetField(*to, field, Remap(type->GetField(*from, field), map));
        }
    } catch (...) {
        DestroyImmediate(copy);
        throw;
    }
    // A copy under a parent keeps its own place; at the root it lands where the original was.
    if (!a_parent) {
        // Overrides the local values copied with the fields. An original at local (1, 0, 0) under
        // an unrotated, unscaled parent at (10, 0, 0) gives a root copy at (11, 0, 0). Scale is
        // not adjusted.
        copy->GetTransform()->SetLocalPosition(a_original.GetTransform()->GetPosition());
        copy->GetTransform()->SetLocalRotation(a_original.GetTransform()->GetRotation());
    }
    copy->SetActive(a_original.GetActiveSelf());
    return handle.Get();
}

// Copies values between two objects whose types may differ, matching fields by name alone. Names
// missing from the target and read-only targets are skipped, and without type information on both
// sides nothing happens. References are not remapped as in a clone, so they go on naming the same
// objects.
void CopyFieldsByName(const Object& a_from, Object& a_to) {
    const TypeInfo* from = a_from.GetTypeInfo();
    const TypeInfo* to = a_to.GetTypeInfo();
    if (!from || !to)
        return;
    for (const FieldInfo& field : from->GetFields()) {
        const FieldInfo* target = to->FindField(field.name);
        if (!target || target->readOnly)
            continue;
        // The try sits inside the loop so that one refused value does not stop the fields after
        // it. Only FieldError is swallowed; other exceptions leave the method with the earlier
        // fields already copied.
        try {
            to->SetField(a_to, *target, from->GetField(a_from, field));
        } catch (const FieldError&) {
            // A value that the other field cannot take (another reference type, another enum) is left out.
        }
    }
}

}  // namespace korvane
