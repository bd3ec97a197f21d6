/*
 * Send cuts a message into segments on m_sendQueue; Flush numbers them, moves them to m_sendBuffer
 * and transmits them until Input sees them acknowledged. Incoming segments are sorted into
 * m_receiveBuffer by Input, move to m_receiveQueue once they continue the sequence, and are joined
 * into messages by Recv. Input only records the acknowledgements and window replies it owes, and
 * Flush writes them. Flush does nothing until a first Update has set the clock.
 */
#include "net/Kcp.h"

#include <algorithm>
#include <cstring>

namespace korvane {

namespace {

// A receiver keeps at most this many segments of one message, so a sender never cuts a message
// into more; it is the default receive window, which every standard peer has at least.
constexpr std::uint32_t kMaxFragments = 127;
constexpr std::uint32_t kMinRtoNoDelay = 30;
constexpr std::uint32_t kMinRto = 100;
constexpr std::uint32_t kMaxRto = 60000;
constexpr std::uint32_t kProbeInitial = 7000;
constexpr std::uint32_t kProbeLimit = 120000;
constexpr std::uint32_t kFastResendLimit = 5;
constexpr std::size_t kSpareBuffers = 256;

// Sequence numbers and clocks wrap at 32 bits, so order is the sign of the difference.
std::int32_t Diff(std::uint32_t a_later, std::uint32_t a_earlier) {
    // Unsigned subtraction wraps, so 5 minus 0xFFFFFFFE is 7 and 5 counts as later. This holds
    // while the two values are less than half the 32-bit range apart.
    return static_cast<std::int32_t>(a_later - a_earlier);
}

void Put16(std::vector<std::uint8_t>& a_out, std::uint16_t a_value) {
    a_out.push_back(static_cast<std::uint8_t>(a_value));
    a_out.push_back(static_cast<std::uint8_t>(a_value >> 8));
}

void Put32(std::vector<std::uint8_t>& a_out, std::uint32_t a_value) {
    for (int shift = 0; shift < 32; shift += 8)
        a_out.push_back(static_cast<std::uint8_t>(a_value >> shift));
}

std::uint16_t Get16(const std::uint8_t* a_bytes) {
    return static_cast<std::uint16_t>(a_bytes[0] | (a_bytes[1] << 8));
}

std::uint32_t Get32(const std::uint8_t* a_bytes) {
    return static_cast<std::uint32_t>(a_bytes[0]) | (static_cast<std::uint32_t>(a_bytes[1]) << 8) |
           (static_cast<std::uint32_t>(a_bytes[2]) << 16) | (static_cast<std::uint32_t>(a_bytes[3]) << 24);
}

}  // namespace

Kcp::Kcp(std::uint32_t a_conv, Output a_output) : m_output(std::move(a_output)), m_conv(a_conv) {
    m_outBuffer.reserve(m_mtu);
}

std::size_t Kcp::MaxMessageSize() const {
    // With the default MTU of 1400, m_mss is 1376 and the limit is 127 * 1376 = 174752 bytes.
    return static_cast<std::size_t>(kMaxFragments) * m_mss;
}

int Kcp::Send(std::span<const std::uint8_t> a_message) {
    if (a_message.size() > MaxMessageSize())
        return -1;
    // An empty message still takes one segment, so that it arrives as a message. Otherwise the
    // count rounds up: 3000 bytes at an m_mss of 1376 become segments of 1376, 1376 and 248 bytes.
    const std::size_t count = a_message.empty() ? 1 : (a_message.size() + m_mss - 1) / m_mss;
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t offset = i * m_mss;
        const std::size_t length = std::min<std::size_t>(m_mss, a_message.size() - offset);
        Segment segment;
        segment.data = TakeBuffer();
        segment.data.assign(a_message.begin() + static_cast<std::ptrdiff_t>(offset),
                            a_message.begin() + static_cast<std::ptrdiff_t>(offset + length));
        // Counts the segments that follow in the same message, so three segments carry 2, 1, 0 and
        // zero marks the end.
        segment.frg = static_cast<std::uint8_t>(count - i - 1);
        m_sendQueue.push_back(std::move(segment));
    }
    return 0;
}

