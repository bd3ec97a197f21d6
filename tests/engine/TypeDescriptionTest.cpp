/*
 * Checks that components can be read, written, created and cloned through run-time type
 * descriptions. The first test uses C++ classes that list their members in a static Describe,
 * passes values in and out by field name through Set and Get, then feeds Set values it has to
 * refuse. The second builds a TypeInfo::Definition by hand and adds it to the TypeRegistry, after
 * which the new name works in AddComponent, GetComponent and Instantiate.
 */
#include <gtest/gtest.h>

#include "engine/assets/AssetLoader.h"
#include "engine/assets/TemplateAsset.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"

namespace korvane {
namespace {

class Base : public Component {
public:
    static constexpr const char* kTypeName = "TestBase";
    static void Describe(Type<Base>& a_type) {
        a_type.Field("count", &Base::count).Property("label", &Base::GetLabel, &Base::SetLabel);
    }
    const std::string& GetLabel() const { return m_label; }
    // The brackets show that a write by name went through this setter: storing "x" directly would
    // read back as "x", not "[x]".
    void SetLabel(std::string a_label) { m_label = "[" + a_label + "]"; }
    int count = 0;

private:
    std::string m_label;
};

class Derived : public Base {
public:
    static constexpr const char* kTypeName = "TestDerived";
    static void Describe(Type<Derived>& a_type) {
        // The base is named first, so inherited fields precede the ones added here: "count" and
        // "label" come before "ratio" in the list the test expects.
        a_type.Base<Base>()
            .Field("ratio", &Derived::ratio)
            .Field("id", &Derived::id)
            .Field("friends", &Derived::friends)
            .Property("doubled", &Derived::Doubled);
    }
    // Described without a setter, which makes "doubled" read-only; it is worked out from count, so
    // 21 reads as 42.
    int Doubled() const { return count * 2; }
    double ratio = 0;
    std::uint32_t id = 0;
    std::vector<Handle<GameObject>> friends;
};

TEST(TypeDescription, FieldsOfBaseTypesAreReadAndWrittenByName) {
    World world;
    const TypeInfo& type = TypeOf<Derived>();
    EXPECT_EQ(TypeRegistry::Get().Find("TestDerived"), &type);
    std::vector<std::string> names;
    for (const FieldInfo& field : type.GetFields())
        names.push_back(field.name);
    EXPECT_EQ(names, (std::vector<std::string>{"enabled", "count", "label", "ratio", "id", "friends", "doubled"}));

    GameObject* object = GameObject::Create("o");
    Component* component = object->AddComponent("TestDerived");
    ASSERT_NE(dynamic_cast<Derived*>(component), nullptr);
    type.Set(*component, "count", 21);
    type.Set(*component, "label", "x");
    type.Set(*component, "ratio", 0.1);
    // The list mixes an object with an empty value, so an empty entry must be accepted as a
    // handle.
    type.Set(*component, "friends", FieldList{{FieldValue(object), FieldValue()}});
    EXPECT_EQ(type.Get(*component, "doubled"), FieldValue(42));
    EXPECT_EQ(type.Get(*component, "label"), FieldValue("[x]"));
    // A double keeps all of its 64 bits.
    EXPECT_EQ(type.Get(*component, "ratio").AsNumber(), 0.1);
    EXPECT_EQ(static_cast<Derived*>(component)->friends[0].Get(), object);
    EXPECT_EQ(object->GetComponent(TypeOf<Base>()), component);
    EXPECT_EQ(object->GetComponent("TestBase"), component);

    struct Bad {
        const char* field;
        FieldValue value;
        const char* message;
    };
    // Each row fails for its own reason: 2^40 does not fit an int, 1.5 has a fraction, -1 has no
    // place in an unsigned id, and a component is not a GameObject.
    const Bad bad[] = {
        {"count", FieldValue(std::int64_t{1} << 40), "out of range"},
        {"count", FieldValue(1.5), "expected integer"},
        {"id", FieldValue(-1), "out of range"},
        {"label", FieldValue(3), "expected string"},
        {"doubled", FieldValue(1), "read-only"},
        {"friends", FieldList{{FieldValue(component)}}, "wrong type"},
        {"missing", FieldValue(1), "no field missing"},
    };
    for (const Bad& b : bad) {
        try {
            type.Set(*component, b.field, b.value);
            ADD_FAILURE() << b.field << " took a bad value";
        } catch (const FieldError& error) {
            EXPECT_NE(std::string(error.what()).find(b.message), std::string::npos) << error.what();
        }
    }
    // The refused writes, two of them to count, must leave the earlier 21 in place.
    EXPECT_EQ(static_cast<Derived*>(component)->count, 21);
    EXPECT_THROW(object->AddComponent("NoSuchComponent"), FieldError);
}

/// Stands for a script component: a type made at run time, whose fields live in a table.
class Scripted : public Component {
public:
    std::map<std::string, FieldValue> table;
    const TypeInfo* type = nullptr;
    // The answer comes from the instance, not from the C++ class, so the factory must set type on
    // each object it makes.
    const TypeInfo* GetTypeInfo() const override { return type; }
};

TEST(TypeDescription, RunTimeTypesCanBeCreatedLoadedAndClonedByName) {
    World world;
    // The factory needs the address that Add returns later. A static can be read by a lambda
    // without captures, and it is filled before the first AddComponent.
    static const TypeInfo* s_type = nullptr;
    TypeInfo::Definition definition;
    definition.name = "TestScriptedPlayer";
    definition.base = &TypeOf<Component>();
    definition.factory = [] {
        auto made = std::make_unique<Scripted>();
        made->type = s_type;
        return std::unique_ptr<Object>(std::move(made));
    };
    // The accessors below cast void* straight back to Scripted*, which is valid just for a pointer
    // that started as a Scripted*, as this one does.
    definition.cast = [](Object& a_object) -> void* { return dynamic_cast<Scripted*>(&a_object); };
    FieldInfo speed{"speed", {EFieldKind::Float}};
    // A component whose speed was never set has no table entry and reads as 0.0.
    speed.get = [](const void* a_self) {
        const auto& table = static_cast<const Scripted*>(a_self)->table;
        const auto found = table.find("speed");
        return found == table.end() ? FieldValue(0.0) : found->second;
    };
    speed.set = [](void* a_self, const FieldValue& a_value) {
        static_cast<Scripted*>(a_self)->table["speed"] = a_value.AsNumber();
    };
    definition.fields.push_back(speed);
    s_type = &TypeRegistry::Get().Add(std::move(definition));
    EXPECT_THROW(TypeRegistry::Get().Add(TypeInfo::Definition{"TestScriptedPlayer"}), FieldError);

    GameObject* object = GameObject::Create("player");
    Component* component = object->AddComponent("TestScriptedPlayer");
    s_type->Set(*component, "speed", 3.5);
    // The table itself is not a described field; the copy is expected to get its 3.5 through
    // speed.
    GameObject* copy = Instantiate(*object);
    Component* copied = copy->GetComponent("TestScriptedPlayer");
    ASSERT_NE(copied, nullptr);
    EXPECT_NE(copied, component);
    EXPECT_EQ(s_type->Get(*copied, "speed"), FieldValue(3.5));
}

}  // namespace
}  // namespace korvane
