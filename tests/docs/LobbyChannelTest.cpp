/*
 * Keeps the worked example in the format document equal to what the code produces. The example's
 * two blocks are read as label and value pairs; a request and a reply are then built from
 * messages, compressed, padded, encrypted and encoded, and each stage is compared with its line.
 * The reply is finally decoded again from its documented body.
 */
#include <gtest/gtest.h>

#include <zlib.h>

#include <map>
#include <sstream>
#include <string>

#include "net/http/AESEncryption.h"
#include "net/http/CLZF2.h"
#include "net/protocol/account.pb.h"
#include "support/DocBlocks.h"

namespace korvane {
namespace {

// Two lower-case digits a byte with single spaces between, so the bytes 0a ff give "0a ff". The
// unsigned loop variable keeps the shift from producing a negative index.
std::string Hex(const std::string& a_bytes) {
    static const char* digits = "0123456789abcdef";
    std::string text;
    for (const unsigned char byte : a_bytes) {
        if (!text.empty())
            text += ' ';
        text += digits[byte >> 4];
        text += digits[byte & 15];
    }
    return text;
}

// Each line of the example is "label value".
std::map<std::string, std::string> Lines(const std::string& a_block) {
    std::map<std::string, std::string> lines;
    std::istringstream stream(a_block);
    for (std::string line; std::getline(stream, line);) {
        const std::size_t space = line.find(' ');
        // Extra spaces after the label are skipped, so values may be aligned in columns. A line
        // without a space, or with nothing after it, makes substr throw std::out_of_range.
        lines[line.substr(0, space)] = line.substr(line.find_first_not_of(' ', space));
    }
    return lines;
}

std::string Zlib(const std::string& a_bytes) {
    // compressBound gives the largest possible result; compress then writes the real length into
    // size, and the string is cut to it.
    uLongf size = compressBound(static_cast<uLong>(a_bytes.size()));
    std::string out(size, '\0');
    compress(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(a_bytes.data()),
             static_cast<uLong>(a_bytes.size()));
    out.resize(size);
    return out;
}

// The padding as the channel's description gives it, written out apart from the cipher's own.
std::string Padded(std::string a_bytes) {
    // The last byte holds the number of zeros before it, not counting itself. For 20 bytes, 21 %
    // 16 is 5, so 11 zeros and the byte 11 make 32; for 15 bytes there are no zeros and one byte 0
    // makes 16.
    const std::size_t zeros = (16 - (a_bytes.size() + 1) % 16) % 16;
    a_bytes.append(zeros, '\0');
    a_bytes += static_cast<char>(zeros);
    return a_bytes;
}

// The worked example of the lobby channel is the host's own encoding of those messages, step by step,
// and a reply made as the description says decodes to its message.
TEST(LobbyChannelFormat, TheWorkedExampleIsWhatTheHostSendsAndReads) {
    const std::vector<test::DocBlock> blocks =
        test::DocBlocks(test::ReadDocument("docs/formats.md"), "## The lobby channel");
    ASSERT_EQ(blocks.size(), 2u);
    // Not const, since operator[] is used for reading. A missing label then reads as empty text
    // and fails its comparison.
    auto request = Lines(blocks[0].text);
    auto reply = Lines(blocks[1].text);
    const std::string key = request["key"];
    const std::string iv = request["iv"];

    pb::LoginReq login;
    login.set_cmd(1001);
    login.set_deviceid("device-1");
    const std::string message = login.SerializeAsString();
    const std::string gzip = CLZF2::CompressGZip(message);
    const std::string ciphertext = AESEncryption::AESEncrypt(gzip, key, iv);
    EXPECT_EQ(request["url"], "http://127.0.0.1:9550/account/login");
    EXPECT_EQ(request["message"], Hex(message));
    EXPECT_EQ(request["gzip"], Hex(gzip));
    EXPECT_EQ(request["plaintext"], Hex(Padded(gzip)));
    // Decryption leaves the padding on, so the reader that follows has to cope with the extra
    // bytes.
    EXPECT_EQ(AESEncryption::AESDecrypt(ciphertext, key, iv), Padded(gzip));
    EXPECT_EQ(request["ciphertext"], Hex(ciphertext));
    EXPECT_EQ(request["body"], Base64Encode(ciphertext));

    pb::LoginRsp answer;
    answer.set_code(0);
    answer.set_userid("user-device-1");
    const std::string replyMessage = answer.SerializeAsString();
    const std::string zlib = Zlib(replyMessage);
    const std::string replyCipher = AESEncryption::AESEncrypt(zlib, key, iv);
    EXPECT_EQ(reply["reply"], Hex(replyMessage));
    EXPECT_EQ(reply["zlib"], Hex(zlib));
    EXPECT_EQ(reply["plaintext"], Hex(Padded(zlib)));
    EXPECT_EQ(reply["ciphertext"], Hex(replyCipher));
    EXPECT_EQ(reply["body"], Base64Encode(replyCipher));
    // UnGZip gets a zlib stream here, not a gzip one, with the padding still behind it, so it must
    // accept both formats and stop at the end of the stream.
    EXPECT_EQ(CLZF2::UnGZip(AESEncryption::AESDecrypt(Base64Decode(reply["body"]), key, iv)), replyMessage)
        << "the host reads the documented reply as its message";
}

}  // namespace
}  // namespace korvane
