#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace korvane {

class HttpClient;

/// One file to fetch: its URL, where it goes, and what it must be once whole.
struct DownloadItem {
    std::string url;
    std::filesystem::path target;
    std::string name;
    std::string hash;
    /// Not negative; the list's reader keeps the sum of all lengths within int64, and so every
    /// sum the downloader makes.
    std::int64_t len = 0;
};

/// Parallel, resumable downloads into the resource store. Each download goes to a temporary
/// file named by its hash in the target's folder, so that a stopped or killed run goes on from
/// where it was with a "Range" request. A finished file takes its place only once its length
/// and CRC-32 match the list; anything else deletes it and fails the run.
///
/// The transfers run on the given HTTP client, which its owner polls; `Update` steps the clock
/// of the progress reports.
class Downloader final {
public:
    using ProgressStep = std::function<void(std::int64_t a_done, std::int64_t a_size, float a_speed)>;
    using CompleteStep = std::function<void()>;
    using ErrorStep = std::function<void(const std::string& a_error)>;

    static constexpr int kMaxRunning = 3;
    static constexpr float kReportInterval = 0.5f;

    explicit Downloader(HttpClient& a_client);
    ~Downloader();
    Downloader(const Downloader&) = delete;
    Downloader& operator=(const Downloader&) = delete;

    /// Called every `kReportInterval` seconds of `Update` while downloads run.
    void SetProgressStep(ProgressStep a_step);
    /// Called once every listed file is in place.
    void SetCompleteStep(CompleteStep a_step);
    /// Called once when a download fails or stalls; the others are stopped, their partial files
    /// kept for the next `Start`.
    void SetErrorStep(ErrorStep a_step);
    /// A transfer that receives nothing for this long fails. The default is 20 seconds.
    void SetStallSeconds(int a_seconds);

    void Add(DownloadItem a_item);
    const std::vector<DownloadItem>& GetItems() const;
    /// The bytes of all listed files.
    std::int64_t GetSize() const;
    bool IsRunning() const;

    /// Starts, or after `Stop` or a failure resumes, every download that is not yet done.
    void Start();
    /// Stops the transfers; what they wrote stays for the next `Start`.
    void Stop();
    /// Stops and forgets every download.
    void Clear();
    void Update(float a_deltaSeconds);

    /// "1.50MB", "2.00KB" (whole kilobytes) or "512.00B".
    static std::string FormatSize(std::int64_t a_bytes);
    /// "1.50MB/s", "2.50KB/s" or "512.00B/s".
    static std::string FormatSpeed(float a_bytesPerSecond);

private:
    struct Core;
    std::shared_ptr<Core> m_core;
};

}  // namespace korvane
