#include "host/update/Downloader.h"

#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <system_error>

#include "base/http/HttpClient.h"
#include "host/update/FileFaults.h"
#include "host/update/VersionFile.h"

namespace korvane {

namespace {

std::int64_t SizeOf(const std::filesystem::path& a_path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(a_path, error);
    return error ? 0 : static_cast<std::int64_t>(size);
}

void Remove(const std::filesystem::path& a_path) {
    std::error_code error;
    std::filesystem::remove(a_path, error);
}

}  // namespace

struct Downloader::Core : std::enable_shared_from_this<Core> {
    struct Job {
        std::size_t index = 0;
        std::filesystem::path temporary;
        std::FILE* file = nullptr;
        std::int64_t start = 0;
        std::int64_t written = 0;
        bool cancelled = false;
        bool seenReply = false;
        bool tooLong = false;
        bool writeFailed = false;

        void Close() {
            if (file)
                std::fclose(file);
            file = nullptr;
        }
    };

    explicit Core(HttpClient& a_client) : client(a_client) {}

    HttpClient& client;
    ProgressStep onProgress;
    CompleteStep onComplete;
    ErrorStep onError;
    int stallSeconds = 20;
    std::vector<DownloadItem> items;
    std::vector<bool> done;
    std::vector<std::shared_ptr<Job>> running;
    bool active = false;
    float sinceReport = 0;
    std::int64_t reportedBytes = 0;

    static std::filesystem::path TemporaryOf(const DownloadItem& a_item) {
        return a_item.target.parent_path() / a_item.hash;
    }

    std::int64_t BytesDone() const {
        std::int64_t bytes = 0;
        for (std::size_t i = 0; i < items.size(); ++i)
            if (done[i])
                bytes += items[i].len;
        for (const auto& job : running)
            bytes += job->start + job->written;
        return bytes;
    }

    /// The temporary file holds the whole file already: keep it if it is right.
    std::string Finish(const DownloadItem& a_item, const std::filesystem::path& a_temporary) {
        const std::int64_t size = SizeOf(a_temporary);
        const auto crc = Crc32OfFile(a_temporary);
        if (size != a_item.len || !crc || !SameHash(Crc32Text(*crc), a_item.hash)) {
            Remove(a_temporary);
            return fmt::format("\"{}\" does not match its listed length and hash", a_item.name);
        }
        std::error_code error;
        if (FileFaults::Fails(EFileOp::Rename, a_item.target))
            error = std::make_error_code(std::errc::io_error);
        else
            std::filesystem::rename(a_temporary, a_item.target, error);
        if (error)
            return fmt::format("\"{}\" cannot take its place: {}", a_item.name, error.message());
        return {};
    }

    void Fail(const std::string& a_error) {
        StopAll();
        active = false;
        if (onError)
            onError(a_error);
    }

    void StopAll() {
        for (const auto& job : running) {
            job->cancelled = true;
            job->Close();
        }
        running.clear();
    }

    bool TemporaryInUse(const std::filesystem::path& a_temporary) const {
        return std::any_of(running.begin(), running.end(),
                           [&](const auto& a_job) { return a_job->temporary == a_temporary; });
    }

    /// Launches downloads up to the limit, and reports the end once all are done.
    void Pump() {
        for (std::size_t i = 0; active && i < items.size() && running.size() < kMaxRunning; ++i) {
            if (done[i] ||
                std::any_of(running.begin(), running.end(), [&](const auto& a_job) { return a_job->index == i; }))
                continue;
            const std::filesystem::path temporary = TemporaryOf(items[i]);
            // Two entries with one hash share a temporary file: the second waits for the first.
            if (TemporaryInUse(temporary))
                continue;
            const std::string error = Launch(i, temporary);
            if (!error.empty())
                return Fail(error);
        }
        if (active && running.empty() && std::all_of(done.begin(), done.end(), [](bool a_done) { return a_done; })) {
            active = false;
            Report();
            if (onComplete)
                onComplete();
        }
    }

    std::string Launch(std::size_t a_index, const std::filesystem::path& a_temporary) {
        const DownloadItem& item = items[a_index];
        std::error_code error;
        std::filesystem::create_directories(a_temporary.parent_path(), error);
        std::int64_t existing = SizeOf(a_temporary);
        if (existing > item.len) {
            Remove(a_temporary);
            existing = 0;
        }
        if (existing == item.len && existing > 0) {
            const std::string finished = Finish(item, a_temporary);
            if (finished.empty()) {
                done[a_index] = true;
                return {};
            }
            // A wrong file was deleted and is fetched again; one that is right but cannot move fails.
            if (std::filesystem::exists(a_temporary))
                return finished;
            existing = 0;
        }
        auto job = std::make_shared<Job>();
        job->index = a_index;
        job->temporary = a_temporary;
        job->start = existing;
        job->file = FileFaults::Fails(EFileOp::Open, a_temporary) ? nullptr : std::fopen(a_temporary.c_str(), "ab");
        if (!job->file)
            return fmt::format("cannot write \"{}\"", a_temporary.string());
        running.push_back(job);

        HttpRequest request;
        request.url = item.url;
        request.stallSeconds = stallSeconds;
        if (existing > 0)
            request.headers.emplace_back("Range", fmt::format("bytes={}-", existing));
        const std::int64_t length = item.len;
        request.onBody = [job, length](long a_status, std::string_view a_piece) {
            return Write(*job, length, a_status, a_piece);
        };
        client.Send(std::move(request), [weak = weak_from_this(), job](const HttpResponse& a_response) {
            if (const auto core = weak.lock())
                core->OnDone(job, a_response);
        });
        return {};
    }

