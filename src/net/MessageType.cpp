/*
 * Gives protocol messages a reflective interface by property name. A registry, built on first use,
 * describes each top-level message of the listed protocol files, with property names derived from
 * the schema's field names. Property access checks the handle and the field's owner, then goes to
 * the type's installed accessor for single fields, or to protobuf reflection for lists and for
 * types without one. Lists are handled through `ProtoList`, a live view that reads and changes the
 * owning message. Record fields go through `StoreRecord` and `ClearRecords`, which protect records
 * that handles still hold. Misuse is reported by throwing `ProtoError`.
 */
#include "net/MessageType.h"

#include "net/FieldAccessor.h"
#include "net/ProtoConvert.h"
#include "net/ProtoError.h"

#include "net/protocol/account.pb.h"
#include "net/protocol/battle.pb.h"
#include "net/protocol/chat.pb.h"
#include "net/protocol/directory.pb.h"
#include "net/protocol/frame.pb.h"
#include "net/protocol/friend.pb.h"
#include "net/protocol/login_data.pb.h"
#include "net/protocol/mail.pb.h"
#include "net/protocol/match.pb.h"
#include "net/protocol/payment.pb.h"
#include "net/protocol/profile.pb.h"
#include "net/protocol/records.pb.h"
#include "net/protocol/role.pb.h"
#include "net/protocol/shop.pb.h"
#include "net/protocol/sign.pb.h"
#include "net/protocol/task.pb.h"
#include "net/protocol/weapon.pb.h"

#include <algorithm>
#include <limits>
#include <map>
#include <memory>

namespace korvane {

namespace gpb = google::protobuf;
using namespace protoconvert;
using Cpp = gpb::FieldDescriptor::CppType;

namespace {

/// One message of each file of the set. Naming them also keeps the linker from dropping a file whose
/// messages the host never names itself.
std::vector<const gpb::FileDescriptor*> ProtocolFiles() {
    // A message type can be found by name or descriptor only if its file is represented here, so a
    // new protocol file needs an entry.
    return {
        pb::Cmd::descriptor()->file(),
        pb::GameServerInfoGetReq::descriptor()->file(),
        pb::LoginDataGetReq::descriptor()->file(),
        pb::BattleReadyReq::descriptor()->file(),
        pb::FrameData::descriptor()->file(),
        pb::MatchReq::descriptor()->file(),
        pb::HornReq::descriptor()->file(),
        pb::LoginReq::descriptor()->file(),
        pb::SystemTimeGetReq::descriptor()->file(),
        pb::DayTaskRewardGetReq::descriptor()->file(),
        pb::EmailListGetReq::descriptor()->file(),
        pb::FriendSearchReq::descriptor()->file(),
        pb::GoodsBuyReq::descriptor()->file(),
        pb::WeaponBuyReq::descriptor()->file(),
        pb::RoleInfoAlterReq::descriptor()->file(),
        pb::SignRewardGetReq::descriptor()->file(),
        pb::OrderPlaceReq::descriptor()->file(),
    };
}

// Owns the type descriptions and indexes them by name and by descriptor. The types sit behind
// `unique_ptr`, so the raw pointers in the other members stay valid while `types` grows.
struct Registry {
    std::vector<std::unique_ptr<MessageType>> types;
    std::vector<const MessageType*> all;
    // The transparent comparison lets `Find` look up a `string_view` without building a string.
    std::map<std::string, MessageType*, std::less<>> byName;
    std::map<const gpb::Descriptor*, MessageType*> byDescriptor;

