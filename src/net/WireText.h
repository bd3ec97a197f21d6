#pragma once

#include <string>
#include <string_view>

namespace google::protobuf {
class Descriptor;
}

namespace korvane {

/// Writes the encoded message `a_bytes` of type `a_type` to `a_out` with every invalid UTF-8
/// sequence in its text fields, in nested records and lists too, replaced by U+FFFD; every other
/// byte stays as it was. A peer that cuts a name in the middle of a character then costs that
/// character, not the message. False when the bytes are no well-formed message.
bool ReplaceInvalidText(const google::protobuf::Descriptor& a_type, std::string_view a_bytes, std::string& a_out);

}  // namespace korvane
