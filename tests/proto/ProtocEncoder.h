#pragma once

#include <string>

namespace korvane::test {

/// The bytes that the schema compiler makes of a message in text form, e.g.
/// `ProtocEncode("LogoutReq", "cmd: 7")`. Fails the test when the compiler refuses the text.
std::string ProtocEncode(const std::string& a_type, const std::string& a_text);

/// Bytes as spaced hexadecimal, for readable failures.
std::string Hex(const std::string& a_bytes);

}  // namespace korvane::test
