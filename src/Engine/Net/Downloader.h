#pragma once

#include "Engine/Core/Service.h"
#include "Engine/Net/Download.h"

#include <deque>
#include <future>
#include <vector>

namespace Engine {

/// Moves the downloads along. Games use it through Download.h.
class Downloader : public Service<Downloader> {
public:
    Downloader();
    ~Downloader();

    void Start(const Download& download);
    /// Does what can be done without waiting.
    void Poll();

private:
    class Session;
    class Transfer;

    void PollTransfers();
    void PollDecoder();

    std::unique_ptr<Session> m_Session; // from the first download on
    std::vector<std::unique_ptr<Transfer>> m_Transfers;
    // One picture is decoded at a time, the first of these, which bounds the memory that decoding takes.
    std::deque<std::weak_ptr<Download::State>> m_Undecoded;
    std::future<SpritePtr> m_Decoding;
};

} // namespace Engine
