/*
 * Reads and writes the fields of four frame messages by field number, with values carried as
 * ProtoValue. Each decorator first casts the handle to its own message type; on a mismatch, or for
 * a number it does not know, a write does nothing and a read returns monostate. Scalars go through
 * the conversion helpers and nested records through RecordOf and StoreRecord. A record of the
 * wrong type throws ProtoError instead of being skipped.
 */
#include "net/FieldAccessor.h"

#include "net/MessageType.h"
#include "net/ProtoConvert.h"

#include "net/protocol/frame.pb.h"

namespace korvane {

using namespace protoconvert;

namespace {

/// Names the property for an error message; only called when a value does not fit.
auto WhereOf(const google::protobuf::Descriptor* a_type, int a_fieldNumber) {
    // The lookup waits until the text is wanted, so a value that fits costs no string work.
    // FindFieldByNumber returns null for an undeclared number and the result is dereferenced, so
    // run this only for a number the type declares.
    return [a_type, a_fieldNumber] {
        const auto* field = a_type->FindFieldByNumber(a_fieldNumber);
        return a_type->name() + "." + MessageType::PropertyName(*a_type, *field);
    };
}

/// The value as a record of type T, checked.
template <class T>
const MessageRef& RecordOf(const ProtoValue& a_value, const google::protobuf::Descriptor* a_owner, int a_fieldNumber) {
    const auto* record = std::get_if<MessageRef>(&a_value);
    // Three cases fail here: a value that is no record, an empty handle, and a record of another
    // type. The message says which was given.
    if (record == nullptr || record->As<T>() == nullptr)
        throw ProtoError(WhereOf(a_owner, a_fieldNumber)() + " takes a record of type " + T::descriptor()->name() +
                         ", not " +
                         (record == nullptr ? KindName(a_value)
                          : !*record        ? "nothing"
                                            : record->Type()->name()));
    // Refers into a_value, so it must not be kept beyond it.
    return *record;
}

}  // namespace

void FrameCmdDataDecorator::SetValue(const MessageRef& a_target, const ProtoValue& a_value, int a_fieldNumber) const {
    auto* cmd = a_target.As<pb::FrameCmdData>();
    if (cmd == nullptr)
        return;
    const auto where = WhereOf(pb::FrameCmdData::descriptor(), a_fieldNumber);
    switch (a_fieldNumber) {
        case 1:
            cmd->set_playerid(ToText(a_value, where));
            break;
        case 2:
            cmd->set_seat(ToInt32(a_value, where));
            break;
        case 3:
            cmd->set_sendtime(ToInt64(a_value, where));
            break;
        case 4:
            cmd->set_type(ToInt32(a_value, where));
            break;
        // From here on the field number is the parameter's own plus 4: param1 is 5 and param9 is
        // 13. GetValue repeats this table, so a field added to one belongs in the other too.
        case 5:
            cmd->set_param1(ToInt32(a_value, where));
            break;
        case 6:
            cmd->set_param2(ToInt32(a_value, where));
            break;
        case 7:
            cmd->set_param3(ToInt32(a_value, where));
            break;
        case 8:
            cmd->set_param4(ToInt32(a_value, where));
            break;
        case 9:
            cmd->set_param5(ToInt32(a_value, where));
            break;
        case 10:
            cmd->set_param6(ToInt32(a_value, where));
            break;
        case 11:
            cmd->set_param7(ToInt32(a_value, where));
            break;
        case 12:
            cmd->set_param8(ToInt32(a_value, where));
            break;
        case 13:
            cmd->set_param9(ToInt32(a_value, where));
            break;
        default:
            break;
    }
}

ProtoValue FrameCmdDataDecorator::GetValue(const MessageRef& a_target, int a_fieldNumber) const {
    const auto* cmd = a_target.As<pb::FrameCmdData>();
    if (cmd == nullptr)
        return std::monostate{};
    // A field that was never set reads as its protobuf default, so the result does not tell it
    // from one set to that value.
    switch (a_fieldNumber) {
        case 1:
            return cmd->playerid();
        case 2:
            return cmd->seat();
        case 3:
            return cmd->sendtime();
        case 4:
            return cmd->type();
        case 5:
            return cmd->param1();
        case 6:
            return cmd->param2();
        case 7:
            return cmd->param3();
        case 8:
            return cmd->param4();
        case 9:
            return cmd->param5();
        case 10:
            return cmd->param6();
        case 11:
            return cmd->param7();
        case 12:
            return cmd->param8();
        case 13:
            return cmd->param9();
        default:
            return std::monostate{};
    }
}

void FrameDataDecorator::SetValue(const MessageRef& a_target, const ProtoValue& a_value, int a_fieldNumber) const {
    auto* frame = a_target.As<pb::FrameData>();
    if (frame == nullptr)
        return;
    if (a_fieldNumber == 1) {
        frame->set_frameid(ToInt32(a_value, WhereOf(pb::FrameData::descriptor(), 1)));
    } else if (a_fieldNumber == 2) {
        // field(1) counts declared fields from 0, so it is the second one. Nothing is not accepted
        // as a value here: RecordOf throws for monostate and for an empty handle.
        StoreRecord(a_target, *pb::FrameData::descriptor()->field(1),
                    RecordOf<pb::FrameCmdData>(a_value, pb::FrameData::descriptor(), 2));
    }
}

ProtoValue FrameDataDecorator::GetValue(const MessageRef& a_target, int a_fieldNumber) const {
    const auto* frame = a_target.As<pb::FrameData>();
    if (frame == nullptr)
        return std::monostate{};
    if (a_fieldNumber == 1)
        return frame->frameid();
    // A list comes back even when the frame holds no commands; an empty one is not reported as
    // monostate.
    if (a_fieldNumber == 2)
        return ProtoList(a_target, *pb::FrameData::descriptor()->field(1));
    return std::monostate{};
}

void SendFrameDataReqDecorator::SetValue(const MessageRef& a_target, const ProtoValue& a_value,
                                         int a_fieldNumber) const {
    auto* request = a_target.As<pb::SendFrameDataReq>();
    if (request == nullptr)
        return;
    if (a_fieldNumber == 1) {
        request->set_roomid(ToText(a_value, WhereOf(pb::SendFrameDataReq::descriptor(), 1)));
    } else if (a_fieldNumber == 2) {
        const auto* handle = std::get_if<MessageRef>(&a_value);
        // Assigning nothing clears the field. This test has to come before RecordOf, which would
        // throw for both forms of nothing.
        if (std::holds_alternative<std::monostate>(a_value) || (handle != nullptr && !*handle)) {
            ClearRecords(a_target, *pb::SendFrameDataReq::descriptor()->field(1));
            return;
        }
        StoreRecord(a_target, *pb::SendFrameDataReq::descriptor()->field(1),
                    RecordOf<pb::FrameCmdData>(a_value, pb::SendFrameDataReq::descriptor(), 2));
    }
}

ProtoValue SendFrameDataReqDecorator::GetValue(const MessageRef& a_target, int a_fieldNumber) const {
    auto* request = a_target.As<pb::SendFrameDataReq>();
    if (request == nullptr)
        return std::monostate{};
    if (a_fieldNumber == 1)
        return request->roomid();
    // mutable_framecmddata creates the record when it is absent, so the presence test must come
    // first; without it a mere read would set the field.
    if (a_fieldNumber == 2 && request->has_framecmddata())
        return a_target.Child(*request->mutable_framecmddata());
    return std::monostate{};
}

void BroadcastFrameDataRspDecorator::SetValue(const MessageRef& a_target, const ProtoValue& a_value,
                                              int a_fieldNumber) const {
    auto* broadcast = a_target.As<pb::BroadcastFrameDataRsp>();
    // The number is tested before the value is looked at, so a misfit value for another number
    // raises no error.
    if (broadcast == nullptr || a_fieldNumber != 1)
        return;
    StoreRecord(a_target, *pb::BroadcastFrameDataRsp::descriptor()->field(0),
                RecordOf<pb::FrameData>(a_value, pb::BroadcastFrameDataRsp::descriptor(), 1));
}

ProtoValue BroadcastFrameDataRspDecorator::GetValue(const MessageRef& a_target, int a_fieldNumber) const {
    // The cast serves only as a type check; the list is built from the handle itself.
    if (a_target.As<pb::BroadcastFrameDataRsp>() == nullptr || a_fieldNumber != 1)
        return std::monostate{};
    return ProtoList(a_target, *pb::BroadcastFrameDataRsp::descriptor()->field(0));
}

}  // namespace korvane