int Kcp::Input(std::span<const std::uint8_t> a_datagram) {
    if (a_datagram.size() < kHeaderSize)
        return -1;
    // Kept to tell, after the loop, whether this datagram acknowledged anything new; only then may
    // the congestion window grow.
    const std::uint32_t previousUna = m_sndUna;
    bool sawAck = false;
    std::uint32_t maxAck = 0;
    const std::uint8_t* cursor = a_datagram.data();
    std::size_t remaining = a_datagram.size();
    while (remaining >= kHeaderSize) {
        Segment header;
        header.conv = Get32(cursor);
        header.cmd = cursor[4];
        header.frg = cursor[5];
        header.wnd = Get16(cursor + 6);
        header.ts = Get32(cursor + 8);
        header.sn = Get32(cursor + 12);
        header.una = Get32(cursor + 16);
        const std::uint32_t length = Get32(cursor + 20);
        cursor += kHeaderSize;
        remaining -= kHeaderSize;
        if (header.conv != m_conv)
            return -1;
        if (length > remaining)
            return -2;
        if (header.cmd < kCmdPush || header.cmd > kCmdWindowTell)
            return -3;

        // Segments of every command carry the peer's window and una, so a data segment also
        // acknowledges what we sent.
        m_rmtWnd = header.wnd;
        HandleUna(header.una);
        switch (header.cmd) {
            case kCmdAck:
                // An echoed time later than our clock gives no usable round trip, but the segment
                // is still acknowledged.
                if (Diff(m_current, header.ts) >= 0)
                    UpdateRtt(Diff(m_current, header.ts));
                HandleAck(header.sn);
                if (!sawAck || Diff(header.sn, maxAck) > 0)
                    maxAck = header.sn;
                sawAck = true;
                break;
            case kCmdPush:
                // A segment beyond the window is neither kept nor acknowledged, which leaves it to
                // the peer to resend. One below m_rcvNxt was already received, yet it is
                // acknowledged again because the earlier acknowledgement may have been lost.
                if (Diff(header.sn, m_rcvNxt + m_rcvWnd) < 0) {
                    m_acks.push_back({header.sn, header.ts});
                    if (Diff(header.sn, m_rcvNxt) >= 0)
                        HandlePush(header, {cursor, length});
                }
                break;
            case kCmdWindowAsk:
                m_probeTell = true;
                break;
            default:
                break;
        }
        cursor += length;
        remaining -= length;
    }
    // Counted once for the whole datagram with its newest acknowledgement, so many
    // acknowledgements arriving together raise fastAck by one.
    if (sawAck)
        HandleFastAck(maxAck);

    // Below m_ssthresh the window grows by one segment for each datagram that acknowledges new
    // data. From there on m_incr gathers bytes, and m_cwnd moves only once they cover another
    // segment: at an m_mss of 1376 and an m_incr of 2752, one step adds 688 + 86 = 774 bytes.
    if (Diff(m_sndUna, previousUna) > 0 && m_cwnd < m_rmtWnd) {
        if (m_cwnd < m_ssthresh) {
            ++m_cwnd;
            m_incr += m_mss;
        } else {
            // Also keeps the divisor below from being zero.
            m_incr = std::max(m_incr, m_mss);
            m_incr += (m_mss * m_mss) / m_incr + m_mss / 16;
            if ((m_cwnd + 1) * m_mss <= m_incr)
                m_cwnd = (m_incr + m_mss - 1) / m_mss;
        }
        if (m_cwnd > m_rmtWnd) {
            m_cwnd = m_rmtWnd;
            m_incr = m_rmtWnd * m_mss;
        }
    }
    return 0;
}

void Kcp::HandleUna(std::uint32_t a_una) {
    // a_una is the next number the peer expects, so everything before it has arrived: with 5, 6
    // and 7 in flight, a una of 7 releases 5 and 6.
    while (!m_sendBuffer.empty() && Diff(a_una, m_sendBuffer.front().sn) > 0) {
        GiveBack(std::move(m_sendBuffer.front().data));
        m_sendBuffer.pop_front();
    }
    m_sndUna = m_sendBuffer.empty() ? m_sndNxt : m_sendBuffer.front().sn;
}

