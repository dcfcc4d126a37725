/*
 * Makes a start fail in two ways and checks that the error dialog stays, that no game has started
 * behind it, and that the next one plays to its result. BrokenScenes replaces the texts of the
 * games' scenes in the shared library while it lives, and puts them back on destruction.
 * FailedStart instead alters the match result on its way to the client, so the scene is sound but
 * the start fails.
 */
#include "BrenkoGameSDK/Network/MatchingCtrl.h"
#include "Engine/Content/Library.h"
#include "Protocol/MessageId.h"
#include "Robustness/ServedStage.h"

#include <fstream>
#include <sstream>

using namespace testing;
using Engine::Library;
using Testing::Road;

namespace {

/// For as long as it lives, no game's scene can be read.
class BrokenScenes {
public:
    BrokenScenes()
    {
        for (const std::string& path : Library::Get().Paths(Library::kScenes)) {
            if (!path.starts_with("Assets/Games/"))
                continue;
            std::ostringstream text;
            text << std::ifstream(Library::Get().FileOf(Library::kScenes, path)).rdbuf();
            m_Texts.emplace(path, text.str());
            // An object that is never closed, so parsing it as JSON fails.
            Library::Get().Define(Library::kScenes, path, "{");
        }
    }
    ~BrokenScenes()
    {
        for (auto& [path, text] : m_Texts)
            Library::Get().Define(Library::kScenes, path, std::move(text));
    }
    // A copy would put the texts back at its own end, while the original still counts on them
    // being broken.
    BrokenScenes(const BrokenScenes&) = delete;
    BrokenScenes& operator=(const BrokenScenes&) = delete;

    size_t Count() const { return m_Texts.size(); }

private:
    std::map<std::string, std::string> m_Texts;
};

class BrokenScene : public Testing::ServedStage, public WithParamInterface<Testing::ListedGame> {
protected:
    BrokenScene() : ServedStage(Hurried(10)) {}
};

TEST_P(BrokenScene, ShowsTheErrorDialogWhoseButtonReturnsOnceAndTheNextStartPlays)
{
    const Road road = GetParam().isDuel ? Road::Match : Road::Practice;
    {
        // The inner block ends its life before the second start, which needs the scenes whole.
        const BrokenScenes broken;
        // If no path had matched, nothing would be broken and the wait for the dialog would be in
        // vain.
        ASSERT_GE(broken.Count(), 8u);
        Request(GetParam().id, road);
        Await([&] { return ShowsError(); });
        Run(2); // longer than a practice takes to start
        EXPECT_TRUE(ShowsError());
        EXPECT_FALSE(HasStarted());
        EXPECT_THAT(Testing::TakeErrors(), Contains(HasSubstr("could not be loaded")));
        Leave();
    }
    Start(GetParam().id, road);
    PlayToTheResult();
    Leave();
}

INSTANTIATE_TEST_SUITE_P(, BrokenScene, ValuesIn(Testing::GameTable()), PrintToStringParamName());

class FailedStart : public Testing::ServedStage {
protected:
    FailedStart() : ServedStage(Hurried(10)) {}

    /// Of the match result, which then names the rival alone.
    void DropMyself()
    {
        line.tamper = [this](int32_t id, Testing::Wiretap::Bytes& body) {
            protocol::MatchResultResp match;
            if (id != Protocol::MessageId::MatchResultResp || !Protocol::Parse(body, match))
                return;
            // Read as the reply passes through, because DropMyself is called before the login has
            // been sent.
            const int64_t me = Platform().MatchingCtrl().UserData()->uid;
            auto& players = *match.mutable_playerlist();
            players.erase(std::remove_if(players.begin(), players.end(), [me](auto& each) { return each.uid() == me; }),
                          players.end());
            body = Protocol::Encode(match);
        };
    }
};

// The duel loads its scene with the match, and finds no seat of the player's at the start.
TEST_F(FailedStart, LeavesNothingOfTheDuelBehindTheErrorDialogFromWhichAPracticePlays)
{
    const auto duel = std::ranges::find_if(Testing::GameTable(), &Testing::ListedGame::isDuel);
    ASSERT_NE(duel, Testing::GameTable().end());
    DropMyself();
    Request(duel->id, Road::Match);
    Await([&] { return ShowsError(); });
    EXPECT_THAT(Testing::TakeErrors(), Contains(HasSubstr("could not be started")));

    Run(2);
    EXPECT_TRUE(ShowsError());
    EXPECT_FALSE(HasStarted());
    EXPECT_EQ(Engine::Scenes::Current(), BrenkoGameSDK::ExchangePlatform::kEmptyScene);
    const Engine::RuntimeStats behind = Census();
    // Objects are left out of the sum, since the dialog itself is made of them.
    EXPECT_EQ(behind.routines + behind.tweens + behind.bodies, 0) << PrintToString(behind);

    // From here on the replies reach the client as the server sent them.
    line.tamper = nullptr;
    const auto practised = std::ranges::find_if_not(Testing::GameTable(), &Testing::ListedGame::isDuel);
    Start(practised->id, Road::Practice);
    PlayToTheResult();
    Leave();
}

} // namespace
