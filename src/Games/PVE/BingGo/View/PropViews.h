#pragma once

#include "Games/PVE/BingGo/View/BingGoNumInfoView.h"

namespace BINGGOGAME {

/// A slot that shows a held prop, and uses it on a click.
class BingGoPropItemView final : public Engine::Component {
public:
    void Bind(Engine::Fields& fields) override;
    void SetData(std::optional<BingGoPropItemData> prop);

    Engine::Ref<BingGoView> parentView;

private:
    void Created() override;

    Engine::Ref<BingGoBuildRes> res;
    Engine::Ref<Engine::Button> btn;
    Engine::Ref<Engine::SceneObject> itemObj;
    std::optional<BingGoPropItemData> data;
};

/// Offers a few of the card's open numbers, of which the player may pick one to be called.
class BingGoPropGView final : public Engine::Component {
public:
    using Choice = std::optional<BingGoNumInfo>; // nothing if the time ran out

    void Bind(Engine::Fields& fields) override;
    void EnterState(const PropBuff& buff, std::function<void(Choice)> done);
    void ExitState(Choice info);

private:
    Engine::Routine OnRefreshGameCountdown(int seconds);

    Engine::Ref<Engine::Text> time;
    Engine::Ref<Engine::SceneObject> itemList; // its layout keeps the shown balls centred
    std::vector<Engine::Ref<BingGoNumInfoView>> itemListSpt;
    std::vector<BingGoNumItemData> buffdata;
    std::function<void(Choice)> doneFun;
};

/// Counts down the time in which any open cell may be marked.
class BingGoDiamondView final : public Engine::Component {
public:
    void Bind(Engine::Fields& fields) override { fields("time", time); }
    void EnterState(const PropBuff& buff, std::function<void()> done);
    void ExitState();

private:
    Engine::Routine OnRefreshGameCountdown(int seconds);

    Engine::Ref<Engine::Text> time;
    std::function<void()> doneFun;
};

} // namespace BINGGOGAME