void Kcp::HandleAck(std::uint32_t a_sn) {
    // Only numbers from m_sndUna up to, but not including, m_sndNxt can be in flight; others are
    // late repeats or were never sent.
    if (Diff(a_sn, m_sndUna) < 0 || Diff(a_sn, m_sndNxt) >= 0)
        return;
    for (auto it = m_sendBuffer.begin(); it != m_sendBuffer.end(); ++it) {
        if (it->sn == a_sn) {
            GiveBack(std::move(it->data));
            m_sendBuffer.erase(it);
            break;
        }
        // The buffer is in sequence order, so a later number here means that a_sn was released
        // before.
        if (Diff(a_sn, it->sn) < 0)
            break;
    }
    // Advances only if the oldest segment went; acknowledging one from the middle leaves m_sndUna
    // in place.
    m_sndUna = m_sendBuffer.empty() ? m_sndNxt : m_sendBuffer.front().sn;
}

void Kcp::HandleFastAck(std::uint32_t a_sn) {
    // HandleAck has run by now, so if a_sn was the oldest in flight, m_sndUna is already past it
    // and nothing older remains to count.
    if (Diff(a_sn, m_sndUna) < 0 || Diff(a_sn, m_sndNxt) >= 0)
        return;
    // Every segment older than the newest acknowledged one was skipped by the peer once more.
    for (Segment& segment : m_sendBuffer) {
        if (Diff(a_sn, segment.sn) <= 0)
            break;
        ++segment.fastAck;
    }
}

void Kcp::HandlePush(const Segment& a_header, std::span<const std::uint8_t> a_data) {
    auto position = m_receiveBuffer.end();
    // Searches from the back, because a segment arriving in order belongs at the end and is placed
    // after one comparison.
    while (position != m_receiveBuffer.begin()) {
        auto previous = std::prev(position);
        if (previous->sn == a_header.sn)
            return;  // a duplicate
        if (Diff(a_header.sn, previous->sn) > 0)
            break;
        position = previous;
    }
    Segment segment;
    segment.sn = a_header.sn;
    segment.frg = a_header.frg;
    segment.data = TakeBuffer();
    segment.data.assign(a_data.begin(), a_data.end());
    m_receiveBuffer.insert(position, std::move(segment));
    MoveReadyToReceiveQueue();
}

void Kcp::MoveReadyToReceiveQueue() {
    // Stops at the first gap: with m_rcvNxt at 5 and 5, 6 and 8 buffered, 5 and 6 move and
    // m_rcvNxt becomes 7. A full receive queue stops it too, and the rest waits until Recv makes
    // room.
    while (!m_receiveBuffer.empty() && m_receiveBuffer.front().sn == m_rcvNxt && m_receiveQueue.size() < m_rcvWnd) {
        m_receiveQueue.push_back(std::move(m_receiveBuffer.front()));
        m_receiveBuffer.pop_front();
        ++m_rcvNxt;
    }
}

int Kcp::PeekSize() const {
    if (m_receiveQueue.empty())
        return -1;
    const Segment& first = m_receiveQueue.front();
    if (first.frg == 0)
        return static_cast<int>(first.data.size());
    // The first segment tells how many follow it, so a message needs frg + 1 segments in the
    // queue.
    if (m_receiveQueue.size() < static_cast<std::size_t>(first.frg) + 1)
        return -1;
    std::size_t size = 0;
    for (const Segment& segment : m_receiveQueue) {
        size += segment.data.size();
        if (segment.frg == 0)
            return static_cast<int>(size);
    }
    return -1;
}

