#include <gtest/gtest.h>

#include <chrono>
#include <tuple>

#include "TempFolder.h"
#include "base/Digest.h"
#include "base/http/HttpClient.h"
#include "host/update/Downloader.h"
#include "host/update/VersionFile.h"
#include "servers/FileServer.h"

namespace korvane {
namespace {

using standin::FileServer;
using test::ReadText;
using test::TempFolder;
using test::WriteText;
using EFault = FileServer::EFault;

std::string Content(std::size_t a_size, char a_seed) {
    std::string text(a_size, '\0');
    for (std::size_t i = 0; i < a_size; ++i)
        text[i] = static_cast<char>(a_seed + i * 31 + i / 7);
    return text;
}

std::string Hash(const std::string& a_content) {
    return Crc32Text(Digest::Crc32(AsBytes(a_content)));
}

class Downloading : public ::testing::Test {
protected:
    Downloading() : downloader(client) {
        downloader.SetCompleteStep([this] { ++completed; });
        downloader.SetErrorStep([this](const std::string& a_error) { errors.push_back(a_error); });
        downloader.SetProgressStep([this](std::int64_t a_done, std::int64_t a_size, float a_speed) {
            reports.push_back({a_done, a_size, a_speed});
        });
    }

    /// Serves `a_content` as `a_name` and lists it for download into the store.
    void Offer(const std::string& a_name, const std::string& a_content, FileServer::File a_file = {}) {
        a_file.content = a_content;
        server.Put(a_name, a_file);
        downloader.Add(
            {server.Url(a_name), store / a_name, a_name, Hash(a_content), static_cast<std::int64_t>(a_content.size())});
    }

    /// Polls until the run ends, for at most ten seconds of real transfers.
    void RunToEnd() {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (downloader.IsRunning() && std::chrono::steady_clock::now() < deadline)
            client.Wait(20);
    }

    struct Report {
        std::int64_t done;
        std::int64_t size;
        float speed;
    };

