// Protocol messages as the sockets deliver them: the input is a message's class name, a zero byte,
// then its bytes. What reads is then walked through the property layer the scripts use, and written
// and read back.

#include "net/MemoryStream.h"
#include "net/MessageType.h"
#include "net/ProtoBufSerializer.h"
#include "net/ProtoError.h"

#include <google/protobuf/message.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <variant>

namespace {

void Walk(const korvane::MessageRef& a_message, int a_depth);

void Visit(const korvane::ProtoValue& a_value, int a_depth) {
    if (const auto* record = std::get_if<korvane::MessageRef>(&a_value)) {
        Walk(*record, a_depth + 1);
    } else if (const auto* list = std::get_if<korvane::ProtoList>(&a_value)) {
        for (int i = 0; i < list->Size(); ++i)
            Visit(list->Get(i), a_depth + 1);
    }
}

void Walk(const korvane::MessageRef& a_message, int a_depth) {
    // The schema nests no deeper than this; a cycle through records would be a fault of its own.
    if (a_depth > 64)
        std::abort();
    for (const korvane::ProtoProperty& property : korvane::MessageType::Of(*a_message.Type()).Properties())
        Visit(korvane::GetProperty(a_message, property), a_depth);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* a_data, std::size_t a_size) {
    const auto* end = static_cast<const std::uint8_t*>(std::memchr(a_data, 0, a_size));
    if (end == nullptr)
        return 0;
    const std::string_view name(reinterpret_cast<const char*>(a_data), static_cast<std::size_t>(end - a_data));
    const korvane::MessageType* type = korvane::MessageType::Find(name);
    if (type == nullptr)
        return 0;
    const std::string_view bytes(reinterpret_cast<const char*>(end + 1), a_size - (end + 1 - a_data));

    korvane::MessageRef message;
    try {
        message = korvane::ProtoBufSerializer::Parse(type->Descriptor(), bytes);
    } catch (const korvane::ProtoError&) {
        return 0;
    }
    Walk(message, 0);

    korvane::MemoryStream stream;
    korvane::ProtoBufSerializer::Serialize(stream, message);
    const int length = static_cast<int>(stream.Position());
    stream.SetPosition(0);
    const korvane::MessageRef again = korvane::ProtoBufSerializer::Deserialize(stream, *type, length);
    if (again->SerializeAsString() != message->SerializeAsString())
        std::abort();
    return 0;
}
