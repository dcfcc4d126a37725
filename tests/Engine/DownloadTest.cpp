/*
 * Runs downloads against a small HTTP server on a thread of its own and checks what they deliver,
 * how they fail and when they let go of a connection. Finished steps the stage until a download is
 * over, so the tests see results in the same way as game code. The server's paths cover redirects,
 * an error status, a body cut short and streams without an end. Image decoding is tested first by
 * itself, since pictures from the network pass through it.
 */
#include "Engine/Net/Download.h"

#include "Engine/Content/Library.h"
#include "Engine/Drawing/Decoding.h"
#include "Engine/Os/Device.h"
#include "Support/ScratchFolder.h"
#include "Support/Stage.h"

#include <SDL_image.h>
#include <fmt/core.h>
#include <httplib.h>
#include <openssl/x509v3.h>

#include <csignal>
#include <fstream>

using namespace Engine;
using namespace std::chrono_literals;
using testing::HasSubstr;

namespace {

enum class Format { Png, Jpeg, Bmp };

/// An image file that is red all over.
std::string ImageFile(Format format, int width, int height)
{
    // SDL writes images to a path, so the bytes take a detour through a file.
    const Testing::ScratchFolder scratch;
    const std::string file = scratch / "image";
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 24, SDL_PIXELFORMAT_RGB24);
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 255, 0, 0));
    if (format == Format::Png)
        IMG_SavePNG(surface, file.c_str());
    else if (format == Format::Jpeg)
        IMG_SaveJPG(surface, file.c_str(), 90);
    else
        SDL_SaveBMP(surface, file.c_str());
    SDL_FreeSurface(surface);

    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

TEST(ImageDecoding, TakesOnlySoundPngAndJpegFilesWithinThePixelLimit)
{
    for (const Format format : {Format::Png, Format::Jpeg}) {
        SCOPED_TRACE(NameOf(format));
        const std::string file = ImageFile(format, 64, 32);
        const Pixels pixels = DecodeImage(file);
        ASSERT_EQ(Vec2(pixels.width, pixels.height), Vec2(64, 32));
        // JPEG is lossy, so the red need not be exactly 255.
        EXPECT_GT(pixels.At(63, 31).r, 250);

        // A file cut anywhere in its first 60 bytes must give an empty result and not a crash.
        for (size_t length = 0; length < 60; ++length)
            EXPECT_TRUE(DecodeImage(file.substr(0, length)).IsEmpty()) << length;
        // 4096 * 4097 = 16,781,312 pixels, just one row more than a square of 4096.
        EXPECT_TRUE(DecodeImage(ImageFile(format, 4096, 4097)).IsEmpty());
    }
    const std::string png = ImageFile(Format::Png, 4, 4);
    // One missing byte at the end is enough to refuse the file.
    EXPECT_TRUE(DecodeImage(png.substr(0, png.size() - 1)).IsEmpty());
    EXPECT_TRUE(DecodeImage(ImageFile(Format::Bmp, 4, 4)).IsEmpty());
}

struct Downloads : Testing::Stage {
    using Request = httplib::Request;
    using Response = httplib::Response;

    void SetUp() override
    {
        // Some tests make the client hang up while the server still writes. The signal raised by
        // that would end the whole test process.
        std::signal(SIGPIPE, SIG_IGN);
        server.Get("/picture", [this](const Request&, Response& reply) { reply.set_content(picture, "image/png"); });
        server.Get("/text", [](const Request&, Response& reply) { reply.set_content("hello", "image/png"); });
        server.Get("/loop", [](const Request&, Response& reply) { reply.set_redirect("/loop"); });
        server.Get("/to",
                   [](const Request& request, Response& reply) { reply.set_redirect(request.get_param_value("url")); });
        server.Get("/missing", [](const Request&, Response& reply) {
            reply.status = 404;
            reply.set_content("no such head", "text/plain");
        });
        server.Get("/cut", [](const Request&, Response& reply) {
            // Promises 100 bytes, sends 3 and then returns false, which closes the connection
            // early.
            reply.set_content_provider(100, "image/png", [](size_t offset, size_t, httplib::DataSink& sink) {
                return offset == 0 && sink.write("abc", 3);
            });
        });
        Stream("/endless", std::string(1 << 16, 'x'), 0ms);
        Stream("/trickle", "x", 5ms);

        server.set_keep_alive_max_count(1); // or stopping would wait for idle connections
        // Lets the system pick a free port. Binding happens before the thread starts, so the port
        // is known to all that follows.
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
        // Requests must not start before the server listens, nor may a very short test stop it
        // before it runs.
        ASSERT_TRUE(WaitUntil([&] { return server.is_running(); }));
    }