    TempFolder store;
    FileServer server;
    HttpClient client;
    Downloader downloader;
    int completed = 0;
    std::vector<std::string> errors;
    std::vector<Report> reports;
};

TEST_F(Downloading, FetchesEveryFileIntoItsFolderAndLeavesNoTemporaryFile) {
    const std::string a = Content(100000, 'a');
    const std::string b = Content(10, 'b');
    Offer("Assets/a.bin", a);
    Offer("Assets/Deep/b.txt", b);
    Offer("empty", "");
    EXPECT_EQ(downloader.GetSize(), 100010);
    downloader.Start();
    RunToEnd();
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_EQ(ReadText(store / "Assets/a.bin"), a);
    EXPECT_EQ(ReadText(store / "Assets/Deep/b.txt"), b);
    EXPECT_TRUE(std::filesystem::exists(store / "empty"));
    EXPECT_FALSE(std::filesystem::exists(store / ("Assets/" + Hash(a))));
    ASSERT_FALSE(reports.empty());
    EXPECT_EQ(reports.back().done, 100010);
    EXPECT_EQ(reports.back().size, 100010);
}

TEST_F(Downloading, RunsAtMostThreeAtOnce) {
    for (char seed = 'a'; seed < 'f'; ++seed)
        Offer(std::string(1, seed), Content(1000, seed), {.fault = EFault::Hold});
    downloader.Start();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (server.InFlight() < 3 && std::chrono::steady_clock::now() < deadline)
        client.Wait(10);
    for (int i = 0; i < 20; ++i)
        client.Wait(5);
    EXPECT_EQ(server.InFlight(), 3);
    server.Release();
    RunToEnd();
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(server.MostInFlight(), 3);
    EXPECT_EQ(ReadText(store / "e"), Content(1000, 'e'));
}

TEST_F(Downloading, ACutTransferResumesWithARangeFromWhereItStopped) {
    const std::string content = Content(300000, 'r');
    for (const std::size_t cut : {1u, 65536u, 299999u}) {
        std::filesystem::remove_all(store.Path() / "f");
        errors.clear();
        downloader.Clear();
        Offer("f/data", content, {.fault = EFault::CutOnce, .cutAt = cut});
        downloader.Start();
        RunToEnd();
        ASSERT_EQ(errors.size(), 1u) << "cut at " << cut;
        const std::int64_t kept = static_cast<std::int64_t>(std::filesystem::file_size(store / ("f/" + Hash(content))));
        EXPECT_GT(kept, 0) << "cut at " << cut;
        EXPECT_LE(kept, static_cast<std::int64_t>(cut)) << "cut at " << cut;
        EXPECT_FALSE(std::filesystem::exists(store / "f/data"));

        downloader.Start();
        RunToEnd();
        EXPECT_EQ(ReadText(store / "f/data"), content) << "cut at " << cut;
        EXPECT_EQ(server.Ranges().back(), "bytes=" + std::to_string(kept) + "-") << "cut at " << cut;
    }
}

TEST_F(Downloading, AServerThatIgnoresTheRangeStartsTheFileAgain) {
    const std::string content = Content(5000, 'i');
    std::filesystem::create_directories(store.Path());
    WriteText(store / Hash(content), content.substr(0, 1000));
    Offer("file", content, {.fault = EFault::IgnoreRange});
    downloader.Start();
    RunToEnd();
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(server.Ranges().front(), "bytes=1000-");
    EXPECT_EQ(ReadText(store / "file"), content);
}

TEST_F(Downloading, AWholeTemporaryFileIsCheckedBeforeAnythingIsFetched) {
    const std::string content = Content(3000, 't');
    WriteText(store / Hash(content), content);
    Offer("right", content);
    std::string wrong = content;
    wrong[0] = 'x';
    const std::string other = Content(3000, 'u');
    WriteText(store / Hash(other), wrong.substr(0, 1) + other.substr(1));
    Offer("wrong", other);
    downloader.Start();
    RunToEnd();
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(ReadText(store / "right"), content);
    EXPECT_EQ(ReadText(store / "wrong"), other);
    EXPECT_EQ(server.Ranges(), std::vector<std::string>{""});
}

TEST_F(Downloading, BytesThatDoNotMatchTheListFailAndAreDeleted) {
    const std::string content = Content(4000, 'w');
    std::string wrong = content;
    wrong[2000] = static_cast<char>(wrong[2000] ^ 0x40);
    const std::pair<const char*, std::string> cases[] = {
        {"a flipped byte", wrong},
        {"a short file", content.substr(0, 3999)},
        {"a long file", content + "tail"},
    };
    for (const auto& [what, sent] : cases) {
        errors.clear();
        completed = 0;
        downloader.Clear();
        Offer("file", content, {.fault = EFault::Replace, .replacement = sent});
        downloader.Start();
        RunToEnd();
        EXPECT_EQ(errors.size(), 1u) << what;
        EXPECT_EQ(completed, 0) << what;
        EXPECT_FALSE(std::filesystem::exists(store / "file")) << what;
        EXPECT_FALSE(std::filesystem::exists(store / Hash(content))) << what;
    }
}

TEST_F(Downloading, TheStandInAnswersARangeFromTheFilesEndOnWith416) {
    const std::string content = Content(1000, 'n');
    server.Put("file", {content});
    server.Put("empty", {""});
    const auto get = [&](const std::string& a_path, const std::string& a_range) {
        HttpRequest request;
        request.url = server.Url(a_path);
        request.headers.emplace_back("Range", a_range);
        HttpResponse got;
        bool done = false;
        client.Send(std::move(request), [&](const HttpResponse& a_response) {
            got = a_response;
            done = true;
        });
        for (int i = 0; i < 500 && !done; ++i)
            client.Wait(10);
        return std::pair{got.statusCode, got.body};
    };
    const std::tuple<const char*, const char*, long, std::string> cases[] = {
        {"file", "bytes=99999999-", 416, ""},
        {"file", "bytes=1000-", 416, ""},
        {"file", "bytes=1000-2000", 416, ""},
        {"empty", "bytes=0-", 416, ""},
        {"file", "bytes=999-", 206, content.substr(999)},
        {"file", "bytes=10-19", 206, content.substr(10, 10)},
        {"file", "bytes=0-", 206, content},
    };
    for (const auto& [path, range, status, body] : cases) {
        const auto [gotStatus, gotBody] = get(path, range);
        EXPECT_EQ(gotStatus, status) << path << " " << range;
        EXPECT_TRUE(gotBody == body) << path << " " << range << ": " << gotBody.size() << " bytes";
    }
}

TEST_F(Downloading, APartialFileTheServersFileCannotContinueIsDroppedAndFetchedAgain) {
    const std::string content = Content(5000, 'p');
    WriteText(store / Hash(content), content.substr(0, 3000));
    // The server's copy is cut short: nothing lies where the partial file ends.
    Offer("file", content);
    server.Put("file", {content.substr(0, 2000)});
    downloader.Start();
    RunToEnd();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors.front().find("416"), std::string::npos) << errors.front();
    EXPECT_FALSE(std::filesystem::exists(store / Hash(content)));

