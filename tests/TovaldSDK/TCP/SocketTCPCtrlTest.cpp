/*
 * Checks the TCP client against a real listener on loopback. The client's callbacks write texts
 * into one list under a mutex, and the tests wait for a number of them with Take, which also
 * empties the list. Connect returns the server's end of the socket, through which a test writes
 * raw bytes or reads what the client has sent. Tests that provoke a failure also take what was
 * logged, since a failure shows both as a callback and in the log.
 */
#include "TovaldSDK/TCP/SocketTCPCtrl.h"

#include "Engine/Core/Log.h"
#include "Support/LoggedErrors.h"
#include "TovaldSDK/TCP/FrameCodec.h"

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/read.hpp>
#include <asio/write.hpp>
#include <gmock/gmock.h>

#include <condition_variable>
#include <thread>

namespace TovaldSDK::TCP {
namespace {

using namespace std::chrono_literals;
using asio::ip::tcp;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;
using Testing::TakeErrors;

// Joins the frames without a gap, so that one write can carry several of them or end in the middle
// of one.
Bytes Frames(const std::vector<std::string>& texts)
{
    Bytes stream;
    for (const std::string& text : texts)
        std::ranges::copy(MakeFrame(Bytes(text.begin(), text.end())), std::back_inserter(stream));
    return stream;
}

Bytes ReadToEnd(tcp::socket& peer)
{
    Bytes bytes;
    std::error_code end;
    // The read has no limit and ends only on an error, and an orderly close by the other side
    // counts as one. Passing an error code keeps it from being thrown.
    asio::read(peer, asio::dynamic_buffer(bytes), end);
    return bytes;
}

/// A client whose callbacks are kept as texts, and a listener on loopback for it to call.
class SocketTCPCtrlTest : public testing::Test {
protected:
    SocketTCPCtrlTest()
    {
        m_Client.CallConnected.Add([this] { Record("connected"); });
        m_Client.CallReceive.Add([this](const Bytes& payload) { Record({payload.begin(), payload.end()}); });
        m_Client.CallError.Add([this] { Record("error"); });
    }

    // Apart from Connect because ASSERT_TRUE needs a function that returns void.
    void BeginConnect() { ASSERT_TRUE(m_Client.Connect("127.0.0.1", m_Port)); }

    tcp::socket Connect()
    {
        BeginConnect();
        // The system completes the connection from the listener's backlog, so this callback can
        // come before accept is called.
        EXPECT_THAT(Take(1), ElementsAre("connected"));
        return m_Listener.accept();
    }

    /// Waits for `count` callbacks, and returns all since the last call.
    std::vector<std::string> Take(std::size_t count)
    {
        std::unique_lock lock(m_Mutex);
        // A count of 0 is met at once, so Take(0) only empties the list. After 60 seconds it
        // returns what there is, and the caller's comparison fails instead of the test hanging.
        m_Recorded.wait_for(lock, 60s, [&] { return m_Events.size() >= count; });
        return std::exchange(m_Events, {});
    }

    void Record(std::string event)
    {
        const std::lock_guard lock(m_Mutex);
        m_Events.push_back(std::move(event));
        m_Recorded.notify_all();
    }