    void TearDown() override
    {
        // Stopping makes listen_after_bind return; without it the join would wait forever, and a
        // thread that is not joined ends the process when destroyed.
        server.stop();
        thread.join();
    }

    /// Sends the piece over and over, until the client hangs up.
    void Stream(const char* path, std::string piece, std::chrono::milliseconds pause)
    {
        // Runs on a thread of the server for each piece. The captured copies keep the piece and
        // the pause valid after Stream has returned.
        const auto send = [=, this](size_t, httplib::DataSink& sink) {
            streaming = true;
            std::this_thread::sleep_for(pause);
            return sink.write(piece.data(), piece.size());
        };
        server.Get(path, [=, this](const Request&, Response& reply) {
            // The last function is called when the server is done with the response, so
            // `streaming` falls once the client has hung up.
            reply.set_chunked_content_provider("image/png", send, [this](bool) { streaming = false; });
        });
    }

    std::string Url(std::string_view path) const { return fmt::format("http://127.0.0.1:{}{}", port, path); }

    Download Finished(Download download)
    {
        // Holds even for a URL that cannot work: a download is never over at the moment it is
        // made.
        EXPECT_FALSE(download.IsOver());
        EXPECT_TRUE(WaitUntil([&] { return download.IsOver(); }));
        return download;
    }

    const std::string picture = ImageFile(Format::Png, 1200, 600);
    // Written by the server's threads and read by the test, hence atomic.
    std::atomic<bool> streaming = false;
    httplib::Server server;
    std::thread thread;
    int port = 0;
};

TEST_F(Downloads, FollowRedirectsToTheExactBytes)
{
    const Download download = Finished(Download::Bytes(Url("/to?url=/picture")));
    EXPECT_EQ(download.Error(), "");
    EXPECT_EQ(download.Body(), picture);
}

TEST_F(Downloads, MakeASpriteOfThePicturesSizeFromFewerPixels)
{
    // Dropped between the arrival of its body and its decoding, this one must not disturb the
    // other download of the same picture.
    std::optional<Download> dropped = Download::Picture(Url("/picture"));
    const Download download = Download::Picture(Url("/picture"), Vec2(0));
    ASSERT_TRUE(WaitUntil([&] { return !dropped->Body().empty(); }));
    dropped.reset(); // before it is decoded
    ASSERT_TRUE(WaitUntil([&] { return download.IsOver(); }));

    const SpritePtr sprite = download.AsSprite();
    ASSERT_TRUE(sprite) << download.Error();
    // The sprite keeps the size of the picture, 1200 by 600, while its pixels are scaled to 512 by
    // 256, so layout does not depend on the reduction.
    EXPECT_EQ(sprite->Size(), Vec2(1200, 600));
    EXPECT_EQ(sprite->Pivot(), Vec2(0));
    const Pixels pixels = sprite->ReadPixels();
    ASSERT_EQ(Vec2(pixels.width, pixels.height), Vec2(512, 256));
    EXPECT_EQ(pixels.At(511, 255).r, 255);
}

