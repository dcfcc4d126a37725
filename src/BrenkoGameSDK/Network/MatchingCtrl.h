#pragma once

#include "BrenkoGameSDK/Records/HostRecords.h"
#include "BrenkoGameSDK/Records/ResultRecords.h"
#include "BrenkoGameSDK/Records/UserData.h"
#include "Engine/Core/Ref.h"
#include "Engine/Scene/Routine.h"

#include <span>

namespace protocol {
class CustomRoomPlayerEnterResp;
class GameRoomGetStatusResp;
class MatchCancelResp;
class MatchResp;
class MatchResultResp;
class PlayerBaseDTO;
class PractiseStartResp;
class TokenLoginResp;
} // namespace protocol

namespace BrenkoGameSDK {

class ExchangePlatform;
class UIMatching;
class UIPractiseLoading;

/// Turns a request of the host into a formed game: it connects, logs in, and asks for a match, a room or a practice.
class MatchingCtrl {
public:
    enum class GameMode { None, Practice, Matching, Room };
    using Profile = std::shared_ptr<BrenkoGameSDK::UserData>;

    explicit MatchingCtrl(ExchangePlatform& platform) : m_Platform(platform) {}

    /// The local player; null before the first login.
    const Profile& UserData() const { return m_UserData; }
    /// The latest opponent, of whichever flow; null before the first.
    const Profile& OPData() const { return m_OPData; }
    const BrenkoGameSDK::AddMatching& MatchingData() const { return m_MatchingData; }
    const StartRoomData& RoomData() const { return m_RoomData; }

    /// The data of an analytics event: the current game, and `more`.
    DotData GameDot(DotData more = {}) const;
    /// Logs that `what` is dropped, if the answer is no.
    bool HasLoggedIn(std::string_view what) const;

    // The host's requests, as JSON. A start is ignored while another is being prepared; otherwise it first ends what
    // is left of the last flow, its game too.
    void SetLoginData(const std::string& json);
    void StartMatching(const std::string& json);
    void StartRoomGame(const std::string& json);
    void StartPractice(const std::string& json);

    void SendLogin();
    /// Asks the server to cancel the search; before the login there is none, and the attempt ends at once.
    void CancelMatching();
    /// Runs the matching panel's time-out on the platform. Only the end of this flow, or the next one, stops it.
    void RunTimeOut(Engine::Routine timeOut);
    /// The search has timed out, and its notice shows until the return.
    bool IsTimingOut() const { return m_TimeOut.IsRunning(); }

    // The server's messages.
    /// Answers whether the player is logged in.
    bool SendLoginBack(const protocol::TokenLoginResp& data);
    void LoginAgainBack(const protocol::GameRoomGetStatusResp& data);
    void AddMatchingBack(const protocol::MatchResp& data);
    void CancelMatchingBack(const protocol::MatchCancelResp& data);
    void MatchingResult(const protocol::MatchResultResp& data);
    void AddRoomGameBack(const protocol::CustomRoomPlayerEnterResp& data);
    void AddPracticeBack(const protocol::PractiseStartResp& data);

    void ResetData();
    void ClosePracticeLoading();
    void CloseUIMatching();
    /// Has the host show the text.
    void ShowErrorWindow(const std::string& text);

    std::string CurrentGame;
    std::optional<std::string> RoomNo; // the server's; absent until a first flow has named or ended one
    GameMode CurrentGameMode = GameMode::None;

private:
    using Players = std::span<const protocol::PlayerBaseDTO>;
    /// `NoGame`: none of that ID is here, or another is still loaded. `GameFailed`: it was ended, with its panel.
    enum class Formed { NoOpponent, NoGame, GameFailed, GameLoaded };

    bool MayStart() const;
    void BeginFlow(GameMode mode, const std::string& gameNo);
    void SelectGameMode();
    void AddMatching();
    void AddRoomGame();
    void AddPractice();

    /// Shows the reply's text if it is a refusal, and answers whether it is.
    bool Refused(const auto& reply, std::string_view what);
    bool HasMatchingPanel(std::string_view what) const;
    /// Logs that `what` is dropped, if the answer is yes.
    bool HasTimedOut(std::string_view what) const;
    /// Reveals the opponent and loads the game, if the list has an opponent.
    Formed FormGame(Players players);
    std::optional<BrenkoGameSDK::MatchingData> GetEmptyData(Players players) const;
    std::string MatchTime() const;

    ExchangePlatform& m_Platform;
    Profile m_UserData, m_OPData;
    BrenkoGameSDK::AddMatching m_MatchingData;
    StartRoomData m_RoomData;
    LoginServer m_LoginData;
    bool m_HasLoggedIn = false; // in this flow
    /// A match or practice has been formed, so a new login resumes it. A room never sets it: it is entered again.
    bool m_IsGame = false;
    bool m_IsMatching = false;
    Engine::LifeRef<UIMatching> m_UIMatching;
    Engine::LifeRef<UIPractiseLoading> m_UILoading;
    Engine::RoutineHandle m_TimeOut;
};

} // namespace BrenkoGameSDK
