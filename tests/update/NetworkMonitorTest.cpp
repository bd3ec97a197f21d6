#include "host/update/NetworkMonitor.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "base/http/HttpClient.h"
#include "servers/FileServer.h"

namespace korvane {
namespace {

using standin::FileServer;

TEST(NetworkMonitor, ReportsWhetherTheResourceServerAnswersAndOnlyChanges) {
    HttpClient client;
    NetworkMonitor monitor(client);
    std::vector<ENetworkReachability> reports;
    monitor.SetListener([&](ENetworkReachability a_reachability) { reports.push_back(a_reachability); });
    monitor.SetProbeInterval(1);
    const auto probe = [&] {
        monitor.Update(1);
        client.Wait(5000);
    };

    std::string closedUrl;
    {
        FileServer server;
        // An error status is still an answer: the network reaches the server.
        monitor.SetProbeUrl(server.Url("Android/ver"));
        probe();
        EXPECT_EQ(monitor.GetReachability(), ENetworkReachability::Wifi);
        EXPECT_TRUE(reports.empty()) << "the network counted as reachable from the start";
        EXPECT_EQ(server.Ranges(), std::vector<std::string>{"bytes=0-0"}) << "a probe asks for one byte";
        closedUrl = server.Url("Android/ver");
    }
    // The stand-in is gone; nothing listens on its port now.
    monitor.SetProbeUrl(closedUrl);
    probe();
    probe();
    EXPECT_EQ(reports, std::vector<ENetworkReachability>{ENetworkReachability::None});

    FileServer back;
    monitor.SetProbeUrl(back.Url("Android/ver"));
    monitor.Update(0.5f);
    client.Wait(100);
    EXPECT_EQ(back.Requests(), 0) << "no probe before its interval";
    probe();
    EXPECT_EQ(reports, (std::vector<ENetworkReachability>{ENetworkReachability::None, ENetworkReachability::Wifi}));
}

}  // namespace
}  // namespace korvane
