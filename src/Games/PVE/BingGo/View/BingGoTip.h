#pragma once

#include "Engine/Content/Fields.h"
#include "Games/PVE/BingGo/Rules/BingGoData.h"

namespace BINGGOGAME {

enum class SpriteTip { AllLines, ThirtySeconds, ThreeSeconds, TwoSeconds, OneSecond, TimeUp };

/// Words that rise and fade.
class BingGoTip final : public Engine::Component {
public:
    void Bind(Engine::Fields& fields) override;

    void CreateOperationGradeTip(EOperationGrade grade);
    /// For the lines claimed so far in the round. The first gets none.
    void CreateBingoCountTip(int lines);
    void CreateSpriteTip(SpriteTip id);

private:
    static void CreateAnim(const Engine::SceneObject& source, const Engine::SpritePtr& picture);

    std::array<Engine::SpritePtr, 3> gradeTips;
    std::array<Engine::SpritePtr, kLineCount - 2> binggoTips; // from two lines to all but one
    std::array<Engine::SpritePtr, 6> spriteTips;
    // Inactive objects to copy. The first image on or below each shows the picture.
    Engine::Ref<Engine::SceneObject> gradeTip, bingoTip, spriteTip;
};

} // namespace BINGGOGAME
