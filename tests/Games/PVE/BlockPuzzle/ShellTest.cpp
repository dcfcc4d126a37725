/*
 * Drives the block puzzle through its shell: clock, quit dialog, switches, theme, windows, storing
 * on loss of focus and the developer tools. A PuzzleStage steps the frames and simulates clicks
 * and moves, and the tests then compare what is shown, heard, reported and kept in the
 * preferences. Where a test is about a restart, it opens one ClientRun after another on the same
 * scratch folder, so a later run knows of an earlier one only what was stored there.
 */
#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/Time.h"
#include "Engine/Drawing/Camera.h"
#include "Engine/Drawing/Decoding.h"
#include "Engine/Os/Preferences.h"
#include "Games/PVE/BlockPuzzle/Save/DeveloperTools.h"
#include "Games/PVE/BlockPuzzle/Settings/AudioManager.h"
#include "Games/PVE/BlockPuzzle/Shell/ExtentionMethods.h"
#include "Games/PVE/BlockPuzzle/Shell/GameController.h"
#include "Games/PVE/BlockPuzzle/Shell/GameOver.h"
#include "Games/PVE/BlockPuzzle/Shell/InputManager.h"
#include "PuzzleStage.h"
#include "Server/ImageHost.h"
#include "Support/ScratchFolder.h"

#include <fstream>

