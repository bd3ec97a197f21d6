#pragma once

#include <functional>
#include <memory>
#include <string>

namespace korvane {

class HttpClient;

/// How the device reaches the network.
enum class ENetworkReachability { None = 0, Carrier = 1, Wifi = 2 };

/// Watches reachability and tells its listener when it changes. A desktop has no radio to ask,
/// so reachability is what the resource server says: every few seconds the monitor asks it for one
/// byte of a file, and an answer of any kind counts as `Wifi` (a wired or local network), no answer
/// as `None`. `Carrier` is never reported here. Until the first probe ends the network counts as
/// reachable, so a start is not held back by the monitor.
class NetworkMonitor final {
public:
    using Listener = std::function<void(ENetworkReachability)>;

    explicit NetworkMonitor(HttpClient& a_client);
    ~NetworkMonitor();
    NetworkMonitor(const NetworkMonitor&) = delete;
    NetworkMonitor& operator=(const NetworkMonitor&) = delete;

    void SetListener(Listener a_listener) { m_listener = std::move(a_listener); }
    /// The URL asked; empty stops probing.
    void SetProbeUrl(std::string a_url) { m_url = std::move(a_url); }
    /// Seconds between probes; 0 or less stops probing.
    void SetProbeInterval(float a_seconds) { m_interval = a_seconds; }

    ENetworkReachability GetReachability() const { return m_reachability; }
    /// Takes a reachability found by any means, telling the listener when it changed.
    void Report(ENetworkReachability a_reachability);
    /// Steps the probe clock by real seconds.
    void Update(float a_deltaSeconds);

private:
    HttpClient& m_client;
    Listener m_listener;
    std::string m_url;
    float m_interval = 5.f;
    float m_sinceProbe = 0.f;
    ENetworkReachability m_reachability = ENetworkReachability::Wifi;
    // Shared with a probe in flight, so that its answer after the monitor is gone is dropped.
    std::shared_ptr<NetworkMonitor*> m_self;
    bool m_probing = false;
};

}  // namespace korvane