    static bool Write(Job& a_job, std::int64_t a_length, long a_status, std::string_view a_piece) {
        if (a_job.cancelled || !a_job.file)
            return false;
        // An error page is not the file: it is not written, and the reply fails at its end.
        if (a_status != 200 && a_status != 206)
            return true;
        if (!a_job.seenReply) {
            a_job.seenReply = true;
            // A server that ignores the range sends the whole file again.
            if (a_status == 200 && a_job.start > 0) {
                a_job.file = std::freopen(nullptr, "wb", a_job.file);
                a_job.start = 0;
                if (!a_job.file) {
                    a_job.writeFailed = true;
                    return false;
                }
            }
        }
        const std::int64_t room = a_length - a_job.start - a_job.written;
        const auto take =
            static_cast<std::size_t>(std::min<std::int64_t>(room, static_cast<std::int64_t>(a_piece.size())));
        if (take > 0 && (FileFaults::Fails(EFileOp::Write, a_job.temporary) ||
                         std::fwrite(a_piece.data(), 1, take, a_job.file) != take)) {
            a_job.writeFailed = true;
            return false;
        }
        a_job.written += static_cast<std::int64_t>(take);
        if (take < a_piece.size()) {
            a_job.tooLong = true;
            return false;
        }
        return true;
    }

    void OnDone(const std::shared_ptr<Job>& a_job, const HttpResponse& a_response) {
        if (a_job->cancelled)
            return;
        // On the disk before it can be renamed into place, so that a power cut never leaves a
        // listed file that is shorter than the list says.
        const bool flushed = a_job->file && std::fflush(a_job->file) == 0 &&
                             !FileFaults::Fails(EFileOp::Sync, a_job->temporary) && ::fsync(::fileno(a_job->file)) == 0;
        a_job->Close();
        std::erase(running, a_job);
        const DownloadItem& item = items[a_job->index];
        if (a_job->writeFailed || !flushed)
            return Fail(fmt::format("cannot write \"{}\": the disk may be full", item.name));
        if (a_job->tooLong) {
            Remove(a_job->temporary);
            return Fail(fmt::format("\"{}\" is longer than its listed length", item.name));
        }
        if (a_response.state != HttpResponse::EState::Finished)
            return Fail(fmt::format("\"{}\": {}", item.name, a_response.error));
        if (a_response.statusCode != 200 && a_response.statusCode != 206) {
            // A range the server cannot satisfy means the partial file is not a part of this one.
            if (a_response.statusCode == 416)
                Remove(a_job->temporary);
            return Fail(fmt::format("\"{}\": HTTP {} {}", item.name, a_response.statusCode, a_response.statusMessage));
        }
        const std::string error = Finish(item, a_job->temporary);
        if (!error.empty())
            return Fail(error);
        done[a_job->index] = true;
        Pump();
    }

    void Report() {
        const std::int64_t bytes = BytesDone();
        const float speed = sinceReport > 0 ? static_cast<float>(bytes - reportedBytes) / sinceReport : 0.0f;
        reportedBytes = bytes;
        sinceReport = 0;
        if (onProgress)
            onProgress(bytes, Size(), std::max(speed, 0.0f));
    }

    std::int64_t Size() const {
        std::int64_t size = 0;
        for (const DownloadItem& item : items)
            size += item.len;
        return size;
    }
};

Downloader::Downloader(HttpClient& a_client) : m_core(std::make_shared<Core>(a_client)) {}

Downloader::~Downloader() {
    m_core->StopAll();
}

void Downloader::SetProgressStep(ProgressStep a_step) {
    m_core->onProgress = std::move(a_step);
}

void Downloader::SetCompleteStep(CompleteStep a_step) {
    m_core->onComplete = std::move(a_step);
}

void Downloader::SetErrorStep(ErrorStep a_step) {
    m_core->onError = std::move(a_step);
}

void Downloader::SetStallSeconds(int a_seconds) {
    m_core->stallSeconds = a_seconds;
}

void Downloader::Add(DownloadItem a_item) {
    m_core->items.push_back(std::move(a_item));
    m_core->done.push_back(false);
}

const std::vector<DownloadItem>& Downloader::GetItems() const {
    return m_core->items;
}

std::int64_t Downloader::GetSize() const {
    return m_core->Size();
}

bool Downloader::IsRunning() const {
    return m_core->active;
}

void Downloader::Start() {
    m_core->StopAll();
    m_core->active = true;
    m_core->sinceReport = 0;
    m_core->reportedBytes = m_core->BytesDone();
    m_core->Pump();
}

void Downloader::Stop() {
    m_core->StopAll();
    m_core->active = false;
}

void Downloader::Clear() {
    Stop();
    m_core->items.clear();
    m_core->done.clear();
}

void Downloader::Update(float a_deltaSeconds) {
    if (!m_core->active)
        return;
    m_core->sinceReport += a_deltaSeconds;
    if (m_core->sinceReport >= kReportInterval)
        m_core->Report();
}

std::string Downloader::FormatSize(std::int64_t a_bytes) {
    if (a_bytes >= 1048576)
        return fmt::format("{:.2f}MB", static_cast<float>(a_bytes) / 1048576.0f);
    if (a_bytes >= 1024)
        return fmt::format("{:.2f}KB", static_cast<float>(a_bytes / 1024));
    return fmt::format("{:.2f}B", static_cast<float>(a_bytes));
}

std::string Downloader::FormatSpeed(float a_bytesPerSecond) {
    if (a_bytesPerSecond >= 1048576.0f)
        return fmt::format("{:.2f}MB/s", a_bytesPerSecond / 1048576.0f);
    if (a_bytesPerSecond >= 1024.0f)
        return fmt::format("{:.2f}KB/s", a_bytesPerSecond / 1024.0f);
    return fmt::format("{:.2f}B/s", a_bytesPerSecond);
}

}  // namespace korvane