    Registry() {
        for (const gpb::FileDescriptor* file : ProtocolFiles()) {
            // Covers top-level messages only; a message nested in another is not registered, and
            // `MessageType::Of` throws for it.
            for (int i = 0; i < file->message_type_count(); ++i) {
                const gpb::Descriptor& descriptor = *file->message_type(i);
                auto& type = types.emplace_back(std::make_unique<MessageType>(descriptor));
                all.push_back(type.get());
                // `emplace` keeps the first entry, so if two files had a message of the same short
                // name, the file listed earlier would win the lookup by name. `byDescriptor` would
                // still tell them apart.
                byName.emplace(descriptor.name(), type.get());
                byDescriptor.emplace(&descriptor, type.get());
            }
        }
    }
};

Registry& GetRegistry() {
    // Built once, at the first call, even if several threads arrive together. The `MessageType`
    // constructor runs during that time and must not call back into the registry; the
    // `PropertyName` it uses does not.
    static Registry registry;
    return registry;
}

// True for lower-case letters and digits that begin with a letter: "item2" passes, while "2item",
// "user_id" and "userId" do not. The final comparison rules out a leading digit, since digits sort
// before 'a'.
bool IsOneWord(const std::string& a_name) {
    return !a_name.empty() && std::all_of(a_name.begin(), a_name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
    }) && a_name[0] >= 'a';
}

std::string Where(const gpb::FieldDescriptor& a_field) {
    return a_field.containing_type()->name() + "." + MessageType::PropertyName(*a_field.containing_type(), a_field);
}

// Wraps the field's name for error texts in a callable, so the string is built only when a
// converter asks for it. The field is captured by reference and must outlive the callable.
auto WhereOf(const gpb::FieldDescriptor& a_field) {
    return [&a_field] { return Where(a_field); };
}

/// Throws unless the message is there and has the field.
void CheckField(const MessageRef& a_message, const gpb::FieldDescriptor& a_field) {
    // Tested first because an empty handle has no type, and the message below dereferences the
    // type to name it.
    if (!a_message)
        throw ProtoError("no message to use " + Where(a_field) + " of");
    if (a_message.Type() != a_field.containing_type())
        throw ProtoError(a_message.Type()->name() + " has no field " + Where(a_field));
}

/// The value as a record to store in the field, checked.
const MessageRef& ToRecord(const gpb::FieldDescriptor& a_field, const ProtoValue& a_value) {
    // Three cases are refused: a value that is no record, an empty handle, and a record of another
    // type. The result refers into `a_value` and must not outlive it.
    const auto* record = std::get_if<MessageRef>(&a_value);
    if (record == nullptr || !*record || record->Type() != a_field.message_type())
        throw ProtoError(Where(a_field) + " takes a record of type " + a_field.message_type()->name() + ", not " +
                         (record == nullptr ? KindName(a_value)
                          : !*record        ? "nothing"
                                            : record->Type()->name()));
    return *record;
}

// Clears the field for both "no value" and an empty handle. List elements are stricter:
// `ProtoList::Set` and `Add` go straight to `ToRecord`, which throws for either.
void SetRecord(const MessageRef& a_message, const gpb::FieldDescriptor& a_field, const ProtoValue& a_value) {
    const auto* handle = std::get_if<MessageRef>(&a_value);
    if (std::holds_alternative<std::monostate>(a_value) || (handle != nullptr && !*handle))
        ClearRecords(a_message, a_field);
    else
        StoreRecord(a_message, a_field, ToRecord(a_field, a_value));
}

}  // namespace

MessageType::MessageType(const gpb::Descriptor& a_descriptor) : m_descriptor(&a_descriptor) {
    for (int i = 0; i < a_descriptor.field_count(); ++i) {
        const gpb::FieldDescriptor& field = *a_descriptor.field(i);
        // The last member marks lists of numbers and booleans, as opposed to lists of strings or
        // records. `GetFieldValue` makes the same distinction when such a list is empty.
        m_properties.push_back({PropertyName(a_descriptor, field), &field,
                                field.is_repeated() && field.cpp_type() != Cpp::CPPTYPE_MESSAGE &&
                                    field.cpp_type() != Cpp::CPPTYPE_STRING});
    }
}

// Takes the short message name without its package and returns null for an unknown one, whereas
// `Of` throws.
const MessageType* MessageType::Find(std::string_view a_name) {
    const auto& byName = GetRegistry().byName;
    auto it = byName.find(a_name);
    return it != byName.end() ? it->second : nullptr;
}

const MessageType& MessageType::Of(const gpb::Descriptor& a_descriptor) {
    auto& byDescriptor = GetRegistry().byDescriptor;
    auto it = byDescriptor.find(&a_descriptor);
    if (it == byDescriptor.end())
        throw ProtoError(a_descriptor.full_name() + " is not a message of the game's set");
    return *it->second;
}

