#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/TypeInfo.h"
#include "script/ScriptValue.h"

namespace korvane {

/// One field a script component class declares, with its default.
struct ScriptField {
    std::string name;
    FieldShape shape;
    FieldValue defaultValue;
    /// For a field that refers to a script component: the class it must be (or derive from).
    std::weak_ptr<const class ScriptClass> scriptClass;
    /// For a field that refers to an engine component: its type, when that has a description.
    const TypeInfo* componentType = nullptr;
};

/// A Lua class derived from the component base: its table, its base class and its declared fields.
/// Its type description lists those fields, so that templates, cloning and copying by name read the
/// same list that scripts declared; the description's factory makes a fresh component of the class.
class ScriptClass : public std::enable_shared_from_this<ScriptClass> {
public:
    ScriptClass(std::string a_name, ScriptValue a_table, std::shared_ptr<const ScriptClass> a_base,
                std::vector<ScriptField> a_fields);

    const std::string& GetName() const { return m_name; }
    const ScriptValue& GetTable() const { return m_table; }
    const ScriptClass* GetBase() const { return m_base.get(); }
    /// Its own fields after those of its bases.
    const std::vector<ScriptField>& GetFields() const { return m_fields; }
    const ScriptField* FindField(std::string_view a_name) const;
    bool IsA(const ScriptClass& a_other) const;
    /// Made on first use, once the class is held by a shared pointer.
    const TypeInfo& GetTypeInfo() const;

private:
    std::string m_name;
    ScriptValue m_table;
    std::shared_ptr<const ScriptClass> m_base;
    std::vector<ScriptField> m_fields;
    mutable std::unique_ptr<TypeInfo> m_type;
};

/// The script component classes of one domain, by name. Defining a name again replaces the class for
/// what is made from then on; components already made keep theirs.
class ScriptClasses {
public:
    static ScriptClasses& Of(lua_State* a_L);

    void Add(std::shared_ptr<const ScriptClass> a_class);
    std::shared_ptr<const ScriptClass> Find(std::string_view a_name) const;
    /// The class whose table is at `a_index`, or null.
    std::shared_ptr<const ScriptClass> FindByTable(lua_State* a_L, int a_index) const;
    const std::map<std::string, std::shared_ptr<const ScriptClass>, std::less<>>& All() const { return m_byName; }

private:
    std::map<std::string, std::shared_ptr<const ScriptClass>, std::less<>> m_byName;
};

}  // namespace korvane
