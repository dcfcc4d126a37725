#pragma once

#include "BrenkoGameSDK/Config.h"
#include "BrenkoGameSDK/Records/HostRecords.h"
#include "Engine/Scene/SceneObject.h"

namespace Engine {
class InputField;
}

namespace BrenkoGameSDK {

class GameCtrl;
class MatchingCtrl;
class MessageMgr;

/// The bridge to the host application, on the object "ExchangePlatform", which lasts for the whole run.
///
/// A flow is all that happens from the host's request for a game to the return of control.
class ExchangePlatform final : public Engine::Component {
public:
    static constexpr std::string_view kFirstScene = "Assets/Brenko_Platform/Scenes/Start";
    static constexpr std::string_view kEmptyScene = "Assets/Brenko_Platform/Scenes/Empty";

    ExchangePlatform();
    ~ExchangePlatform() override;
    void Bind(Engine::Fields& fields) override;

    BrenkoGameSDK::MessageMgr& MessageMgr() const { return *m_MessageMgr; }
    BrenkoGameSDK::MatchingCtrl& MatchingCtrl() const { return *m_MatchingCtrl; }
    BrenkoGameSDK::GameCtrl& GameCtrl() const { return *m_GameCtrl; }
    const BrenkoGameSDK::Config& Config() const { return m_Config; }
    Engine::SceneObject& UIParent() const { return m_UIParent; }

    /// Whether the test panel drives the client. The host is then told nothing.
    bool IsTest() const { return m_IsTest; }
    const std::string& TestToken() const;

    /// Takes a call of the host. Malformed text is logged, without its content, and changes nothing.
    void CallClient(const std::string& text);
    void CallNative(int index, const std::string& jsonData = {});
    // The host's two analytics channels.
    void SendDot(const std::string& name, const DotData& data);
    void SendDotFaceBook(const std::string& name, const DotData& data);

    /// Shows or hides the cover, behind which a game is prepared.
    void SetPanel(bool isActive);
    /// Ends the flow with all that belongs to it, and tells the host: after a landscape game, a moment later.
    void ReturnPlatform(bool isLand);
    /// Ends the flow as the return does, but tells the host nothing: it has asked for the next one.
    void EndFlow();

    // The test panel's buttons: match, practice and room.
    void AddMatching();
    void LianXi();
    void Room();

private:
    void Created() override;
    void Started() override;

    void Dispatch(const CallData& call, const std::string& loggable);
    /// The connection, the game and the panels.
    void CloseFlow();
    Engine::Routine ReturnLater();
    void HurryReturn();
    void Return();
    /// Answers the game number that was typed.
    std::string BeginTest();

    bool m_IsTest = false;
    Engine::Ref<Engine::InputField> Text_GameName, Text_Token;
    Engine::Ref<Engine::SceneObject> Canvas; // the test panel
    Engine::Ref<Engine::SceneObject> m_UIParent, Panel;
    BrenkoGameSDK::MessageMgr* m_MessageMgr = nullptr; // on the same object
    std::unique_ptr<BrenkoGameSDK::MatchingCtrl> m_MatchingCtrl;
    std::unique_ptr<BrenkoGameSDK::GameCtrl> m_GameCtrl;
    BrenkoGameSDK::Config m_Config;
    Engine::RoutineHandle m_PendingReturn;
};

/// Lets scenes and templates name the bridge and the panels.
void RegisterPlatformComponents();

} // namespace BrenkoGameSDK
