#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace korvane {

struct HttpRequest {
    enum class EMethod { Get, Post };

    EMethod method = EMethod::Get;
    /// Only `http://` and `https://` addresses are fetched; any other is refused.
    std::string url;
    /// Sent as they are; a header with an empty value is left out, even one the client would add.
    std::vector<std::pair<std::string, std::string>> headers;
    /// Sent as the body for either method; a GET without one has none.
    std::string body;
    /// The limit for the whole exchange, the reply included; 0 or less keeps the client's default.
    int timeoutSeconds = 0;
    /// When set, the reply's body goes here piece by piece, with the status code of the reply it
    /// belongs to, instead of into the response. Returning false ends the transfer with `Error`.
    std::function<bool(long a_status, std::string_view a_piece)> onBody;
    /// Ends the transfer with `TimedOut` once no byte has arrived for this many seconds; 0 or
    /// less never does. For long downloads, where a limit on the whole exchange cannot be set.
    int stallSeconds = 0;
};

struct HttpResponse {
    /// How the request ended. The numbers are the ones the script module sees.
    enum class EState {
        Finished = 3,
        Error = 4,
        Aborted = 5,
        ConnectionTimedOut = 6,
        TimedOut = 7,
    };

    EState state = EState::Error;
    long statusCode = 0;
    /// The reason phrase of the status line, "Not Found".
    std::string statusMessage;
    std::string body;
    /// What went wrong when the state is not `Finished`.
    std::string error;

    bool IsSuccess() const { return state == EState::Finished && statusCode >= 200 && statusCode < 300; }
};

/// HTTP requests that never block a frame: `Send` starts a transfer, `Poll` (once a frame, on the
/// main thread) moves every transfer on as far as it can without waiting, and calls the
/// completions of those that ended, on that same thread. Certificates are always verified.
class HttpClient {
public:
    using Completion = std::function<void(const HttpResponse&)>;

    HttpClient();
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    /// Starts the request. A request that cannot be made (another scheme, a line break in a
    /// header) completes with `Error` at the next `Poll`, like any other failure.
    void Send(HttpRequest a_request, Completion a_onDone);
    /// Completes `a_onDone` with `Error` and `a_error` at the next `Poll`, for a request its
    /// caller found it could not make.
    void Refuse(std::string a_error, Completion a_onDone);
    /// Advances the transfers and calls the completions of finished ones. A completion may send
    /// new requests; those start in the next `Poll`. What a completion throws passes to the caller,
    /// and the completions after it are called at the next `Poll`.
    void Poll();
    std::size_t GetPendingCount() const;

    /// Polls until nothing is pending or `a_nMaxMs` milliseconds of waiting have passed; for tools
    /// and tests, never for the frame.
    void Wait(int a_nMaxMs);

private:
    struct Transfer;
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

/// `a_text` with every byte but letters, digits and "-._~" written as %XX.
std::string UrlEscape(std::string_view a_text);

}  // namespace korvane