    asio::io_context m_Io;
    // Port 0 lets the system choose a free port. The next member reads it back and so must stay
    // below this one.
    tcp::acceptor m_Listener{m_Io, {asio::ip::address_v4::loopback(), 0}};
    const int m_Port = m_Listener.local_endpoint().port();
    std::mutex m_Mutex;
    std::condition_variable m_Recorded;
    std::vector<std::string> m_Events;
    // Declared last so that it is destroyed first, because its callbacks use the mutex, the
    // condition and the list above.
    SocketTCPCtrl m_Client;
};

TEST_F(SocketTCPCtrlTest, DeliversFramesSplitAndJoinedAtAnyByte)
{
    tcp::socket peer = Connect();
    // Without this, a small second piece could be held back until the first is acknowledged.
    peer.set_option(tcp::no_delay(true));
    const std::string longText(300, 'x');
    const Bytes stream = Frames({"lead", "", longText, "tail"});

    // The first frame's arrival shows that the piece that carried it was read before the rest was written.
    for (std::size_t cut = Frames({"lead"}).size(); cut < stream.size(); ++cut) {
        // Each payload has a length of four bytes before it, so the frames take 8, 4, 304 and 8
        // bytes. The cut runs from 8 to 323 and falls inside lengths and payloads as well as
        // between frames.
        asio::write(peer, asio::buffer(stream, cut));
        auto events = Take(1);
        asio::write(peer, asio::buffer(stream) + cut);
        // The first piece may have brought more than one frame, so this waits only for the
        // remainder.
        std::ranges::copy(Take(4 - events.size()), std::back_inserter(events));
        ASSERT_THAT(events, ElementsAre("lead", "", longText, "tail")) << "cut at " << cut;
    }
}

TEST_F(SocketTCPCtrlTest, SendsAllThatIsQueuedInOrderBeforeAGracefulClose)
{
    tcp::socket peer = Connect();
    std::vector<std::string> texts;
    for (char letter = 'a'; letter <= 'z'; ++letter) {
        // Odd character codes get 3 bytes and even ones 400,000: 'a' is 97 and short, 'b' is 98
        // and long. The 13 long texts make 5.2 million bytes, so much is likely to be queued still
        // when the close is asked for.
        texts.emplace_back(letter % 2 ? 3 : 400'000, letter);
        m_Client.AddSendQueue(Bytes(texts.back().begin(), texts.back().end()));
    }
    m_Client.CloseAsync();
    EXPECT_FALSE(m_Client.IsConnect());
    // Comes after the client has asked to close, so it must not reach the receive callback.
    asio::write(peer, asio::buffer(Frames({"too late"})));

    EXPECT_TRUE(ReadToEnd(peer) == Frames(texts));
    EXPECT_THAT(Take(0), IsEmpty());
}

TEST_F(SocketTCPCtrlTest, ReportsAServerThatHangsUpAndLeavesTheClosingToItsOwner)
{
    Engine::Log::Recorder warnings(Engine::Log::Level::Warning);
    tcp::socket peer = Connect();
    EXPECT_TRUE(m_Client.IsLink());
    asio::write(peer, asio::buffer(Frames({"bye"})));
    peer.close();

    EXPECT_THAT(Take(2), ElementsAre("bye", "error"));
    // A hang-up is logged as a warning, whereas a bad length or a refused connect is logged as an
    // error.
    EXPECT_THAT(warnings.Take(), ElementsAre("tcp:服务器数据错误:"));
    // IsConnect stays true until the owner closes the client. Only IsLink notices that the other
    // side has gone.
    EXPECT_TRUE(m_Client.IsConnect());
    EXPECT_FALSE(m_Client.IsLink());
}

TEST_F(SocketTCPCtrlTest, TakesABadLengthForAConnectionErrorAndStartsAfreshOnTheNextSocket)
{
    tcp::socket first = Connect();
    // A good frame with 'a', a length of four 0xFF bytes, then a good frame with 'b'. After a bad
    // length nobody can tell where the next frame begins, so 'b' must not be delivered.
    asio::write(first, asio::buffer(Bytes{0, 0, 0, 1, 'a', 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 1, 'b'}));
    EXPECT_THAT(Take(2), ElementsAre("a", "error"));
    EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("tcp:接收失败：\n")));

