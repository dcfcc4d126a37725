#pragma once

#include "Engine/Animation/Animator.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Games/PVE/BingGo/Rules/BingGoData.h"

namespace BINGGOGAME {

class BingGoView;

/// A cell of the card.
class BingGoMapItemView final : public Engine::Component {
public:
    void Bind(Engine::Fields& fields) override;

    void Init(BingGoView& view, CellPos place);
    /// Without `lineRefresh` it shows none of the cell's claimed lines until `AddOnceBingo`.
    void OnRefresh(const BingGoNumItemData* cell, bool lineRefresh);
    void ResetView();
    void AddOnceBingo() { ShowLines(curBingoCount + 1); }
    void PlayFailAnim() { anim->Play("failAnim"); }

private:
    void ShowLines(int lines);
    void SetBingoState(int lines);

    Engine::Ref<Engine::Text> numTxt;
    Engine::Ref<Engine::Button> click;
    Engine::Ref<Engine::Animator> anim;
    std::array<Engine::Ref<Engine::SceneObject>, 2> state;       // marked by a tap, and marked for free
    std::array<Engine::Ref<Engine::SceneObject>, 4> bingGoState; // from index 1 on: ever more of its lines claimed
    Engine::Ref<Engine::SceneObject> m_Smile;                    // on those, in place of a hidden number

    Engine::Ref<BingGoView> gameView;
    CellPos pos;
    const BingGoNumItemData* data = nullptr; // in the model that the view holds
    int curBingoCount = 0;                   // on display
};

} // namespace BINGGOGAME
