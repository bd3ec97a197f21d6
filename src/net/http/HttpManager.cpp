/*
 * Sends lobby messages and plain text requests through m_client and hands the outcome to
 * callbacks. A lobby message is compressed, encrypted and Base64-encoded, and its reply goes
 * through the reverse steps. Tick must keep running for replies to arrive, unless WaitForReplies
 * is used; after the manager is cleared, replies are dropped without a call.
 */
#include "net/http/HttpManager.h"

#include "core/Logger.h"
#include "net/http/AESEncryption.h"
#include "net/http/CLZF2.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>
#include <stdexcept>

namespace korvane {

namespace {

constexpr const char* kErrorPrefix = "Negotiation Request Finished with Error! ";

bool HasLineBreak(std::string_view a_text) {
    return a_text.find_first_of("\r\n") != std::string_view::npos;
}

}  // namespace

// Going through m_client keeps the failure callback from running inside Post, so the caller can
// finish its own work first.
void HttpManager::Fail(const OnFailed& a_onFailed, std::string a_text) {
    // Reported from the next tick, as a failure of the exchange itself would be.
    m_client.Refuse(std::move(a_text), [this, a_onFailed](const HttpResponse& a_response) {
        if (!IsCleared() && a_onFailed)
            a_onFailed(static_cast<int>(HttpResponse::EState::Error), a_response.error);
    });
}

void HttpManager::Post(std::string_view msgName, std::string_view a_addr, int a_port, std::string_view a_msg,
                       int a_timeout, OnSuccess a_onSuccess, OnFailed a_onFailed) {
    // These three texts end up in the URL or a header, where a line break would end the line
    // early.
    if (HasLineBreak(msgName) || HasLineBreak(a_addr) || HasLineBreak(m_accessToken)) {
        Fail(a_onFailed, std::string(kErrorPrefix) + "the message name, address or access token holds a line break");
        return;
    }
    std::string path(msgName);
    std::replace(path.begin(), path.end(), '_', '/');
    m_url = fmt::format("{0}://{2}:{1}/{3}", m_isHttps ? "https" : "http", a_port, a_addr, path);

    HttpRequest request;
    request.method = HttpRequest::EMethod::Post;
    request.url = m_url;
    try {
        // Compression comes first because encrypted bytes hardly compress. A key of the wrong size
        // throws here, so the failure is reported and nothing is sent.
        request.body = Base64Encode(AESEncryption::AESEncrypt(CLZF2::CompressGZip(a_msg), m_key));
    } catch (const std::exception& a_error) {
        Fail(a_onFailed, std::string(kErrorPrefix) + a_error.what());
        return;
    }
    request.headers.emplace_back("Content-Type", "application/json");
    if (!m_accessToken.empty())
        request.headers.emplace_back("Authorization", m_accessToken);
    request.timeoutSeconds = a_timeout > 0 ? a_timeout : 0;

    Logger::LogEx("net", "HttpManager.Post {0}", m_url);
    // m_key is read again when the reply arrives, so it must stay the same while a request is
    // under way. The callbacks are captured by value and outlive this call.
    m_client.Send(std::move(request), [this, a_onSuccess, a_onFailed](const HttpResponse& a_response) {
        if (IsCleared())
            return;
        using EState = HttpResponse::EState;
        // The failure codes tell the cases apart: 3 for an HTTP error status, 4 for an error of
        // the exchange or a reply that cannot be decoded, 5 for an abort, 6 for a connection
        // time-out and 7 for a request time-out.
        switch (a_response.state) {
            case EState::Finished:
                if (!a_response.IsSuccess()) {
                    if (a_onFailed)
                        a_onFailed(3, fmt::format("Negotiation Request Finished Successfully, but the server sent an "
                                                  "error. Status Code: {0}-{1} Message: {2}",
                                                  a_response.statusCode, a_response.statusMessage, a_response.body));
                    return;
                }
                {
                    std::string bytes;
                    // Only the decoding is guarded. The success callback runs after the block, so
                    // an exception of its own is not reported as a damaged reply.
                    try {
                        bytes = CLZF2::UnGZip(AESEncryption::AESDecrypt(Base64Decode(a_response.body), m_key));
                    } catch (const std::exception& a_error) {
                        if (a_onFailed)
                            a_onFailed(4, std::string(kErrorPrefix) + a_error.what());
                        return;
                    }
                    if (a_onSuccess)
                        a_onSuccess(bytes);
                }
                return;
            case EState::Error:
                if (a_onFailed)
                    a_onFailed(4, std::string(kErrorPrefix) +
                                      (a_response.error.empty() ? std::string("No Exception") : a_response.error));
                return;
            case EState::Aborted:
                if (a_onFailed)
                    a_onFailed(5, "Negotiation Request Aborted!");
                return;
            case EState::ConnectionTimedOut:
                if (a_onFailed)
                    a_onFailed(6, "Negotiation Request - Connection Timed Out!");
                return;
            case EState::TimedOut:
                if (a_onFailed)
                    a_onFailed(7, "Negotiation Request - Processing the request Timed Out!");
                return;
        }
    });
}

void HttpManager::Get(std::string url, std::string a_form, Enctype enctype, OnText a_fun) {
    SendText(HttpRequest::EMethod::Get, std::move(url), std::move(a_form), enctype, std::move(a_fun));
}

void HttpManager::Post(std::string url, std::string a_form, Enctype enctype, OnText a_fun) {
    SendText(HttpRequest::EMethod::Post, std::move(url), std::move(a_form), enctype, std::move(a_fun));
}

// The form travels as the request body for Get as well and is not added to the URL. An encoding
// other than Json or Default sends no content type from here. The callback runs only on success; a
// failed request ends without a call.
void HttpManager::SendText(HttpRequest::EMethod a_method, std::string a_url, std::string a_form, Enctype a_enctype,
                           OnText a_fun) {
    HttpRequest request;
    request.method = a_method;
    request.url = std::move(a_url);
    request.body = std::move(a_form);
    if (a_enctype == Enctype::Json)
        request.headers.emplace_back("Content-Type", "application/json");
    else if (a_enctype == Enctype::Default)
        request.headers.emplace_back("Content-Type", "application/x-www-form-urlencoded;charset=utf-8");
    m_client.Send(std::move(request), [this, a_fun](const HttpResponse& a_response) {
        if (!IsCleared() && a_response.IsSuccess() && a_fun)
            a_fun(a_response.body);
    });
}

std::string HttpManager::ReplaceSpecificSymbol(std::string_view url) {
    return UrlEscape(url);
}

void HttpManager::WaitForReplies(int a_nMaxMs) {
    // Holds the manager until Wait returns, even if the last outside reference goes meanwhile; the
    // reply callbacks use its raw pointer.
    const std::shared_ptr<HttpManager> keep = shared_from_this();
    m_client.Wait(a_nMaxMs);
}

// The elapsed time is not used: request time-outs are not counted here.
void HttpManager::Tick(float) {
    m_client.Poll();
}

}  // namespace korvane
