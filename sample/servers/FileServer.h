#pragma once

#include "servers/RequestLog.h"

#include <httplib.h>

#include <atomic>
#include <charconv>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>
#include <vector>

namespace korvane::standin {

/// The resource server stand-in: serves files over loopback HTTP, on a port the system picks,
/// with byte ranges, and can be told to misbehave for one path. Stops when destroyed.
class FileServer {
public:
    enum class EFault {
        None,
        /// Closes the connection after `cutAt` bytes of the reply, once.
        CutOnce,
        /// Answers a ranged request with the whole file and status 200.
        IgnoreRange,
        /// Sends the bytes given, whatever the list says.
        Replace,
        /// Holds every reply until `Release`.
        Hold,
    };

    struct File {
        std::string content;
        EFault fault = EFault::None;
        std::size_t cutAt = 0;
        std::string replacement;
    };

    FileServer() {
        m_server.Get(R"(/(.*))", [this](const httplib::Request& a_request, httplib::Response& a_response) {
            Serve(a_request, a_response);
        });
        // One request a connection, so that stopping never waits on an idle one.
        m_server.set_keep_alive_max_count(1);
        m_port = m_server.bind_to_any_port("127.0.0.1");
        // Bound already, so connections wait in the backlog until the thread listens.
        m_thread = std::thread([this] { m_server.listen_after_bind(); });
        // A stop before the thread listens would be missed, and the thread never end.
        while (!m_server.is_running())
            std::this_thread::yield();
    }

    ~FileServer() {
        Release();
        m_server.stop();
        m_thread.join();
    }

    std::string Url(const std::string& a_path) const {
        return "http://127.0.0.1:" + std::to_string(m_port) + "/" + a_path;
    }

    void Put(const std::string& a_path, File a_file) {
        std::lock_guard lock(m_mutex);
        m_files[a_path] = std::move(a_file);
    }

    /// Serves every file under `a_folder` under `a_prefix` + its relative path, as read now.
    void PutFolder(const std::string& a_prefix, const std::filesystem::path& a_folder) {
        for (const auto& item : std::filesystem::recursive_directory_iterator(a_folder)) {
            if (!item.is_regular_file())
                continue;
            std::ifstream in(item.path(), std::ios::binary);
            std::ostringstream content;
            content << in.rdbuf();
            Put(a_prefix + item.path().lexically_relative(a_folder).generic_string(), {content.str()});
        }
    }

    /// Set before the first request.
    void SetLog(RequestLog a_log) { m_log = std::move(a_log); }

    void Release() {
        std::lock_guard lock(m_mutex);
        m_released = true;
        m_wake.notify_all();
    }

    /// The "Range" header of every request, in order, "" when there was none.
    std::vector<std::string> Ranges() const {
        std::lock_guard lock(m_mutex);
        return m_ranges;
    }
    /// The path of every request, in order.
    std::vector<std::string> Paths() const {
        std::lock_guard lock(m_mutex);
        return m_paths;
    }
    int InFlight() const { return m_inFlight; }
    int MostInFlight() const { return m_mostInFlight; }
    int Requests() const {
        std::lock_guard lock(m_mutex);
        return static_cast<int>(m_ranges.size());
    }

private:
    /// False only for a well-formed "Range" header of which no range starts inside the file, which
    /// the answer is 416 to. No header, or one that cannot be read, asks for the whole file.
    static bool RangeSatisfiable(std::string_view a_header, std::size_t a_size) {
        constexpr std::string_view kUnit = "bytes=";
        if (!a_header.starts_with(kUnit))
            return true;
        const auto number = [](std::string_view a_text, std::uint64_t& a_value) {
            const auto [end, error] = std::from_chars(a_text.data(), a_text.data() + a_text.size(), a_value);
            return !a_text.empty() && error == std::errc() && end == a_text.data() + a_text.size();
        };
        bool satisfiable = false;
        std::string_view set = a_header.substr(kUnit.size());
        while (true) {
            const std::size_t comma = set.find(',');
            std::string_view range = set.substr(0, comma);
            while (range.starts_with(' '))
                range.remove_prefix(1);
            const std::size_t dash = range.find('-');
            if (dash == std::string_view::npos)
                return true;
            std::uint64_t first = 0;
            std::uint64_t last = 0;
            if (dash == 0) {
                // A suffix: the last N bytes, of which an empty file has none.
                if (!number(range.substr(1), last))
                    return true;
                satisfiable = satisfiable || (last > 0 && a_size > 0);
            } else {
                if (!number(range.substr(0, dash), first))
                    return true;
                if (dash + 1 < range.size() && (!number(range.substr(dash + 1), last) || last < first))
                    return true;
                satisfiable = satisfiable || first < a_size;
            }
            if (comma == std::string_view::npos)
                return satisfiable;
            set.remove_prefix(comma + 1);
        }
    }

