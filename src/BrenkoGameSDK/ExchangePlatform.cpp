/*
 * Carries JSON calls between the host application and the client, and closes each flow. A host
 * call is parsed, logged with its login token masked, and dispatched to the matching controller;
 * `CallNative` takes the client's calls the other way. Both ways of ending a flow share
 * `CloseFlow`, and the matching data is reset only after it. The test panel's buttons feed the
 * same controller with records made here, and while the test flag is set the host is sent nothing.
 */
#include "BrenkoGameSDK/ExchangePlatform.h"

#include "BrenkoGameSDK/GameCtrl.h"
#include "BrenkoGameSDK/Network/MatchingCtrl.h"
#include "BrenkoGameSDK/Network/MessageMgr.h"
#include "BrenkoGameSDK/Panels/GameChoice.h"
#include "BrenkoGameSDK/Panels/UIError.h"
#include "BrenkoGameSDK/Panels/UIForfeitMatch.h"
#include "BrenkoGameSDK/Panels/UIMatching.h"
#include "BrenkoGameSDK/Panels/UIPractiseLoading.h"
#include "BrenkoGameSDK/Panels/UIResult.h"
#include "BrenkoGameSDK/Records/JsonCodec.h"
#include "Engine/Content/Registry.h"
#include "Engine/Content/Resources.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Os/Device.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/UI/InputField.h"

#include <chrono>

using namespace Engine;

