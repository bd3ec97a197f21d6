/*
 * Registers the host's services with a script domain: pooled assets, audio, data tables,
 * translated texts, general utilities with the Java bridge, device settings and ads.
 * `BindServices` is the entry point and runs one helper per area, with the scene's base types
 * first. The bound calls run later, when a script makes them, so lifetime needs the most care:
 * audio records and JSON lists reach the script as copies, and table data as shared pointers held
 * with its rows. `ComponentType` and `TransformOf` turn what a script holds, a type name or some
 * component, into what the C++ utilities take.
 */
#include <any>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "core/Ads.h"
#include "core/AppConst.h"
#include "core/AssetObj.h"
#include "core/AudioManager.h"
#include "core/BaseTable.h"
#include "core/DevicePerformanceUtil.h"
#include "core/JavaBridge.h"
#include "core/JsonBase.h"
#include "core/TR.h"
#include "core/TestFPS.h"
#include "core/UserData.h"
#include "core/Utility.h"
#include "core/UtilityLookup.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/scene/Vector3.h"
#include "host/bindings/Bindings.h"
#include "script/ScriptDomain.h"
#include "ui/GuiControl.h"
#include "ui/GuiObject.h"
#include "ui/UtilityGui.h"
#include "ui/widgets/GuiScrollView.h"

