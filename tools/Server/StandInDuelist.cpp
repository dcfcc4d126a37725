#include "Server/StandInDuelist.h"

#include "Games/PVP/SquareRoad/Lockstep/NetworkEvents.h"
#include "Games/PVP/SquareRoad/Lockstep/RandomGenerater.h"
#include "Games/PVP/SquareRoad/Rules/Chain.h"

#include <algorithm>

using namespace BrenkoGameSDK::Games::SquareRoad;

namespace Server {
namespace {

constexpr Faction kSide = Faction::Away;

// What keeps it beatable: it sees no long chain, and weighs only a few of the short ones.
constexpr size_t kLongestChain = 5;
constexpr size_t kChainsWeighed = 3;

/// How far ahead the stand-in is after that chain, in HP and in soldiers.
int LeadAfter(Duel duel, const Chain& chain)
{
    duel.PlayRound(chain);
    int lead = duel.hp[kSide] - duel.hp[OtherFaction(kSide)];
    const Grid& grid = duel.board.Shape();
    for (int cell = 0; cell < grid.CellCount(); ++cell) {
        if (const Piece& piece = *duel.board[cell]; piece.type == ActorType::Soldier)
            lead += grid.SideOf(cell) == kSide ? piece.power : -piece.power;
    }
    return lead;
}

} // namespace

StandInDuelist::StandInDuelist(int seed) : m_Duel({}, SeededColors({.RandomSeed = seed})), m_Whim(seed) {}

std::optional<std::string> StandInDuelist::Hear(std::string_view text)
{
    const std::optional<NetworkEvent> event = ParseNetworkEvent(text);
    if (!event)
        return std::nullopt;

    if (const auto* input = std::get_if<RoundInputNetworkEvent>(&*event); input && m_Gate.Admit())
        m_Duel.PlayRound(input->SelectedActors);
    // It has no animations to wait for, so it is ready whenever the player is.
    if (const auto* checkPoint = std::get_if<CheckPointNetworkEvent>(&*event)) {
        if (!m_Gate.Check(checkPoint->Faction) && checkPoint->Faction != kSide)
            return ToJson(CheckPointNetworkEvent(kSide));
    }
    return std::nullopt;
}

bool StandInDuelist::IsToMove() const
{
    return m_Gate.IsOpen() && m_Duel.mover == kSide;
}

std::string StandInDuelist::Move()
{
    std::vector<Chain> chains = LegalChains(m_Duel.board, kSide, kLongestChain);
    std::ranges::shuffle(chains, m_Whim);
    chains.resize(std::clamp<size_t>(chains.size(), 1, kChainsWeighed)); // with no chain to be had, it passes
    const auto lead = [this](const Chain& chain) { return LeadAfter(m_Duel, chain); };
    return ToJson(RoundInputNetworkEvent(std::ranges::max(chains, {}, lead)));
}

} // namespace Server
