/*
 * Brings the title in and out, and swings its background while it is shown. Active() plays the
 * entrance as a sequence, whose end sets `_isRotate` and so lets Tick() start the swing;
 * UnActive() clears it again. The loading bar is apart from this and is set by callers. The two
 * coin plate functions are free so that other panels can slide their plates the same way.
 */
#include "Games/PVE/KillVirusSDK/KillVirus/Hud/UITittlePanel.h"

#include "Engine/Core/Time.h"
#include "Engine/Tween/Tween.h"

#include <fmt/core.h>

namespace KillVirus {

using namespace Engine;

namespace {

constexpr Vec2 kTitleAway{0, 1200}, kTitleShown{0, 500};
constexpr float kTitleSeconds = 1;
constexpr Vec2 kPlateAway{-460, 1100};
constexpr float kPlateShownY = 900;
constexpr float kPlateSeconds = 0.8f;

} // namespace

void DropCoinPlate(SceneObject& plate, float seconds)
{
    // Sets the column as well as the height, since the move below changes only y. It also makes
    // the drop start from above, wherever the plate was.
    plate.Rect().SetAnchoredPosition(kPlateAway);
    MoveAnchoredY(plate, kPlateShownY, seconds);
}

// Starts from wherever the plate is and leaves its x alone.
void LiftCoinPlate(SceneObject& plate, float seconds)
{
    MoveAnchoredY(plate, kPlateAway.y, seconds);
}

void UITittlePanel::Bind(Fields& fields)
{
    fields("_rotateBg", _rotateBg);
    fields("_titleBg", _titleBg);
    fields("_coinBg", _coinBg);
    fields("_progressBg", _progressBg);
    fields("_progressBar", _progressBar);
    fields("_progressNum", _progressNum);
    fields("topCircle", topCircle);
    fields("bottomCircle", bottomCircle);
    fields("iconObj", iconObj);
    fields("tipObj", tipObj);
    fields("lineImage", lineImage);
    fields("topLineImage", topLineImage);
    fields("bottonLineImage", bottonLineImage);
}

// Puts the panel into the state from which Active() starts: ornaments off, title above its place
// and scaled to nothing, bar empty.
void UITittlePanel::Created()
{
    HideOrnaments();
    _titleBg->Rect().SetAnchoredPosition(kTitleAway);
    _titleBg->SetLocalScale(0);
    SetLoadingBar(0);
}

void UITittlePanel::HideOrnaments()
{
    for (SceneObject& ornament : {iconObj, topCircle, bottomCircle})
        ornament.SetActive(false);
    for (Image& line : {lineImage, topLineImage, bottonLineImage})
        line.Object().SetActive(false);
}

void UITittlePanel::Active()
{
    for (Image& line : {lineImage, topLineImage, bottonLineImage}) {
        line.Object().SetActive(true);
        // Emptied first, so that the fills in the sequence below have something to run through.
        line.fill = 0;
    }
    _rotateBg->SetActive(true);
    MoveAnchored(_titleBg, kTitleShown, kTitleSeconds);
    DropCoinPlate(_coinBg, kPlateSeconds);
    // The title grows for 1 second, the icon appears, the middle line fills for 0.5, and the outer
    // two fill together for 0.3. FinishEntrance() thus comes after 1.8 seconds.
    Sequence(*this)
        .Append(Scale(_titleBg, 1, kTitleSeconds).From(Vec3(0)))
        .AppendCallback([this] { iconObj->SetActive(true); })
        .Append(Fill(lineImage, 1, 0.5f))
        .Append(Fill(topLineImage, 1, 0.3f))
        .Join(Fill(bottonLineImage, 1, 0.3f))
        .OnComplete([this] { FinishEntrance(); });
}

void UITittlePanel::FinishEntrance()
{
    topCircle->SetActive(true);
    bottomCircle->SetActive(true);
    topLineImage->Object().SetActive(false);
    bottonLineImage->Object().SetActive(false);
    _isRotate = true;
}

void UITittlePanel::UnActive()
{
    HideOrnaments();
    _rotateBg->SetActive(false);
    _isRotate = false;
    MoveAnchoredY(_titleBg, kTitleAway.y, kTitleSeconds).Ease(Ease::InOutBack);
    Scale(_titleBg, 0, kTitleSeconds);
    LiftCoinPlate(_coinBg, kPlateSeconds);
}

void UITittlePanel::Tick()
{
    constexpr float kSwingSpeed = 10, kSwing = 15; // degrees
    if (!_isRotate)
        return;
    _rotateBg->Turn((_isLeft ? kSwingSpeed : -kSwingSpeed) * Time::Delta());
    // The remainder brings the angle to between -180 and 180, so 344 counts as -16. The way is
    // taken from the angle's sign and not just flipped, so a background that is still past the
    // limit in the next frame keeps turning back.
    if (const float angle = std::remainder(_rotateBg->LocalAngle(), 360.0f); glm::abs(angle) > kSwing)
        _isLeft = angle < 0;
}

void UITittlePanel::SetLoadingBar(float value)
{
    _progressBar->fill = value;
    // Cut and not rounded, so 0.999 still shows 99%.
    _progressNum->text = fmt::format("{}%", static_cast<int>(value * 100));
    // A full bar hides itself and the tip. A lower value set later does not bring them back.
    if (value >= 1) {
        _progressBg->SetActive(false);
        tipObj->SetActive(false);
    }
}

} // namespace KillVirus
