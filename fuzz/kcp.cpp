// KCP segments from the peer. The first byte picks the settings (bit 0: no delay, bit 1: no
// congestion control, bits 2-3: fast resend, bit 4: small windows); then comes a run of datagrams,
// each after a byte giving its length. A length of 0 moves the clock on instead, so that
// retransmissions and window probes fire. A few messages are in flight beforehand, so that
// acknowledgements have something to acknowledge.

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
    if (a_size == 0)
        return 0;
    const std::uint8_t settings = a_data[0];
    std::size_t sent = 0;
    korvane::Kcp kcp(kConv, [&sent](std::span<const std::uint8_t> a_datagram) {
        if (a_datagram.size() < korvane::Kcp::kHeaderSize)
            std::abort();
        sent += a_datagram.size();
    });
    kcp.SetNoDelay(settings & 1, 10, (settings >> 2) & 3, settings & 2);
    if (settings & 16)
        kcp.SetWindowSize(4, 4);
    const std::vector<std::uint8_t> small(10, 'a');
    const std::vector<std::uint8_t> large(3000, 'b');
    if (kcp.Send(small) != 0 || kcp.Send(large) != 0 || kcp.Send(small) != 0)
        std::abort();

    std::uint32_t now = 0;
    kcp.Update(now);
    std::span<const std::uint8_t> rest(a_data + 1, a_size - 1);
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
