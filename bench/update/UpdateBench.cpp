#include <benchmark/benchmark.h>
#include <httplib.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "base/Digest.h"
#include "base/http/HttpClient.h"
#include "host/update/Downloader.h"
#include "host/update/FileCopy.h"
#include "host/update/ResourceStore.h"
#include "host/update/VersionFile.h"

namespace korvane {
namespace {

namespace fs = std::filesystem;

constexpr std::int64_t kMiB = 1 << 20;

fs::path Scratch(const std::string& a_name) {
    const fs::path path = fs::temp_directory_path() / ("korvane-bench-" + std::to_string(::getpid())) / a_name;
    fs::remove_all(path);
    fs::create_directories(path);
    return path;
}

std::string Bytes(std::int64_t a_size, unsigned a_seed) {
    std::string bytes(static_cast<std::size_t>(a_size), '\0');
    std::minstd_rand random(a_seed);
    for (char& byte : bytes)
        byte = static_cast<char>(random());
    return bytes;
}

void Write(const fs::path& a_path, const std::string& a_bytes) {
    fs::create_directories(a_path.parent_path());
    std::ofstream(a_path, std::ios::binary) << a_bytes;
}

VFile Listed(const std::string& a_name, const std::string& a_bytes) {
    return VFile{a_name, static_cast<std::int64_t>(a_bytes.size()), Crc32Text(Digest::Crc32(AsBytes(a_bytes)))};
}

/// A store whose disk holds `a_files` files of `a_fileSize` bytes, and two lists that differ in
/// the last file only, so that merges can alternate between them.
struct MergeSetup {
    MergeSetup(const std::string& a_name, int a_files, std::int64_t a_fileSize) : folder(Scratch(a_name)) {
        const ResourceStore store(folder);
        std::vector<DiskEntry> entries;
        const fs::path source = folder / "source";
        VersionList list{1, {VFile{"res", 0, "00000000"}}};
        // One piece of content, written once, stands for every file: the merge copies bytes and
        // does not look at them.
        const std::string content = Bytes(a_fileSize, 7);
        Write(source, content);
        const VFile shared = Listed("", content);
        for (int i = 0; i < a_files; ++i) {
            VFile file = shared;
            file.name = "Assets/Data/file" + std::to_string(i) + ".bin";
            list.files.push_back(file);
            entries.push_back({file, source, 0});
        }
        WriteDisk(store.DiskPath(), entries);
        fs::remove(source);
        changed[0] = Bytes(a_fileSize, 11);
        changed[1] = Bytes(a_fileSize, 13);
        for (int side = 0; side < 2; ++side) {
            lists[side] = list;
            VFile& last = lists[side].files.back();
            last = Listed(last.name, changed[side]);
        }
    }
    ~MergeSetup() {
        std::error_code error;
        fs::remove_all(folder.parent_path(), error);
    }

    /// Puts the changed file beside the disk, as a download would.
    void Download(int a_side) const { Write(folder / lists[a_side].files.back().name, changed[a_side]); }

    fs::path folder;
    VersionList lists[2];
    std::string changed[2];
};

long PeakMiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

// One changed file of 1 MiB merged into a 64 MiB disk: the new disk is written beside the old,
// synced and renamed over it.
void Merge(benchmark::State& a_state) {
    MergeSetup setup("merge", 64, kMiB);
    const ResourceStore store(setup.folder);
    int side = 0;
    for (auto _ : a_state) {
        a_state.PauseTiming();
        side = 1 - side;
        setup.Download(side);
        a_state.ResumeTiming();
        if (!store.Merge(setup.lists[side]))
            a_state.SkipWithError("the merge failed");
    }
}

// A plain copy of as many bytes, synced and renamed, with nothing else done.
void MergeBaseline(benchmark::State& a_state) {
    MergeSetup setup("merge-baseline", 64, kMiB);
    const ResourceStore store(setup.folder);
    for (auto _ : a_state) {
        FileCopy copy(store.DiskPath(), setup.folder / "copy", setup.folder / "copy.part");
        if (!copy.Run() || !copy.GetError().empty())
            a_state.SkipWithError("the copy failed");
    }
}

BENCHMARK(Merge)->Name("Update/Merge")->Unit(benchmark::kMillisecond);
BENCHMARK(MergeBaseline)->Name("Update/Merge/baseline")->Unit(benchmark::kMillisecond);

// Streaming, shown once on a 1 GiB disk: how much the peak memory grows while a merge rewrites
// it and while a download of it lands. Only with KORVANE_BENCH_LARGE set, since it writes some
// gigabytes; run it alone, as the peak is the whole program's.
void LargeDisk(benchmark::State& a_state) {
    for (auto _ : a_state) {
        const long before = PeakMiB();
        MergeSetup setup("large", 1024, kMiB);
        setup.Download(1);
        const ResourceStore store(setup.folder);
        if (!store.Merge(setup.lists[1]))
            a_state.SkipWithError("the merge failed");
        const long afterMerge = PeakMiB();

        // The disk served by a loopback server that reads it from the file, piece by piece.
        const fs::path disk = store.DiskPath();
        const auto size = static_cast<std::size_t>(fs::file_size(disk));
        httplib::Server server;
        server.Get("/res", [&](const httplib::Request&, httplib::Response& a_response) {
            a_response.set_content_provider(
                size, "application/octet-stream",
                [&disk](std::size_t a_offset, std::size_t a_length, httplib::DataSink& a_sink) {
                    std::ifstream in(disk, std::ios::binary);
                    in.seekg(static_cast<std::streamoff>(a_offset));
                    std::vector<char> piece(std::min<std::size_t>(a_length, 1 << 16));
                    in.read(piece.data(), static_cast<std::streamsize>(piece.size()));
                    a_sink.write(piece.data(), static_cast<std::size_t>(in.gcount()));
                    return true;
                });
        });
        const int port = server.bind_to_any_port("127.0.0.1");
        std::thread serving([&] { server.listen_after_bind(); });
        while (!server.is_running())
            std::this_thread::yield();
        const auto crc = Crc32OfFile(disk);
        HttpClient client;
        Downloader downloader(client);
        bool ended = false;
        downloader.SetCompleteStep([&] { ended = true; });
        downloader.SetErrorStep([&](const std::string&) { ended = true; });
        fs::create_directories(setup.folder / "fetched");
        downloader.Add({"http://127.0.0.1:" + std::to_string(port) + "/res", setup.folder / "fetched/res", "res",
                        Crc32Text(*crc), static_cast<std::int64_t>(size)});
        downloader.Start();
        while (!ended)
            client.Wait(50);
        server.stop();
        serving.join();
        const long afterDownload = PeakMiB();
        if (!fs::exists(setup.folder / "fetched/res"))
            a_state.SkipWithError("the download failed");
        a_state.counters["mergeMiB"] = static_cast<double>(afterMerge - before);
        a_state.counters["downloadMiB"] = static_cast<double>(afterDownload - afterMerge);
    }
}

const bool g_largeDisk =
    std::getenv("KORVANE_BENCH_LARGE") &&
    benchmark::RegisterBenchmark("Update/LargeDiskMemory", LargeDisk)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace korvane
