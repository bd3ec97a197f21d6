#include "base/http/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <mutex>

namespace korvane {

namespace {

void GlobalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

bool HasSchemeWeSpeak(const std::string& a_url) {
    auto startsWith = [&](const char* a_prefix) {
        const std::size_t length = std::char_traits<char>::length(a_prefix);
        if (a_url.size() < length)
            return false;
        return std::equal(a_prefix, a_prefix + length, a_url.begin(),
                          [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
    };
    return startsWith("http://") || startsWith("https://");
}

bool HasLineBreak(const std::string& a_text) {
    return a_text.find_first_of("\r\n") != std::string::npos;
}

}  // namespace

struct HttpClient::Transfer {
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    HttpRequest request;
    Completion onDone;
    HttpResponse response;
    char errorBuffer[CURL_ERROR_SIZE] = {};

    ~Transfer() {
        if (headers)
            curl_slist_free_all(headers);
        if (easy)
            curl_easy_cleanup(easy);
    }

    static std::size_t OnBody(char* a_data, std::size_t a_size, std::size_t a_count, void* a_self) {
        auto* self = static_cast<Transfer*>(a_self);
        if (!self->request.onBody) {
            self->response.body.append(a_data, a_size * a_count);
            return a_size * a_count;
        }
        long status = 0;
        curl_easy_getinfo(self->easy, CURLINFO_RESPONSE_CODE, &status);
        // Any count but the one given tells curl to stop.
        return self->request.onBody(status, std::string_view(a_data, a_size * a_count)) ? a_size * a_count : 0;
    }

    // Keeps the reason phrase of the last status line, which curl does not report by itself.
    static std::size_t OnHeader(char* a_data, std::size_t a_size, std::size_t a_count, void* a_self) {
        const std::string_view line(a_data, a_size * a_count);
        if (line.starts_with("HTTP/")) {
            std::string_view rest = line.substr(std::min(line.find(' '), line.size()));
            rest.remove_prefix(std::min(rest.find_first_not_of(' '), rest.size()));
            rest.remove_prefix(std::min(rest.find(' '), rest.size()));
            rest.remove_prefix(std::min(rest.find_first_not_of(' '), rest.size()));
            while (!rest.empty() && (rest.back() == '\r' || rest.back() == '\n'))
                rest.remove_suffix(1);
            static_cast<Transfer*>(a_self)->response.statusMessage = std::string(rest);
        }
        return a_size * a_count;
    }
};

struct HttpClient::Impl {
    CURLM* multi = nullptr;
    std::vector<std::unique_ptr<Transfer>> running;
    // Requests refused before they started, completed at the next poll like any other failure.
    std::vector<std::unique_ptr<Transfer>> refused;
};

HttpClient::HttpClient() : m_impl(std::make_unique<Impl>()) {
    GlobalInit();
    m_impl->multi = curl_multi_init();
}

HttpClient::~HttpClient() {
    for (auto& transfer : m_impl->running)
        curl_multi_remove_handle(m_impl->multi, transfer->easy);
    m_impl->running.clear();
    curl_multi_cleanup(m_impl->multi);
}

void HttpClient::Send(HttpRequest a_request, Completion a_onDone) {
    auto transfer = std::make_unique<Transfer>();
    transfer->request = std::move(a_request);
    transfer->onDone = std::move(a_onDone);
    const HttpRequest& request = transfer->request;

    auto refuse = [&](std::string a_why) {
        transfer->response.state = HttpResponse::EState::Error;
        transfer->response.error = std::move(a_why);
        m_impl->refused.push_back(std::move(transfer));
    };
    if (!HasSchemeWeSpeak(request.url))
        return refuse("only http and https addresses are fetched");
    for (const auto& [name, value] : request.headers) {
        if (HasLineBreak(name) || HasLineBreak(value) || name.find(':') != std::string::npos)
            return refuse("a header holds a line break or a colon in its name");
    }

    CURL* easy = curl_easy_init();
    if (!easy)
        return refuse("the HTTP client could not make a request");
    transfer->easy = easy;
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorBuffer);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::OnBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &Transfer::OnHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, transfer.get());
    if (request.timeoutSeconds > 0)
        curl_easy_setopt(easy, CURLOPT_TIMEOUT, static_cast<long>(request.timeoutSeconds));