    ASSERT_TRUE(m_Client.ConnectAgain());
    tcp::socket second = m_Listener.accept();
    asio::write(second, asio::buffer(Frames({"c"})));
    // Receiving "c" shows that no bytes of the first connection were left over to spoil the
    // second.
    EXPECT_THAT(Take(2), ElementsAre("connected", "c"));
    EXPECT_THAT(ReadToEnd(first), IsEmpty());
}

TEST_F(SocketTCPCtrlTest, ReportsARefusedConnectAndASendWithoutAConnection)
{
    // Bound but not listening, so a connect to it is refused, and no other program can take the
    // port meanwhile.
    tcp::socket deaf(m_Io, {asio::ip::address_v4::loopback(), 0});
    ASSERT_TRUE(m_Client.Connect("127.0.0.1", deaf.local_endpoint().port()));
    EXPECT_THAT(Take(1), ElementsAre("error"));
    EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("tcp:连接失败：\n")));
    EXPECT_FALSE(m_Client.IsConnect());

    m_Client.AddSendQueue(Bytes{1});
    // Take(0) does not wait, so the error callback must have run before AddSendQueue returned.
    EXPECT_THAT(Take(0), ElementsAre("error"));

    tcp::socket peer = Connect();
    m_Client.CloseAsync();
    EXPECT_THAT(ReadToEnd(peer), IsEmpty());
}

TEST_F(SocketTCPCtrlTest, RefusesWhatIsNoNumericAddressAndPort)
{
    // Host names and IPv6 are refused as well as an empty address. Ports 0 and 65536 lie just
    // outside the valid range at either end.
    const std::pair<const char*, int> cases[] = {
        {"", 80}, {"localhost", 80}, {"::1", 80}, {"127.0.0.1", 0}, {"127.0.0.1", -1}, {"127.0.0.1", 65536},
    };
    for (const auto& [address, port] : cases)
        EXPECT_FALSE(m_Client.Connect(address, port)) << address << " " << port;
    EXPECT_FALSE(m_Client.ConnectAgain());
}

TEST_F(SocketTCPCtrlTest, NeverCompletesAConnectThatWasGivenUp)
{
    for (int round = 0; round < 100; ++round) {
        BeginConnect();
        // The pause grows from 0 to 99 microseconds, so that the close meets the connect at
        // different stages.
        std::this_thread::sleep_for(round * 1us);
        round % 2 ? m_Client.Close() : m_Client.CloseAsync();
        // A callback that came before the close is allowed and dropped here. One that comes in the
        // millisecond after it is not.
        Take(0);
        std::this_thread::sleep_for(1ms);
        ASSERT_THAT(Take(0), IsEmpty());
        ASSERT_FALSE(m_Client.IsConnect());
    }
}

TEST_F(SocketTCPCtrlTest, DeliversNothingOfAConnectionOnceItIsReplaced)
{
    tcp::socket old = Connect();
    // Replaces the connection from inside its own callback, when "stale" may already have been
    // read together with "1". Neither that frame nor the old socket's end may be reported
    // afterwards.
    m_Client.CallReceive.Add([&](const Bytes& payload) {
        if (payload == Bytes{'1'})
            m_Client.ConnectAgain();
    });
    asio::write(old, asio::buffer(Frames({"1", "stale"})));
    old.close();

    tcp::socket fresh = m_Listener.accept();
    asio::write(fresh, asio::buffer(Frames({"fresh"})));
    EXPECT_THAT(Take(3), ElementsAre("1", "connected", "fresh"));
}

TEST_F(SocketTCPCtrlTest, CloseWaitsForARunningCallback)
{
    tcp::socket peer = Connect();
    // Runs after the fixture's own callback, so "slow" wakes the test while this one still sleeps.
    // If Close did not wait, "done" would be missing below.
    m_Client.CallReceive.Add([&](const Bytes&) {
        std::this_thread::sleep_for(50ms);
        Record("done");
    });
    asio::write(peer, asio::buffer(Frames({"slow"})));

    auto events = Take(1);
    m_Client.Close();
    std::ranges::copy(Take(0), std::back_inserter(events));
    EXPECT_THAT(events, ElementsAre("slow", "done"));
}

} // namespace
} // namespace TovaldSDK::TCP
