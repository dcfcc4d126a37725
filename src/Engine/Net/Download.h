#pragma once

#include "Engine/Content/Handles.h"
#include "Engine/Core/Math.h"

#include <chrono>
#include <optional>
#include <string>

namespace Engine {

struct DownloadLimits {
    std::chrono::milliseconds time = std::chrono::seconds(30); // by the wall clock
    size_t bytes = 8 << 20;
};

/// An HTTP or HTTPS GET that goes on between frames, and is cancelled when its last copy is dropped.
///
///     const Download head = Download::Picture(url);
///     co_await head;
///     if (!head.Failed())
///         m_Head->sprite = head.AsSprite();
class Download {
public:
    static Download Bytes(const std::string& url, const DownloadLimits& limits = {});
    /// Also decodes the body, on another thread, and fails unless that is a picture. See Decoding.h.
    static Download Picture(const std::string& url, Vec2 pivot = Vec2(0.5f), const DownloadLimits& limits = {});

    /// Never before the next frame.
    bool IsOver() const { return m_State->isOver; }
    bool Failed() const { return !m_State->error.empty(); }
    const std::string& Error() const { return m_State->error; }
    /// It failed only because what arrived cannot be decoded.
    bool IsNoPicture() const { return m_State->isNoPicture; }
    /// What the server sent, also with an error status.
    const std::string& Body() const { return m_State->body; }
    /// Null unless a picture has arrived. Its path is the address.
    const SpritePtr& AsSprite() const { return m_State->sprite; }

private:
    friend class Downloader;

    struct State {
        std::string url;
        DownloadLimits limits;
        std::optional<Vec2> spritePivot; // if a picture is wanted
        bool isOver = false, isNoPicture = false;
        std::string error, body;
        SpritePtr sprite;
    };

    explicit Download(State request);

    std::shared_ptr<State> m_State;
};

} // namespace Engine
