#include "Server/Profiles.h"

#include <fmt/core.h>

#include <array>

namespace Server {
namespace {

constexpr std::array kHeads{"Fox", "Panda", "Frog", "Cat", "Owl", "Robot"};
constexpr std::array kFlags{"Dawn", "Peaks", "Tide", "Star"};
constexpr std::array kStandInNames{
    "Pip", "Juniper", "Momo", "Captain Waffles", "Nova", "Biscuit", "Bartholomew the Unbeatable III", "快乐的小熊猫",
};

} // namespace

Profile Profiles::NewPlayer()
{
    // Counts from 0 while names count from 1. The seventh player has index 6: "Player 7", head Fox
    // again (6 % 6 = 0), but flag Tide (6 % 4 = 2).
    const std::size_t index = m_PlayerCount++;
    Profile profile = Make(fmt::format("Player {}", index + 1), index, index);
    // A medal takes the flag's place on the panels, so only some have one.
    if (index % 3 == 1)
        profile.set_medalicon(m_ImageUrl + "/Medal.png");
    return profile;
}

Profile Profiles::NewStandIn(const Profile& opponent, std::mt19937& random)
{
    const char* name = kStandInNames[random() % kStandInNames.size()];
    const std::size_t head = random();
    // The next index is a different head, wrapping from Robot to Fox.
    return Make(name, HeadUrl(head) == opponent.avatar() ? head + 1 : head, random());
}

Profile Profiles::Make(const std::string& nickName, std::size_t head, std::size_t flag)
{
    Profile profile;
    profile.set_uid(++m_LastUid);
    profile.set_nickname(nickName);
    profile.set_avatar(HeadUrl(head));
    profile.set_countryicon(fmt::format("{}/Flags/{}.png", m_ImageUrl, kFlags[flag % kFlags.size()]));
    return profile;
}

std::string Profiles::HeadUrl(std::size_t head) const
{
    return fmt::format("{}/Heads/{}.png", m_ImageUrl, kHeads[head % kHeads.size()]);
}

} // namespace Server