    void Serve(const httplib::Request& a_request, httplib::Response& a_response) {
        File file;
        {
            std::lock_guard lock(m_mutex);
            m_ranges.push_back(a_request.get_header_value("Range"));
            m_paths.push_back(a_request.matches[1]);
            const auto found = m_files.find(a_request.matches[1]);
            if (m_log) {
                const std::string range = a_request.get_header_value("Range");
                m_log("resources: " + a_request.path + (range.empty() ? "" : " " + range) +
                      (found == m_files.end() ? " -> 404" : ""));
            }
            if (found == m_files.end()) {
                a_response.status = 404;
                return;
            }
            file = found->second;
            if (file.fault == EFault::CutOnce)
                found->second.fault = EFault::None;
        }
        const int now = ++m_inFlight;
        for (int most = m_mostInFlight; now > most && !m_mostInFlight.compare_exchange_weak(most, now);) {
        }
        if (file.fault == EFault::Hold) {
            std::unique_lock lock(m_mutex);
            m_wake.wait(lock, [this] { return m_released; });
        }
        const auto done = [this](bool) { --m_inFlight; };
        if (file.fault == EFault::IgnoreRange || file.fault == EFault::Replace) {
            // Chunked, so that the server's own range handling leaves the reply alone.
            const std::string body = file.fault == EFault::Replace ? file.replacement : file.content;
            a_response.status = 200;
            a_response.set_chunked_content_provider(
                "application/octet-stream",
                [body](std::size_t a_offset, httplib::DataSink& a_sink) {
                    if (a_offset < body.size())
                        a_sink.write(body.data() + a_offset, body.size() - a_offset);
                    a_sink.done();
                    return true;
                },
                done);
            return;
        }
        if (!RangeSatisfiable(a_request.get_header_value("Range"), file.content.size())) {
            --m_inFlight;
            a_response.status = 416;
            a_response.set_header("Content-Range", "bytes */" + std::to_string(file.content.size()));
            return;
        }
        if (file.content.empty()) {
            --m_inFlight;
            a_response.set_content("", "application/octet-stream");
            return;
        }
        const std::string content = file.content;
        const std::size_t cutAt = file.fault == EFault::CutOnce ? file.cutAt : std::string::npos;
        a_response.set_content_provider(
            content.size(), "application/octet-stream",
            [content, cutAt](std::size_t a_offset, std::size_t a_length, httplib::DataSink& a_sink) {
                const std::size_t end = std::min(a_offset + a_length, cutAt);
                if (a_offset < end)
                    a_sink.write(content.data() + a_offset, end - a_offset);
                return end == a_offset + a_length;
            },
            done);
    }

    httplib::Server m_server;
    RequestLog m_log;
    std::thread m_thread;
    int m_port = 0;
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_released = false;
    std::map<std::string, File> m_files;
    std::vector<std::string> m_ranges;
    std::vector<std::string> m_paths;
    std::atomic<int> m_inFlight{0};
    std::atomic<int> m_mostInFlight{0};
};

}  // namespace korvane::standin