std::span<const MessageType* const> MessageType::All() {
    return GetRegistry().all;
}

// Derives the name in steps: a list gets a plural ending, then a one-word schema name gets a
// capital. A repeated "item" becomes "Items", a repeated "hero" becomes "Heroes", and a repeated
// "user_id" becomes "user_ids". If the result equals the message's own name, the schema name is
// returned untouched, so a single field "task" in a message "Task" stays "task".
std::string MessageType::PropertyName(const gpb::Descriptor& a_message, const gpb::FieldDescriptor& a_field) {
    const std::string& schema = a_field.name();
    std::string property = schema;
    // A name that already ends in "s" is left alone, so a repeated "status" becomes "Status", not
    // "Statuss".
    if (a_field.is_repeated() && !property.ends_with('s'))
        property += property.ends_with('o') ? "es" : "s";
    // Tests the schema name, not the plural. The arithmetic relies on the first character being a
    // lower-case letter, which `IsOneWord` guarantees.
    if (IsOneWord(schema))
        property[0] = static_cast<char>(property[0] - 'a' + 'A');
    // A member cannot carry its class's name.
    return property == a_message.name() ? schema : property;
}

void MessageType::SetAccessor(const gpb::Descriptor& a_descriptor, const FieldAccessor* a_accessor) {
    // Casting the `const` away is allowed because the registry creates its types as non-const
    // objects. Only the pointer is stored, so the accessor must live as long as it is installed.
    const_cast<MessageType&>(Of(a_descriptor)).m_accessor = a_accessor;
}

const std::string& MessageType::Name() const {
    return m_descriptor->name();
}

// Compares exact, case-sensitive names one after another. A caller that uses the same property
// often can keep the `ProtoProperty` and call the overloads that take it, which skip this search.
const ProtoProperty* MessageType::FindProperty(std::string_view a_name) const {
    for (const ProtoProperty& property : m_properties) {
        if (property.name == a_name)
            return &property;
    }
    return nullptr;
}

namespace {

// Turns a name into a property of the message's own type, throwing for an empty handle or an
// unknown name, so the overloads by name never pass on a missing property.
const ProtoProperty& PropertyOf(const MessageRef& a_message, std::string_view a_name) {
    if (!a_message)
        throw ProtoError("no message to use property " + std::string(a_name) + " of");
    const MessageType& type = MessageType::Of(*a_message.Type());
    const ProtoProperty* property = type.FindProperty(a_name);
    if (property == nullptr)
        throw ProtoError(type.Name() + " has no property " + std::string(a_name));
    return *property;
}

/// The type's accessor, when the property's field is one that it serves.
const FieldAccessor* AccessorFor(const MessageRef& a_message, const ProtoProperty& a_property) {
    if (!a_message)
        throw ProtoError("no message to use property " + a_property.name + " of");
    // An accessor is given only a field number, and the same number can mean another field in
    // another message. A property of a foreign type must therefore be stopped here.
    if (a_message.Type() != a_property.field->containing_type())
        throw ProtoError(a_message.Type()->name() + " has no property " + a_property.name + " of " +
                         a_property.field->containing_type()->name());
    // Lists have no accessor path; null sends the caller to the reflection functions, as it does
    // for a type with no accessor installed.
    return a_property.field->is_repeated() ? nullptr : MessageType::Of(*a_message.Type()).Accessor();
}

}  // namespace

ProtoValue GetProperty(const MessageRef& a_message, std::string_view a_name) {
    return GetProperty(a_message, PropertyOf(a_message, a_name));
}

void SetProperty(const MessageRef& a_message, std::string_view a_name, const ProtoValue& a_value) {
    SetProperty(a_message, PropertyOf(a_message, a_name), a_value);
}

// Both routes are meant for the same field: the accessor finds it by number, the fallback by
// descriptor.
ProtoValue GetProperty(const MessageRef& a_message, const ProtoProperty& a_property) {
    if (const FieldAccessor* accessor = AccessorFor(a_message, a_property))
        return accessor->GetValue(a_message, a_property.field->number());
    return GetFieldValue(a_message, *a_property.field);
}

