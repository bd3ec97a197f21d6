#pragma once

#include "base/Callback.h"
#include "base/http/HttpClient.h"
#include "core/IUpdate.h"
#include "core/Singleton.h"

#include <string>
#include <string_view>

namespace korvane {

enum class Enctype {
    Default = 0,
    Multi = 1,
    Json = 2,
    Text = 3,
};

/// The lobby's message channel over HTTP. `Post` gzips a serialized request, encrypts it under
/// `key` with the initialisation vector `AESEncryption.key1`, Base64-encodes it and posts it to
/// the message's path; the reply is decoded the opposite way and its bytes go to the success
/// callback. Failures go to the failure callback with the request's state and a text. Two plain
/// text forms serve other endpoints. Requests are moved on by `Tick` and their callbacks are
/// called from it; a manager destroyed with requests pending calls none of them.
class HttpManager final : public Singleton<HttpManager>, public IUpdate {
public:
    using OnSuccess = Callback<void(const std::string&)>;
    using OnFailed = Callback<void(int, const std::string&)>;
    using OnText = Callback<void(const std::string&)>;

    using Singleton<HttpManager>::Get;

    /// The encrypted lobby post of `a_msg` to "http://{a_addr}:{a_port}/{msgName with _ as /}".
    /// `a_timeout` seconds bound the whole exchange when above 0.
    void Post(std::string_view msgName, std::string_view a_addr, int a_port, std::string_view a_msg, int a_timeout,
              OnSuccess a_onSuccess, OnFailed a_onFailed);
    /// A GET of `url`; a non-empty form is sent as its body. `a_fun` gets the reply's text on success.
    void Get(std::string url, std::string a_form, Enctype enctype, OnText a_fun);
    /// A POST of the form to `url`; `a_fun` gets the reply's text on success.
    void Post(std::string url, std::string a_form, Enctype enctype, OnText a_fun);

    /// `url` escaped for use inside an address.
    static std::string ReplaceSpecificSymbol(std::string_view url);

    void Tick(float a_fElapsed) override;

    /// The AES key, from the setting `HttpManager.key`; never logged.
    const std::string& GetKey() const { return m_key; }
    void SetKey(std::string a_key) { m_key = std::move(a_key); }
    /// Sent as the "Authorization" header when not empty; never logged.
    const std::string& GetAccessToken() const { return m_accessToken; }
    void SetAccessToken(std::string a_token) { m_accessToken = std::move(a_token); }
    bool GetIsHttps() const { return m_isHttps; }
    void SetIsHttps(bool a_bHttps) { m_isHttps = a_bHttps; }
    /// The address of the last encrypted post.
    const std::string& GetUrl() const { return m_url; }

    /// Polls until no request is pending or `a_nMaxMs` ms have passed; for tools and tests.
    void WaitForReplies(int a_nMaxMs);

protected:
    void _Initialize() override { m_isHttps = false; }
    void _Clear() override {}

private:
    void SendText(HttpRequest::EMethod a_method, std::string a_url, std::string a_form, Enctype a_enctype,
                  OnText a_fun);
    void Fail(const OnFailed& a_onFailed, std::string a_text);

    HttpClient m_client;
    std::string m_url = "http://127.0.0.1:9550/register";
    std::string m_key;
    std::string m_accessToken;
    bool m_isHttps = false;
};

}  // namespace korvane