    if (request.stallSeconds > 0) {
        curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, static_cast<long>(request.stallSeconds));
    }
    const bool hasBody = request.method == HttpRequest::EMethod::Post || !request.body.empty();
    if (hasBody) {
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.body.data());
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        if (request.method == HttpRequest::EMethod::Get)
            curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, "GET");
    }

    // A body would otherwise get a form content type and a wait for "100 Continue" that the
    // request never asked for.
    bool hasContentType = false;
    for (const auto& [name, value] : request.headers) {
        const std::string line = value.empty() ? name + ":" : name + ": " + value;
        transfer->headers = curl_slist_append(transfer->headers, line.c_str());
        hasContentType = hasContentType || curl_strequal(name.c_str(), "Content-Type");
    }
    if (hasBody && !hasContentType)
        transfer->headers = curl_slist_append(transfer->headers, "Content-Type:");
    transfer->headers = curl_slist_append(transfer->headers, "Expect:");
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers);

    curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());
    if (curl_multi_add_handle(m_impl->multi, easy) != CURLM_OK)
        return refuse("the HTTP client could not start a request");
    m_impl->running.push_back(std::move(transfer));
}

void HttpClient::Refuse(std::string a_error, Completion a_onDone) {
    auto transfer = std::make_unique<Transfer>();
    transfer->onDone = std::move(a_onDone);
    transfer->response.state = HttpResponse::EState::Error;
    transfer->response.error = std::move(a_error);
    m_impl->refused.push_back(std::move(transfer));
}

void HttpClient::Poll() {
    std::vector<std::unique_ptr<Transfer>> done = std::move(m_impl->refused);
    m_impl->refused.clear();

    int stillRunning = 0;
    curl_multi_perform(m_impl->multi, &stillRunning);
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(m_impl->multi, &queued)) {
        if (message->msg != CURLMSG_DONE)
            continue;
        Transfer* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        HttpResponse& response = transfer->response;
        const CURLcode result = message->data.result;
        if (result == CURLE_OK) {
            response.state = HttpResponse::EState::Finished;
            curl_easy_getinfo(transfer->easy, CURLINFO_RESPONSE_CODE, &response.statusCode);
        } else if (result == CURLE_OPERATION_TIMEDOUT) {
            // A time-out before the connection was made is told apart from one while talking.
            curl_off_t connected = 0;
            curl_easy_getinfo(transfer->easy, CURLINFO_CONNECT_TIME_T, &connected);
            response.state = connected == 0 ? HttpResponse::EState::ConnectionTimedOut : HttpResponse::EState::TimedOut;
            response.error = transfer->errorBuffer[0] ? transfer->errorBuffer : curl_easy_strerror(result);
        } else {
            response.state =
                result == CURLE_ABORTED_BY_CALLBACK ? HttpResponse::EState::Aborted : HttpResponse::EState::Error;
            response.error = transfer->errorBuffer[0] ? transfer->errorBuffer : curl_easy_strerror(result);
        }
        curl_multi_remove_handle(m_impl->multi, transfer->easy);
        auto it = std::find_if(m_impl->running.begin(), m_impl->running.end(),
                               [&](const auto& a_running) { return a_running.get() == transfer; });
        done.push_back(std::move(*it));
        m_impl->running.erase(it);
    }
    for (std::size_t i = 0; i < done.size(); ++i) {
        if (!done[i]->onDone)
            continue;
        try {
            done[i]->onDone(done[i]->response);
        } catch (...) {
            // The transfers after a failing callback complete at the next poll instead of being lost.
            for (std::size_t rest = i + 1; rest < done.size(); ++rest)
                m_impl->refused.push_back(std::move(done[rest]));
            throw;
        }
    }
}

std::size_t HttpClient::GetPendingCount() const {
    return m_impl->running.size() + m_impl->refused.size();
}

void HttpClient::Wait(int a_nMaxMs) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(a_nMaxMs);
    while (GetPendingCount() > 0 && std::chrono::steady_clock::now() < deadline) {
        curl_multi_poll(m_impl->multi, nullptr, 0, 10, nullptr);
        Poll();
    }
}

}  // namespace korvane

namespace korvane {

std::string UrlEscape(std::string_view a_text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string escaped;
    for (const char c : a_text) {
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) || c == '-' || c == '.' || c == '_' || c == '~') {
            escaped += c;
        } else {
            escaped += '%';
            escaped += kHex[byte >> 4];
            escaped += kHex[byte & 15];
        }
    }
    return escaped;
}

}  // namespace korvane
