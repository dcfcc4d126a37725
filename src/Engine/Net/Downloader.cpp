/*
 * Runs HTTP transfers through one curl multi handle and decodes pictures on a second thread, all
 * driven by `Poll`. A finished transfer hands its result to the state that the `Download` copies
 * share; a picture then queues for decoding before it is over. Transfers and queue hold that state
 * weakly, so dropping the last copy cancels the work.
 */
#include "Engine/Net/Downloader.h"

#include "Engine/Core/Time.h"
#include "Engine/Drawing/Decoding.h"

#include <SDL_image.h>
#include <curl/curl.h>
#include <fmt/core.h>

namespace Engine {

/// The connections that all transfers share.
class Downloader::Session {
public:
    Session()
    {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        // Here, so that the decoder's thread finds them done.
        IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
        Pixels::KeepFormats();
        multi = curl_multi_init();
    }
    Session(const Session&) = delete;
    ~Session()
    {
        // All transfers must be gone by now, as each takes its handle out of `multi` when it ends.
        curl_multi_cleanup(multi);
        curl_global_cleanup();
    }

    CURLM* multi;
};

class Downloader::Transfer {
public:
    // Curl keeps the address of this object for `Receive` and `Of`, so a transfer must never move;
    // the list therefore holds pointers.
    Transfer(Session& session, const std::shared_ptr<Download::State>& state)
        : download(state), m_Session(session), m_MostBytes(state->limits.bytes)
    {
        constexpr const char* kProtocols = "http,https";
        constexpr long kMostRedirects = 5;
        constexpr long kBufferBytes = 256 << 10;

        curl_easy_setopt(m_Easy, CURLOPT_URL, state->url.c_str());
        curl_easy_setopt(m_Easy, CURLOPT_PROTOCOLS_STR, kProtocols);
        curl_easy_setopt(m_Easy, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
        curl_easy_setopt(m_Easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(m_Easy, CURLOPT_MAXREDIRS, kMostRedirects);
        curl_easy_setopt(m_Easy, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(m_Easy, CURLOPT_SSL_VERIFYHOST, 2L);
        curl_easy_setopt(m_Easy, CURLOPT_TIMEOUT_MS, static_cast<long>(state->limits.time.count()));
        // Keeps curl from using signals for its timeouts, which would be unsafe in a program with
        // several threads.
        curl_easy_setopt(m_Easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(m_Easy, CURLOPT_QUICK_EXIT, 1L); // or cancelling would wait for a name lookup
        curl_easy_setopt(m_Easy, CURLOPT_BUFFERSIZE, kBufferBytes);
        curl_easy_setopt(m_Easy, CURLOPT_WRITEFUNCTION, &Receive);
        curl_easy_setopt(m_Easy, CURLOPT_WRITEDATA, this);
        curl_easy_setopt(m_Easy, CURLOPT_PRIVATE, this);
        // A failed start is stored like any other result, so `PollTransfers` reports it in the
        // usual way.
        if (curl_multi_add_handle(m_Session.multi, m_Easy) != CURLM_OK)
            result = CURLE_FAILED_INIT;
    }
    Transfer(const Transfer&) = delete;
    ~Transfer()
    {
        curl_multi_remove_handle(m_Session.multi, m_Easy);
        curl_easy_cleanup(m_Easy);
    }

    static Transfer& Of(CURL* easy)
    {
        void* transfer = nullptr;
        curl_easy_getinfo(easy, CURLINFO_PRIVATE, &transfer);
        return *static_cast<Transfer*>(transfer);
    }

    /// Once there is a result; empty if all went well.
    std::string Error() const
    {
        // `Receive` ends a transfer with this code when the body passes the limit.
        if (result == CURLE_WRITE_ERROR)
            return fmt::format("The response is larger than {} bytes", m_MostBytes);
        if (result != CURLE_OK)
            return curl_easy_strerror(*result);

        long status = 0;
        curl_easy_getinfo(m_Easy, CURLINFO_RESPONSE_CODE, &status);
        // 204 / 100 is 2 and passes; 404 / 100 is 4 and becomes an error, though its body is still
        // handed over.
        return status / 100 == 2 ? "" : fmt::format("HTTP status {}", status);
    }

    std::weak_ptr<Download::State> download;
    std::string body;
    std::optional<CURLcode> result;
    uint64_t startFrame = Time::Frame();

private:
    static size_t Receive(char* bytes, size_t, size_t count, void* self)
    {
        Transfer& transfer = *static_cast<Transfer*>(self);
        // Checked before appending, so the body never exceeds the limit. With a limit of 10 and 8
        // bytes held, 2 more fit, while 3 empty the body and end the transfer.
        if (transfer.body.size() + count > transfer.m_MostBytes) {
            transfer.body = {};
            return CURL_WRITEFUNC_ERROR;
        }
        transfer.body.append(bytes, count);
        return count;
    }

    Session& m_Session;
    size_t m_MostBytes;
    CURL* m_Easy = curl_easy_init();
};

Downloader::Downloader() = default;
// Members go in reverse order: first the future, which waits for a running decoding, then the
// transfers, and last the session whose handle they use.
Downloader::~Downloader() = default;

void Downloader::Start(const Download& download)
{
    if (!m_Session)
        m_Session = std::make_unique<Session>();
    m_Transfers.push_back(std::make_unique<Transfer>(*m_Session, download.m_State));
}

// Transfers come first, so a picture that has just arrived can start decoding in the same call.
void Downloader::Poll()
{
    PollTransfers();
    PollDecoder();
}

void Downloader::PollTransfers()
{
    // Destroying a transfer cancels it. As the expired ones go first, the `lock` below finds a
    // state for each that is left.
    std::erase_if(m_Transfers, [](const auto& transfer) { return transfer->download.expired(); });
    if (m_Transfers.empty())
        return;

    int count = 0;
    // `count` only satisfies curl's interface; the messages tell which transfers have ended.
    curl_multi_perform(m_Session->multi, &count);
    while (const CURLMsg* message = curl_multi_info_read(m_Session->multi, &count))
        Transfer::Of(message->easy_handle).result = message->data.result;

    // One that began before this poll, in the same frame, may fail at once; it still waits for the next frame.
    const auto isDue = [](const auto& transfer) { return transfer->result && transfer->startFrame != Time::Frame(); };
    for (const auto& transfer : m_Transfers) {
        if (!isDue(transfer))
            continue;
        const auto download = transfer->download.lock();
        download->error = transfer->Error();
        download->body = std::move(transfer->body);
        // The body stays in the state, where `PollDecoder` fetches it.
        if (download->spritePivot && download->error.empty())
            m_Undecoded.push_back(download);
        else
            download->isOver = true;
    }
    std::erase_if(m_Transfers, isDue);
}

void Downloader::PollDecoder()
{
    // The future is valid only while a decoding is outstanding, as `get` empties it.
    if (m_Decoding.valid()) {
        if (m_Decoding.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
            return;
        const SpritePtr sprite = m_Decoding.get();
        // The front of the queue is the picture being decoded, even if its download has been
        // dropped meanwhile. Its result is then discarded, but the entry must still go.
        if (const auto download = m_Undecoded.front().lock()) {
            download->sprite = sprite;
            download->isNoPicture = !sprite;
            download->error = sprite ? "" : "The response is not a PNG or JPEG picture of a usable size";
            download->isOver = true;
        }
        m_Undecoded.pop_front();
    }

    // Reached only with no decoding under way; erasing earlier could remove the front and give its
    // result to the next download.
    std::erase_if(m_Undecoded, [](const auto& download) { return download.expired(); });
    if (m_Undecoded.empty())
        return;
    const auto next = m_Undecoded.front().lock();
    // The task gets copies of the address and body, so the other thread never touches the shared
    // state.
    m_Decoding = std::async(std::launch::async, [url = next->url, body = next->body, pivot = *next->spritePivot] {
        return CompactSprite(url, DecodeImage(body), pivot);
    });
}

} // namespace Engine