int Kcp::Recv(std::span<std::uint8_t> a_out) {
    const int size = PeekSize();
    if (size < 0)
        return -1;
    if (static_cast<std::size_t>(size) > a_out.size())
        return -2;
    // Must be read before the loop below empties the queue.
    const bool windowWasFull = m_receiveQueue.size() >= m_rcvWnd;
    std::size_t written = 0;
    while (!m_receiveQueue.empty()) {
        Segment& segment = m_receiveQueue.front();
        const bool last = segment.frg == 0;
        // The data pointer of an empty vector may be null, which memcpy does not accept even for
        // zero bytes.
        if (!segment.data.empty())
            std::memcpy(a_out.data() + written, segment.data.data(), segment.data.size());
        written += segment.data.size();
        GiveBack(std::move(segment.data));
        m_receiveQueue.pop_front();
        if (last)
            break;
    }
    // Segments held back by the full queue move up first, so the test below sees the room that is
    // really left.
    MoveReadyToReceiveQueue();
    // The peer stopped sending when our window closed; tell it at once that there is room again.
    if (windowWasFull && m_receiveQueue.size() < m_rcvWnd)
        m_probeTell = true;
    return size;
}

void Kcp::UpdateRtt(std::int32_t a_rtt) {
    // The timestamp is the peer's echo of ours, so it can claim any age; a round trip longer than the
    // longest time-out tells nothing more, and bounding it keeps the sums below from overflowing.
    a_rtt = std::min(a_rtt, static_cast<std::int32_t>(kMaxRto));
    // Zero stands for no sample yet. A first sample of 80 gives a variation of 40 and, with an
    // interval of 100, a time-out of 80 + max(100, 160) = 240; a second of 120 smooths to 85 and
    // gives 85 + 160 = 245.
    if (m_rxSrtt == 0) {
        m_rxSrtt = a_rtt;
        m_rxRttVal = a_rtt / 2;
    } else {
        const std::int32_t delta = a_rtt > m_rxSrtt ? a_rtt - m_rxSrtt : m_rxSrtt - a_rtt;
        m_rxRttVal = (3 * m_rxRttVal + delta) / 4;
        // At least 1, so that a smoothed value never falls back to the mark for no sample.
        m_rxSrtt = std::max((7 * m_rxSrtt + a_rtt) / 8, 1);
    }
    const std::int32_t rto = m_rxSrtt + std::max(static_cast<std::int32_t>(m_interval), 4 * m_rxRttVal);
    m_rxRto = std::clamp(rto, m_rxMinRto, static_cast<std::int32_t>(kMaxRto));
}

std::uint16_t Kcp::UnusedWindow() const {
    // Out-of-order segments in m_receiveBuffer are not counted, only those waiting for Recv.
    const std::size_t used = m_receiveQueue.size();
    return used < m_rcvWnd ? static_cast<std::uint16_t>(m_rcvWnd - used) : 0;
}

void Kcp::Update(std::uint32_t a_nowMs) {
    m_current = a_nowMs;
    if (!m_updated) {
        m_updated = true;
        m_tsFlush = m_current;
    }
    std::int32_t slap = Diff(m_current, m_tsFlush);
    // A clock that jumped ten seconds or more either way restarts the schedule at the present and
    // flushes at once.
    if (slap >= 10000 || slap < -10000) {
        m_tsFlush = m_current;
        slap = 0;
    }
    if (slap >= 0) {
        // Steps from the planned time, not from now, to keep the period steady: at an interval of
        // 100, a flush due at 1000 and run at 1030 is next due at 1100. Run at 1250, it is next
        // due at 1350, so missed periods are not made up.
        m_tsFlush += m_interval;
        if (Diff(m_current, m_tsFlush) >= 0)
            m_tsFlush = m_current + m_interval;
        Flush();
    }
}

