/*
 * Leaves a practice of each game that is not a duel through the game's own exit button, and checks
 * that no score report follows the exit request. The fixture finds the button in the live scene
 * and plays the client. The wiretap's ordered list of passed messages is the evidence, so the
 * clock must run on after the result shows, or a late report would go unseen.
 */
#include "Engine/Scene/World.h"
#include "Robustness/ServedStage.h"

using namespace testing;
using Testing::Road;

namespace {

namespace Id = Protocol::MessageId;

class LastScore : public Testing::ServedStage, public WithParamInterface<Testing::ListedGame> {
protected:
    LastScore() : ServedStage(Hurried(60)) {}

    /// The game's own exit button.
    static Engine::SceneObject* ExitButton()
    {
        Engine::SceneObject* found = nullptr;
        for (Engine::SceneObject& root : Engine::World::Get().Roots()) {
            root.Walk([&](Engine::SceneObject& object) {
                // The walk goes on after a hit, so the check on `found` keeps the first match.
                if (!found && object.IsActiveInScene() && object.Name() == "Exit")
                    found = &object;
            });
        }
        return found;
    }
};

TEST_P(LastScore, OfAPlayIsTheOneThatItsExitRequestCarries)
{
    Start(GetParam().id, Road::Practice);
    Run(2);
    Engine::SceneObject* exit = ExitButton();
    ASSERT_NE(exit, nullptr);
    Click(*exit);
    ClickPanel("m_QuitBtn");
    Await([&] { return ShowsFinalResult(); });
    // The shooter's clock reports the score every second.
    Run(2.5);

    const auto exitRequest = std::ranges::find(line.heard, Id::PlayerExitReq);
    ASSERT_NE(exitRequest, line.heard.end());
    // The range begins at the first exit request, so reports made earlier in the play do not
    // count.
    EXPECT_THAT(std::vector(exitRequest, line.heard.end()), Not(Contains(Id::SAGameSyncScoreReq)));
    Leave();
}

/// A duel reports no score.
std::vector<Testing::ListedGame> SingleScoreGames()
{
    std::vector<Testing::ListedGame> games = Testing::GameTable();
    std::erase_if(games, [](const Testing::ListedGame& game) { return game.isDuel; });
    return games;
}

INSTANTIATE_TEST_SUITE_P(, LastScore, ValuesIn(SingleScoreGames()), PrintToStringParamName());

} // namespace
