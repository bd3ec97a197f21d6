#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "base/Callback.h"
#include "engine/scene/Component.h"

namespace korvane {

struct FieldShape;

/// A script component that a template or scene declares, waiting for its class: the class's name,
/// the field values as the file gives them, and the objects its references name. The scripts bind
/// it once their classes exist, replacing it by the script component; until then (while the scene
/// loads before the script module) it does nothing.
class DeclaredScript final : public Component {
public:
    static constexpr const char* kTypeName = "DeclaredScript";
    /// Turns declarations into their script components, all of them together, so that their fields
    /// may refer to one another; throws `AssetError` naming the file and field.
    using Binder = Callback<void(const std::vector<Handle<DeclaredScript>>&)>;

    /// The scripts' binder, which templates built from then on use at once; null before the module
    /// has loaded and after it has gone.
    static void SetBinder(Binder a_binder) { Current() = std::move(a_binder); }
    static const Binder& GetBinder() { return Current(); }

    const std::string& GetClassName() const { return m_className; }
    /// "Template/Enemy.template: root.components[2]", for errors.
    const std::string& GetWhere() const { return m_where; }
    const nlohmann::json& GetFields() const { return m_fields; }
    /// Whether the file asked for the component to start disabled.
    bool GetStartsEnabled() const { return m_startsEnabled; }
    /// The object a reference of the fields names, as the file built it (another declaration, say);
    /// throws `FieldError` for an unknown id or a destroyed object.
    Object* Referenced(const std::string& a_id) const;

    void Declare(std::string a_className, std::string a_where, nlohmann::json a_fields, bool a_startsEnabled,
                 std::map<std::string, Handle<Object>> a_references);

protected:
    bool TakesSteps() const override { return false; }

private:
    static Binder& Current() {
        static Binder binder;
        return binder;
    }

    std::string m_className;
    std::string m_where;
    nlohmann::json m_fields;
    bool m_startsEnabled = true;
    std::map<std::string, Handle<Object>> m_references;
};

/// `a_object` as a reference field of this shape takes it: the object itself, the first fitting
/// component of a scene object, or a component's object. Throws `FieldError` when none fits.
Object* FitToShape(Object* a_object, const FieldShape& a_shape);

}  // namespace korvane
