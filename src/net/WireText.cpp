/*
 * Walks an encoded protobuf message field by field and rebuilds it with repaired text. The
 * descriptor tells text and nested records apart from other length-delimited data; those two are
 * rewritten, the latter by recursion, and the rest is copied raw. Lengths are written anew because
 * a repair can change a field's size, and with it the size of every record around it.
 */
#include "net/WireText.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/wire_format_lite.h>
#include <utf8.h>

#include <iterator>

namespace korvane {

namespace {

namespace gpb = google::protobuf;
using gpb::internal::WireFormatLite;

// As deep as the runtime reads records inside records.
constexpr int kMaxDepth = 100;

// Writes seven bits per byte, lowest first, with the high bit set on all but the last. 300 becomes
// 0xAC 0x02: 300 & 0x7F is 0x2C, plus 0x80, and 300 >> 7 is 2.
void AppendVarint(std::string& a_out, std::uint32_t a_value) {
    for (; a_value >= 0x80; a_value >>= 7)
        a_out += static_cast<char>((a_value & 0x7F) | 0x80);
    a_out += static_cast<char>(a_value);
}

bool Rewrite(const gpb::Descriptor& a_type, std::string_view a_bytes, std::string& a_out, int a_depth) {
    if (a_depth > kMaxDepth)
        return false;
    gpb::io::CodedInputStream input(reinterpret_cast<const std::uint8_t*>(a_bytes.data()),
                                    static_cast<int>(a_bytes.size()));
    for (;;) {
        const auto start = static_cast<std::size_t>(input.CurrentPosition());
        const std::uint32_t tag = input.ReadTag();
        // ReadTag gives 0 both at the end of the input and for a bad tag; only at the end does the
        // position equal the size.
        if (tag == 0)
            return start == a_bytes.size();
        const auto afterTag = static_cast<std::size_t>(input.CurrentPosition());
        const gpb::FieldDescriptor* field = a_type.FindFieldByNumber(WireFormatLite::GetTagFieldNumber(tag));
        const bool text = field && field->type() == gpb::FieldDescriptor::TYPE_STRING;
        const bool record = field && field->type() == gpb::FieldDescriptor::TYPE_MESSAGE;
        if (WireFormatLite::GetTagWireType(tag) != WireFormatLite::WIRETYPE_LENGTH_DELIMITED || !(text || record)) {
            // Numbers, packed arrays and unknown fields are copied as they stand.
            if (!WireFormatLite::SkipField(&input, tag))
                return false;
            a_out.append(a_bytes.substr(start, static_cast<std::size_t>(input.CurrentPosition()) - start));
            continue;
        }
        std::uint32_t length = 0;
        if (!input.ReadVarint32(&length))
            return false;
        const auto begin = static_cast<std::size_t>(input.CurrentPosition());
        // begin never exceeds the size, so the subtraction cannot wrap, and a length that passes
        // the test fits the remaining bytes.
        if (length > a_bytes.size() - begin || !input.Skip(static_cast<int>(length)))
            return false;
        const std::string_view payload = a_bytes.substr(begin, length);
        std::string inner;
        if (text)
            utf8::replace_invalid(payload.begin(), payload.end(), std::back_inserter(inner));
        else if (!Rewrite(*field->message_type(), payload, inner, a_depth + 1))
            return false;
        a_out.append(a_bytes.substr(start, afterTag - start));
        // One stray byte in a 3-byte text becomes the three bytes of U+FFFD, so the length goes
        // from 3 to 5.
        AppendVarint(a_out, static_cast<std::uint32_t>(inner.size()));
        a_out += inner;
    }
}

}  // namespace

// On false, a_out may hold a partly rewritten message. It is cleared first, so a_bytes must not
// point into it.
bool ReplaceInvalidText(const gpb::Descriptor& a_type, std::string_view a_bytes, std::string& a_out) {
    a_out.clear();
    a_out.reserve(a_bytes.size() + 16);
    return Rewrite(a_type, a_bytes, a_out, 0);
}

}  // namespace korvane
