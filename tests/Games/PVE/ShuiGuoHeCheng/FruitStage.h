#pragma once

#include "Engine/Core/Random.h"
#include "Engine/Physics/Physics.h"
#include "Games/PVE/ShuiGuoHeCheng/Center.h"
#include "Games/PVE/ShuiGuoHeCheng/Register.h"
#include "Games/PVE/ShuiGuoHeCheng/ShuiGuo2048GameCtrl.h"
#include "Support/GameStage.h"

namespace Synthetic2048 {

/// The real scene under a stand-in for the game controller. Positions are canvas units in the container.
class FruitStage : public Testing::GameStage {
protected:
    static constexpr float kWall = 528;
    static constexpr int kTopLevel = 10;

    FruitStage() : GameStage(ShuiGuo2048GameCtrl::Instance()) { Register(); }

    static Center& Game() { return Center::instance; }
    static float Floor() { return Game().ItemsParent->Rect().Bounds().min.y; }
    static float Line() { return Object("EndLine").LocalPosition().y; }
    static float Radius(int level) { return 100 * Game().Items[level].Scale; }
    static Vec2 PlaceOf(const ItemCtrl& fruit) { return fruit.Object().LocalPosition(); }
    static Vec2 Pixel(Vec2 place) { return LocalToScreen(Game().ItemsParent) * Vec4(place, 0, 1); }

    /// All fruits but the waiting one, oldest first.
    static std::vector<ItemCtrl*> Pile()
    {
        std::vector<ItemCtrl*> fruits = Scenes::FindAll<ItemCtrl>();
        std::erase_if(fruits, [](ItemCtrl* fruit) { return !fruit->Object().Get<Body>().IsSimulated(); });
        return fruits;
    }
    static std::vector<int> Levels()
    {
        std::vector<int> levels;
        for (const ItemCtrl* fruit : Pile())
            levels.push_back(fruit->lv);
        return levels;
    }

    /// Puts a fruit into the pile without scoring it.
    ItemCtrl& Put(int level, Vec2 place)
    {
        const int score = Game().score;
        const size_t reported = scores.size();
        Game().GenerateItem(place.x, place.y, 0, level);
        Game().score = score;
        scores.resize(reported);
        return *Pile().back();
    }
    ItemCtrl& PutOnFloor(int level, float x) { return Put(level, {x, Floor() + Radius(level)}); }

    /// From now on only fruits of this level come, the waiting one included.
    void SupplyOnly(int level)
    {
        for (ProbabilityGroup& group : Game().Config.BallProbility)
            group.Group = {{level, group.ProbabilitySum}};
        AwaitFruit();
        Destroy(Game().NextItem->Object());
        Game().ShowNextItem();
        Step();
    }

    /// False if the game ends first.
    bool AwaitFruit()
    {
        return StepUntil([] { return !Game().gaming || Game().WaitingFruit(); }, 2) && Game().gaming;
    }
    void DropAt(float x)
    {
        if (AwaitFruit())
            Tap(Pixel({x, 0}));
    }
};

} // namespace Synthetic2048
