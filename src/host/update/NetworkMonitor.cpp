/*
 * Sends a small request at intervals and turns its outcome into a reachability, which the listener
 * hears only when it changes. One probe runs at a time.
 */
#include "host/update/NetworkMonitor.h"

#include "base/http/HttpClient.h"

namespace korvane {

NetworkMonitor::NetworkMonitor(HttpClient& a_client)
    : m_client(a_client), m_self(std::make_shared<NetworkMonitor*>(this)) {}

NetworkMonitor::~NetworkMonitor() {
    *m_self = nullptr;
}

void NetworkMonitor::Report(ENetworkReachability a_reachability) {
    if (a_reachability == m_reachability)
        return;
    // Stored before the call, so a listener that asks `GetReachability` gets the new value.
    m_reachability = a_reachability;
    if (m_listener)
        m_listener(a_reachability);
}

void NetworkMonitor::Update(float a_deltaSeconds) {
    // The clock stands still during a probe: with a 5-second interval, a probe that takes 2
    // seconds puts about 7 between two requests.
    if (m_interval <= 0 || m_url.empty() || m_probing)
        return;
    m_sinceProbe += a_deltaSeconds;
    if (m_sinceProbe < m_interval)
        return;
    m_sinceProbe = 0;
    // Set before sending, so that the callback is what clears it, however soon it comes.
    m_probing = true;
    HttpRequest request;
    request.url = m_url;
    request.headers.emplace_back("Range", "bytes=0-0");
    request.timeoutSeconds = 5;
    m_client.Send(std::move(request), [self = m_self](const HttpResponse& a_response) {
        NetworkMonitor* monitor = *self;
        if (!monitor)
            return;
        monitor->m_probing = false;
        // Any status line means the server was reached, whatever it thought of the request.
        const bool answered = a_response.statusCode > 0;
        monitor->Report(answered ? ENetworkReachability::Wifi : ENetworkReachability::None);
    });
}

}  // namespace korvane