namespace korvane {
namespace {

/// The class tables of the static services: nothing is ever made of them.
struct UtilityStatics {};

// Scripts name a component type by the name templates know it by: "UserData", "AudioSource".
const TypeInfo& ComponentType(std::string_view a_name) {
    // The lookup runs again on each call; nothing is cached here.
    const TypeInfo* type = TypeRegistry::Get().Find(a_name);
    // An unknown name and the name of a type that is no component fail alike, and the null test
    // comes first so that `GetCategory` is never called on null. Throwing keeps a mistyped name
    // apart from a search that simply finds nothing.
    if (!type || type->GetCategory() != ETypeCategory::Component)
        throw std::invalid_argument("no component type is named \"" + std::string(a_name) + "\"");
    // Past the check the type is known to exist, so callers get a reference and need no null test
    // of their own.
    return *type;
}

// A component stands for its object's transform, as the transform is a component itself.
const Transform* TransformOf(const Component* a_component) {
    // The tests run left to right, so nothing is dereferenced before it is checked. A null
    // component, or one that belongs to no object, gives null, which the bindings below pass on to
    // the utility unchanged. Two components of one object, say its `UserData` and its
    // `AudioSource`, give the same transform.
    return a_component && a_component->GetGameObject() ? a_component->GetGameObject()->GetTransform() : nullptr;
}

// The scene's own types, as far as the services take and give them: scripts hold and pass them back.
void BindSceneTypes(ScriptDomain& a_domain) {
    // These three have no constructor and no members, so a script can neither make one nor look
    // inside it through these entries. The base given for `GameObject` and `Component` is what
    // relates them to `Object`, the type that `TypeConversion` takes.
    a_domain.Class<Object>("Object");
    a_domain.Class<GameObject, Object>("GameObject");
    a_domain.Class<Component, Object>("Component");
}

void BindAssets(ScriptDomain& a_domain) {
    // These are the values of the `PooledState` field of `AssetObj`. A new state needs a line here
    // before scripts can name it.
    a_domain.Enum<EPooledState>("EPooledState")
        .Value("Invalid", EPooledState::Invalid)
        .Value("InPool", EPooledState::InPool)
        .Value("OutPool", EPooledState::OutPool);

    // `PooledState` is a bare field: a script that writes it changes the mark alone, and neither
    // `OnGetFromPool` nor `OnReleaseToPool` runs. `Obj` can be replaced through its setter, while
    // `gameObject`, `path` and `type` can only be read.
    a_domain.Class<AssetObj>("AssetObj")
        .Constructor<>()
        .Method("Initialize", &AssetObj::Initialize)
        .Method("Load", &AssetObj::Load)
        .Method("UnLoad", &AssetObj::UnLoad)
        .Method("Dispose", &AssetObj::Dispose)
        // The flag of the pool's disposal pattern changes nothing here: both forms let the asset go.
        .Method("Dispose", [](AssetObj& a_asset, bool) { a_asset.Dispose(); })
        .Method("OnGetFromPool", &AssetObj::OnGetFromPool)
        .Method("OnReleaseToPool", &AssetObj::OnReleaseToPool)
        .Method("OnDestroyInPool", &AssetObj::OnDestroyInPool)
        .Method("IsTemplate", &AssetObj::IsTemplate)
        .Method("IsLoaded", &AssetObj::IsLoaded)
        .Field("PooledState", &AssetObj::PooledState)
        .Property("Obj", &AssetObj::GetObj, &AssetObj::SetObj)
        .Property("gameObject", &AssetObj::GetGameObject)
        .Property("path", &AssetObj::GetPath)
        .Property("type", &AssetObj::GetType);
}

/// A copy of what `a_record` points at, or null.
template <class T>
std::shared_ptr<T> CopyOf(const T* a_record) {
    // The copy belongs to the script alone and is a snapshot: one taken while `state` is `FadeIn`
    // still says `FadeIn` after the manager has moved its own record to `Playing`, and writing to
    // it changes nothing in the manager's record. Members are copied as their own types copy, so a
    // pointer inside would still lead to the same object.
    return a_record ? std::make_shared<T>(*a_record) : nullptr;
}

void BindAudio(ScriptDomain& a_domain) {
    using Audio = AudioManager;
    // `SetBGMMute` is overloaded, and the address of an overloaded name is ambiguous without a
    // cast. The property's setter takes the form with a `bool`, and the method of the same name
    // takes the one without arguments, so assigning `BGMMute` and calling `SetBGMMute()` reach
    // different functions.
    a_domain.Class<Audio>("AudioManager")
        .Static("Get", &Audio::Get)
        .Method("PlayBGM", &Audio::PlayBGM)
        .Method("StopBGM", &Audio::StopBGM)
        .Method("PlayAudio", &Audio::PlayAudio)
        .Method("StopAudio", &Audio::StopAudio)
        .Method("Tick", &Audio::Tick)
        .Property("BGMEnabled", &Audio::GetBGMEnabled, &Audio::SetBGMEnabled)
        .Property("BGMMute", &Audio::GetBGMMute, static_cast<void (Audio::*)(bool)>(&Audio::SetBGMMute))
        .Property("AudioMute", &Audio::GetAudioMute, &Audio::SetAudioMute)
        .Method("SetBGMVolume", &Audio::SetBGMVolume)
        .Method("SetBGMMute", static_cast<void (Audio::*)()>(&Audio::SetBGMMute))
        .Method("SetBGMReset", &Audio::SetBGMReset)
        .Method("_GetValidID", &Audio::_GetValidID)
        // Copies: the records go back to the manager's pool, and die with it.
        .Method("GetCurrentBGM", [](const Audio& a_audio) { return CopyOf(a_audio.GetCurrentBGM()); })
        .Method("GetNextBGM", [](const Audio& a_audio) { return CopyOf(a_audio.GetNextBGM()); })
        .Method("GetPlayingCount", &Audio::GetPlayingCount)
        .Method("GetRoot", &Audio::GetRoot)
        .StaticField("kRootName", &Audio::kRootName)
        .StaticField("kFadeSpeed", &Audio::kFadeSpeed);

    // The dotted name mirrors the C++ nesting, as it does for the other nested types below. It is
    // one plain string, so renaming the outer class for scripts means changing it here as well.
    a_domain.Enum<Audio::EAudioState>("AudioManager.EAudioState")
        .Value("Invalid", Audio::EAudioState::Invalid)
        .Value("FadeIn", Audio::EAudioState::FadeIn)
        .Value("FadeOut", Audio::EAudioState::FadeOut)
        .Value("Playing", Audio::EAudioState::Playing)
        .Value("Stopped", Audio::EAudioState::Stopped);

    // This is the class of the copies that `GetCurrentBGM` and `GetNextBGM` return. Scripts can
    // also construct one, but doing so does not by itself hand it to the manager.
    a_domain.Class<Audio::AudioObj>("AudioManager.AudioObj")
        .Constructor<>()
        .Field("asset", &Audio::AudioObj::asset)
        .Field("audio", &Audio::AudioObj::audio)
        .Field("state", &Audio::AudioObj::state)
        .Field("targetVolume", &Audio::AudioObj::targetVolume);
}

/// A list cell of a row: the table's own, held with its rows, when the row is one of the table's;
/// a copy when the row is one the script made, which it may change.
template <class V, const std::vector<V>* (BaseTable::*Getter)(const RowData*, std::string_view) const>
std::shared_ptr<const std::vector<V>> ListCell(const BaseTable& a_table, const RowData* a_row,
                                               std::string_view a_name) {
    // Making the getter a template argument lets one body serve the int, float and string lists.
    // `BaseTable` overloads these getters, and the parameter's exact type, with `const RowData*`
    // first, is what selects the row form.
    const std::vector<V>* cell = (a_table.*Getter)(a_row, a_name);
    // The null test has to come first: a missing cell leaves through `Hold` as well, so the copy
    // below never dereferences null. For a row of the table's own, `Hold` ties the cell to the
    // rows it lies in, and no elements are copied.
    if (!cell || a_table.Owns(a_row))
        return a_table.Hold(cell);
    // `Hold` keeps only the table's rows alive, so it could not protect a cell of a row the script
    // made. If such a row holds {1, 2, 3}, the script gets a separate {1, 2, 3}, which stays as it
    // is when the row is changed or dropped.
    return std::make_shared<const std::vector<V>>(*cell);
}

// The same selection by type as in `ListCell`, with `int` first, so that `&T::GetIntArrayValue`
// means the form that takes an id.
template <class V, const std::vector<V>* (BaseTable::*Getter)(int, std::string_view) const>
std::shared_ptr<const std::vector<V>> ListCellById(const BaseTable& a_table, int a_nID, std::string_view a_name) {
    // The id is looked up in the table itself, so the cell can only lie in the table's own rows,
    // and the ownership test and the copy are not needed.
    return a_table.Hold((a_table.*Getter)(a_nID, a_name));
}

void BindTables(ScriptDomain& a_domain) {
    // Apart from `Invalid`, the names pair up with the members of `RowData`: `Int` with
    // `arrIntValues`, `IntArray` with `arrIntArrayValues`, `Bool` with `arrBoolValues`. A new kind
    // of column has to be added in both places, and needs its getters on `BaseTable`.
    a_domain.Enum<ETableValueType>("ETableValueType")
        .Value("Invalid", ETableValueType::Invalid)
        .Value("Int", ETableValueType::Int)
        .Value("Float", ETableValueType::Float)
        .Value("String", ETableValueType::String)
        .Value("IntArray", ETableValueType::IntArray)
        .Value("FloatArray", ETableValueType::FloatArray)
        .Value("StringArray", ETableValueType::StringArray)
        .Value("Bool", ETableValueType::Bool);

    // These wrappers are not what the list getters return: `GetIntArrayValue` gives the script the
    // vector of ints itself, without an `arrValues` step in between.
    a_domain.Class<IntArray>("IntArray").Constructor<>().Field("arrValues", &IntArray::arrValues);
    a_domain.Class<FloatArray>("FloatArray").Constructor<>().Field("arrValues", &FloatArray::arrValues);
    a_domain.Class<StringArray>("StringArray").Constructor<>().Field("arrValues", &StringArray::arrValues);

    a_domain.Class<ColInfo>("ColInfo")
        .Constructor<>()
        .Field("nIdx", &ColInfo::nIdx)
        .Field("strName", &ColInfo::strName)
        .Field("type", &ColInfo::type);

    // Because `arrBoolValues` is read as a copy, changing one flag takes three steps: read the
    // list, change the entry, assign the whole list back. A change to the list that was read never
    // reaches the row on its own.
    a_domain.Class<RowData>("RowData")
        .Constructor<>()
        .Field("nID", &RowData::nID)
        .Field("arrIntValues", &RowData::arrIntValues)
        .Field("arrFloatValues", &RowData::arrFloatValues)
        .Field("arrStringValues", &RowData::arrStringValues)
        .Field("arrIntArrayValues", &RowData::arrIntArrayValues)
        .Field("arrFloatArrayValues", &RowData::arrFloatArrayValues)
        .Field("arrStringArrayValues", &RowData::arrStringArrayValues)
        // A packed vector of bools has no element to point at, so the script reads a copy.
        .Property(
            "arrBoolValues", [](const RowData& a_row) { return a_row.arrBoolValues; },
            [](RowData& a_row, std::vector<bool> a_values) { a_row.arrBoolValues = std::move(a_values); });

    // What a table hands out is read-only, and held with the rows it was read from: a `Setup`, an
    // unload or a script's change can then move nothing that a script still holds.
    using Row = const RowData*;
    using Name = std::string_view;
    using T = BaseTable;
    // Each value getter has two forms, one for a row already in hand and one for an id, and the
    // casts choose between the C++ overloads. The numbers, bools and strings come back by value
    // and need no `Hold`. `GetRowData` and `GetColInfos` have to go on returning references, since
    // the lambdas take the address of the result and a temporary has none to give.
    a_domain.Class<BaseTable, Object>("BaseTable")
        .Static("Load", &T::Load)
        .Static("UnLoad", &T::UnLoad)
        .Method("Setup", &T::Setup)
        .Method("GetTableRow", [](const T& a_table, int a_nID) { return a_table.Hold(a_table.GetTableRow(a_nID)); })
        .Method("GetRowData", [](const T& a_table) { return a_table.Hold(&a_table.GetRowData()); })
        .Method("GetColInfos", [](const T& a_table) { return a_table.Hold(&a_table.GetColInfos()); })
        .Method("GetColInfo", [](const T& a_table, Name a_name) { return a_table.Hold(a_table.GetColInfo(a_name)); })
        .Method("GetTableName", &T::GetTableName)
        .Method("GetIntValue", static_cast<int (T::*)(Row, Name) const>(&T::GetIntValue))
        .Method("GetIntValue", static_cast<int (T::*)(int, Name) const>(&T::GetIntValue))
        .Method("GetBoolValue", static_cast<bool (T::*)(Row, Name) const>(&T::GetBoolValue))
        .Method("GetBoolValue", static_cast<bool (T::*)(int, Name) const>(&T::GetBoolValue))
        .Method("GetFloatValue", static_cast<float (T::*)(Row, Name) const>(&T::GetFloatValue))
        .Method("GetFloatValue", static_cast<float (T::*)(int, Name) const>(&T::GetFloatValue))
        .Method("GetStringValue", static_cast<std::string (T::*)(Row, Name) const>(&T::GetStringValue))
        .Method("GetStringValue", static_cast<std::string (T::*)(int, Name) const>(&T::GetStringValue))
        .Method("GetIntArrayValue", ListCell<int, &T::GetIntArrayValue>)
        .Method("GetIntArrayValue", ListCellById<int, &T::GetIntArrayValue>)
        .Method("GetFloatArrayValue", ListCell<float, &T::GetFloatArrayValue>)
        .Method("GetFloatArrayValue", ListCellById<float, &T::GetFloatArrayValue>)
        .Method("GetStringArrayValue", ListCell<std::string, &T::GetStringArrayValue>)
        .Method("GetStringArrayValue", ListCellById<std::string, &T::GetStringArrayValue>);

    a_domain.Class<JsonInfo>("JsonInfo").Constructor<>().Field("name", &JsonInfo::name).Field("id", &JsonInfo::id);

    // The lambda's return type is deduced, which drops any reference, and that is what makes the
    // list a copy. Spelling out a reference return type would hand the table's own list to the
    // script.
    a_domain.Class<JsonBase, Object>("JsonBase")
        .Static("Load", &JsonBase::Load)
        .Static("UnLoad", &JsonBase::UnLoad)
        .Method("Setup", &JsonBase::Setup)
        .Method("GetCmdID", &JsonBase::GetCmdID)
        // A copy: the script may change it, and the names map into the table's own list.
        .Method("GetJsonInfos", [](const JsonBase& a_json) { return a_json.GetJsonInfos(); });

    // Only static fields and no constructor: scripts use the class as a set of named constants.
    a_domain.Class<AppConst>("AppConst")
        .StaticField("MaxEventCount", &AppConst::MaxEventCount)
        .StaticField("CmdAssetPath", &AppConst::CmdAssetPath)
        .StaticField("TableAssetPath", &AppConst::TableAssetPath)
        .StaticField("XmlAssetPaht", &AppConst::XmlAssetPaht);
}

void BindTexts(ScriptDomain& a_domain) {
    using Args = const std::vector<std::any>&;
    using Any = const std::any&;
    using Key = std::string_view;
    // `Value("k")` calls `TR::Value`, while the forms with arguments end in `ValueArgs`:
    // `Value("k", 7, "x")` and `Value("k", {7, "x"})` both arrive there as a list of two. The
    // separate forms stop at five arguments, so a text that needs six has to be given the list.
    a_domain.Class<TR>("TR")
        .Static("Add", &TR::Add)
        .Static("Remove", &TR::Remove)
        .Static("SetCurrent", &TR::SetCurrent)
        .Static("IsValid", &TR::IsValid)
        .Static("HasKey", &TR::HasKey)
        .Static("ValueArgs", static_cast<std::string (*)(Key, Args)>(&TR::ValueArgs))
        // The list form first: a sequence given alone is the argument list, as a host array is.
        .Static("Value", static_cast<std::string (*)(Key, Args)>(&TR::ValueArgs))
        .Static("Value", static_cast<std::string (*)(Key)>(&TR::Value))
        .Static("Value", [](Key a_key, Any a_0) { return TR::ValueArgs(a_key, {a_0}); })
        .Static("Value",
                [](Key a_key, Any a_0, Any a_1) {
                    // The braces build a new vector in call order, with `a_0` as element 0 and
                    // `a_1` as element 1. It lives until the call returns, which is long enough
                    // because the text comes back as a string of its own.
                    return TR::ValueArgs(a_key, {a_0, a_1});
                })
        .Static("Value",
                [](Key a_key, Any a_0, Any a_1, Any a_2) {
                    return TR::ValueArgs(a_key, {a_0, a_1, a_2});
                })
        .Static("Value",
                [](Key a_key, Any a_0, Any a_1, Any a_2, Any a_3) {
                    return TR::ValueArgs(a_key, {a_0, a_1, a_2, a_3});
                })
        .Static("Value", [](Key a_key, Any a_0, Any a_1, Any a_2, Any a_3, Any a_4) {
            return TR::ValueArgs(a_key, {a_0, a_1, a_2, a_3, a_4});
        });

    // A language added to `TR::EType` needs its own value here before a script can name it.
    a_domain.Enum<TR::EType>("TR.EType").Value("CN", TR::EType::CN).Value("EN", TR::EType::EN);
}

void BindUtility(ScriptDomain& a_domain) {
    namespace U = Utility;
    using Strings = std::optional<std::vector<std::string>>;
    using Name = std::string_view;
    using Any = const std::any&;
    // `Utility` is a namespace and cannot be a template argument, so the empty `UtilityStatics`
    // stands in as the type of the table. The getter of `sensitiveWordsArray` returns by value,
    // and its setter replaces the whole list, which may also be null.
    // `ScreenPointToLocalPointInRectangleForInput` is overloaded, so each form is chosen by a
    // cast.
    a_domain.Class<UtilityStatics>("Utility")
        .StaticField("intRate", &U::intRate)
        .StaticField("floatRate", &U::floatRate)
        .StaticField("bundleNameSuffix", &U::bundleNameSuffix)
        .StaticField("ip", &U::ip)
        .StaticField("ms_strChannelName", &U::ms_strChannelName)
        .StaticField("ReplaceValue", &U::ReplaceValue)
        // Read as a copy of the lines: a list handed out by reference would outlive a reload.
        .StaticProperty(
            "sensitiveWordsArray", [] { return U::sensitiveWordsArray; },
            [](Strings a_lines) { U::sensitiveWordsArray = std::move(a_lines); })
        .Static("GetAngle", &U::GetAngle)
        .Static("GetAngle2Point", &U::GetAngle2Point)
        .Static("GetAngleZ", &U::GetAngleZ)
        .Static("Get2PointDistance", &U::Get2PointDistance)
        .Static("GetFloat2", &U::GetFloat2)
        .Static("GetRandomValue", &U::GetRandomValue)
        .Static("GetRandomValueRange", &U::GetRandomValueRange)
        .Static("OROperation", &U::OROperation)
        .Static("SubString", &U::SubString)
        .Static("IsPad", &U::IsPad)
        .Static("MediaPathToFullPath", &U::MediaPathToFullPath)
        .Static("MediaFullPath", &U::MediaFullPath)
        .Static("MediaPathToAssetPath", &U::MediaPathToAssetPath)
        .Static("MediaAssetPath", &U::MediaAssetPath)
        .Static("VoiceAssetPath", &U::VoiceAssetPath)
        .Static("AssetPathToMediaPath", &U::AssetPathToMediaPath)
        .Static("FullPathToAssetPath", &U::FullPathToAssetPath)
        .Static("AssetPathToFullPath", &U::AssetPathToFullPath)
        .Static("GetFileName", &U::GetFileName)
        .Static("GetFolderPath", &U::GetFolderPath)
        .Static("GetFolderName", &U::GetFolderName)
        .Static("DirMove", &U::DirMove)
        .Static("GetPlatformName", &U::GetPlatformName)
        .Static("IsEditor", &U::IsEditor)
        .Static("IsHttps", &U::IsHttps)
        .Static("IsDevelop", &U::IsDevelop)
        .Static("GetChannelName", &U::GetChannelName)
        .Static("GetAppTag", &U::GetAppTag)
        .Static("GetQualityLevel", &U::GetQualityLevel)
        .Static("SetQualityLevel", &U::SetQualityLevel)
        .Static("Vibrate", &U::Vibrate)
        .Static("GoToAppStore", &U::GoToAppStore)
        .Static("GetDeviceInfo", &U::GetDeviceInfo)
        .Static("SaveData", &U::SaveData)
        .Static("GetData", &U::GetData)
        .Static("SaveIntData", &U::SaveIntData)
        .Static("GetIntData", &U::GetIntData)
        .Static("GetRealtimeSinceStartup", &U::GetRealtimeSinceStartup)
        .Static("GetCurrentSecondTime", &U::GetCurrentSecondTime)
        .Static("GetCurrentMillisecondTime", &U::GetCurrentMillisecondTime)
        .Static("GetNUUID", &U::GetNUUID)
        .Static("GetUUID", &U::GetUUID)
        .Static("GetMD5Hash", &U::GetMD5Hash)
        .Static("IsNotchEnable", &U::IsNotchEnable)
        .Static("GetNotchHeight", &U::GetNotchHeight)
        .Static("GetNotchWidth", &U::GetNotchWidth)
        .Static("GetManufacturer", &U::GetManufacturer)
        .Static("GetUniqueId", &U::GetUniqueId)
        .Static("SaveVoiceTableData", &U::SaveVoiceTableData)
        .Static("GetVoiceTableData", &U::GetVoiceTableData)
        .Static("InitializeSensitiveWords", &U::InitializeSensitiveWords)
        .Static("InitializeSensitiveWordsFromText", &U::InitializeSensitiveWordsFromText)
        // Null text comes back as it went.
        .Static("IsContainSensitiveWords",
                [](const std::optional<std::string>& a_text) -> std::optional<std::string> {
                    // The test asks whether there is a text, not whether it has content, so an
                    // empty string still goes through the check. Wrapping the result in
                    // `std::optional` gives both arms of the conditional a common type; a bare
                    // string and `nullopt` have none.
                    return a_text ? std::optional(U::IsContainSensitiveWords(*a_text)) : std::nullopt;
                })
        // Java objects: up to four arguments, which stop at the first nil, as they do in C++.
        .Static("CreateAndroidJavaObject", [](Name a_name) { return JavaBridge::CreateAndroidJavaObject(a_name); })
        .Static("CreateAndroidJavaObject",
                [](Name a_name, Any a_0) { return JavaBridge::CreateAndroidJavaObject(a_name, {a_0}); })
        .Static("CreateAndroidJavaObject",
                [](Name a_name, Any a_0, Any a_1) {
                    // Nothing is cut off here: the lambdas with arguments pass on all they were
                    // given, nil included, and leave the stop to `JavaBridge`. By the rule above,
                    // a call with 1, nil and 3 sends a list of three, of which only the 1 counts.
                    return JavaBridge::CreateAndroidJavaObject(a_name, {a_0, a_1});
                })
        .Static("CreateAndroidJavaObject",
                [](Name a_name, Any a_0, Any a_1, Any a_2) {
                    return JavaBridge::CreateAndroidJavaObject(a_name, {a_0, a_1, a_2});
                })
        .Static("CreateAndroidJavaObject",
                [](Name a_name, Any a_0, Any a_1, Any a_2, Any a_3) {
                    return JavaBridge::CreateAndroidJavaObject(a_name, {a_0, a_1, a_2, a_3});
                })
        .Static("GetAndroidJavaObject", &JavaBridge::GetAndroidJavaObject)
        // A generic argument is written out as the type's name, after the others.
        .Static("FindComponentOwner",
                [](const Component* a_trans, Name a_type) -> Component* {
                    // Both helpers run before the search starts, so a wrong type name throws even
                    // when `a_trans` is null. The declared return type shows the result to the
                    // script as a `Component`, whichever type was asked for.
                    return U::FindComponentOwner(TransformOf(a_trans), ComponentType(a_type));
                })
        .Static("FindGuiCtrlOwner", [](const Component* a_trans) { return U::FindGuiCtrlOwner(TransformOf(a_trans)); })
        .Static("FindGuiObjectOwner", [](const Component* a_trans,
                                         int a_eType) { return U::FindGuiObjectOwner(TransformOf(a_trans), a_eType); })
        .Static("FindGuiScrollOwner",
                [](const Component* a_trans) { return U::FindGuiScrollOwner(TransformOf(a_trans)); })
        .Static("ScreenPointToLocalPointInRectangleForInput",
                static_cast<Vector2 (*)(const GuiControl*)>(&U::ScreenPointToLocalPointInRectangleForInput))
        .Static("ScreenPointToLocalPointInRectangleForInput", static_cast<Vector2 (*)(const GuiControl*, float, float)>(
                                                                  &U::ScreenPointToLocalPointInRectangleForInput))
        .Static("GetClickToLocalPosition",
                [](Vector2 a_pos, const Component* a_transform) {
                    // The position passes through untouched; only the component is exchanged for
                    // its object's transform.
                    return U::GetClickToLocalPosition(a_pos, TransformOf(a_transform));
                })
        .Static("GetPositionForWorldToUIWorld", &U::GetPositionForWorldToUIWorld)
        .Static("FindCompoent", [](const GameObject* a_object, Name a_path,
                                   Name a_type) { return U::FindCompoent(a_object, a_path, ComponentType(a_type)); })
        .Static("GetCompoentInParentEx",
                [](const Component* a_compoent, bool a_bInculdeInactive, Name a_type) {
                    // Unlike its neighbours, this call gets the component itself and not its
                    // transform, so no null check happens on this side.
                    return U::GetCompoentInParentEx(a_compoent, a_bInculdeInactive, ComponentType(a_type));
                })
        .Static("FindChild",
                [](const Component* a_parent, Name a_childName) -> Component* {
                    // The declared return type matters: scripts are given no `Transform` class
                    // here, so the child is handed over as the `Component` it also is. It can go
                    // straight back in as `a_parent`, where `TransformOf` finds the transform
                    // again.
                    return U::FindChild(TransformOf(a_parent), a_childName);
                })
        // Shown as the nearest class that scripts know.
        .Static("TypeConversion", [](Object* a_obj) -> Object* { return U::TypeConversion(a_obj); })
        .Static("CreateAndroidJavaClass", &JavaBridge::CreateAndroidJavaClass);

    // Bound with a constructor and open fields, so a script can fill in a record itself. The
    // fields are stored as given; no check runs when one is written.
    a_domain.Value<U::voiceTableData>("Utility.voiceTableData")
        .Constructor<>()
        .Field("id", &U::voiceTableData::id)
        .Field("type", &U::voiceTableData::type)
        .Field("path", &U::voiceTableData::path)
        .Field("loop", &U::voiceTableData::loop)
        .Field("volume", &U::voiceTableData::volume);

    // No constructor is bound, so a script cannot make one of these directly. There is one call
    // per kind of result, and the script has to choose the one that fits what the Java method
    // returns.
    a_domain.Class<IJavaObject>("IJavaObject")
        .Method("CallBool", &IJavaObject::CallBool)
        .Method("CallInt", &IJavaObject::CallInt)
        .Method("CallString", &IJavaObject::CallString)
        .Method("CallObject", &IJavaObject::CallObject);

    // The name given here and the one `ComponentType` looks up are kept in different places, the
    // script domain and the `TypeRegistry`. Renaming one does not rename the other.
    a_domain.Class<UserData, Component>("UserData")
        .Field("userDataInt", &UserData::userDataInt)
        .Field("userDataFloat", &UserData::userDataFloat)
        .Field("userDataString", &UserData::userDataString);

    // `sFPS` has a getter only: a script can show the text but not replace it, while `frequency`
    // and `nbDecimal` can be written directly.
    a_domain.Class<TestFPS, Component>("TestFPS")
        .Field("frequency", &TestFPS::frequency)
        .Field("nbDecimal", &TestFPS::nbDecimal)
        .Property("sFPS", &TestFPS::GetShown);

    using D = DevicePerformanceUtil;
    // `ModifySettingsBasedOnPerformance` comes in a form with three ints and one with none, and
    // the casts tell them apart. The three-argument form takes plain ints, not values of the enums
    // below.
    a_domain.Class<D>("DevicePerformanceUtil")
        .Static("GetDevicePerformanceLevel", &D::GetDevicePerformanceLevel)
        .Static("ModifySettingsBasedOnPerformance",
                static_cast<void (*)(int, int, int)>(&D::ModifySettingsBasedOnPerformance))
        .Static("ModifySettingsBasedOnPerformance", static_cast<void (*)()>(&D::ModifySettingsBasedOnPerformance))
        .Static("SetQualitySettings", &D::SetQualitySettings);
    // This enum and the next share the labels `Low`, `Mid` and `High` but are separate C++ types,
    // each listed from its own enumerators. Equal labels do not promise equal numbers.
    a_domain.Enum<D::DevicePerformanceLevel>("DevicePerformanceUtil.DevicePerformanceLevel")
        .Value("Low", D::DevicePerformanceLevel::Low)
        .Value("Mid", D::DevicePerformanceLevel::Mid)
        .Value("High", D::DevicePerformanceLevel::High);
    a_domain.Enum<D::QualityLevel>("DevicePerformanceUtil.QualityLevel")
        .Value("Low", D::QualityLevel::Low)
        .Value("Mid", D::QualityLevel::Mid)
        .Value("High", D::QualityLevel::High);
}

void BindAds(ScriptDomain& a_domain) {
    // The last two entries ignore the `Ads` object and ask `JavaBridge`. They are still bound as
    // methods, so a script needs an instance to call them on, such as the one in `Instance`.
    a_domain.Class<Ads, Component>("Ads")
        .StaticField("Instance", &Ads::Instance)
        .Method("Start", &Ads::Start)
        .Method("InitZarvo", &Ads::InitZarvo)
        .Method("ShowZarvoVideoAd", &Ads::ShowZarvoVideoAd)
        .Method("ShowZarvoInterstitialAd", &Ads::ShowZarvoInterstitialAd)
        .Method("GetApplicationContext", [](const Ads&) { return JavaBridge::GetApplicationContext(); })
        .Method("GetCurrentActivity", [](const Ads&) { return JavaBridge::GetCurrentActivity(); });
}

}  // namespace

// The other helpers can be reached only through this function, so a new one has to be added to
// this list to take effect.
void BindServices(ScriptDomain& a_domain) {
    // This goes first because later helpers name its classes as bases: `BaseTable` and `JsonBase`
    // derive from `Object`, and `UserData`, `TestFPS` and `Ads` from `Component`. Keep it ahead of
    // them when adding to the list.
    BindSceneTypes(a_domain);
    BindAssets(a_domain);
    BindAudio(a_domain);
    BindTables(a_domain);
    BindTexts(a_domain);
    BindUtility(a_domain);
    BindAds(a_domain);
}

}  // namespace korvane
