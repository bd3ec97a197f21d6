#include <gtest/gtest.h>

#include "UpdateFixture.h"
#include "host/update/FileFaults.h"
#include "host/update/ResourceStore.h"

namespace korvane {
namespace {

using test::Content;
using test::Files;
using test::ReadText;
using test::Updating;
using test::WriteText;
using EFault = standin::FileServer::EFault;

bool HasSeparateFiles(const std::filesystem::path& a_store) {
    for (const auto& item : std::filesystem::recursive_directory_iterator(a_store)) {
        const std::string name = item.path().filename().string();
        if (item.is_regular_file() && name != "ver" && name != "ver.tmp" && name != "res")
            return true;
    }
    return false;
}

bool HasFileEndingIn(const std::filesystem::path& a_store, const std::string& a_ending) {
    std::error_code error;
    for (const auto& item : std::filesystem::recursive_directory_iterator(a_store, error))
        if (item.path().filename().string().ends_with(a_ending))
            return true;
    return false;
}

TEST_F(Updating, AFirstStartCopiesTheShippedDiskAndAServerBehindItDownloadsNothing) {
    Ship(5, base);
    Files older = base;
    older["Assets/Text/a.txt"] = "older";
    Publish(4, older);
    {
        auto launch = Start();
        launch->Run();
        EXPECT_TRUE(launch->handedOver);
        EXPECT_TRUE(launch->sceneLoaded);
        EXPECT_TRUE(launch->screen.Said("正在复制文件"));
        EXPECT_TRUE(launch->screen.Said("更新完成"));
        EXPECT_EQ(launch->screen.version, "资源版本号: v0.1res5");
        EXPECT_EQ(server.Paths(), std::vector<std::string>{"Android/ver"});
        ExpectStoreHolds(base);
    }

    // Still on the shipped version at the next start: the disk is not copied again.
    auto again = Start();
    again->Run();
    EXPECT_TRUE(again->handedOver);
    EXPECT_FALSE(again->screen.Said("正在复制文件"));
    ExpectStoreHolds(base);
}

TEST_F(Updating, AChangedFileIsTheOnlyOneFetchedAndIsMergedIntoTheDisk) {
    Ship(5, base);
    Files newer = base;
    newer["Assets/Text/b.txt"] = Content(40000, 'B');
    Publish(6, newer);
    {
        auto launch = Start();
        launch->Run();
        ASSERT_TRUE(launch->handedOver) << testing::PrintToString(launch->Prompts());
        EXPECT_EQ(launch->screen.version, "资源版本号: v0.1res6");
        EXPECT_TRUE(launch->screen.Said("更新本地版本信息"));
        EXPECT_EQ(FilesFetched(), std::vector<std::string>{"Android/Assets/Text/b.txt"});
        // What the running game reads is the new version, straight from the merged disk.
        const auto request = launch->loader->Load<TextAsset>("Assets/Text/b.txt");
        ASSERT_EQ(request->GetError(), "");
    }
    ExpectStoreHolds(newer);
    EXPECT_FALSE(HasSeparateFiles(Store())) << "every download went into the disk";
    EXPECT_EQ(ReadVersionNumber(Store() / "ver"), 6);

    // The next start finds nothing new: it asks for the list and nothing else, and copies nothing.
    const std::size_t before = server.Paths().size();
    auto again = Start();
    again->Run();
    EXPECT_TRUE(again->handedOver);
    EXPECT_EQ(server.Paths().size(), before + 1);
    EXPECT_EQ(server.Paths().back(), "Android/ver");
    EXPECT_FALSE(again->screen.Said("正在复制文件"));
}

TEST_F(Updating, AFileTheServerTakesBackToItsShippedVersionIsReadAsShipped) {
    Ship(1, base);
    Files second = base;
    second["Assets/Text/a.txt"] = "a of version 2";
    Publish(2, second);
    Start()->Run();
    ExpectStoreHolds(second);

    Publish(3, base);
    const std::size_t before = FilesFetched().size();
    auto launch = Start();
    launch->Run();
    EXPECT_TRUE(launch->handedOver);
    EXPECT_EQ(FilesFetched().size(), before) << "the shipped bytes are at hand";
    ExpectStoreHolds(base, "after going back");
}

TEST_F(Updating, AStoreWithoutAReadableDiskFetchesTheWholeDisk) {
    Ship(1, base);
    Files newer = base;
    newer["Assets/Text/a.txt"] = "new a";
    Publish(2, newer);
    Start()->Run();
    WriteText(Store() / "res", "not a disk");
    // With the store's list already at the server's version, the copy does not run again.
    auto launch = Start();
    launch->Run();
    EXPECT_TRUE(launch->handedOver);
    EXPECT_EQ(FilesFetched().back(), "Android/res");
    ExpectStoreHolds(newer);
}

TEST_F(Updating, FilesAStoppedRunLeftAreMergedByTheNextThoughItDownloadsNothing) {
    Ship(1, base);
    Files newer = base;
    newer["Assets/Text/b.txt"] = "b of version 2";
    Publish(2, newer);
    {
        auto launch = Start();
        launch->updater->StartUpdate();
        launch->Settle();
        ASSERT_TRUE(launch->Press("下载"));
        // Stopped as the download lands, before the merge: the file waits beside the disk.
        launch->updater->GetDownloader().SetCompleteStep([] {});
        for (int i = 0; i < 2000 && !std::filesystem::exists(Store() / "Assets/Text/b.txt"); ++i) {
            launch->world.RunFrame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_TRUE(std::filesystem::exists(Store() / "Assets/Text/b.txt"));
        EXPECT_FALSE(launch->handedOver);
    }
    const std::size_t before = FilesFetched().size();
    auto launch = Start();
    launch->Run();
    EXPECT_TRUE(launch->handedOver);
    EXPECT_EQ(FilesFetched().size(), before);
    ExpectStoreHolds(newer);
    EXPECT_FALSE(HasSeparateFiles(Store()));
}

TEST_F(Updating, AnUnreadableServerListFailsWithARetryAndKeepsTheStoresOwn) {
    Ship(1, base);
    Publish(2, base);
    Start()->Run();
    const std::string stored = ReadText(Store() / "ver");
    server.Put("Android/ver", {"\x03\0\0\0\xff\xff\xff\x7f" + std::string(10, 'x')});
    auto launch = Start();
    launch->Run();
    EXPECT_FALSE(launch->handedOver);
    EXPECT_EQ(launch->Prompts(), std::vector<std::string>{"版本文件加载失败"});
    EXPECT_EQ(ReadText(Store() / "ver"), stored);

    server.Put("Android/ver", {ReadText(folder / "server2/ver")});
    ASSERT_TRUE(launch->Press("重试"));
    launch->Settle();
    EXPECT_TRUE(launch->handedOver);
}

TEST_F(Updating, AFetchThatFailsOrStallsEndsInARetryPromptNeverInCompletion) {
    Ship(1, base);
    Files newer = base;
    newer["Assets/Text/b.txt"] = Content(30000, 'x');
    Publish(2, newer);
    server.Put("Android/Assets/Text/b.txt", {newer["Assets/Text/b.txt"], EFault::Hold});
    auto launch = Start();
    launch->updater->GetDownloader().SetStallSeconds(1);
    launch->Run();
    ASSERT_EQ(launch->Prompts().size(), 1u);
    EXPECT_TRUE(launch->Prompts()[0].starts_with("下载失败：")) << launch->Prompts()[0];
    EXPECT_FALSE(launch->screen.Said("更新完成"));
    EXPECT_FALSE(launch->handedOver);

    server.Release();
    server.Put("Android/Assets/Text/b.txt", {newer["Assets/Text/b.txt"]});
    ASSERT_TRUE(launch->Press("重试"));
    launch->Settle();
    EXPECT_TRUE(launch->handedOver);
    ExpectStoreHolds(newer);
}

TEST_F(Updating, ATransferCutAnywhereResumesAtTheNextStartAndEndsWhole) {
    const std::string changed = Content(60000, 'z');
    for (const std::size_t cut : {std::size_t{0}, std::size_t{1}, changed.size() / 2, changed.size() - 1}) {
        std::filesystem::remove_all(folder / "data");
        Ship(1, base);
        Files newer = base;
        newer["Assets/Text/b.txt"] = changed;
        Publish(2, newer);
        server.Put("Android/Assets/Text/b.txt", {changed, EFault::CutOnce, cut});
        {
            auto launch = Start();
            launch->Run();
            EXPECT_FALSE(launch->handedOver) << "cut at " << cut;
            EXPECT_FALSE(launch->screen.Said("更新完成")) << "cut at " << cut;
        }
        auto launch = Start();
        launch->Run();
        EXPECT_TRUE(launch->handedOver) << "cut at " << cut;
        ExpectStoreHolds(newer, "cut at " + std::to_string(cut));
        if (cut > 0) {
            EXPECT_EQ(server.Ranges().back(), "bytes=" + std::to_string(cut) + "-") << "resumed where it stopped";
        }
    }
}

TEST_F(Updating, EveryFailedFileOperationLeavesAStoreTheNextStartCompletes) {
    Files newer = base;
    newer["Assets/Text/b.txt"] = Content(70000, 'q');
    newer["Assets/Text/d.txt"] = "a file of version 2 alone";
    int operations = 0;
    for (int failAt = 0;; ++failAt) {
        std::filesystem::remove_all(folder / "data");
        Ship(1, base);
        Publish(2, newer);
        operations = 0;
        FileFaults::SetHook([&](EFileOp, const std::filesystem::path&) { return operations++ == failAt; });
        {
            auto launch = Start();
            launch->Run();
            FileFaults::SetHook(nullptr);
            // Whatever failed, nothing half written is left, and a start that says it is done has
            // the whole new version.
            EXPECT_FALSE(HasFileEndingIn(Store(), ".copy")) << "operation " << failAt;
            EXPECT_FALSE(HasFileEndingIn(Store(), ".new")) << "operation " << failAt;
            if (launch->screen.Said("更新完成"))
                ExpectStoreHolds(newer, "completed with operation " + std::to_string(failAt) + " failed");
        }
        auto launch = Start();
        launch->Run();
        EXPECT_TRUE(launch->handedOver) << "operation " << failAt << ": " << testing::PrintToString(launch->Prompts());
        ExpectStoreHolds(newer, "after operation " + std::to_string(failAt) + " failed");
        if (operations <= failAt)
            break;
    }
    EXPECT_GT(operations, 10) << "the copy, the download and the merge all write";
    RecordProperty("fileOperations", operations);
}

TEST_F(Updating, APromptEndsItsCheckAndAFocusRegainedStartsOneCheckAfresh) {
    Ship(1, base);
    Files newer = base;
    newer["Assets/Text/a.txt"] = "new";
    Publish(2, newer);
    auto launch = Start();
    launch->updater->StartUpdate();
    launch->Settle();
    ASSERT_EQ(launch->Prompts().size(), 1u);
    EXPECT_EQ(launch->Prompts()[0], "发现内容更新，总计需要下载 3.00B 内容");

    launch->updater->OnApplicationFocus(false);
    launch->updater->OnApplicationFocus(true);
    launch->Settle();
    EXPECT_EQ(launch->Prompts().size(), 1u) << "the old prompt closed and the new check asks once";

    launch->updater->OnReachablityChanged(ENetworkReachability::None);
    EXPECT_EQ(launch->Prompts().back(), "找不到网络，请确保手机已经联网");
    launch->updater->OnReachablityChanged(ENetworkReachability::Wifi);
    launch->Settle();
    EXPECT_EQ(launch->Prompts(), std::vector<std::string>{"发现内容更新，总计需要下载 3.00B 内容"});
    ASSERT_TRUE(launch->Press("下载"));
    launch->Settle();
    EXPECT_TRUE(launch->handedOver);
    ExpectStoreHolds(newer);
}

TEST_F(Updating, ClearingAsksThenEmptiesTheStore) {
    Ship(1, base);
    auto launch = Start();
    WriteText(Store() / "ver", "kept");
    launch->updater->Clear();
    ASSERT_TRUE(launch->Press("取消"));
    EXPECT_TRUE(std::filesystem::exists(Store() / "ver"));
    launch->updater->Clear();
    ASSERT_TRUE(launch->Press("清除"));
    EXPECT_FALSE(std::filesystem::exists(Store()));
    EXPECT_EQ(launch->screen.clears, 1);
    EXPECT_TRUE(launch->screen.Said("数据清除完毕"));
    EXPECT_EQ(launch->updater->GetStep(), Updater::Step::Wait);
}

}  // namespace
}  // namespace korvane