void SetProperty(const MessageRef& a_message, const ProtoProperty& a_property, const ProtoValue& a_value) {
    if (const FieldAccessor* accessor = AccessorFor(a_message, a_property))
        accessor->SetValue(a_message, a_value, a_property.field->number());
    else
        SetFieldValue(a_message, *a_property.field, a_value);
}

// Reads through reflection and does not consult the accessor. Single numbers, booleans and strings
// come back by value, and an unset one yields its protobuf default; lists and records come back as
// handles into the message.
ProtoValue GetFieldValue(const MessageRef& a_message, const gpb::FieldDescriptor& a_field) {
    CheckField(a_message, a_field);
    const gpb::Message& message = *a_message;
    const gpb::Reflection& reflection = *message.GetReflection();
    if (a_field.is_repeated()) {
        const bool packed = a_field.cpp_type() != Cpp::CPPTYPE_MESSAGE && a_field.cpp_type() != Cpp::CPPTYPE_STRING;
        // An empty list of numbers or booleans reads as no value, while an empty list of strings
        // or records still gives a `ProtoList` that can be added to.
        if (packed && reflection.FieldSize(message, &a_field) == 0)
            return std::monostate{};
        return ProtoList(a_message, a_field);
    }
    switch (a_field.cpp_type()) {
        case Cpp::CPPTYPE_INT32:
            return reflection.GetInt32(message, &a_field);
        case Cpp::CPPTYPE_INT64:
            return reflection.GetInt64(message, &a_field);
        case Cpp::CPPTYPE_BOOL:
            return reflection.GetBool(message, &a_field);
        case Cpp::CPPTYPE_DOUBLE:
            return reflection.GetDouble(message, &a_field);
        case Cpp::CPPTYPE_STRING:
            return reflection.GetString(message, &a_field);
        case Cpp::CPPTYPE_MESSAGE:
            // Checked first because `MutableMessage` creates a missing record, so merely reading
            // the field would mark it as set. An unset record reads as no value instead.
            if (!reflection.HasField(message, &a_field))
                return std::monostate{};
            // `Child` needs a mutable record, as changes through the returned handle go into this
            // message. The handle also keeps the record from being reused while it is held.
            return a_message.Child(*reflection.MutableMessage(a_message.Get(), &a_field));
        default:
            throw ProtoError(Where(a_field) + " has a kind the message set does not use");
    }
}

// Writes through reflection without the accessor. For single values the conversion is an argument
// of the setter, so if it throws, the field has not been touched yet.
void SetFieldValue(const MessageRef& a_message, const gpb::FieldDescriptor& a_field, const ProtoValue& a_value) {
    CheckField(a_message, a_field);
    gpb::Message* message = a_message.Get();
    const gpb::Reflection& reflection = *message->GetReflection();
    if (a_field.is_repeated()) {
        ProtoList list(a_message, a_field);
        // Assigning no value to a list empties it; anything else must be another `ProtoList`.
        if (std::holds_alternative<std::monostate>(a_value)) {
            list.Clear();
        } else if (const auto* other = std::get_if<ProtoList>(&a_value)) {
            // The same field needs no comparison. Otherwise the element kinds must match, and for
            // records also the message type; for other kinds `message_type()` is null on both
            // sides and so compares equal.
            if (&other->Field() != &a_field && (other->Field().cpp_type() != a_field.cpp_type() ||
                                                other->Field().message_type() != a_field.message_type()))
                throw ProtoError(Where(a_field) + " takes a list of its own kind");
            // The elements are read out before the list is changed, because `other` may be a view
            // of this very list and would be empty once `Assign` has cleared it.
            std::vector<ProtoValue> values;
            values.reserve(other->Size());
            for (int i = 0; i < other->Size(); ++i)
                values.push_back(other->Get(i));
            list.Assign(values);
        } else {
            WrongValue(WhereOf(a_field), "a list", a_value);
        }
        return;
    }
    switch (a_field.cpp_type()) {
        case Cpp::CPPTYPE_INT32:
            reflection.SetInt32(message, &a_field, ToInt32(a_value, WhereOf(a_field)));
            break;
        case Cpp::CPPTYPE_INT64:
            reflection.SetInt64(message, &a_field, ToInt64(a_value, WhereOf(a_field)));
            break;
        case Cpp::CPPTYPE_BOOL:
            reflection.SetBool(message, &a_field, ToBool(a_value, WhereOf(a_field)));
            break;
        case Cpp::CPPTYPE_DOUBLE:
            reflection.SetDouble(message, &a_field, ToDouble(a_value, WhereOf(a_field)));
            break;
        case Cpp::CPPTYPE_STRING:
            reflection.SetString(message, &a_field, ToText(a_value, WhereOf(a_field)));
            break;
        case Cpp::CPPTYPE_MESSAGE:
            SetRecord(a_message, a_field, a_value);
            break;
        default:
            throw ProtoError(Where(a_field) + " has a kind the message set does not use");
    }
}

