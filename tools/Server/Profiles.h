#pragma once

#include "Protocol/protocol.pb.h"

#include <random>

namespace Server {

using Profile = protocol::PlayerBaseDTO;

/// Makes up names and pictures. Every profile has a user id of its own.
class Profiles {
public:
    explicit Profiles(std::string imageUrl) : m_ImageUrl(std::move(imageUrl)) {}

    Profile NewPlayer();
    /// Never has its opponent's head.
    Profile NewStandIn(const Profile& opponent, std::mt19937& random);

private:
    Profile Make(const std::string& nickName, std::size_t head, std::size_t flag);
    std::string HeadUrl(std::size_t head) const;

    std::string m_ImageUrl;
    std::size_t m_PlayerCount = 0;
    std::int64_t m_LastUid = std::int64_t{1} << 53; // from here on, an id that passes through a double is spoilt
};

} // namespace Server
