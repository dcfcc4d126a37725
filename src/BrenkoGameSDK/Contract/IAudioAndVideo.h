/*
 * Sets the contract for a voice or video chat: it is handed its callbacks, started with the local
 * user's record and those of the others, and then fed per-user updates.
 */
#pragma once

#include "BrenkoGameSDK/Contract/Callbacks.h"
#include "Engine/Content/Handles.h"

#include <span>

namespace BrenkoGameSDK {

enum class AAVType { None, Audio, Video };

struct AAVData {
    uint32_t userID = 0;
    std::string name;
    Engine::SpritePtr normalHead;
    Engine::Template view;
};

struct RealTimeData {
    uint32_t userID = 0;
    std::string Grade;
    std::string message;
};

/// A voice or video chat beside a game.
class IAudioAndVideo {
public:
    virtual ~IAudioAndVideo() = default;

    virtual void AudioHandle(BrenkoGameSDK::AudioHandle callback) = 0;
    virtual void VideoHandle(BrenkoGameSDK::VideoHandle callback) = 0;
    // A span owns nothing, so records needed after the call must be copied.
    virtual void Start(AAVType type, const AAVData& my, std::span<const AAVData> others) = 0;
    virtual void Show(std::span<const RealTimeData> data) = 0;
};

} // namespace BrenkoGameSDK