TEST_F(Downloads, FailWithAReason)
{
    // The running program is a file that surely exists and can be read, so the failure must come
    // from the scheme and not from a missing file.
    const std::string localFile = "file://" + std::filesystem::canonical("/proc/self/exe").string();
    // The body keeps what arrived where that helps to explain the failure, as with a 404 or a cut
    // transfer. The schemes are tried both directly and behind a redirect, because a server could
    // otherwise lead the client to a local file.
    const struct {
        std::string url;
        const char *error, *body;
    } cases[] = {
        {Url("/missing"), "404", "no such head"},
        {Url("/text"), "not a PNG or JPEG", "hello"},
        {Url("/cut"), "partial", "abc"},
        {Url("/endless"), "larger than", ""},
        {Url("/loop"), "redirects", ""},
        {Url("/to?url=" + localFile), "Unsupported protocol", ""},
        {Url("/to?url=ftp://127.0.0.1:1/"), "Unsupported protocol", ""},
        {localFile, "Unsupported protocol", ""},
        {"http://127.0.0.1:1/", "connect", ""},
        {"", "URL", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        const Download download = Finished(Download::Picture(c.url));
        EXPECT_THAT(download.Error(), HasSubstr(c.error));
        EXPECT_EQ(download.Body(), c.body);
        EXPECT_FALSE(download.AsSprite());
    }
}

TEST_F(Downloads, RefuseAServerThatOnlyVouchesForItself)
{
    // The certificate names the server rightly; only its signature is its own.
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
    // The field counts from 0, so 2 means version 3, the first that allows the extension added
    // below.
    X509_set_version(certificate.get(), 2);
    // Valid from a minute ago for an hour ahead, so the dates give no reason to refuse it.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -60);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    // The issuer equals the subject, which together with signing by its own key makes the
    // certificate self-signed.
    X509_set_issuer_name(certificate.get(), name);
    X509_EXTENSION* address = X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, "IP:127.0.0.1");
    X509_add_ext(certificate.get(), address, -1);
    // X509_add_ext has stored a copy, so this one still has to be freed.
    X509_EXTENSION_free(address);
    ASSERT_GT(X509_sign(certificate.get(), key.get(), EVP_sha256()), 0);

    httplib::SSLServer secure(certificate.get(), key.get());
    secure.Get("/picture", [this](const Request&, Response& reply) { reply.set_content(picture, "image/png"); });
    secure.set_keep_alive_max_count(1);
    const int securePort = secure.bind_to_any_port("127.0.0.1");
    std::thread serving([&] { secure.listen_after_bind(); });
    ASSERT_TRUE(WaitUntil([&] { return secure.is_running(); }));

    const Download download = Finished(Download::Bytes(fmt::format("https://127.0.0.1:{}/picture", securePort)));
    EXPECT_THAT(download.Error(), HasSubstr("peer certificate"));
    EXPECT_TRUE(download.Body().empty());
    // The thread uses `secure` by reference and has to end before the server goes out of scope.
    secure.stop();
    serving.join();
}

TEST_F(Downloads, AreNeverOverInTheFrameThatMadeThem)
{
    // A host call is taken before the downloads are moved along in its frame.
    Library::Get().Define(Library::kScenes, "Assets/Bare", "[]");
    LoadScene("Assets/Bare");
    std::optional<Download> download;
    const Subscription link = Host::Get().called.Connect([&](const std::string&) { download = Download::Bytes(""); });
    // The call is delivered in the next frame, so the download is made in the middle of Step and
    // not between two frames.
    runtime.Post(HostCall{"fetch"});
    Step();
    ASSERT_TRUE(download);
    EXPECT_FALSE(download->IsOver());
    Step();
    EXPECT_THAT(download->Error(), HasSubstr("URL"));
}

TEST_F(Downloads, GiveUpOnAServerThatNeverFinishes)
{
    // A byte every 5 ms keeps the connection busy, so only a limit on the total time can end it.
    EXPECT_THAT(Finished(Download::Bytes(Url("/trickle"), {.time = 100ms})).Error(), HasSubstr("Timeout"));
}

TEST_F(Downloads, HangUpWhenTheRoutineThatAwaitsThemStops)
{
    // The lambda captures nothing and takes the URL by value, because the routine runs on after
    // the call and keeps only its parameters.
    const auto fetch = [](std::string url) -> Routine { co_await Download::Bytes(url, {.time = 1h}); };
    Component& owner = CreateObject("Panel").Add<Component>();
    owner.StartRoutine(fetch(Url("/trickle")));
    // Waits for the transfer to be under way, as destroying the owner earlier would not test a
    // hang-up.
    ASSERT_TRUE(WaitUntil([&] { return streaming.load(); }));

    Destroy(owner.Object());
    // With a limit of an hour, the stream can end in time only because stopping the routine
    // dropped its download.
    EXPECT_TRUE(WaitUntil([&] { return !streaming; }));
}

} // namespace
