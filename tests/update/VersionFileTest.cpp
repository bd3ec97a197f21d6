#include <gtest/gtest.h>

#include <limits>

#include "TempFolder.h"
#include "base/Digest.h"
#include "host/update/VersionFile.h"

namespace korvane {
namespace {

using test::ReadText;
using test::TempFolder;
using test::WriteText;

std::string Le32(std::uint32_t a_value) {
    std::string out;
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<char>(a_value >> (8 * i)));
    return out;
}

std::string Le64(std::uint64_t a_value) {
    std::string out;
    for (int i = 0; i < 8; ++i)
        out.push_back(static_cast<char>(a_value >> (8 * i)));
    return out;
}

// A record written out by hand, with a one-byte length prefix.
std::string Record(const std::string& a_name, std::int64_t a_len, const std::string& a_hash) {
    return std::string(1, static_cast<char>(a_name.size())) + a_name + Le64(static_cast<std::uint64_t>(a_len)) +
           std::string(1, static_cast<char>(a_hash.size())) + a_hash;
}

std::optional<VersionList> Read(const std::string& a_bytes, std::string* a_error = nullptr) {
    return ReadVersionList(AsBytes(a_bytes), a_error);
}

TEST(VersionFile, HashTextIsTheStandardCrc32InLowerCaseHex) {
    EXPECT_EQ(Crc32Text(Digest::Crc32(AsBytes("123456789"))), "cbf43926");
    EXPECT_EQ(Crc32Text(0x0000ABCDu), "0000abcd");
    EXPECT_TRUE(SameHash("CBF43926", "cbf43926"));
    EXPECT_FALSE(SameHash("cbf43927", "cbf43926"));
}

TEST(VersionFile, WritesAndReadsTheListByteForByte) {
    const std::string longName = "Assets/" + std::string(200, 'a');  // a two-byte length prefix
    const std::string expected = Le32(7) + Le32(3) + Record("res", 300, "0badf00d") +
                                 Record("Assets/x.json", 0x123456789, "cbf43926") + "\xCF\x01" + longName + Le64(5) +
                                 "\x08"
                                 "DEADBEEF";
    const VersionList list{7,
                           {VFile{"res", 300, "0badf00d", 0}, VFile{"Assets/x.json", 0x123456789, "cbf43926", 1},
                            VFile{longName, 5, "DEADBEEF", 2}}};
    const Bytes written = WriteVersionList(list);
    EXPECT_EQ(AsText(written), expected);
    const auto read = Read(expected);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->version, 7);
    EXPECT_EQ(read->files, list.files);
}

TEST(VersionFile, EveryTruncationOfAListIsUnreadable) {
    const std::string whole = Le32(2) + Le32(2) + Record("res", 10, "00000001") + Record("a/b.txt", 4, "00000002");
    ASSERT_TRUE(Read(whole));
    for (std::size_t cut = 0; cut < whole.size(); ++cut)
        EXPECT_FALSE(Read(whole.substr(0, cut))) << "cut at " << cut;
}

TEST(VersionFile, FlippedBytesNeverYieldAnUnsafeList) {
    const std::string whole = Le32(2) + Le32(2) + Record("res", 10, "00000001") + Record("a/b.txt", 4, "00000002");
    for (std::size_t at = 0; at < whole.size(); ++at) {
        for (int bit = 0; bit < 8; ++bit) {
            std::string bytes = whole;
            bytes[at] = static_cast<char>(bytes[at] ^ (1 << bit));
            const auto list = Read(bytes);
            if (!list)
                continue;
            for (std::size_t i = 0; i < list->files.size(); ++i) {
                const VFile& file = list->files[i];
                EXPECT_GE(file.len, 0);
                EXPECT_EQ(file.hash.size(), 8u);
                EXPECT_EQ(file.name.find(".."), std::string::npos);
                EXPECT_NE(file.name.front(), '/');
                if (i > 0) {
                    EXPECT_NE(file.name, "res");
                }
            }
        }
    }
}

