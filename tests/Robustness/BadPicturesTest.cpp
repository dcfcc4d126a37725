/*
 * Feeds the client pictures that are too large, damaged, missing or never delivered, and checks
 * that each game still plays to its result. A local HTTP server offers one trouble per path. The
 * fixture writes that address into the game request and, through line.tamper, into the login and
 * match replies. The test then holds the match before its start message, measures what is shown,
 * lets the game go on and measures again.
 */
#include "BrenkoGameSDK/Panels/UIMatching.h"
#include "Engine/Core/Log.h"
#include "Engine/Drawing/Display.h"
#include "Engine/Drawing/Sprite.h"
#include "Engine/UI/Image.h"
#include "Robustness/ServedStage.h"
#include "Support/BoundObject.h"
#include "Support/ScratchFolder.h"

#include <httplib.h>

#include <csignal>

using namespace Engine;
using namespace testing;

namespace {

namespace Id = Protocol::MessageId;

/// Has something wrong under each of its paths.
class BadImageServer {
public:
    BadImageServer()
    {
        using httplib::Request, httplib::Response;
        // Client and server share this process, and a write to a connection that the other side
        // has closed would otherwise end it.
        std::signal(SIGPIPE, SIG_IGN);
        Pixels(4096, 600, {255, 0, 0, 255}).SavePng(m_Folder / "large");
        Pixels(60'000, 1, {255, 0, 0, 255}).SavePng(m_Folder / "sliver");
        std::filesystem::copy(m_Folder / "large", m_Folder / "broken");
        // The file still begins as a PNG, but breaks off after 500 bytes.
        std::filesystem::resize_file(m_Folder / "broken", 500);
        std::ofstream(m_Folder / "overlong") << std::string(9 << 20, 'x');

        m_Http.set_mount_point("/", m_Folder / "");
        // Leads to the sound large picture, so a client that followed the redirect would show a
        // width of 512 instead of the blank's 10.
        m_Http.Get("/file", [this](const Request&, Response& to) { to.set_redirect("file://" + m_Folder / "large"); });
        m_Http.set_keep_alive_max_count(1); // or stopping would wait for idle connections
        m_Port = m_Http.bind_to_any_port("127.0.0.1");
        m_Thread = std::thread([this] { m_Http.listen_after_bind(); });
        // The constructor returns only when the server runs, so neither the first request nor the
        // destructor's stop can come ahead of it.
        while (!m_Http.is_running())
            std::this_thread::yield();
    }
    ~BadImageServer()
    {
        m_Http.stop();
        m_Thread.join();
    }

    std::string Url(std::string_view path) const
    {
        // The silent port belongs to a listening socket on which nothing calls accept: a
        // connection can be made, but no answer comes.
        return fmt::format("http://127.0.0.1:{}/{}", path == "silent" ? m_Deaf.local_endpoint().port() : m_Port, path);
    }

private:
    Testing::ScratchFolder m_Folder;
    asio::ip::tcp::acceptor m_Deaf{Testing::BlockingIo(), Testing::Loopback()};
    httplib::Server m_Http;
    std::thread m_Thread;
    int m_Port = 0;
};

class BadPictures : public Testing::ServedStage, public WithParamInterface<Testing::ListedGame> {
protected:
    BadPictures() : ServedStage(Hurried(/*playSeconds=*/1)) {}

    /// As the game's icon, and as both players' heads and flags.
    void PointEverythingAt(const std::string& url)
    {
        // Captures a copy of the address, since tamper keeps this lambda after the caller's string
        // may be gone.
        const auto point = [url](protocol::PlayerBaseDTO& player) {
            player.set_avatar(url);
            player.set_countryicon(url);
        };
        gameIcon = url;
        line.tamper = [point](int32_t id, Testing::Wiretap::Bytes& body) {
            // Each branch parses only a message with its own id. Whatever matches neither, or does
            // not parse, passes on unchanged.
            if (protocol::TokenLoginResp login; id == Id::TokenLoginResp && Protocol::Parse(body, login)) {
                point(*login.mutable_playerbasedto());
                body = Protocol::Encode(login);
            } else if (protocol::MatchResultResp match; id == Id::MatchResultResp && Protocol::Parse(body, match)) {
                std::ranges::for_each(*match.mutable_playerlist(), point);
                match.set_successwaitduration(3600);
                body = Protocol::Encode(match);
            }
        };
    }

