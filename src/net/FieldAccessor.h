#pragma once

#include "net/ProtoValue.h"

namespace korvane {

/// Reads and writes the fields of one message type by field number, without going through the runtime's
/// reflection. The property layer (`MessageType`) routes a type's single fields through its accessor
/// once one is registered; the frame messages have one each.
class FieldAccessor {
public:
    virtual ~FieldAccessor() = default;

    /// Does nothing when the target is empty or of another type, or when the message has no such field.
    /// A single field takes the value (an integer, a text); a repeated field gets a copy of the value
    /// appended; a record field is set to a copy of the value, or made absent by `std::monostate`. A
    /// value of the wrong kind, a record of the wrong type included, throws `ProtoError`.
    virtual void SetValue(const MessageRef& a_target, const ProtoValue& a_value, int a_fieldNumber) const = 0;

    /// `std::monostate` for a target of another type or an unknown field number; otherwise the value,
    /// a repeated field as its list and a record field as a handle to the record (absent: monostate).
    virtual ProtoValue GetValue(const MessageRef& a_target, int a_fieldNumber) const = 0;
};

/// The accessors of the four frame messages, which every battle frame reads and writes.
class FrameCmdDataDecorator final : public FieldAccessor {
public:
    void SetValue(const MessageRef& a_target, const ProtoValue& a_value, int a_fieldNumber) const override;
    ProtoValue GetValue(const MessageRef& a_target, int a_fieldNumber) const override;
};

class FrameDataDecorator final : public FieldAccessor {
public:
    void SetValue(const MessageRef& a_target, const ProtoValue& a_value, int a_fieldNumber) const override;
    ProtoValue GetValue(const MessageRef& a_target, int a_fieldNumber) const override;
};

class SendFrameDataReqDecorator final : public FieldAccessor {
public:
    void SetValue(const MessageRef& a_target, const ProtoValue& a_value, int a_fieldNumber) const override;
    ProtoValue GetValue(const MessageRef& a_target, int a_fieldNumber) const override;
};

class BroadcastFrameDataRspDecorator final : public FieldAccessor {
public:
    void SetValue(const MessageRef& a_target, const ProtoValue& a_value, int a_fieldNumber) const override;
    ProtoValue GetValue(const MessageRef& a_target, int a_fieldNumber) const override;
};

}  // namespace korvane