TEST(VersionFile, CountsAndLengthsBeyondTheFileAreRefusedBeforeAllocating) {
    const std::string record = Record("a.txt", 1, "00000000");
    const std::pair<const char*, std::string> cases[] = {
        {"huge count", Le32(1) + Le32(0x7FFFFFFF) + record},
        {"negative count", Le32(1) + Le32(0xFFFFFFFF) + record},
        {"count one above", Le32(1) + Le32(2) + record},
        {"negative length", Le32(1) + Le32(1) +
                                "\x05"
                                "a.txt" +
                                Le64(~0ull) +
                                "\x08"
                                "00000000"},
        {"name longer than the file", Le32(1) + Le32(1) +
                                          "\xFF\xFF\xFF\xFF\x07"
                                          "a.txt" +
                                          Le64(1) +
                                          "\x08"
                                          "00000000"},
        {"length prefix of six bytes", Le32(1) + Le32(1) +
                                           "\x85\x80\x80\x80\x80\x00"
                                           "a.txt" +
                                           Le64(1) +
                                           "\x08"
                                           "00000000"},
    };
    for (const auto& [what, bytes] : cases) {
        std::string error;
        EXPECT_FALSE(Read(bytes, &error)) << what;
        EXPECT_FALSE(error.empty()) << what;
    }
}

TEST(VersionFile, NamesAndHashesThatCouldHarmTheStoreAreRefused) {
    const std::pair<std::string, std::string> refused[] = {
        {"", "00000000"},
        {"/etc/passwd", "00000000"},
        {"../x", "00000000"},
        {"a/../../x", "00000000"},
        {"a\\b", "00000000"},
        {std::string("a\0b", 3), "00000000"},
        {"ver", "00000000"},
        {"ver.tmp", "00000000"},
        {"res", "00000000"},
        {"ver/x", "00000000"},
        {"res.new", "00000000"},
        {"ver.new", "00000000"},
        {"Assets/0badf00d", "00000000"},
        {"C:/x", "00000000"},
        {"./res", "00000000"},
        {".//res", "00000000"},
        {"./ver", "00000000"},
        {"RES", "00000000"},
        {"Ver.tmp", "00000000"},
        {"a//b", "00000000"},
        {"a/./b", "00000000"},
        {"a/", "00000000"},
        {"a/.", "00000000"},
        {"a.txt", "0000000"},
        {"a.txt", "000000000"},
        {"a.txt", "0000000g"},
        {"a.txt", ""},
    };
    for (const auto& [name, hash] : refused) {
        const std::string bytes = Le32(1) + Le32(2) + Record("res", 1, "00000000") + Record(name, 1, hash);
        EXPECT_FALSE(Read(bytes)) << "name \"" << name << "\" hash \"" << hash << "\"";
    }
    EXPECT_TRUE(Read(Le32(1) + Le32(2) + Record("res", 1, "00000000") + Record("resources/ver.txt", 1, "ABCDEF01")));
}

TEST(VersionFile, TwoEntriesForOnePlaceOrLengthsPastTheLargestInt64AreRefused) {
    const std::int64_t largest = std::numeric_limits<std::int64_t>::max();
    const auto list = [](const std::vector<std::pair<std::string, std::int64_t>>& a_files) {
        std::string bytes =
            Le32(1) + Le32(static_cast<std::uint32_t>(a_files.size() + 1)) + Record("res", 1, "00000000");
        for (const auto& [name, len] : a_files)
            bytes += Record(name, len, "00000000");
        return bytes;
    };
    EXPECT_FALSE(Read(list({{"Assets/dup.bin", 1}, {"Assets/dup.bin", 1}})));
    EXPECT_FALSE(Read(list({{"a/b", 1}, {"a", 1}})));
    EXPECT_FALSE(Read(list({{"a", 1}, {"a-b", 1}, {"a/b/c", 1}})));
    EXPECT_FALSE(Read(list({{"Assets/A.txt", 1}, {"Assets/a.txt", 1}})));
    EXPECT_FALSE(Read(list({{"Assets/Dir/x", 1}, {"assets/dir", 1}})));
    EXPECT_FALSE(
        Read(list({{"a", std::int64_t{1} << 62}, {"b", std::int64_t{1} << 62}, {"c", std::int64_t{1} << 62}})));
    EXPECT_FALSE(Read(list({{"a", largest}})));  // with the disk's one byte
    EXPECT_TRUE(Read(list({{"a", largest - 1}})));
    EXPECT_TRUE(Read(list({{"a", 1}, {"a-b", 1}, {"ab/a", 1}, {"b/a", 1}})));
}

