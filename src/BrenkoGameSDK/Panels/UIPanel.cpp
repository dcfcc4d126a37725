/*
 * Opens panels from templates under the platform's UI parent, closes them, and fills in the name
 * and icon of the game being prepared.
 */
#include "BrenkoGameSDK/Panels/UIPanel.h"

#include "BrenkoGameSDK/ExchangePlatform.h"
#include "BrenkoGameSDK/GameUtils.h"
#include "Engine/Content/Instantiate.h"
#include "Engine/Content/Resources.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

using namespace Engine;

namespace BrenkoGameSDK {

SceneObject& UIPanel::OpenObject(ExchangePlatform& ctrl, const std::string& name)
{
    SceneObject& panel = Instantiate(Resources::LoadTemplate("UI/" + name), ctrl.UIParent());
    panel.SetName(name);
    panel.SetLocalScale(1);
    return panel;
}

void UIPanel::Close()
{
    Object().SetActive(false);
    Object().EndLife();
    Destroy(Object());
}

void UIPanel::HalveDialog()
{
    // The scale is set and not multiplied, so a second call leaves the dialog at half size.
    Object().Child("Bg").SetLocalScale(0.5f);
}

void UIGamePanel::Bind(Fields& fields)
{
    // A derived Bind has to call this one, or ShowGame would find both references unset.
    fields("m_GameName", m_GameName);
    fields("m_GameIcon", m_GameIcon);
}

void UIGamePanel::ShowGame(const std::string& name, const std::string& iconUrl)
{
    m_GameName->text = name;
    GameUtils::SetSprite(*this, m_GameIcon, iconUrl, [this](const SpritePtr&) { SetGameIcon(); });
}

void UIGamePanel::SetGameIcon()
{
    m_GameIcon->Object().Parent()->SetActive(true);
}

} // namespace BrenkoGameSDK
