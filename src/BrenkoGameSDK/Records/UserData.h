#pragma once

#include "BrenkoGameSDK/Records/JsonData.h"
#include "Engine/Content/Handles.h"

#include <cstdint>

namespace BrenkoGameSDK {

/// A player's profile, as the panels show it.
struct UserData : JsonRecord<UserData> {
    int64_t uid = 0;
    std::string nickName, headUrl, countryUrl, medalIconUrl;
    int gender = 0;
    /// Filled by the matching panel as its downloads arrive.
    Engine::SpritePtr head, country, medalIcon;

    static void Keys(auto& self, auto key)
    {
        key("uid", self.uid);
        key("nickName", self.nickName);
        key("headUrl", self.headUrl);
        key("countryUrl", self.countryUrl);
        key("medalIconUrl", self.medalIconUrl);
        key("gender", self.gender);
    }
};

} // namespace BrenkoGameSDK
