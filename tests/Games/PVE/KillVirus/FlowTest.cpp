/*
 * Takes the shooter through whole plays: the choice of level and music, the upgrades, and the ways
 * a play can end by time, touch, quitting or completion. Coins are the score; tests add them
 * directly or let a ScriptedPilot earn them, then compare the running scores with the one final
 * score. Several tests play twice on the same stage, because level, coins and power are reached
 * through static adapters and could leak into the next play.
 */
#include "Engine/Core/Random.h"
#include "Games/PVE/KillVirus/ScriptedPilot.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Common/VirusPlayerData.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Weapons/BaseVirusViceWeapon.h"

namespace KillVirus {
namespace {

using namespace Engine;
using testing::ElementsAre;
using testing::IsEmpty;
using Flow = ShooterStage;

int Level()
{
    return VirusGameDataAdapter::GetLevel();
}

TEST_F(Flow, TheSeedPicksTheLevelAndTheMusic)
{
    const std::string tracks[] = {"Drift", "Pulse", "Spark"};
    for (int seed = 0; seed < 6; ++seed) {
        // Level and track each come from the first draw of a fresh generator with the same seed,
        // so the test can repeat them. The upper bound is excluded: 0 to 2 for the tracks, 1 to 5
        // for the level.
        const std::string track = "KillVirus/Music/" + tracks[SeededRandom(seed).Next(0, 3)];
        // The count runs on over all plays, so only its growth tells what this one played.
        const int heardBefore = Heard(track);
        Play(60, seed);
        StepSeconds(1.1);
        EXPECT_EQ(Level(), SeededRandom(seed).Next(1, 6));
        EXPECT_EQ(Heard(track), heardBefore + 1);
        Exit();
    }
}

TEST_F(Flow, TheFirstUpgradeMakesUpForTheLevelsBeforeIt)
{
    // Power is 5 plus 3 for each level before: level 5 gives 5 + 4 * 3 = 17, level 12 gives 38.
    // The shots equal the level but stop at 10, and the weapon's number is one below the level
    // until it stops at 8.
    const struct {
        int level, power, shots;
        std::string_view weapon, tip;
    } cases[] = {
        {1, 5, 1, "", "火力升级"},
        {2, 8, 2, "VirusVice1Weapon", "装备升级"},
        {5, 17, 5, "VirusVice4Weapon", "装备升级"},
        {12, 38, 10, "VirusVice8Weapon", "装备升级"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        PlayLevel(c.level);
        EXPECT_EQ(VirusPlayerDataAdapter::GetShootPower(), c.power);
        EXPECT_EQ(VirusPlayerDataAdapter::GetShootNum(), c.shots);
        EXPECT_EQ(Ship().CurViceWeapon() ? Ship().CurViceWeapon()->Type().name : "", c.weapon);
        EXPECT_EQ(TextOf("FloatTip"), c.tip);
        StepSeconds(1.1);
        EXPECT_THAT(Named("FloatTip"), IsEmpty());
        Exit();
    }
}

TEST_F(Flow, TimeOutSendsAScoreEachSecondAndOneFinalScore)
{
    PlayLevel(1, /*seconds=*/3);
    VirusGameDataAdapter::AddLevelCoin(7);
    // Far beyond the 3 seconds of play, so that a repeated report would show up.
    StepSeconds(10);

    // The 0 was sent while the level was being opened, before the 7 coins were added.
    EXPECT_THAT(scores, ElementsAre(0, 7, 7));
    EXPECT_THAT(finalScores, ElementsAre(7));
    EXPECT_THAT(Named("Exit"), IsEmpty());
    EXPECT_FALSE(Object("Sound").Get<AudioSource>().IsPlaying());
}

TEST_F(Flow, ATouchOfAVirusEndsThePlayOnce)
{
    PlayLevel(1);
    VirusGameDataAdapter::AddLevelCoin(4);
    // One virus on each side of the ship, so that two touches compete to end the play; only one
    // death may come of it.
    Place(ShipPosition() + Vec2(0.3f, -0.3f), 1000);
    Place(ShipPosition() + Vec2(-0.3f, -0.3f), 1000);
    ASSERT_TRUE(StepUntilState(VirusGameState::GameOver));
    EXPECT_EQ(Named("Death").size(), 1u);
    EXPECT_EQ(Heard("Sounds/PlayerDeath"), 1);

    const size_t sent = scores.size();
    StepSeconds(10);
    EXPECT_THAT(finalScores, ElementsAre(4));
    EXPECT_EQ(scores.size(), sent) << "the final score was the last";
    EXPECT_THAT(Named("Ship"), IsEmpty());
    // The two placed viruses outlive the ship, and any third would come from a wave after the end.
    EXPECT_EQ(Game().Spawner().LiveViruses().size(), 2u) << "the waves went on";
}

TEST_F(Flow, QuittingReportsOnceAndStayingNotAtAll)
{
    PlayLevel(1);
    VirusGameDataAdapter::AddLevelCoin(9);
    Click("Exit");
    CancelQuit();
    EXPECT_THAT(finalScores, IsEmpty());

    Click("Exit");
    ConfirmQuit();
    StepSeconds(3);
    EXPECT_THAT(finalScores, ElementsAre(9));
    EXPECT_EQ(Game().State(), VirusGameState::GameOver);
}

TEST_F(Flow, GameOverIsFinalWhereverItComes)
{
    using enum VirusGameState;
    // The end is tried while loading, during the title and in play. The Settle event that follows
    // asks for another state and must not lead out of GameOver.
    for (const VirusGameState state : {Load, ShowTitle, GamePlay}) {
        SCOPED_TRACE(NameOf(state));
        Play(60);
        ASSERT_TRUE(StepUntilState(state));
        KillVirusCtrl::Instance().GameComplete();
        Tool::EventManager::TriggerEvent(VirusGameStateEvent{Settle});
        StepSeconds(4);

        EXPECT_EQ(Game().State(), GameOver);
        EXPECT_THAT(Game().Spawner().LiveViruses(), IsEmpty());
        EXPECT_FALSE(Object("Sound").Get<AudioSource>().IsPlaying());
        Exit();
    }
}

TEST_F(Flow, APlayWithoutTimeScoresNothingOfThePlayBefore)
{
    PlayLevel(1);
    VirusGameDataAdapter::AddLevelCoin(50);
    Exit();
    // Only the running scores are cleared; finalScores is left alone, so the single 0 below also
    // shows that leaving the first play reported nothing.
    scores.clear();

    Play(0);
    StepSeconds(3);
    EXPECT_THAT(finalScores, ElementsAre(0));
    EXPECT_THAT(scores, IsEmpty());
}

TEST_F(Flow, ASecondPlayStartsClean)
{
    PlayLevel(1);
    Exit();
    // Measured after one full play, so that whatever the first play leaves loaded for good is
    // already included.
    const RuntimeStats idle = runtime.Stats();

    // This play is made as eventful as possible, with a higher level, a power-up and a long fight,
    // to give it much to leave behind.
    PlayLevel(6);
    Ship().Invincible = true;
    Tool::EventManager::TriggerEvent(VirusPropAddEvent(60, VirusPropEnum::ReinforceShootPower));
    ASSERT_TRUE(ScriptedPilot(*this).FlyUntil([] { return VirusGameDataAdapter::GetCurLevelCoin() > 30; }, 60));
    Exit();
    EXPECT_EQ(runtime.Stats(), idle);

    PlayLevel(1);
    EXPECT_EQ(TextOf("Score"), "0");
    // The power of a fresh level 1, so neither level 6 nor the power-up has carried over.
    EXPECT_EQ(VirusPlayerDataAdapter::GetShootPower(), 5);
    EXPECT_FALSE(VirusPlayerDataAdapter::GetPower());
    EXPECT_THAT(Game().Spawner().LiveViruses(), IsEmpty());
}

TEST_F(Flow, APilotClearsTheFirstLevelAndKeepsItsCoins)
{
    PlayLevel(1);
    ASSERT_TRUE(ScriptedPilot(*this).FlyUntil([] { return Level() == 2; }, 180));
    ASSERT_TRUE(StepUntilState(VirusGameState::GamePlay));

    EXPECT_EQ(VirusGameDataAdapter::GetCurLevelCoin(), 25); // a coin for each body
    // Two shots belong to level 2, so the upgrade has been applied by the time play resumes.
    EXPECT_EQ(VirusPlayerDataAdapter::GetShootNum(), 2);
    EXPECT_EQ(TextOf("Progress/Percent"), "100%");
    EXPECT_THAT(finalScores, IsEmpty());
}

TEST_F(Flow, APilotWhoCannotDieClearsNineLevelsAndPlaysTheTenth)
{
    PlayLevel(1);
    ScriptedPilot pilot(*this);
    for (int level = 1; level <= 9; ++level) {
        Ship().Invincible = true;
        // The time limit turns a level that cannot be finished into a failure that names it.
        ASSERT_TRUE(pilot.FlyUntil([=] { return Level() > level; }, 400)) << "stuck in level " << level;
        ASSERT_TRUE(StepUntilState(VirusGameState::GamePlay));
    }

    Ship().Invincible = true;
    const int coins = VirusGameDataAdapter::GetCurLevelCoin();
    // Level ten is not expected to be cleared within 60 seconds. The rise in coins below shows
    // that it is being played and does not merely stand still.
    EXPECT_FALSE(pilot.FlyUntil([] { return Level() > 10; }, 60));
    EXPECT_GT(VirusGameDataAdapter::GetCurLevelCoin(), coins);
    EXPECT_THAT(finalScores, IsEmpty());
}

} // namespace
} // namespace KillVirus
