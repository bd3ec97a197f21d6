#pragma once

#include "net/MessageRef.h"

#include <cstdint>
#include <span>
#include <string>
#include <variant>

namespace korvane {

class ProtoList;

/// A field's value as the scripts see it. `std::monostate` is an absent record, an absent packed array
/// or, when writing, "nothing".
using ProtoValue = std::variant<std::monostate, bool, int32_t, int64_t, double, std::string, MessageRef, ProtoList>;

/// A repeated field of a message, read and changed in place. Indices start at 0 here; the script binding
/// shows them from 1. Records read from a list are handles into it (see `MessageRef`); records added to
/// it are copied in.
class ProtoList {
public:
    ProtoList(MessageRef a_owner, const google::protobuf::FieldDescriptor& a_field);

    int Size() const;
    /// Throws `ProtoError` for an index outside 0..Size()-1.
    ProtoValue Get(int a_index) const;
    void Set(int a_index, const ProtoValue& a_value);
    void Add(const ProtoValue& a_value);
    /// Empties the list; records that a handle still holds keep their values.
    void Clear();
    /// Replaces the whole list by copies of the values.
    void Assign(std::span<const ProtoValue> a_values);

    const MessageRef& Owner() const { return m_owner; }
    const google::protobuf::FieldDescriptor& Field() const { return *m_field; }

    friend bool operator==(const ProtoList& a_left, const ProtoList& a_right) {
        return a_left.m_owner == a_right.m_owner && a_left.m_field == a_right.m_field;
    }

private:
    MessageRef m_owner;
    const google::protobuf::FieldDescriptor* m_field;
};

}  // namespace korvane
