// KCP segments from the peer. The input is a run of datagrams, each after a byte giving its length;
// a length of 0 moves the clock on instead, so that retransmissions and window probes fire. A few
// messages are in flight beforehand, so that acknowledgements have something to acknowledge.

#include "net/Kcp.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

namespace {

constexpr std::uint32_t kConv = 1;

void Drain(korvane::Kcp& a_kcp) {
    for (int size = a_kcp.PeekSize(); size >= 0; size = a_kcp.PeekSize()) {
        std::vector<std::uint8_t> message(static_cast<std::size_t>(size));
        if (size > 0 && a_kcp.Recv(std::span<std::uint8_t>(message.data(), message.size() - 1)) != -2)
            std::abort();
        if (a_kcp.Recv(message) != size)
            std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* a_data, std::size_t a_size) {
    std::size_t sent = 0;
    korvane::Kcp kcp(kConv, [&sent](std::span<const std::uint8_t> a_datagram) {
        if (a_datagram.size() < korvane::Kcp::kHeaderSize)
            std::abort();
        sent += a_datagram.size();
    });
    kcp.SetNoDelay(true, 10, 2, true);
    const std::vector<std::uint8_t> small(10, 'a');
    const std::vector<std::uint8_t> large(3000, 'b');
    if (kcp.Send(small) != 0 || kcp.Send(large) != 0 || kcp.Send(small) != 0)
        std::abort();

    std::uint32_t now = 0;
    kcp.Update(now);
    std::span<const std::uint8_t> rest(a_data, a_size);
    while (!rest.empty()) {
        const std::size_t length = std::min<std::size_t>(rest[0], rest.size() - 1);
        const auto datagram = rest.subspan(1, length);
        rest = rest.subspan(1 + length);
        if (length == 0)
            now += 100;
        else
            kcp.Input(datagram);
        kcp.Update(now);
        Drain(kcp);
    }
    return 0;
}
