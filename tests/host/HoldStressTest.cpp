#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <google/protobuf/descriptor.h>

#include "core/AppConst.h"
#include "core/AudioManager.h"
#include "core/BaseTable.h"
#include "core/CoreAssets.h"
#include "core/JsonBase.h"
#include "engine/assets/AssetLoader.h"
#include "engine/assets/FileSource.h"
#include "engine/particles/ParticleSystemRenderer.h"
#include "engine/render/RenderAssets.h"
#include "engine/scene/World.h"
#include "engine/skeleton/SkeletonDataAsset.h"
#include "host/HostApp.h"
#include "host/SearchPaths.h"
#include "host/bindings/Bindings.h"
#include "host/bindings/MessageValues.h"
#include "net/MessageType.h"
#include "script/ScriptDomain.h"
#include "support/LuaCases.h"
#include "support/MemberAccess.h"
#include "ui/GuiManager.h"

namespace korvane {
namespace {

// A seeded, bounded stress of what the host hands out to scripts: `stress/holds.lua` calls the
// bound members of tables, sound, messages and scenes with arguments drawn from values and from what
// it made, keeps what they return, destroys, clears, recycles and replaces their owners between
// calls, and reads what it kept. Each call ends in a value or a Lua error naming the member; the
// sanitizers of the sanitizer build watch the rest.

const std::filesystem::path kSource = KORVANE_SOURCE_DIR;

// What the script learns of the host from here: the class of a value, the members of a class with
// their signatures, and the fields of a message type.
int ClassOf(lua_State* a_L) {
    if (const ScriptMessage* message = script::ToMessage(a_L, 1)) {
        lua_pushstring(a_L, ("Pb." + message->type->Name()).c_str());
        return 1;
    }
    const script::Proxy* proxy = script::AsProxy(a_L, 1);
    if (!proxy)
        return 0;
    lua_pushstring(a_L, proxy->cls->name.c_str());
    return 1;
}

int MembersOf(lua_State* a_L) {
    const std::string name = luaL_checkstring(a_L, 1);
    const ScriptRegistry& registry = script::RegistryOf(a_L);
    lua_newtable(a_L);
    int count = 0;
    for (const script::ClassInfo& info : registry.Classes()) {
        if (info.name != name)
            continue;
        for (const MemberInfo& member : info.listed) {
            lua_createtable(a_L, 0, 3);
            lua_pushstring(a_L, member.name.c_str());
            lua_setfield(a_L, -2, "name");
            lua_pushstring(a_L, test::AccessOf(member.kind));
            lua_setfield(a_L, -2, "kind");
            lua_pushstring(a_L, member.Signature(registry).c_str());
            lua_setfield(a_L, -2, "signature");
            lua_rawseti(a_L, -2, ++count);
        }
    }
    return 1;
}

/// Each field as {name, kind}: "int", "long", "float", "double", "bool", "string", "bytes", or the
/// record type's "Pb.Name"; `repeated` for a list.
int FieldsOf(lua_State* a_L) {
    const MessageType* type = MessageType::Find(luaL_checkstring(a_L, 1));
    if (!type)
        return 0;
    namespace gpb = google::protobuf;
    const gpb::Descriptor& descriptor = type->Descriptor();
    lua_newtable(a_L);
    for (int i = 0; i < descriptor.field_count(); ++i) {
        const gpb::FieldDescriptor& field = *descriptor.field(i);
        lua_createtable(a_L, 0, 3);
        lua_pushstring(a_L, MessageType::PropertyName(descriptor, field).c_str());
        lua_setfield(a_L, -2, "name");
        std::string kind;
        switch (field.cpp_type()) {
            case gpb::FieldDescriptor::CPPTYPE_INT32:
            case gpb::FieldDescriptor::CPPTYPE_UINT32:
            case gpb::FieldDescriptor::CPPTYPE_ENUM:
                kind = "int";
                break;
            case gpb::FieldDescriptor::CPPTYPE_INT64:
            case gpb::FieldDescriptor::CPPTYPE_UINT64:
                kind = "long";
                break;
            case gpb::FieldDescriptor::CPPTYPE_FLOAT:
                kind = "float";
                break;
            case gpb::FieldDescriptor::CPPTYPE_DOUBLE:
                kind = "double";
                break;
            case gpb::FieldDescriptor::CPPTYPE_BOOL:
                kind = "bool";
                break;
            case gpb::FieldDescriptor::CPPTYPE_STRING:
                kind = field.type() == gpb::FieldDescriptor::TYPE_BYTES ? "bytes" : "string";
                break;
            case gpb::FieldDescriptor::CPPTYPE_MESSAGE:
                kind = "Pb." + MessageType::Of(*field.message_type()).Name();
                break;
        }
        lua_pushstring(a_L, kind.c_str());
        lua_setfield(a_L, -2, "kind");
        lua_pushboolean(a_L, field.is_repeated());
        lua_setfield(a_L, -2, "repeated");
        lua_rawseti(a_L, -2, i + 1);
    }
    return 1;
}

/// What the root does at shutdown, before it calls `QuitGame`: the manager goes, and a later `Get`
/// makes a new one.
int DestroyManager(lua_State* a_L) {
    const std::string name = luaL_checkstring(a_L, 1);
    if (name == "AudioManager")
        AudioManager::Destroy();
    else if (name == "GuiManager")
        GuiManager::Destroy();
    return 0;
}

class HoldStress : public testing::TestWithParam<int> {
protected:
    HoldStress() : m_loader(std::make_unique<FolderFileSource>((kSource / "sample/Assets").string())) {
        RegisterHostTypes();
        m_loader.SetSearchPaths(ProjectSearchPaths());
        m_loader.AttachToWorld();
        RegisterRenderAssets(m_loader);
        RegisterParticleTypes();
        RegisterSkeletonAssets(m_loader);
        CoreAssets::SetLoader(&m_loader);
        CoreAssets::RegisterTypes();
        JsonBase::UnLoad();
    }
    ~HoldStress() override {
        AudioManager::Destroy();
        GuiManager::Destroy();
        BaseTable::UnLoad(std::string(AppConst::TableAssetPath) + "/Hero");
        JsonBase::UnLoad();
        CoreAssets::SetLoader(nullptr);
        SetRenderAssetLoader(nullptr);
    }

    World m_world;
    AssetLoader m_loader;
};

TEST_P(HoldStress, EveryCallEndsInAValueOrAnErrorNamingTheMember) {
    ScriptDomain domain;
    BindAll(domain);
    lua_State* L = domain.State();
    lua_register(L, "ClassOf", &ClassOf);
    lua_register(L, "MembersOf", &MembersOf);
    lua_register(L, "FieldsOf", &FieldsOf);
    lua_register(L, "DestroyManager", &DestroyManager);
    lua_pushlightuserdata(L, &m_world);
    lua_pushcclosure(
        L,
        [](lua_State* a_L) {
            static_cast<World*>(lua_touserdata(a_L, lua_upvalueindex(1)))->RunFrame(1.0 / 60.0);
            return 0;
        },
        1);
    lua_setglobal(L, "RunFrame");
    lua_pushinteger(L, GetParam());
    lua_setglobal(L, "StressSeed");
    domain.Run(test::ReadTextFile(kSource / "tests/host/stress/holds.lua"), "stress/holds.lua");
    const auto report = domain.Function<std::string()>("Report");
    ASSERT_TRUE(report);
    const std::string failures = report();
    EXPECT_EQ(failures, "") << "seed " << GetParam();
}

INSTANTIATE_TEST_SUITE_P(Seeds, HoldStress, testing::Values(1, 2, 3));

}  // namespace
}  // namespace korvane