namespace BlockPuzzle {
namespace {

using namespace Engine;
using namespace testing;

/// One run of the client.
struct ClientRun final : PuzzleStage {
    // The empty TestBody is needed because it is pure virtual in the test base class, and this
    // stage is created by hand inside another test.
    ClientRun(GameMode board, const std::string& folder) : PuzzleStage(board, {.dataFolder = folder}) { Begin(); }
    void TestBody() override {}
};

// The order of the members matters: folder is built from scratch, so scratch has to be initialised
// first.
struct WithDataFolder : Test {
    const Testing::ScratchFolder scratch;
    const std::string folder = scratch / ".";
};

bool MusicPlays()
{
    return PuzzleStage::Object("Shell/Music").Get<AudioSource>().IsPlaying();
}

float KnobSide(const std::string& name)
{
    // 1 for a switch that is on, with its knob right of the middle, and -1 for one that is off.
    return glm::sign(PuzzleStage::Object(name + "/Knob").LocalPosition().x);
}

TEST_P(EitherBoard, CountsDownInRealTimeAndThenSettles)
{
    Play(61);
    EXPECT_EQ(readyReports, 1);
    EXPECT_EQ(TextOf("Clock"), "01:01");
    EXPECT_TRUE(MusicPlays());
    // With a time scale of 0, a countdown that used scaled time would stay at 01:01.
    Time::SetScale(0);
    StepSeconds(61.5);
    // The clock has reached zero after 61.5 seconds, but the score is reported only within the
    // second that follows.
    EXPECT_EQ(TextOf("Clock"), "00:00");
    EXPECT_THAT(finalScores, IsEmpty());
    StepSeconds(1);

    EXPECT_THAT(finalScores, ElementsAre(0));
    EXPECT_FALSE(Game().TopInfo->IsActive());
    EXPECT_FALSE(MusicPlays());
    // The end silences the music without changing the player's setting, or the next game would
    // open without it.
    EXPECT_EQ(Preferences::GetInt("isMusicEnabled"), 1);
    Exit();
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_P(EitherBoard, QuitsThroughTheDialogAndSurvivesPlayAfterTheEnd)
{
    Begin(10);
    // Row 4 lacks only its first cell, so the first dot completes a line.
    Arrange([](int row, int column) { return row == 4 && column > 0; }, {"Dot_0", "Dot_0", ""});
    Click("Exit");
    EXPECT_EQ(quitRequest.value().type, 2);
    CancelQuit();
    Click("Exit");
    // Put returns in the frame of the release, which lets the quit fall into the clearing; Move
    // would wait until that is over.
    Put(0, {4, 0});
    ConfirmQuit(); // while the line clears
    StepSeconds(1);
    // The game has ended, so this dot must not land; otherwise one cell would be filled at the
    // end.
    Move(1, {0, 0});
    // Runs past the 10 seconds of the game, when the clock could cause a second report.
    StepSeconds(10);
    EXPECT_EQ(FilledCount(), 0);
    EXPECT_THAT(finalScores, ElementsAre(10));
}

TEST_P(EitherBoard, HasAClockHoweverSoonAfterTheLoadItStarts)
{
    BlockPuzzleCtr& adapter = *BlockPuzzleCtr::Of(GetParam());
    // With 0 frames the start follows the load in the same frame, before anything has been
    // stepped. The rounds load again without leaving in between.
    for (const int frames : {1, 0, 1}) {
        adapter.OnLoad({});
        Step(frames);
        adapter.OnStart({.time = 30});
        StepSeconds(2.5);
        // The clock rounds up: 27.5 seconds are left, and it shows 28.
        EXPECT_EQ(TextOf("Clock"), "00:28");
    }
}

TEST_P(EitherBoard, OpensAgainAfterBeingLeftAtOnce)
{
    Load();
    Exit();
    BlockPuzzleCtr& adapter = *BlockPuzzleCtr::Of(GetParam());
    adapter.OnFinish([this](int score) { finalScores.push_back(score); });
    // No game was started since the load, yet completing must still answer with a score of 0.
    adapter.GameComplete();
    EXPECT_THAT(finalScores, ElementsAre(0));

    Begin();
    EXPECT_THAT(TrayNames(), Each(Ne("")));
    EXPECT_EQ(Game().FourorSix, GetParam() == GameMode::classic);
}

TEST_F(WithDataFolder, BestScoreSoundAndThemeSurviveARestartButMusicComesBackOn)
{
    Color lightCell;
    {
        // The inner scope destroys this client before the next one opens the same folder.
        ClientRun run(GameMode::classic, folder);
        run.Arrange(Nowhere, {"Bar3_0", "Dot_0", ""});
        run.Move(0, {0, 0});
        for (const char* name : {"SoundSwitch", "MusicSwitch", "ThemeSwitch"})
            run.Click(name);
        EXPECT_FALSE(MusicPlays());
        // Taken after the click on the theme switch, so it is the colour that the second run must
        // open with.
        lightCell = run.Cell({9, 9}).block->color;
    }
    {
        ClientRun run(GameMode::classic, folder);
        // Sound and theme stay as they were left, while the music, also switched off in the first
        // run, is on again.
        EXPECT_THAT((std::array{KnobSide("SoundSwitch"), KnobSide("MusicSwitch"), KnobSide("ThemeSwitch")}),
                    ElementsAre(-1, 1, -1));
        EXPECT_EQ(run.Cell({9, 9}).block->color, lightCell);
        EXPECT_EQ(run.Object("Backdrop/Day").Get<Image>().color.a, 1);
        run.Arrange(Nowhere, {"Dot_0", "Dot_0", ""});
        run.Move(0, {0, 0});
        // The bar of three scored 30 in the first run; the single dot of this run scores less and
        // must not replace it.
        EXPECT_EQ(run.Game().BestScore, 30);
        EXPECT_EQ(Preferences::GetInt("bestscore_classic"), 30);
        // The sound is still off, so placing the dot adds no name to what was heard.
        EXPECT_THAT(run.ear.TakeNames(), ElementsAre("Dusk"));
    }
    // The best score is kept for each mode, so the 30 of the classic board does not show up here.
    EXPECT_EQ(ClientRun(GameMode::hexa, folder).Game().BestScore, 0);
}

TEST_F(SquareBoard, TheThemeRecoloursEmptyCellsCaptionsAndTheSkyButNoGem)
{
    // In this pattern (0, 0) is empty and (0, 1) is filled, so the test has one cell of each kind
    // to compare.
    Arrange(Chequered, {"Dot_0", "", ""});
    const auto colors = [] {
        return std::array{Cell({0, 0}).block->color, Object("Caption").Get<Text>().color, Camera::Main().background};
    };
    const auto dark = colors();
    Click("ThemeSwitch");
    // Compares pair by pair: the cell, the caption and the sky must each have changed.
    EXPECT_THAT(colors(), Pointwise(Ne(), dark));
    EXPECT_EQ(Cell({0, 1}).block->color, kWhite);
    // The stored value is 1 once the stage has left the colours it opened with.
    EXPECT_EQ(Preferences::GetInt("isDarkTheme"), 1);
    // Shorter than the half second for which InputManager locks by default; the second click must
    // work all the same.
    StepSeconds(0.2);
    Click("ThemeSwitch");
    EXPECT_EQ(colors(), dark);
}

TEST_F(SquareBoard, ASwitchSnapsToTheSideItIsDraggedTo)
{
    const Vec2 middle = CenterOf(Object("SoundSwitch"));
    // Only the side of the end point counts, not the direction: from 25 to 5 the finger moves
    // left, yet the switch stays on. A drag far beyond the edge leaves the knob at -47 like any
    // other.
    const struct {
        float from, to; // pixels from the middle
        bool on;
    } drags[] = {{25, 5, true}, {25, -200, false}, {-25, -5, false}, {-25, 5, true}};
    for (const auto& drag : drags) {
        Drag(middle + Vec2(drag.from, 0), middle + Vec2(drag.to, 0));
        StepSeconds(0.6);
        EXPECT_EQ(AudioManager::instance()->isSoundEnabled, drag.on);
        EXPECT_EQ(Object("SoundSwitch/Knob").LocalPosition().x, drag.on ? 47 : -47);
    }
}

TEST_F(SquareBoard, TheLockLetsOnePressThroughEveryHalfSecond)
{
    InputManager& lock = InputManager::instance;
    // With false the call only asks and takes no lock, so the next one still gets through. That
    // one locks for half a second. The refused call at 0.3 seconds does not prolong the lock, or
    // the one at 0.6 would fail too.
    EXPECT_TRUE(lock.canInput(0.5f, false));
    EXPECT_TRUE(lock.canInput());
    StepSeconds(0.3);
    EXPECT_FALSE(lock.canInput());
    StepSeconds(0.3);
    EXPECT_TRUE(lock.canInput());
    lock.DisableTouchForDelay(2);
    StepSeconds(1);
    // One second is past the usual half second, so this refusal comes from the delay of 2.
    EXPECT_FALSE(lock.canInput());
}

TEST_F(SquareBoard, AWindowSlidesInOverTheStackAndOutAgain)
{
    GameController& shell = GameController::instance;
    Engine::Ref<SceneObject> window;
    // No screen has this name, so the callback must not run.
    shell.SpawnUIScreen("Nothing", true, [](SceneObject&) { FAIL(); });
    shell.SpawnUIScreen("GameOver", true, [&](SceneObject& screen) { window = screen; });
    Step();
    EXPECT_LT(window->Child("Card").LocalPosition().x, -300);
    StepSeconds(0.4);
    EXPECT_EQ(window->Child("Card").LocalPosition().x, 0);
    EXPECT_FLOAT_EQ(window->Child("Shade").Get<Image>().color.a, 0.7f);

    window->Get<GameOver>().setScore(GameMode::classic, 120, 450, "Why not");
    EXPECT_EQ(TextOf("Best"), "Best : 450");
    // Drops what was heard so far, so that the two clicks below are all that is judged.
    ear.Forget();
    Click("Rate");
    Click("Share"); // locked out
    EXPECT_THAT(ear.TakeNames(), ElementsAre("Click"));

    // Popping only takes the window off the stack. The object lives on until OnWindowRemove has
    // let it slide out, and the Ref turns empty once it is gone.
    EXPECT_EQ(shell.PopWindow(), window.Get());
    EXPECT_THAT(Testing::TakeErrors(), ElementsAre("GameOver  pop"));
    EXPECT_EQ(shell.PeekWindow()->Name(), "GamePlay");
    EXPECT_TRUE(ExtentionMethods::OnWindowRemove(window));
    StepSeconds(0.6);
    EXPECT_FALSE(window);
}

TEST_F(HexagonBoard, StoresTheGameWhenTheFocusIsLostInPlayOnly)
{
    const auto loseFocus = [] { World::Get().Notify(AppEvent::FocusLost); };
    Arrange(Nowhere, {"Bar2_0", "Dot_0", ""});
    Move(0, {0, 0});
    loseFocus();
    EXPECT_THAT(Preferences::GetString("GameData"),
                AllOf(HasSubstr(R"(<totalScore score="20")"), HasSubstr(R"(modeId="3")"), HasSubstr(R"(time="120")")));
    // This document is one move behind: the bar has brought 20 points, but here the score is still
    // the 0 from before it.
    EXPECT_THAT(Preferences::GetString("lastMoveData"), HasSubstr(R"(<currentScore score="0")"));

    GameController::instance->SpawnUIScreen("GameOver", false);
    Step();
    loseFocus();
    // Both keys were written above, so they must have been deleted by now; not writing them again
    // would not be enough.
    EXPECT_FALSE(Preferences::HasKey("GameData") || Preferences::HasKey("lastMoveData"));
}

TEST_F(SquareBoard, ShowsTheFlagOnceItHasBeenDownloaded)
{
    const Server::ImageHost host(0);
    Image& flag = Game().TopInfo->Child("Flag").Get<Image>();
    Game().SetHttpImg(host.Url() + "/Flags/Star.png", flag);
    EXPECT_FALSE(flag.Object().IsActive());
    // An assertion that stops the test, because the sprite read below depends on the picture
    // having arrived.
    ASSERT_TRUE(WaitUntil([&] { return flag.Object().IsActive(); }));
    EXPECT_GT(flag.sprite->Size().x, flag.sprite->Size().y);
}

TEST(Ellipsis, CountsCharactersNotBytes)
{
    Text text;
    // Six characters are shown in full and a seventh brings the dots. The six Chinese characters
    // take 18 bytes in UTF-8, so a count of bytes would cut them.
    for (const auto& [value, shown] :
         {std::pair("Sixsix", "Sixsix"), std::pair("Seven77", "Seven7..."), std::pair("一二三四五六", "一二三四五六"),
          std::pair("一二三四五六七", "一二三四五六...")}) {
        GamePlay::SetTextWithEllipsis(text, value);
        EXPECT_EQ(text.text, shown);
    }
}

TEST_F(WithDataFolder, DeveloperToolsCaptureTrackDatesAndWipe)
{
    ClientRun run(GameMode::classic, folder);
    SceneObject& tools = CreateObject("Tools");
    Preferences::SetInt("captureIndex", 7);
    tools.Add<CaptureScreenshot>();
    run.PressKey(Key::C);
    // The index names the file and is then raised, so 7 gives IMG7.PNG and leaves 8 for the next
    // capture.
    std::ifstream file(folder + "/IMG7.PNG", std::ios::binary);
    EXPECT_EQ(DecodeImage(std::string(std::istreambuf_iterator<char>(file), {})).width, 1080);
    EXPECT_EQ(Preferences::GetInt("captureIndex"), 8);

    DateTimeManager& dates = tools.Add<DateTimeManager>();
    const auto daysSince = [&](const char* date) {
        Preferences::SetString("lastOpenedDate", date);
        dates.UpdateDateData();
        return dates.lastOpenedDays;
    };
    EXPECT_EQ(daysSince("no date"), 0);
    // February 2020 had 29 days. The range allows one day either way, since the two calls may fall
    // on different days.
    EXPECT_THAT(daysSince("2020-02-01") - daysSince("2020-03-01"), AllOf(Ge(28), Le(30))); // midnight may pass
    EXPECT_THAT(Preferences::GetString("firstOpenedDate"), SizeIs(10));

    tools.Add<DeletAllPrefs>();
    run.Step();
    EXPECT_FALSE(Preferences::HasKey("captureIndex"));
}

} // namespace
} // namespace BlockPuzzle
