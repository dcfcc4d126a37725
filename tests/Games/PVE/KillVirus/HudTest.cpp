/*
 * Drives the shooter's heads-up display in its real scene and reads back what the player would
 * see. A test opens an arena, changes the game data or triggers an event, steps the simulated
 * clock, and then looks objects up by name to check their text, sprites and positions. Adding
 * coins to the data does not by itself announce them, so the coin tests change the amount first
 * and trigger the event afterwards. Sounds are counted by their resource path.
 */
#include "Games/PVE/KillVirus/ShooterStage.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Hud/UIMrg.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Hud/UIRestartPanel.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Hud/UISettlePanel.h"

namespace KillVirus {
namespace {

using namespace Engine;
using testing::IsEmpty;
using Tool::EventManager;
using Hud = ShooterStage;

TEST_F(Hud, TheClockShowsMinutesAndSeconds)
{
    OpenArena();
    // Minutes are not wrapped into hours: 3725 s is 62 minutes and 5 seconds, hence "6205". A time
    // below zero shows as zero.
    const std::pair<int, std::string_view> cases[] = {{125, "0205"}, {3725, "6205"}, {0, "0000"}, {-3, "0000"}};
    for (const auto& [seconds, expected] : cases) {
        Game().SetTime(seconds);
        std::string shown;
        // Sprite names end in the digit that they show, so the last characters in this order spell
        // the clock.
        for (const char* digit : {"Digit1", "Digit2", "Digit4", "Digit5"})
            shown += Object(digit).Get<Image>().sprite->Name().back();
        EXPECT_EQ(shown, expected);
    }
}

TEST_F(Hud, ALevelThatIsNearlyClearedStillShowsOnePercent)
{
    OpenArena();
    // Half a percent would round down to 0%, which is kept for a level with nothing left.
    Game().Hud().MainPanel().SetLeftVirus(0.005f);
    EXPECT_EQ(TextOf("Progress/Percent"), "1%");
    Game().Hud().MainPanel().SetLeftVirus(0);
    EXPECT_EQ(TextOf("Progress/Percent"), "0%");
}

TEST_F(Hud, CoinsFlyToTheCounterWhichThenCatchesUp)
{
    OpenArena();
    VirusGameDataAdapter::AddLevelCoin(1234);
    for (int i = 0; i < 3; ++i)
        EventManager::TriggerEvent(UIVirusAddLevelCoinEvent{{3, -4}});
    ASSERT_EQ(Object("Coins").ChildCount(), 3);
    const LifeRef<SceneObject> coin = Object("Coins").Child(0);
    EXPECT_LT(glm::distance(CenterOf(coin), OnScreen({3, -4})), 1);

    Vec2 last{0};
    // The lambda notes the coin's centre on each check and yields false through the comma, so
    // `last` keeps the place where the coin was last seen before it vanished.
    ASSERT_TRUE(StepUntil([&] { return !coin || (last = CenterOf(coin), false); }, 5));
    EXPECT_LT(glm::distance(last, CenterOf(Object("CoinIcon"))), 2);
    // The counter lags behind the first arrival and needs the following seconds to reach the full
    // sum.
    EXPECT_NE(TextOf("Score"), "1234");
    StepSeconds(3);
    EXPECT_EQ(TextOf("Score"), "1234");
    EXPECT_EQ(Heard("Sounds/LevelCoin"), 3);
    EXPECT_EQ(Object("Coins").ChildCount(), 0);
}

TEST_F(Hud, OnlyTheWarningOfABossBlinksAndSounds)
{
    const struct {
        int level;
        std::string_view words;
        int appearances, sirens;
    } cases[] = {{1, "Massive virus invasion!", 1, 0}, {2, "Giant virus invasion!", 4, 1}};
    for (const auto& c : cases) {
        OpenArena(c.level);
        EventManager::TriggerEvent(UIVirusTipEvent{});
        int appearances = 0;
        // One pass per appearance: wait up to 2 s for the warning to show, then up to 3.1 s for it
        // to go. The loop ends once 2 s pass without a new one.
        while (StepUntil([] { return !Named("Warning").empty(); }, 2)) {
            ++appearances;
            EXPECT_EQ(TextOf("Warning"), c.words);
            ASSERT_TRUE(StepUntil([] { return Named("Warning").empty(); }, 3.1));
        }
        EXPECT_EQ(appearances, c.appearances);
        EXPECT_EQ(Heard("Sounds/Waring"), c.sirens);
        Exit();
    }
}

TEST_F(Hud, TheTitleEntersSwingsAndLeaves)
{
    OpenArena();
    StepSeconds(1);
    Game().Hud().FadeIn();
    StepSeconds(2);
    EXPECT_EQ(Object("Title").Rect().AnchoredPosition(), Vec2(0, 500));
    EXPECT_EQ(Named("TopDot").size(), 1u);

    float least = 0, most = 0;
    // 600 frames are ten seconds, time enough to meet both ends of the swing.
    for (int frame = 0; frame < 600; ++frame) {
        Step();
        const float angle = SignedAngle(kUp, Object("Whirl").Up());
        least = glm::min(least, angle);
        most = glm::max(most, angle);
    }
    EXPECT_NEAR(least, -15, 0.5);
    EXPECT_NEAR(most, 15, 0.5);

    Game().Hud().FadeOut();
    StepSeconds(1.1);
    EXPECT_EQ(Object("Title").LocalScale().x, 0);
}

TEST_F(Hud, TheTotalCoinCountsUpWithSixChimes)
{
    OpenArena();
    Game().Hud().CoinPanel().Active();
    VirusGameDataAdapter::AddTotalCoin(1500);
    // Two events share one sum of 1500, and the six chimes expected below are for both together.
    for (const bool side : {true, false})
        EventManager::TriggerEvent(UIVirusAddTotalCoinEvent{{0, 0}, side});
    StepSeconds(5);
    EXPECT_EQ(TextOf("CoinPanel/CoinPlate/Total"), "1.5K");
    EXPECT_EQ(Heard("Sounds/TotalCoin"), 6);
}

TEST_F(Hud, TheSettleAndRestartPanelsOpenAndClose)
{
    OpenArena();
    VirusGameDataAdapter::AddLevelCoin(2500);
    auto& settle = *Object("Hud").FindBelow<UISettlePanel>();
    settle.Active();
    StepSeconds(0.6);
    EXPECT_EQ(TextOf("Amount"), "2500");
    // The tip's wording is left open; it must start with a capital, contain no slash and end in a
    // full stop.
    EXPECT_THAT(TextOf("Card/Tip"), testing::MatchesRegex("[A-Z][^/]+\\."));
    settle.UnActive();
    StepSeconds(0.6);
    EXPECT_THAT(Named("SettlePanel"), IsEmpty());

    auto& restart = *Object("Hud").FindBelow<UIRestartPanel>();
    restart.Active();
    StepSeconds(0.6);
    EXPECT_EQ(Object("Revive").LocalScale().x, 1);
    restart.UnActive();
    // No step comes before this check: unlike the settle panel, this one must be gone at once.
    EXPECT_THAT(Named("RestartPanel"), IsEmpty());
}

} // namespace
} // namespace KillVirus