// A view on one repeated field that copies no elements and keeps the owner alive through its
// handle.
ProtoList::ProtoList(MessageRef a_owner, const gpb::FieldDescriptor& a_field)
    : m_owner(std::move(a_owner)), m_field(&a_field) {
    // An empty owner is accepted here, but each later use of the list then throws in `CheckField`.
    // The field itself must be repeated in any case.
    if (m_owner)
        CheckField(m_owner, a_field);
    if (!a_field.is_repeated())
        throw ProtoError(Where(a_field) + " is not a list");
}

int ProtoList::Size() const {
    CheckField(m_owner, *m_field);
    return m_owner->GetReflection()->FieldSize(*m_owner, m_field);
}

// Returns numbers, booleans and strings as copies. A record is returned as a handle into the list,
// so changes through it show up in the message.
ProtoValue ProtoList::Get(int a_index) const {
    CheckField(m_owner, *m_field);
    // Valid indexes run from 0 to `Size()` - 1: with three elements, 2 is the last one and both -1
    // and 3 throw. Protobuf's reflection does not report a bad index as an exception, so it has to
    // be caught here.
    if (a_index < 0 || a_index >= Size())
        throw ProtoError(Where(*m_field) + " has no element " + std::to_string(a_index));
    const gpb::Reflection& reflection = *m_owner->GetReflection();
    switch (m_field->cpp_type()) {
        case Cpp::CPPTYPE_INT32:
            return reflection.GetRepeatedInt32(*m_owner, m_field, a_index);
        case Cpp::CPPTYPE_INT64:
            return reflection.GetRepeatedInt64(*m_owner, m_field, a_index);
        case Cpp::CPPTYPE_BOOL:
            return reflection.GetRepeatedBool(*m_owner, m_field, a_index);
        case Cpp::CPPTYPE_DOUBLE:
            return reflection.GetRepeatedDouble(*m_owner, m_field, a_index);
        case Cpp::CPPTYPE_STRING:
            return reflection.GetRepeatedString(*m_owner, m_field, a_index);
        case Cpp::CPPTYPE_MESSAGE:
            return m_owner.Child(*reflection.MutableRepeatedMessage(m_owner.Get(), m_field, a_index));
        default:
            throw ProtoError(Where(*m_field) + " has a kind the message set does not use");
    }
}

// Replaces an existing element and never lengthens the list; an index equal to the size throws,
// and `Add` is the way to append.
void ProtoList::Set(int a_index, const ProtoValue& a_value) {
    CheckField(m_owner, *m_field);
    if (a_index < 0 || a_index >= Size())
        throw ProtoError(Where(*m_field) + " has no element " + std::to_string(a_index));
    gpb::Message* message = m_owner.Get();
    const gpb::Reflection& reflection = *message->GetReflection();
    switch (m_field->cpp_type()) {
        case Cpp::CPPTYPE_INT32:
            reflection.SetRepeatedInt32(message, m_field, a_index, ToInt32(a_value, WhereOf(*m_field)));
            break;
        case Cpp::CPPTYPE_INT64:
            reflection.SetRepeatedInt64(message, m_field, a_index, ToInt64(a_value, WhereOf(*m_field)));
            break;
        case Cpp::CPPTYPE_BOOL:
            reflection.SetRepeatedBool(message, m_field, a_index, ToBool(a_value, WhereOf(*m_field)));
            break;
        case Cpp::CPPTYPE_DOUBLE:
            reflection.SetRepeatedDouble(message, m_field, a_index, ToDouble(a_value, WhereOf(*m_field)));
            break;
        case Cpp::CPPTYPE_STRING:
            reflection.SetRepeatedString(message, m_field, a_index, ToText(a_value, WhereOf(*m_field)));
            break;
        case Cpp::CPPTYPE_MESSAGE:
            // The index has been checked above, as `StoreRecord` requires. It would take a
            // negative one as a request to append.
            StoreRecord(m_owner, *m_field, ToRecord(*m_field, a_value), a_index);
            break;
        default:
            throw ProtoError(Where(*m_field) + " has a kind the message set does not use");
    }
}

