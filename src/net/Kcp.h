#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <span>
#include <vector>

namespace korvane {

/// A reliable, ordered message transport over datagrams, without any I/O of its own: datagrams come
/// in through `Input`, go out through the output callback, and time moves only when `Update` is
/// called. It speaks the standard wire format (a 24-byte little-endian header per segment) in
/// message mode, so each `Send` is one `Recv` on the other side.
///
/// Not thread-safe: the owner serialises every call.
class Kcp {
public:
    /// Receives each datagram to put on the wire; the bytes are valid only during the call.
    using Output = std::function<void(std::span<const std::uint8_t>)>;

    static constexpr std::size_t kHeaderSize = 24;
    static constexpr std::uint8_t kCmdPush = 81;
    static constexpr std::uint8_t kCmdAck = 82;
    static constexpr std::uint8_t kCmdWindowAsk = 83;
    static constexpr std::uint8_t kCmdWindowTell = 84;

    Kcp(std::uint32_t a_conv, Output a_output);

    /// Queues one message. Returns 0, or -1 when the message would need more fragments than the
    /// peer's receive window can ever hold (nothing is queued then).
    int Send(std::span<const std::uint8_t> a_message);
    /// The most bytes one `Send` accepts with the current MTU and receive window.
    std::size_t MaxMessageSize() const;

    /// Feeds one received datagram. Returns 0, or a negative number when the datagram is not a
    /// well-formed run of segments of this conversation; segments before the fault are kept.
    int Input(std::span<const std::uint8_t> a_datagram);

    /// The size of the next whole message, or -1 when none is complete yet.
    int PeekSize() const;
    /// Moves the next whole message into `a_out`. Returns its size, -1 when none is complete,
    /// -2 when `a_out` is too small (the message stays queued).
    int Recv(std::span<std::uint8_t> a_out);

    /// Advances the clock to `a_nowMs` (any 32-bit millisecond count that wraps) and sends what is
    /// due: acknowledgements, window probes, new segments and retransmissions.
    void Update(std::uint32_t a_nowMs);
    /// Sends what is due now, without waiting for the next interval.
    void Flush();

    /// `a_noDelay` shortens retransmission time-outs, `a_intervalMs` is the flush period,
    /// `a_fastResend` is how many later acknowledgements resend a segment at once (0: never), and
    /// `a_noCongestion` leaves only the windows to limit sending.
    void SetNoDelay(bool a_noDelay, int a_intervalMs, int a_fastResend, bool a_noCongestion);
    void SetWindowSize(int a_send, int a_receive);
    /// Returns false, changing nothing, for an MTU that cannot hold a header and a byte of data.
    bool SetMtu(int a_mtu);

    /// Segments queued or in flight that the peer has not acknowledged.
    std::size_t WaitingToSend() const { return m_sendQueue.size() + m_sendBuffer.size(); }

    /// Starts both directions at sequence number `a_sn` instead of 0, as for a link resumed
    /// mid-stream; a fresh conversation never needs it.
    void StartSequenceAt(std::uint32_t a_sn);

private:
    struct Segment {
        std::uint32_t conv = 0;
        std::uint8_t cmd = 0;
        std::uint8_t frg = 0;
        std::uint16_t wnd = 0;
        std::uint32_t ts = 0;
        std::uint32_t sn = 0;
        std::uint32_t una = 0;
        std::uint32_t resendTs = 0;
        std::uint32_t rto = 0;
        std::uint32_t fastAck = 0;
        std::uint32_t xmit = 0;
        std::vector<std::uint8_t> data;
    };
    struct Ack {
        std::uint32_t sn;
        std::uint32_t ts;
    };

    void HandleUna(std::uint32_t a_una);
    void HandleAck(std::uint32_t a_sn);
    void HandleFastAck(std::uint32_t a_sn);
    void HandlePush(const Segment& a_header, std::span<const std::uint8_t> a_data);
    void UpdateRtt(std::int32_t a_rtt);
    void MoveReadyToReceiveQueue();
    std::uint16_t UnusedWindow() const;
    void WriteSegment(const Segment& a_segment, std::span<const std::uint8_t> a_data);
    void FlushOutput();
    std::vector<std::uint8_t> TakeBuffer();
    void GiveBack(std::vector<std::uint8_t>&& a_buffer);

    Output m_output;
    std::uint32_t m_conv;
    std::uint32_t m_mtu = 1400;
    std::uint32_t m_mss = 1400 - kHeaderSize;

    std::uint32_t m_sndUna = 0;
    std::uint32_t m_sndNxt = 0;
    std::uint32_t m_rcvNxt = 0;

    std::uint32_t m_sndWnd = 32;
    std::uint32_t m_rcvWnd = 128;
    std::uint32_t m_rmtWnd = 128;
    std::uint32_t m_cwnd = 1;
    std::uint32_t m_ssthresh = 2;
    std::uint32_t m_incr = 0;
    bool m_noCongestion = false;

    std::int32_t m_rxSrtt = 0;
    std::int32_t m_rxRttVal = 0;
    std::int32_t m_rxRto = 200;
    std::int32_t m_rxMinRto = 100;
    bool m_noDelay = false;
    std::uint32_t m_fastResend = 0;

    std::uint32_t m_current = 0;
    std::uint32_t m_interval = 100;
    std::uint32_t m_tsFlush = 100;
    bool m_updated = false;

    std::uint32_t m_probeWait = 0;
    std::uint32_t m_tsProbe = 0;
    bool m_probeAsk = false;
    bool m_probeTell = false;

    std::deque<Segment> m_sendQueue;
    std::deque<Segment> m_sendBuffer;
    std::deque<Segment> m_receiveQueue;
    std::deque<Segment> m_receiveBuffer;
    std::vector<Ack> m_acks;
    std::vector<std::uint8_t> m_outBuffer;
    std::vector<std::vector<std::uint8_t>> m_spare;
};

}  // namespace korvane