namespace BrenkoGameSDK {
namespace {

constexpr int kTestServerPort = 54887;
constexpr const char* kTestRoom = "666";
constexpr int kTestBattleType = 3;

double NowInMilliseconds()
{
    return std::chrono::duration<double, std::milli>(std::chrono::system_clock::now().time_since_epoch()).count();
}

/// The call's `jsonData` as the log may show it. A login record is masked under whatever index it comes.
std::string Loggable(const CallData& call)
{
    constexpr const char* kMask = "***";
    if (call.index != FromHost::kLogin && call.jsonData.find(R"("token")") == std::string::npos)
        return call.jsonData;
    std::optional<LoginServer> login = JsonData::ToObject<LoginServer>(call.jsonData);
    // Data that does not parse as a login is masked whole, since its token cannot be singled out.
    if (!login)
        return kMask;
    login->token = kMask;
    return login->ToJson();
}

} // namespace

void RegisterPlatformComponents()
{
    RegisterComponents<ExchangePlatform, UIMatching, UIPractiseLoading, UIResult, UIForfeitMatch, UIError,
                       GameChoice>();
}

// Defined here, where both controllers are complete types: the `unique_ptr` members could not
// destroy types that are only declared, as they are in the header.
ExchangePlatform::ExchangePlatform() = default;
ExchangePlatform::~ExchangePlatform() = default;

void ExchangePlatform::Bind(Fields& fields)
{
    fields("Text_GameName", Text_GameName);
    fields("Text_Token", Text_Token);
    fields("Canvas", Canvas);
    fields("UIParent", m_UIParent);
    fields("Panel", Panel);
    fields.Operation("AddMatching", [this] { AddMatching(); });
    fields.Operation("LianXi", [this] { LianXi(); });
    fields.Operation("Room", [this] { Room(); });
}

void ExchangePlatform::Created()
{
    Scenes::KeepAcrossScenes(Object());
    m_MatchingCtrl = std::make_unique<BrenkoGameSDK::MatchingCtrl>(*this);
    m_GameCtrl = std::make_unique<BrenkoGameSDK::GameCtrl>(*this);
    m_MessageMgr = &Object().Add<BrenkoGameSDK::MessageMgr>();
    // The message manager is handed both controllers, so they have to exist by now.
    m_MessageMgr->SetCtrl(*this, *m_MatchingCtrl, *m_GameCtrl);
    m_Config = Resources::LoadTable<BrenkoGameSDK::Config>("GameConfig");

    Log::Info("初始化Android类");
    // Connected last, when the controllers and the config that a call may need are in place.
    Host::Get().called.Connect(*this, [this](const std::string& text) { CallClient(text); });
}

void ExchangePlatform::Started()
{
    Screen::Get().fullScreen = false;
    Log::Info("设置关闭全屏");

    // A token is a player, so two clients must differ in theirs to meet in a match.
    if (TestToken().empty())
        Text_Token->text = "guest-" + Random::UniqueId().substr(0, 6);
}

const std::string& ExchangePlatform::TestToken() const
{
    return Text_Token->text;
}

// The host's calls

void ExchangePlatform::CallClient(const std::string& text)
{
    const std::optional<CallData> call = JsonData::ToObject<CallData>(text);
    if (!call)
        return Log::Error("The host's call of {} bytes is malformed", text.size());

    // `CallNative` is silent in test mode, so the flag must be cleared before the dispatch, or
    // this flow's return would not reach the host.
    m_IsTest = false;
    Canvas->SetActive(false);

    const CallData loggable{.index = call->index, .jsonData = Loggable(*call)};
    // The bare word is searched for because `jsonData` is nested in the text as a string, where
    // its quotes are escaped. A needless hit does no more than log the rebuilt call instead of the
    // text.
    const bool mayHoldToken = call->index == FromHost::kLogin || text.find("token") != text.npos;
    Log::Info("call receive：{}", mayHoldToken ? loggable.ToJson() : text);
    Log::Warning("scene : 收到原生消息 {}   {:.3f}", call->index, NowInMilliseconds());
    Dispatch(*call, loggable.jsonData);
}

void ExchangePlatform::Dispatch(const CallData& call, const std::string& loggable)
{
    // These three begin a flow. An echo or a login does not, and leaves a waiting return to its
    // own time.
    if (call.index == FromHost::kMatch || call.index == FromHost::kRoom || call.index == FromHost::kPractice)
        HurryReturn();

    // `loggable` serves the echo's log alone; the controller gets the data as it came, since the
    // login needs its real token.
    switch (call.index) {
    case FromHost::kEcho: return Log::Info("收到 0 ：{}", loggable);
    case FromHost::kLogin: return m_MatchingCtrl->SetLoginData(call.jsonData);
    case FromHost::kMatch: return m_MatchingCtrl->StartMatching(call.jsonData);
    case FromHost::kRoom: return m_MatchingCtrl->StartRoomGame(call.jsonData);
    case FromHost::kPractice: return m_MatchingCtrl->StartPractice(call.jsonData);
    case FromHost::kIgnored: return;
    default: Log::Error("不存在这个对应方法：index == {}", call.index);
    }
}

// The client's calls

void ExchangePlatform::CallNative(int index, const std::string& jsonData)
{
    // The analytics dots come through here as well, so a test sends none of them.
    if (m_IsTest)
        return Log::Info("测试模式下不向平台发送消息");

    Log::Warning("scene : 向原生发消息 {}   {:.3f}", index, NowInMilliseconds());
    const std::string text = CallData{.index = index, .jsonData = jsonData}.ToJson();
    Host::Get().callAndroid(text);
    Log::Info("call send：{}", text);
}

void ExchangePlatform::SendDot(const std::string& name, const DotData& data)
{
    CallNative(ToHost::kDot, ReadyDot{.dotName = name, .dotData = data}.ToJson());
}

void ExchangePlatform::SendDotFaceBook(const std::string& name, const DotData& data)
{
    CallNative(ToHost::kDotFaceBook, ReadyDot{.dotName = name, .dotData = data}.ToJson());
}

void ExchangePlatform::SetPanel(bool isActive)
{
    Panel->SetActive(isActive);
}

// The end of a flow

void ExchangePlatform::ReturnPlatform(bool isLand)
{
    // With a return already waiting, a second one would tell the host twice.
    if (m_PendingReturn.IsRunning())
        return;

    // Both paths close the flow at once. Only the message to the host, the empty scene and the
    // reset wait for the delay.
    CloseFlow();
    if (isLand)
        m_PendingReturn = StartRoutine(ReturnLater());
    else
        Return();
}

void ExchangePlatform::EndFlow()
{
    // Without a mode there is no flow, and the matching data is left alone.
    const bool hasFlow = m_MatchingCtrl->CurrentGameMode != BrenkoGameSDK::MatchingCtrl::GameMode::None;
    Scenes::Load(kEmptyScene); // whether a game is still loaded or has failed
    CloseFlow();
    if (hasFlow) // its room is over, whatever the server may still say of it
        m_MatchingCtrl->ResetData();
}

void ExchangePlatform::CloseFlow()
{
    m_MessageMgr->CloseConnect();
    m_GameCtrl->OnGameEnd();
    for (SceneObject& child : m_UIParent->Children()) {
        if (UIPanel* panel = child.Find<UIPanel>())
            panel->Close();
    }
}

Routine ExchangePlatform::ReturnLater()
{
    constexpr double kScreenTurnSeconds = 0.5;
    co_await Seconds(kScreenTurnSeconds);
    Return();
}

/// A return that is still waiting would otherwise end the next flow.
void ExchangePlatform::HurryReturn()
{
    if (m_PendingReturn.IsRunning()) {
        // Stopped first, so that the routine cannot run `Return` a second time.
        m_PendingReturn.Stop();
        Return();
    }
}

void ExchangePlatform::Return()
{
    // The mode and the room number are read before the reset at the end. Only a room's return
    // carries a record, which names the room.
    const bool isRoom = m_MatchingCtrl->CurrentGameMode == BrenkoGameSDK::MatchingCtrl::GameMode::Room;
    CallNative(ToHost::kReturn, isRoom ? RoomBack{.roomNo = m_MatchingCtrl->RoomData().gameRoomNo}.ToJson() : "");
    Scenes::Load(kEmptyScene);
    SetPanel(false);
    if (m_IsTest)
        Canvas->SetActive(true);
    m_MatchingCtrl->ResetData();
}

// The test panel

std::string ExchangePlatform::BeginTest()
{
    // Set before the flow begins, and kept until the next well-formed host call clears it.
    m_IsTest = true;
    Canvas->SetActive(false);
    // The login goes in as JSON, as a host call would bring it, so a test takes the same path
    // through the controller.
    const LoginServer login{.ip = BRENKO_TEST_SERVER, .port = kTestServerPort, .token = TestToken()};
    m_MatchingCtrl->SetLoginData(login.ToJson());
    return Text_GameName->text;
}

void ExchangePlatform::AddMatching()
{
    // `BeginTest` comes first because it hands over the login that the request builds on.
    const std::string game = BeginTest();
    const BrenkoGameSDK::AddMatching request{
        .gameName = game, .gameNo = game, .battleType = kTestBattleType, .currency = "coin", .battleTicketAmount = "0"};
    m_MatchingCtrl->StartMatching(request.ToJson());
}

void ExchangePlatform::LianXi()
{
    const std::string game = BeginTest();
    m_MatchingCtrl->StartPractice(Practice{.gameName = game, .gameNo = game}.ToJson());
}

void ExchangePlatform::Room()
{
    // The room number is fixed, so test clients that type the same game ask for the same room.
    const std::string game = BeginTest();
    m_MatchingCtrl->StartRoomGame(StartRoomData{.gameName = game, .gameNo = game, .gameRoomNo = kTestRoom}.ToJson());
}

} // namespace BrenkoGameSDK