// The value is converted before the list is touched, so a conversion that throws adds no element.
void ProtoList::Add(const ProtoValue& a_value) {
    CheckField(m_owner, *m_field);
    gpb::Message* message = m_owner.Get();
    const gpb::Reflection& reflection = *message->GetReflection();
    switch (m_field->cpp_type()) {
        case Cpp::CPPTYPE_INT32:
            reflection.AddInt32(message, m_field, ToInt32(a_value, WhereOf(*m_field)));
            break;
        case Cpp::CPPTYPE_INT64:
            reflection.AddInt64(message, m_field, ToInt64(a_value, WhereOf(*m_field)));
            break;
        case Cpp::CPPTYPE_BOOL:
            reflection.AddBool(message, m_field, ToBool(a_value, WhereOf(*m_field)));
            break;
        case Cpp::CPPTYPE_DOUBLE:
            reflection.AddDouble(message, m_field, ToDouble(a_value, WhereOf(*m_field)));
            break;
        case Cpp::CPPTYPE_STRING:
            reflection.AddString(message, m_field, ToText(a_value, WhereOf(*m_field)));
            break;
        case Cpp::CPPTYPE_MESSAGE:
            // Leaves the index at its default of -1, which makes `StoreRecord` append. A record
            // that is the root of its own tree is stored itself; one from inside a message is
            // copied.
            StoreRecord(m_owner, *m_field, ToRecord(*m_field, a_value));
            break;
        default:
            throw ProtoError(Where(*m_field) + " has a kind the message set does not use");
    }
}

// Records must go through `ClearRecords`, because a plain `ClearField` would also wipe those that
// handles still hold.
void ProtoList::Clear() {
    CheckField(m_owner, *m_field);
    if (m_field->cpp_type() == Cpp::CPPTYPE_MESSAGE)
        ClearRecords(m_owner, *m_field);
    else
        m_owner->GetReflection()->ClearField(m_owner.Get(), m_field);
}

void ProtoList::Assign(std::span<const ProtoValue> a_values) {
    CheckField(m_owner, *m_field);
    // Every value is checked before the list changes, so that a bad one leaves it as it was.
    if (m_field->cpp_type() == Cpp::CPPTYPE_MESSAGE) {
        // These handles keep the records whole through `Clear`. When a list is assigned to itself,
        // its held records are taken out with their values and then copied back in.
        std::vector<MessageRef> records;
        records.reserve(a_values.size());
        for (const ProtoValue& value : a_values)
            records.push_back(ToRecord(*m_field, value));
        Clear();
        for (const MessageRef& record : records)
            StoreRecord(m_owner, *m_field, record);
        return;
    }
    // The new elements are first collected in a separate message of the same type. With a list of
    // 1 and 2 and new values 3 and one that cannot be converted, `Add` throws on the second value
    // and the list still holds 1 and 2.
    MessageRef scratch = MessageRef::Create(*m_owner.Type());
    ProtoList staged(scratch, *m_field);
    for (const ProtoValue& value : a_values)
        staged.Add(value);
    Clear();
    // Exchanges only this field, leaving the rest of the owner alone. The scratch message receives
    // the list just emptied and goes away with its arena at the end of the function.
    m_owner->GetReflection()->SwapFields(scratch.Get(), m_owner.Get(), {m_field});
}

}  // namespace korvane
