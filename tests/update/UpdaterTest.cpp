/*
 * Takes the updater through whole starts against a loopback server and checks what the store holds
 * afterwards, above all when something went wrong on the way. `Ship` lays down the pack the
 * application comes with, `Publish` puts another on the server, and `Start` builds a launch whose
 * `Run` goes on to the game scene or to a prompt. A later `Start` in the same test stands for a
 * restart: it finds what the earlier one left in the data folder. The server's record of requests
 * runs on through a test, so fetches are compared with a count taken before. `StoppedStarts` goes
 * further and uses the `FileFaults` hook to fail or kill a start at one file operation after
 * another.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <limits>

#include "UpdateFixture.h"
#include "base/Digest.h"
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

// A fully merged store consists of the list, its temporary file and the disk; another regular file
// is a download still waiting beside the disk. The store has to exist, as the iterator throws
// otherwise.
bool HasSeparateFiles(const std::filesystem::path& a_store) {
    for (const auto& item : std::filesystem::recursive_directory_iterator(a_store)) {
        const std::string name = item.path().filename().string();
        if (item.is_regular_file() && name != "ver" && name != "ver.tmp" && name != "res")
            return true;
    }
    return false;
}

// Passing the error code makes a store that is not there yet count as holding no such file, which
// matters after a start that failed early.
bool HasFileEndingIn(const std::filesystem::path& a_store, const std::string& a_ending) {
    std::error_code error;
    for (const auto& item : std::filesystem::recursive_directory_iterator(a_store, error))
        if (item.path().filename().string().ends_with(a_ending))
            return true;
    return false;
}

/// Starts the update, answers "下载", and runs until `a_file` is in place while the downloads'
/// completion does nothing, as if the start were stopped right then.
bool DownloadUntilThere(test::Launch& a_launch, const std::filesystem::path& a_file) {
    a_launch.updater->StartUpdate();
    a_launch.Settle();
    if (!a_launch.Press("下载"))
        return false;
    // Replaced before the next frame runs, so the files arrive but neither the merge nor the
    // writing of the list follows.
    a_launch.updater->GetDownloader().SetCompleteStep([] {});
    // At most 2000 frames with a pause of a millisecond, so a download that does not land ends in
    // false after some seconds instead of hanging the test.
    for (int i = 0; i < 2000 && !std::filesystem::exists(a_file); ++i) {
        a_launch.world.RunFrame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return std::filesystem::exists(a_file);
}

TEST_F(Updating, AFirstStartCopiesTheShippedDiskAndAServerBehindItDownloadsNothing) {
    Ship(5, base);
    Files older = base;
    // Differs from the shipped file on purpose: a fetch decided by content alone, without regard
    // to the version, would show up in the server's paths.
    older["Assets/Text/a.txt"] = "older";
    Publish(4, older);
    {
        // The inner scope ends this launch before the next one opens the same store.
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
    // Version 6 differs from the shipped 5 in b.txt alone, so that one path is the whole expected
    // fetch.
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
    // The record still holds the first start's requests, so one more entry means that this start
    // sent a single request.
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

    // Version 3 is newer by number but has the content of version 1. So a.txt counts as changed
    // against the store, while its bytes can be had from the shipped pack without a fetch.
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
    // The list beside it still says version 2, so the number alone would pass the store as up to
    // date. The damage has to be found in the disk itself, and is made good by fetching `res`
    // whole.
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
        // Stopped as the download lands, before the merge: the file waits beside the disk.
        auto launch = Start();
        ASSERT_TRUE(DownloadUntilThere(*launch, Store() / "Assets/Text/b.txt"));
        EXPECT_FALSE(launch->handedOver);
    }
    // Taken after the stopped run's fetch, so an equal count below means that b.txt came from the
    // store's folder and not from the server again.
    const std::size_t before = FilesFetched().size();
    auto launch = Start();
    launch->Run();
    EXPECT_TRUE(launch->handedOver);
    EXPECT_EQ(FilesFetched().size(), before);
    EXPECT_FALSE(launch->screen.Said("正在复制文件")) << "the disk is the shipped one already";
    ExpectStoreHolds(newer);
    EXPECT_FALSE(HasSeparateFiles(Store()));
}

TEST_F(Updating, AnUnreadableServerListFailsWithARetryAndKeepsTheStoresOwn) {
    Ship(1, base);
    // Kept in a variable so that the good list can be served again for the retry below.
    const Files second = PackForServer(2, base);
    Serve(second);
    Start()->Run();
    // Compared byte for byte later: a server list that cannot be read must not replace the stored
    // one.
    const std::string stored = ReadText(Store() / "ver");
    server.Put("Android/ver", {"\x03\0\0\0\xff\xff\xff\x7f" + std::string(10, 'x')});
    auto launch = Start();
    launch->Run();
    EXPECT_FALSE(launch->handedOver);
    EXPECT_EQ(launch->Prompts(), std::vector<std::string>{"版本文件加载失败"});
    EXPECT_EQ(ReadText(Store() / "ver"), stored);

    server.Put("Android/ver", {second.at("Android/ver")});
    // The same launch goes on from its prompt; no restart is needed once the server's list is
    // readable again.
    ASSERT_TRUE(launch->Press("重试"));
    launch->Settle();
    EXPECT_TRUE(launch->handedOver);
}

TEST_F(Updating, AListThatSpellsANameTwoWaysTwiceOrPastAnyLengthIsUnreadable) {
    Ship(1, base);
    Files newer = base;
    newer["Assets/Text/a.txt"] = "a of version 2";
    const Files second = PackForServer(2, newer);
    Serve(second);
    const std::string dup = "the same bytes";
    // Served with the length and hash the entries give, so a list naming this path is refused for
    // how it is written and not because a download failed.
    server.Put("Android/Assets/dup.bin", {dup});
    const VersionList good = *ReadVersionList(AsBytes(second.at("Android/ver")));
    // The disk is the first entry of the list. The cases that respell it keep its true length and
    // hash, which leaves the spelling as the one thing wrong.
    const VFile& disk = good.files.front();
    const std::string hash = Crc32Text(Digest::Crc32(AsBytes(dup)));
    // The default of 14 is the length of `dup`.
    const auto entry = [&](const std::string& a_name, std::int64_t a_len = 14) { return VFile{a_name, a_len, hash}; };
    // Twice 2^63 - 1, plus 2, is 2^64, which wraps to 0 in 64 bits. A total that is not checked
    // for overflow while adding would look small.
    constexpr std::int64_t kLargest = std::numeric_limits<std::int64_t>::max();
    // A quarter of 2^64: four of them wrap to 0 too, though no single length is out of range.
    constexpr std::int64_t kQuarter = std::int64_t{1} << 62;
    const std::pair<const char*, std::vector<VFile>> cases[] = {
        {"the disk as ./res", {{"./res", disk.len, disk.hash}}},
        {"the disk as .//res", {{".//res", disk.len, disk.hash}}},
        {"the list as ./ver", {entry("./ver")}},
        {"one name twice", {entry("Assets/dup.bin"), entry("Assets/dup.bin")}},
        {"a/b and a/./b", {entry("Assets/x/dup.bin"), entry("Assets/x/./dup.bin")}},
        {"a file and a folder of one name", {entry("Assets/x"), entry("Assets/x/dup.bin")}},
        {"names that differ in letter case alone", {entry("Assets/dup.bin"), entry("Assets/DUP.bin")}},
        {"a negative length", {entry("Assets/dup.bin", -1)}},
        {"four lengths of 2^62",
         {entry("Assets/1", kQuarter), entry("Assets/2", kQuarter), entry("Assets/3", kQuarter),
          entry("Assets/4", kQuarter)}},
        {"lengths adding up to 2^64", {entry("Assets/1", kLargest), entry("Assets/2", kLargest), entry("Assets/3", 2)}},
    };
    for (const auto& [what, added] : cases) {
        // Every case begins as a first start, so nothing the previous case stored can help or
        // hinder it.
        std::filesystem::remove_all(folder / "data");
        VersionList bad = good;
        bad.files.insert(bad.files.end(), added.begin(), added.end());
        server.Put("Android/ver", {std::string(AsText(WriteVersionList(bad)))});
        const std::size_t fetched = FilesFetched().size();
        auto launch = Start();
        launch->Run();
        EXPECT_EQ(launch->Prompts(), std::vector<std::string>{"版本文件加载失败"}) << what;
        EXPECT_EQ(FilesFetched().size(), fetched) << what;
        // The store may hold the shipped 1, or read as -1 when it has no list; the 2 of the
        // refused list must not have been written.
        EXPECT_LT(ReadVersionNumber(Store() / "ver"), 2) << what;

        // The same launch is then given the proper list, which shows that the refused one left
        // nothing behind that blocks the update.
        server.Put("Android/ver", {second.at("Android/ver")});
        ASSERT_TRUE(launch->Press("重试")) << what;
        launch->Settle();
        EXPECT_TRUE(launch->Press("下载")) << what;
        launch->Settle();
        EXPECT_TRUE(launch->sceneLoaded) << what;
        ExpectStoreHolds(newer, what);
    }
}

TEST_F(Updating, AFetchThatFailsOrStallsEndsInARetryPromptNeverInCompletion) {
    Ship(1, base);
    Files newer = base;
    newer["Assets/Text/b.txt"] = Content(30000, 'x');
    Publish(2, newer);
    // The held answer keeps the transfer open without progress, so it is the stall limit that has
    // to end it.
    server.Put("Android/Assets/Text/b.txt", {newer["Assets/Text/b.txt"], EFault::Hold});
    auto launch = Start();
    // One second lets the stall come well within the 20 seconds `Settle` is ready to wait.
    launch->updater->GetDownloader().SetStallSeconds(1);
    launch->Run();
    ASSERT_EQ(launch->Prompts().size(), 1u);
    EXPECT_TRUE(launch->Prompts()[0].starts_with("下载失败：")) << launch->Prompts()[0];
    EXPECT_FALSE(launch->screen.Said("更新完成"));
    EXPECT_FALSE(launch->handedOver);

    // Lets the held answer go before the file is served normally for the retry.
    server.Release();
    server.Put("Android/Assets/Text/b.txt", {newer["Assets/Text/b.txt"]});
    ASSERT_TRUE(launch->Press("重试"));
    launch->Settle();
    EXPECT_TRUE(launch->handedOver);
    ExpectStoreHolds(newer);
}

TEST_F(Updating, ATransferCutAnywhereResumesAtTheNextStartAndEndsWhole) {
    const std::string changed = Content(60000, 'z');
    // Nothing received, one byte, the middle, and all but the last byte: 0, 1, 30000 and 59999 of
    // 60000.
    for (const std::size_t cut : {std::size_t{0}, std::size_t{1}, changed.size() / 2, changed.size() - 1}) {
        std::filesystem::remove_all(folder / "data");
        Ship(1, base);
        Files newer = base;
        newer["Assets/Text/b.txt"] = changed;
        Publish(2, newer);
        // Has to follow `Publish`, which serves the same path whole and would replace the fault.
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
        // After a cut at 0 there is nothing to resume, so no range is expected. After a cut at
        // 30000 bytes, numbered 0 to 29999, the request has to be "bytes=30000-".
        if (cut > 0) {
            EXPECT_EQ(server.Ranges().back(), "bytes=" + std::to_string(cut) + "-") << "resumed where it stopped";
        }
    }
}

/// Starts that fail or are killed part way through an update from the shipped version 2 to the
/// published version 3, each followed by a start that finds the server listing something else.
class StoppedStarts : public Updating {
protected:
    struct NextList {
        std::string what;
        Files served;
        /// The versions the store may hold afterwards.
        std::vector<std::int32_t> versions;
    };

    // The four contents all differ from one another: version 1 has its own a.txt, version 3
    // changes b.txt and adds d.txt, and version 4 also changes a.txt and drops c.bin. A store that
    // mixes two versions therefore fails the comparison with the one its list names.
    StoppedStarts() {
        newer = base;
        newer["Assets/Text/b.txt"] = Content(70000, 'q');
        newer["Assets/Text/d.txt"] = "a file of version 3 alone";
        Files fourth = newer;
        fourth["Assets/Text/a.txt"] = "a of version 4";
        fourth.erase("Assets/Data/c.bin");
        Files older = base;
        older["Assets/Text/a.txt"] = "a of version 1";
        contents = {{1, older}, {2, base}, {3, newer}, {4, fourth}};
        Ship(2, base);
        update = PackForServer(3, newer);
        Serve(update);
        // The first two lists lead to one version. The last two bring nothing newer, so the store
        // may stay at the shipped 2, or at 3 if the stopped start had got that far.
        next = {
            {"the same list", update, {3}},
            {"a newer list", PackForServer(4, fourth), {4}},
            {"an empty list", {{"Android/ver", std::string("\x05\0\0\0\0\0\0\0", 8)}}, {2, 3}},
            {"a list behind the shipped one", PackForServer(1, older), {2, 3}},
        };
    }

    /// From the store as the stopped start left it, every next list leads to the game scene with
    /// the store holding one whole version.
    void ExpectEveryNextListStarts(const std::string& a_when) {
        // Each list has to meet the very store the stopped start left, and the launches below
        // change it, so they work from this copy.
        const std::filesystem::path kept = folder / "kept";
        std::filesystem::remove_all(kept);
        // A start stopped at its first operation may leave no data folder, and the copy below
        // needs its source to exist.
        std::filesystem::create_directories(folder / "data");
        std::filesystem::copy(folder / "data", kept, std::filesystem::copy_options::recursive);
        for (const NextList& list : next) {
            std::filesystem::remove_all(folder / "data");
            std::filesystem::copy(kept, folder / "data", std::filesystem::copy_options::recursive);
            // Serving replaces paths but removes none, so files of the lists before stay on the
            // server; the list at "Android/ver" is what tells the launch which to use.
            Serve(list.served);
            auto launch = Start();
            launch->Run();
            const std::string when = a_when + ", then " + list.what;
            EXPECT_TRUE(launch->sceneLoaded) << when << ": " << testing::PrintToString(launch->Prompts());
            // A number that has no entry in `contents` is reported by the check below and then
            // skipped, as `at` would throw for it.
            const std::int32_t version = ReadVersionNumber(Store() / "ver");
            EXPECT_THAT(list.versions, testing::Contains(version)) << when;
            if (contents.contains(version))
                ExpectStoreHolds(contents.at(version), when);
        }
        // The next stopped start has to find `update` on the server again.
        Serve(update);
    }

    /// Runs the start of `update` in a child process that ends, as a kill would, right before
    /// one file operation (nothing after it runs, nothing is cleaned up), for every operation in
    /// turn, each from the store `a_prepare` leaves; each kill is followed by every next list.
    /// Returns the operations the start makes.
    int KillAtEveryOperation(const std::function<void()>& a_prepare) {
        // For a start of n operations, rounds 0 to n - 1 end inside the hook. In round n the
        // number is not reached, the child gets to the game scene, and n is returned.
        for (int killAt = 0;; ++killAt) {
            a_prepare();
            // A fork carries over the calling thread alone, so the child is served by the server
            // still running in the parent.
            const pid_t child = ::fork();
            if (child < 0) {
                ADD_FAILURE() << "no child process";
                return killAt;
            }
            if (child == 0) {
                int operations = 0;
                // Returning false lets the operation go ahead. `_exit` runs no destructors, so the
                // child also leaves the parent's temporary folder alone.
                FileFaults::SetHook([&](EFileOp, const std::filesystem::path&) {
                    if (operations++ == killAt)
                        ::_exit(0);
                    return false;
                });
                auto launch = Start();
                launch->Run();
                ::_exit(launch->sceneLoaded ? 3 : 4);
            }
            // The child ends with 0 when killed by the hook, 3 when it reached the game scene and
            // 4 when it did not. Being killed by a signal counts as a failure too.
            int status = 0;
            if (::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) == 4) {
                ADD_FAILURE() << "the start without a kill did not reach the game scene";
                return killAt;
            }
            // Comes before the return, so the store of the run that was not killed is also tried
            // with all the next lists.
            ExpectEveryNextListStarts("killed before operation " + std::to_string(killAt));
            if (WEXITSTATUS(status) == 3)
                return killAt;
        }
    }

    Files newer;
    // Used to look up what a store should hold from the version number it ends at.
    std::map<std::int32_t, Files> contents;
    // What the server offers to the start that gets stopped, and goes back to after each round.
    Files update;
    std::vector<NextList> next;
};

TEST_F(StoppedStarts, EveryFailedFileOperationLeavesAStoreTheNextStartCompletes) {
    int operations = 0;
    for (int failAt = 0;; ++failAt) {
        std::filesystem::remove_all(folder / "data");
        operations = 0;
        // Returning true makes that one operation fail. The count runs on past it, so later
        // operations go ahead.
        FileFaults::SetHook([&](EFileOp, const std::filesystem::path&) { return operations++ == failAt; });
        {
            auto launch = Start();
            launch->Run();
            // Taken off before the checks and the further starts, which must not fail and must not
            // add to the count.
            FileFaults::SetHook(nullptr);
            // Whatever failed, nothing half written is left, and a start that says it is done has
            // the whole new version.
            EXPECT_FALSE(HasFileEndingIn(Store(), ".copy")) << "operation " << failAt;
            EXPECT_FALSE(HasFileEndingIn(Store(), ".new")) << "operation " << failAt;
            if (launch->screen.Said("更新完成"))
                ExpectStoreHolds(newer, "completed with operation " + std::to_string(failAt) + " failed");
        }
        ExpectEveryNextListStarts("operation " + std::to_string(failAt) + " failed");
        // The operation numbered `failAt` was not reached, so this round had no fault. With 12
        // operations, numbered 0 to 11, the loop ends after round 12.
        if (operations <= failAt)
            break;
    }
    // Also catches a hook that is not called, which would end the loop after one round with
    // nothing tested.
    EXPECT_GT(operations, 10) << "the copy, the download and the merge all write";
    RecordProperty("fileOperations", operations);
}

TEST_F(StoppedStarts, AStartKilledAtAnyFileOperationLeavesAStoreTheNextStartCompletes) {
    // With no data folder at the beginning of a round, the kills also fall into the copy of the
    // shipped version.
    const int moments = KillAtEveryOperation([this] { std::filesystem::remove_all(folder / "data"); });
    EXPECT_GT(moments, 10) << "the copy, the download and the merge all write";
    RecordProperty("killMoments", moments);
}

TEST_F(StoppedStarts, AStartKilledDuringALaterUpdateLeavesAStoreTheNextStartCompletes) {
    // The store holds version 3, merged, when version 4 comes out.
    Start()->Run();
    ASSERT_EQ(ReadVersionNumber(Store() / "ver"), 3);
    const std::filesystem::path atThree = folder / "at3";
    std::filesystem::copy(folder / "data", atThree, std::filesystem::copy_options::recursive);
    const Files three = update;
    // Read before `next[1]` is overwritten below. The member itself has to change, because
    // `ExpectEveryNextListStarts` serves `update` again at its end.
    update = next[1].served;
    Serve(update);
    next[0] = {"the same list", update, {4}};
    next[1] = {"the list before it", three, {3}};
    // The store was whole at version 3 before the kill, so falling back to the shipped 2 is no
    // longer accepted.
    next[2].versions = next[3].versions = {3, 4};

    // Every round goes back to the merged store of version 3, so the kills fall into the step from
    // 3 to 4 and not into a first copy.
    const int moments = KillAtEveryOperation([&] {
        std::filesystem::remove_all(folder / "data");
        std::filesystem::copy(atThree, folder / "data", std::filesystem::copy_options::recursive);
    });
    EXPECT_GT(moments, 5) << "the download and the merge both write";
    RecordProperty("killMoments", moments);
}

TEST_F(StoppedStarts, AWholeDiskThatCameInBeforeItsListIsKeptWhenTheShippedOneIsNotThere) {
    // Without the shipped disk there is nothing to copy, so the start has to download `res` whole.
    std::filesystem::remove(folder / "shipped/res");
    {
        // Stopped as the disk lands, before its list is written.
        auto launch = Start();
        ASSERT_TRUE(DownloadUntilThere(*launch, Store() / "res"));
    }
    // -1 is what a store without a list reads as: the disk is in place, but nothing says yet which
    // version it is.
    EXPECT_EQ(ReadVersionNumber(Store() / "ver"), -1);
    // The empty list offers nothing to download, so the game can start only from the disk that
    // already came in.
    Serve(next[2].served);
    auto launch = Start();
    launch->Run();
    EXPECT_TRUE(launch->sceneLoaded) << testing::PrintToString(launch->Prompts());
    ExpectStoreHolds(newer);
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
    // The new a.txt is three bytes long, hence 3.00B.
    EXPECT_EQ(launch->Prompts()[0], "发现内容更新，总计需要下载 3.00B 内容");

    // Losing and regaining the focus makes the flow check again while its first prompt is still
    // open.
    launch->updater->OnApplicationFocus(false);
    launch->updater->OnApplicationFocus(true);
    launch->Settle();
    EXPECT_EQ(launch->Prompts().size(), 1u) << "the old prompt closed and the new check asks once";

    launch->updater->OnReachablityChanged(ENetworkReachability::None);
    // `back` looks at the newest prompt, whatever else may still be open.
    EXPECT_EQ(launch->Prompts().back(), "找不到网络，请确保手机已经联网");
    launch->updater->OnReachablityChanged(ENetworkReachability::Wifi);
    launch->Settle();
    // Comparing the whole list shows that the prompt about the network has gone as well.
    EXPECT_EQ(launch->Prompts(), std::vector<std::string>{"发现内容更新，总计需要下载 3.00B 内容"});
    ASSERT_TRUE(launch->Press("下载"));
    launch->Settle();
    EXPECT_TRUE(launch->handedOver);
    ExpectStoreHolds(newer);
}

TEST_F(Updating, ClearingAsksThenEmptiesTheStore) {
    Ship(1, base);
    auto launch = Start();
    // Serves as a marker here: whether the file is still there tells if the store was emptied.
    WriteText(Store() / "ver", "kept");
    launch->updater->Clear();
    // Refusing leaves the store as it is, and a later call to `Clear` asks again.
    ASSERT_TRUE(launch->Press("取消"));
    EXPECT_TRUE(std::filesystem::exists(Store() / "ver"));
    launch->updater->Clear();
    ASSERT_TRUE(launch->Press("清除"));
    // The store's folder itself goes, not just the files in it.
    EXPECT_FALSE(std::filesystem::exists(Store()));
    EXPECT_EQ(launch->screen.clears, 1);
    EXPECT_TRUE(launch->screen.Said("数据清除完毕"));
    EXPECT_EQ(launch->updater->GetStep(), Updater::Step::Wait);
}

}  // namespace
}  // namespace korvane