void Kcp::Flush() {
    if (!m_updated)
        return;
    Segment control;
    control.conv = m_conv;
    control.wnd = UnusedWindow();
    control.una = m_rcvNxt;

    control.cmd = kCmdAck;
    for (const Ack& ack : m_acks) {
        control.sn = ack.sn;
        control.ts = ack.ts;
        WriteSegment(control, {});
    }
    m_acks.clear();

    // A peer whose window is closed is asked for its size now and then, with a growing pause.
    if (m_rmtWnd == 0) {
        // The first flush that finds the window closed only starts the timer. The first question
        // goes out 7000 ms later, and the following pauses are 10500, 15750 and so on up to
        // kProbeLimit.
        if (m_probeWait == 0) {
            m_probeWait = kProbeInitial;
            m_tsProbe = m_current + m_probeWait;
        } else if (Diff(m_current, m_tsProbe) >= 0) {
            m_probeWait = std::min(std::max(m_probeWait, kProbeInitial) * 3 / 2, kProbeLimit);
            m_tsProbe = m_current + m_probeWait;
            m_probeAsk = true;
        }
    } else {
        m_tsProbe = 0;
        m_probeWait = 0;
    }
    // Clears what the last acknowledgement left in the shared header.
    control.sn = 0;
    control.ts = 0;
    if (m_probeAsk) {
        control.cmd = kCmdWindowAsk;
        WriteSegment(control, {});
    }
    if (m_probeTell) {
        control.cmd = kCmdWindowTell;
        WriteSegment(control, {});
    }
    m_probeAsk = false;
    m_probeTell = false;

    std::uint32_t window = std::min(m_sndWnd, m_rmtWnd);
    if (!m_noCongestion)
        window = std::min(m_cwnd, window);
    // The window is measured from the oldest unacknowledged segment: with m_sndUna at 10 and a
    // window of 4, numbers 10 to 13 may go. One missing segment therefore holds back new ones even
    // when later ones were acknowledged.
    while (Diff(m_sndNxt, m_sndUna + window) < 0 && !m_sendQueue.empty()) {
        Segment segment = std::move(m_sendQueue.front());
        m_sendQueue.pop_front();
        segment.conv = m_conv;
        segment.cmd = kCmdPush;
        segment.sn = m_sndNxt++;
        segment.rto = static_cast<std::uint32_t>(m_rxRto);
        m_sendBuffer.push_back(std::move(segment));
    }

    // A setting of 0 becomes the largest count, which turns fast resending off in practice.
    const std::uint32_t resendAfter = m_fastResend > 0 ? m_fastResend : 0xffffffffu;
    // Without no-delay the first time-out gets an extra eighth: a time-out of 200 waits 225 ms.
    const std::uint32_t rtoMin = m_noDelay ? 0 : static_cast<std::uint32_t>(m_rxRto) >> 3;
    bool lost = false;
    bool fastResent = false;
    for (Segment& segment : m_sendBuffer) {
        bool send = false;
        if (segment.xmit == 0) {
            send = true;
            segment.rto = static_cast<std::uint32_t>(m_rxRto);
            segment.resendTs = m_current + segment.rto + rtoMin;
        } else if (Diff(m_current, segment.resendTs) >= 0) {
            send = true;
            // Each time-out lengthens the next wait, by half with no-delay and at least to double
            // without: 200 becomes 300 or 400.
            segment.rto += m_noDelay ? segment.rto / 2 : std::max(segment.rto, static_cast<std::uint32_t>(m_rxRto));
            segment.resendTs = m_current + segment.rto;
            lost = true;
        } else if (segment.fastAck >= resendAfter && segment.xmit <= kFastResendLimit) {
            // Later acknowledgements skipped this one often enough, so it goes out before its
            // time-out and its rto does not grow. After more than kFastResendLimit transmissions
            // only the time-out resends it.
            send = true;
            segment.fastAck = 0;
            segment.resendTs = m_current + segment.rto;
            fastResent = true;
        }
        if (send) {
            ++segment.xmit;
            // Refreshed for every transmission, so that a retransmission carries the current time,
            // window and una.
            segment.ts = m_current;
            segment.wnd = control.wnd;
            segment.una = m_rcvNxt;
            WriteSegment(segment, segment.data);
        }
    }
    FlushOutput();

    if (fastResent) {
        // Some data still gets through, so the window shrinks without collapsing: with 20 in
        // flight and a fast resend of 2, m_ssthresh becomes 10 and m_cwnd 12.
        const std::uint32_t inFlight = m_sndNxt - m_sndUna;
        m_ssthresh = std::max(inFlight / 2, 2u);
        m_cwnd = m_ssthresh + resendAfter;
        m_incr = m_cwnd * m_mss;
    }
    // Comes after the fast-resend case so that a time-out has the last word and restarts the
    // window from one segment.
    if (lost) {
        m_ssthresh = std::max(m_cwnd / 2, 2u);
        m_cwnd = 1;
        m_incr = m_mss;
    }
    if (m_cwnd < 1) {
        m_cwnd = 1;
        m_incr = m_mss;
    }
}

