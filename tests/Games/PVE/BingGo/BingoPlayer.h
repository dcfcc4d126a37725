#pragma once

#include "Games/PVE/BingGo/BingGoGameCtrl.h"
#include "Games/PVE/BingGo/Register.h"
#include "Games/PVE/BingGo/View/BingGoView.h"
#include "Support/GameStage.h"

namespace BINGGOGAME {

/// A player who knows only what the screen shows, and acts only by tapping it.
class BingoPlayer : public Testing::GameStage {
public:
    BingoPlayer() : GameStage(BingGoGameCtrl::Instance()) { Register(); }

    static bool Shows(std::string_view path) { return Engine::Scenes::FindObject(path) != nullptr; }
    /// Empty while there is none.
    static std::string NewestCall() { return Shows("Balls/0") ? TextOf("Balls/0") : ""; }

    /// Null unless the card has that number and it is not marked.
    static Engine::SceneObject* OpenCell(const std::string& number)
    {
        for (Engine::SceneObject& cell : Object("Grid").Children()) {
            const auto& label = cell.Child("Body/Number").Get<Engine::Text>();
            if (label.IsLive() && label.text == number && label.color == Engine::kBlack)
                return &cell;
        }
        return nullptr;
    }
    void Mark(const std::string& number) { Click(*Engine::Ref<Engine::SceneObject>(OpenCell(number))); }

    /// False if the round is reported first.
    bool AwaitCall()
    {
        const std::string before = NewestCall();
        EXPECT_TRUE(StepUntil([&] { return NewestCall() != before || !finalScores.empty(); }));
        return finalScores.empty();
    }

    /// Marks each call at once and claims each line at once, until the round ends or he has had enough.
    void FollowCalls(const std::function<bool()>& enough = [] { return false; })
    {
        while (!enough() && AwaitCall()) {
            if (OpenCell(NewestCall()))
                Mark(NewestCall());
            if (Shows("Bingo/Hint"))
                Click("Bingo");
        }
    }

    /// Plays until that many props have arrived in the slots.
    void EarnProps(int count)
    {
        const size_t taps = scores.size() + 2 * count;
        FollowCalls([&] { return scores.size() >= taps; });
        ASSERT_TRUE(StepUntil([&] { return Object("Slots").Child(count - 1).ChildCount() > 0; }, 1.1));
    }
};

} // namespace BINGGOGAME