TEST(VersionFile, MissingOrBrokenFilesHaveNoVersion) {
    TempFolder folder;
    EXPECT_EQ(ReadVersionNumber(folder / "ver"), -1);
    WriteText(folder / "ver", Le32(9) + Le32(1));
    EXPECT_EQ(ReadVersionNumber(folder / "ver"), -1);
    WriteText(folder / "ver", Le32(9) + Le32(0));
    EXPECT_EQ(ReadVersionNumber(folder / "ver"), 9);
}

class VirtualDisk : public ::testing::Test {
protected:
    VirtualDisk() {
        WriteText(folder / "src/a.txt", "alpha");
        WriteText(folder / "src/b.bin", std::string("\0\1\2", 3));
        WriteText(folder / "src/empty", "");
        entries = {{VFile{"a.txt", 5, Crc32Text(Digest::Crc32(AsBytes("alpha")))}, folder / "src/a.txt", 0},
                   {VFile{"empty", 0, "00000000"}, folder / "src/empty", 0},
                   {VFile{"dir/b.bin", 3, "00000000"}, folder / "src/b.bin", 0}};
    }

    TempFolder folder;
    std::vector<DiskEntry> entries;
};

TEST_F(VirtualDisk, ContentsFollowTheRecordsInOrder) {
    ASSERT_TRUE(WriteDisk(folder / "res", entries));
    const std::string records = Le32(3) + Record("a.txt", 5, entries[0].file.hash) + Record("empty", 0, "00000000") +
                                Record("dir/b.bin", 3, "00000000");
    EXPECT_EQ(ReadText(folder / "res"), records + "alpha" + std::string("\0\1\2", 3));
    const auto index = ReadDiskIndex(folder / "res");
    ASSERT_TRUE(index);
    ASSERT_EQ(index->size(), 3u);
    EXPECT_EQ((*index)[0].offset, static_cast<std::int64_t>(records.size()));
    EXPECT_EQ((*index)[1].offset, static_cast<std::int64_t>(records.size()) + 5);
    EXPECT_EQ((*index)[2].offset, static_cast<std::int64_t>(records.size()) + 5);
    EXPECT_FALSE(std::filesystem::exists(folder / "res.new"));
}

TEST_F(VirtualDisk, ADiskCutShortOrWithTrailingBytesIsUnreadable) {
    ASSERT_TRUE(WriteDisk(folder / "res", entries));
    const std::string whole = ReadText(folder / "res");
    for (std::size_t cut = 0; cut < whole.size(); ++cut) {
        WriteText(folder / "cut", whole.substr(0, cut));
        EXPECT_FALSE(ReadDiskIndex(folder / "cut")) << "cut at " << cut;
    }
    WriteText(folder / "cut", whole + "x");
    EXPECT_FALSE(ReadDiskIndex(folder / "cut"));
}

TEST_F(VirtualDisk, AShortSourceLeavesTheOldDiskInPlace) {
    ASSERT_TRUE(WriteDisk(folder / "res", entries));
    const std::string before = ReadText(folder / "res");
    entries[2].file.len = 4;
    std::string error;
    EXPECT_FALSE(WriteDisk(folder / "res", entries, &error));
    EXPECT_NE(error.find("dir/b.bin"), std::string::npos);
    EXPECT_EQ(ReadText(folder / "res"), before);
    EXPECT_FALSE(std::filesystem::exists(folder / "res.new"));
}

}  // namespace
}  // namespace korvane