void Kcp::WriteSegment(const Segment& a_segment, std::span<const std::uint8_t> a_data) {
    // Segments share a datagram until the next would pass the MTU. A full data segment, 24 + 1376
    // bytes at the defaults, fills one alone.
    if (m_outBuffer.size() + kHeaderSize + a_data.size() > m_mtu)
        FlushOutput();
    Put32(m_outBuffer, a_segment.conv);
    m_outBuffer.push_back(a_segment.cmd);
    m_outBuffer.push_back(a_segment.frg);
    Put16(m_outBuffer, a_segment.wnd);
    Put32(m_outBuffer, a_segment.ts);
    Put32(m_outBuffer, a_segment.sn);
    Put32(m_outBuffer, a_segment.una);
    Put32(m_outBuffer, static_cast<std::uint32_t>(a_data.size()));
    m_outBuffer.insert(m_outBuffer.end(), a_data.begin(), a_data.end());
}

void Kcp::FlushOutput() {
    if (m_outBuffer.empty())
        return;
    if (m_output)
        m_output(m_outBuffer);
    // Clearing keeps the capacity for the next datagram, and it ends the life of the bytes given
    // to the callback.
    m_outBuffer.clear();
}

void Kcp::SetNoDelay(bool a_noDelay, int a_intervalMs, int a_fastResend, bool a_noCongestion) {
    m_noDelay = a_noDelay;
    // m_rxRto itself stays as it is until UpdateRtt next applies this minimum.
    m_rxMinRto = static_cast<std::int32_t>(a_noDelay ? kMinRtoNoDelay : kMinRto);
    m_interval = static_cast<std::uint32_t>(std::clamp(a_intervalMs, 10, 5000));
    m_fastResend = static_cast<std::uint32_t>(std::max(a_fastResend, 0));
    m_noCongestion = a_noCongestion;
}

void Kcp::SetWindowSize(int a_send, int a_receive) {
    // Zero or a negative number leaves that window unchanged.
    if (a_send > 0)
        m_sndWnd = static_cast<std::uint32_t>(a_send);
    // Below the largest message's fragment count a message could never be reassembled.
    if (a_receive > 0)
        m_rcvWnd = std::max(static_cast<std::uint32_t>(a_receive), kMaxFragments + 1);
}

bool Kcp::SetMtu(int a_mtu) {
    if (a_mtu < 50)
        return false;
    m_mtu = static_cast<std::uint32_t>(a_mtu);
    // Send cuts by m_mss, so only messages queued after this call use the new size.
    m_mss = m_mtu - static_cast<std::uint32_t>(kHeaderSize);
    m_outBuffer.reserve(m_mtu);
    return true;
}

void Kcp::StartSequenceAt(std::uint32_t a_sn) {
    // Both ends have to start at the same number. Segments already numbered keep theirs, so this
    // belongs before any traffic.
    m_sndUna = a_sn;
    m_sndNxt = a_sn;
    m_rcvNxt = a_sn;
}

std::vector<std::uint8_t> Kcp::TakeBuffer() {
    if (m_spare.empty())
        return {};
    // The buffer comes back empty but with its capacity, so filling it often needs no allocation.
    std::vector<std::uint8_t> buffer = std::move(m_spare.back());
    m_spare.pop_back();
    return buffer;
}

void Kcp::GiveBack(std::vector<std::uint8_t>&& a_buffer) {
    // Beyond the limit the buffer is not taken over and is freed with its owner; one without
    // capacity would save nothing.
    if (m_spare.size() < kSpareBuffers && a_buffer.capacity() > 0) {
        a_buffer.clear();
        m_spare.push_back(std::move(a_buffer));
    }
}

}  // namespace korvane
