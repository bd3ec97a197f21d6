#pragma once

#include "net/ProtoValue.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace korvane {

class FieldAccessor;

/// One field of a message under the name that scripts use for it.
struct ProtoProperty {
    std::string name;
    const google::protobuf::FieldDescriptor* field;
    /// A packed int32 array, which reads as absent while it has no elements.
    bool packed;
};

/// The message set as the scripts see it: every message type under its class name, every field under
/// its property name. One generic layer over the runtime's reflection serves all types; the frame
/// messages, read and written every battle frame, go through their own `FieldAccessor` once one is
/// registered.
///
/// Property names follow the schema's names, with two rules. A one-word name (all lower case) is
/// capitalised: `code` is `Code`. A repeated field whose name does not end in "s" gets a plural: "es"
/// after a final "o", else "s" (`roleInfo` is `roleInfoes`, `reward` is `Rewards`). A property never
/// takes its message's own name, so `Cmd.cmd` stays `cmd`.
///
/// Writing converts as the scripts expect: an int32 takes any integer in its range, an int64 any
/// integer, a double any number, a bool only a bool, a string only UTF-8 text. A record that stands
/// alone is stored itself and one from inside another message is copied (see `MessageRef`), also as an
/// element of a list; `std::monostate` or an empty handle makes a record absent and empties a list.
/// Anything else throws `ProtoError` naming the property.
class MessageType {
public:
    /// A message type by its class name, or null.
    static const MessageType* Find(std::string_view a_name);
    static const MessageType& Of(const google::protobuf::Descriptor& a_descriptor);
    /// Every type of the message set.
    static std::span<const MessageType* const> All();
    static std::string PropertyName(const google::protobuf::Descriptor& a_message,
                                    const google::protobuf::FieldDescriptor& a_field);
    /// Routes the type's fields through `a_accessor` (null to go back to reflection). Call at start-up.
    static void SetAccessor(const google::protobuf::Descriptor& a_descriptor, const FieldAccessor* a_accessor);

    const std::string& Name() const;
    const google::protobuf::Descriptor& Descriptor() const { return *m_descriptor; }
    std::span<const ProtoProperty> Properties() const { return m_properties; }
    const ProtoProperty* FindProperty(std::string_view a_name) const;
    const FieldAccessor* Accessor() const { return m_accessor; }
    MessageRef New() const { return MessageRef::Create(*m_descriptor); }

    explicit MessageType(const google::protobuf::Descriptor& a_descriptor);

private:
    const google::protobuf::Descriptor* m_descriptor;
    std::vector<ProtoProperty> m_properties;
    const FieldAccessor* m_accessor = nullptr;
};

/// Reads and writes a message's fields by property name; throws `ProtoError` for an unknown name.
ProtoValue GetProperty(const MessageRef& a_message, std::string_view a_name);
void SetProperty(const MessageRef& a_message, std::string_view a_name, const ProtoValue& a_value);
/// The same with a property found once beforehand; it must be one of the message's type.
ProtoValue GetProperty(const MessageRef& a_message, const ProtoProperty& a_property);
void SetProperty(const MessageRef& a_message, const ProtoProperty& a_property, const ProtoValue& a_value);

/// The same by field, through reflection alone. `a_field` belongs to the message's type.
ProtoValue GetFieldValue(const MessageRef& a_message, const google::protobuf::FieldDescriptor& a_field);
void SetFieldValue(const MessageRef& a_message, const google::protobuf::FieldDescriptor& a_field,
                   const ProtoValue& a_value);

}  // namespace korvane