    /// Stops the clock until the log has told the end of every download that it has told the beginning of.
    void AwaitDownloads()
    {
        const auto limit = std::chrono::steady_clock::now() + std::chrono::minutes(2);
        do {
            ASSERT_LT(std::chrono::steady_clock::now(), limit);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            runtime.Frame(0);
            // A beginning adds one and an ending takes one off, be it here or as a warning or
            // error with a line break. Three begun, two loaded and one failed give 3 - 2 - 1 = 0.
            // The count is kept between calls.
            for (const std::string& text : m_Infos.Take())
                m_Downloads += text.starts_with("http: ") - text.ends_with("加载图片");
            for (Log::Recorder* failures : {&m_Warnings, &m_Errors})
                m_Downloads -= std::ranges::count_if(failures->Take(), [](auto& text) { return HasLineBreak(text); });
        } while (m_Downloads > 0);
    }

    static bool IsMatched()
    {
        return !Testing::BoundObject(The<BrenkoGameSDK::UIMatching>(), "m_Return").IsActiveInScene();
    }

    /// The width, in pixels, of each picture from that address that is shown.
    static std::vector<int> WidthsShown(const std::string& url)
    {
        std::vector<int> widths;
        for (const Image* image : Scenes::FindAll<Image>()) {
            if (image->sprite && image->sprite->Path() == url)
                widths.push_back(image->sprite->ReadPixels().width);
        }
        return widths;
    }

    BadImageServer images;

private:
    static bool HasLineBreak(const std::string& text) { return text.find('\n') != text.npos; }

    Log::Recorder m_Infos{Log::Level::Info}, m_Warnings{Log::Level::Warning}, m_Errors{Log::Level::Error};
    ptrdiff_t m_Downloads = 0;
};

TEST_P(BadPictures, AreLeftOutOrMadeSmallAndTheGamePlays)
{
    constexpr int kBlankSide = 10, kLongestSide = 512;
    for (const std::string_view path : {"large", "sliver", "broken", "overlong", "file", "missing", "silent"}) {
        SCOPED_TRACE(path);
        const std::string url = images.Url(path);
        const bool isPicture = path == "large" || path == "sliver";
        const auto look = [&] {
            // These downloads get no answer, so waiting for their end could run into the limit.
            if (path != "silent")
                AwaitDownloads();
            // Holds for an empty list too, which is why the first look is followed by a demand for
            // at least three sound pictures.
            EXPECT_THAT(WidthsShown(url), Each(isPicture ? kLongestSide : kBlankSide));
        };

        PointEverythingAt(url);
        // Keeps the client on the matching panel, where the pictures can be measured before the
        // game starts.
        line.StallBefore(Id::PvpGameStartResp);
        Request(GetParam().id, Testing::Road::Match);
        Await([&] { return line.IsStalled() && IsMatched(); });
        look();
        EXPECT_TRUE(!isPicture || WidthsShown(url).size() >= 3);

        line.Resume();
        Await([&] { return HasStarted(); });
        Run(0.1);
        look();
        Await([&] { return ShowsFinalResult(); });
        if (path == "sliver")
            Display::Get().Capture();
        Leave();
        // A game's own download logs its failure as an error.
        EXPECT_THAT(Testing::TakeErrors(), Each(HasSubstr("\n")));
    }
}

INSTANTIATE_TEST_SUITE_P(, BadPictures, ValuesIn(Testing::GameTable()), PrintToStringParamName());

} // namespace