    server.Put("file", {content});
    downloader.Start();
    RunToEnd();
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(ReadText(store / "file"), content);
    EXPECT_EQ(server.Ranges(), (std::vector<std::string>{"bytes=3000-", ""}));
}

TEST_F(Downloading, AMissingFileFailsTheRun) {
    downloader.Add({server.Url("absent"), store / "absent", "absent", "00000000", 4});
    downloader.Start();
    RunToEnd();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors.front().find("404"), std::string::npos);
    EXPECT_EQ(completed, 0);
}

TEST_F(Downloading, AStalledTransferFailsInsteadOfWaitingForever) {
    downloader.SetStallSeconds(1);
    Offer("held", Content(1000, 'h'), {.fault = EFault::Hold});
    downloader.Start();
    RunToEnd();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(completed, 0);
    EXPECT_FALSE(downloader.IsRunning());
}

TEST_F(Downloading, EntriesWithOneHashNeverShareTheTemporaryFileAtOnce) {
    const std::string content = Content(50000, 's');
    Offer("one", content);
    Offer("two", content);
    downloader.Start();
    RunToEnd();
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(ReadText(store / "one"), content);
    EXPECT_EQ(ReadText(store / "two"), content);
    EXPECT_EQ(server.MostInFlight(), 1);
}

TEST_F(Downloading, ReportsProgressEveryHalfSecondOfSteppedTime) {
    Offer("held", Content(1000, 'h'), {.fault = EFault::Hold});
    downloader.Start();
    downloader.Update(0.3f);
    downloader.Update(0.19f);
    EXPECT_TRUE(reports.empty());
    downloader.Update(0.01f);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].done, 0);
    EXPECT_EQ(reports[0].size, 1000);
    downloader.Update(0.5f);
    EXPECT_EQ(reports.size(), 2u);
    downloader.Stop();
    downloader.Update(1.0f);
    EXPECT_EQ(reports.size(), 2u);
}

TEST(DownloadSizes, AreWrittenInTheirUnits) {
    const std::pair<std::int64_t, const char*> sizes[] = {
        {0, "0.00B"},           {1023, "1023.00B"},  {1024, "1.00KB"},    {1535, "1.00KB"},
        {1048575, "1023.00KB"}, {1048576, "1.00MB"}, {1572864, "1.50MB"}, {5 * 1048576 + 10486, "5.01MB"},
    };
    for (const auto& [bytes, text] : sizes)
        EXPECT_EQ(Downloader::FormatSize(bytes), text) << bytes;
    const std::pair<float, const char*> speeds[] = {
        {0.0f, "0.00B/s"}, {512.5f, "512.50B/s"}, {1536.0f, "1.50KB/s"}, {3145728.0f, "3.00MB/s"}};
    for (const auto& [speed, text] : speeds)
        EXPECT_EQ(Downloader::FormatSpeed(speed), text) << speed;
}

}  // namespace
}  // namespace korvane
