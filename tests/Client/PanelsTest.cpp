/*
 * Starts the client on a test stage and presses its screen: an icon must choose its own game, and
 * an open panel must catch presses meant for what lies behind it.
 */
#include "BrenkoGameSDK/ExchangePlatform.h"
#include "Client/Client.h"
#include "Engine/Content/Instantiate.h"
#include "Engine/Content/Resources.h"
#include "Engine/UI/InputField.h"
#include "Support/Stage.h"

namespace {

using namespace BrenkoGameSDK;
using namespace Engine;

class Panels : public Testing::Stage {
protected:
    Panels()
    {
        Client::Start();
        StepSeconds(1);
    }
};

TEST_F(Panels, EveryGameHasAnIconThatChoosesIt)
{
    for (const GameTypeToType& game : The<ExchangePlatform>().Config().GameConfig) {
        SCOPED_TRACE(game.GameNo);
        Click("TestPanel/Games/" + game.GameNo);
        Step();

        EXPECT_EQ(Object("TestPanel/GameName").Get<InputField>().text, game.GameNo);
        // Exactly the pressed icon may be marked, so the mark of the previous round has to be
        // gone.
        for (const SceneObject& icon : Object("TestPanel/Games").Children())
            EXPECT_EQ(icon.Child("Chosen").IsActive(), icon.Name() == game.GameNo) << icon.Name();
    }
}

TEST_F(Panels, NoPressGetsPastAPanel)
{
    // Measured while no panel is open, as a spot where a press would otherwise reach a button.
    const Vec2 buttonBehind = CenterOf(Object("TestPanel/Games/G_2048"));
    for (const char* path : {"UI/Cover", "UI/Loading", "UI/Matching", "UI/Error", "UI/Forfeit match", "UI/PractiseWin",
                             "UI/WaitingOpponent", "UI/FightRanking_Lose", "UI/Landscape_Draw"}) {
        SceneObject& panel = Instantiate(Resources::LoadTemplate(path), The<ExchangePlatform>().UIParent());
        for (const Vec2& pixel : {Vec2(1, 1), buttonBehind, Vec2(539, 959)})
            EXPECT_TRUE(PointerRouter::Get().ObjectAt(pixel)->IsWithin(panel)) << path;
        // A panel left active could catch the presses meant to test the next one.
        panel.SetActive(false);
    }
}

} // namespace
