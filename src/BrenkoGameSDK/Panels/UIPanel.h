#pragma once

#include "Engine/Content/Fields.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace BrenkoGameSDK {

class ExchangePlatform;

/// Base of the platform's panels and dialogs. The return to the host closes all that are open.
class UIPanel : public Engine::Component {
public:
    /// Destroys it. At once it takes no more presses, its routines and downloads stop, and its `LifeRef`s go missing.
    void Close();

protected:
    /// Puts a copy of the template "UI/<name>" in front of the panels that are open.
    template <class Panel>
    static Panel& Open(ExchangePlatform& ctrl, const std::string& name)
    {
        return OpenObject(ctrl, name).Get<Panel>();
    }

    /// Shows or hides an element, if the template has it.
    template <class T>
    static void Show(const Engine::Ref<T>& element, bool isShown)
    {
        if constexpr (std::is_same_v<T, Engine::SceneObject>) {
            if (element)
                element->SetActive(isShown);
        } else if (element) {
            element->Object().SetActive(isShown);
        }
    }

    /// For a landscape game, where a dialog's child "Bg" would be too large.
    void HalveDialog();

    ExchangePlatform* m_Ctrl = nullptr; // an ancestor, so it outlives the panel

private:
    static Engine::SceneObject& OpenObject(ExchangePlatform& ctrl, const std::string& name);
};

/// A panel that names the game which is being prepared.
class UIGamePanel : public UIPanel {
public:
    void Bind(Engine::Fields& fields) override;
    /// Shows the icon's parent, which is hidden until the icon has arrived.
    void SetGameIcon();

protected:
    void ShowGame(const std::string& name, const std::string& iconUrl);

private:
    Engine::Ref<Engine::Text> m_GameName;
    Engine::Ref<Engine::Image> m_GameIcon;
};

} // namespace BrenkoGameSDK
