#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/Transform.h"

#include <string>

namespace Engine {

/// Walks owned things by position, so the loop's body may add, remove and reorder them without harm.
template <class T>
class OwnedRange {
public:
    using List = std::vector<std::unique_ptr<T>>;

    struct Iterator {
        T& operator*() const { return *(*list)[index]; }
        void operator++() { ++index; }
        bool operator==(std::nullptr_t) const { return index >= list->size(); }

        const List* list;
        size_t index;
    };

    explicit OwnedRange(const List& list) : m_List(&list) {}
    Iterator begin() const { return {m_List, 0}; }
    std::nullptr_t end() const { return nullptr; }

private:
    const List* m_List;
};

/// Which placement an object keeps when it gets another parent.
enum class Keep { World, Local };

/// A node of the scene. The tree owns it, and frees it only between frames: a plain reference is good for the
/// frame, and anything longer is a `Ref`. `Get...` throws where `Find...` answers null.
class SceneObject final : public Transform {
public:
    /// An object outside every scene, as templates are. `CreateObject` and `Instantiate` make those inside.
    explicit SceneObject(std::string name);
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    /// Unique in this run.
    int Id() const { return m_Id; }
    const std::string& Name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }
    /// The names from the root down, as in "Canvas/Header/Exit".
    std::string Path() const;
    const std::string& Tag() const { return m_Tag; }
    void SetTag(std::string tag) { m_Tag = std::move(tag); }
    /// 0 to 31.
    int Layer() const { return m_Layer; }
    void SetLayer(int layer);

    /// Its own switch, whatever those of its ancestors say.
    bool IsActive() const { return m_Active; }
    bool IsActiveInScene() const { return m_ActiveInScene; }
    /// The hooks of all that this wakes or puts to sleep run before it returns.
    void SetActive(bool active);
    /// Whether it or an ancestor will be destroyed at the end of this frame.
    bool IsDoomed() const;

    const Lifetime& Existence() const { return m_Existence; }
    const Lifetime& Life() const { return m_Life; }
    /// For pools: ends the tweens, delayed calls and `LifeRef`s of this object and all below it.
    void EndLife();

    SceneObject* Parent() const { return static_cast<SceneObject*>(m_Parent); }
    /// Becomes the last child of `parent`, or a root if that is null. Giving the present parent changes nothing,
    /// and an object whose destruction has begun stays where it is.
    void SetParent(SceneObject* parent, Keep keep = Keep::World);
    void SetParent(SceneObject& parent, Keep keep = Keep::World) { SetParent(&parent, keep); }
    /// Whether it is `other` or lies below it.
    bool IsWithin(const SceneObject& other) const;

    OwnedRange<SceneObject> Children() const { return OwnedRange(m_Children); }
    int ChildCount() const { return static_cast<int>(m_Children.size()); }
    SceneObject& Child(int index) const;
    /// By a path of names, as in "Body/Icon"; inactive objects count.
    SceneObject& Child(std::string_view path) const;
    SceneObject* FindChild(std::string_view path) const;

    /// In UI, later siblings are drawn over earlier ones.
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(INT32_MAX); }

    bool HasRect() const { return m_Rect != nullptr; }
    const RectTransform* FindRect() const { return m_Rect.get(); }
    /// An object that has no rectangle gets one, of 100 x 100.
    RectTransform& Rect();

    OwnedRange<Component> Components() const { return OwnedRange(m_Components); }

    /// On an active object, its `Created` and `Activated` run before this returns.
    template <std::derived_from<Component> T>
    T& Add()
    {
        return static_cast<T&>(Add(kComponentType<T>));
    }
    Component& Add(const ComponentType& type);

    /// The first component that is a `T`, which may be a base class or an interface.
    template <class T>
    T* Find() const
    {
        for (Component& component : Components()) {
            if (T* found = As<T>(component))
                return found;
        }
        return nullptr;
    }
    template <class T>
    T& Get() const
    {
        T* found = Find<T>();
        if (!found)
            ThrowLacking(TypeName<T>());
        return *found;
    }
    template <class T>
    T& GetOrAdd()
    {
        T* found = Find<T>();
        return found ? *found : Add<T>();
    }
    template <class T>
    std::vector<T*> FindAll() const
    {
        std::vector<T*> all;
        for (Component& component : Components()) {
            if (T* found = As<T>(component))
                all.push_back(found);
        }
        return all;
    }
    /// On this object or, depth first, below it; inactive objects count.
    template <class T>
    T* FindBelow() const
    {
        T* found = Find<T>();
        for (size_t i = 0; !found && i < m_Children.size(); ++i)
            found = m_Children[i]->FindBelow<T>();
        return found;
    }
    /// On this object or on the nearest ancestor that has one.
    template <class T>
    T* FindAbove() const
    {
        T* found = Find<T>();
        return found || !Parent() ? found : Parent()->FindAbove<T>();
    }

    /// Calls `visit` with this object and all below it, parents first.
    template <class Visitor>
    void Walk(Visitor&& visit)
    {
        visit(*this);
        for (SceneObject& child : Children())
            child.Walk(visit);
    }

    /// Takes in a tree that was built outside the scene, keeping its local placement.
    SceneObject& Adopt(std::unique_ptr<SceneObject> child);

private:
    friend class World;

    template <class T>
    static T* As(Component& component)
    {
        if constexpr (std::is_final_v<T> && std::is_default_constructible_v<T>)
            return &component.Type() == &kComponentType<T> ? static_cast<T*>(&component) : nullptr;
        else
            return dynamic_cast<T*>(&component);
    }
    [[noreturn]] void ThrowLacking(std::string_view what) const;

    std::vector<std::unique_ptr<SceneObject>>& Siblings() const;
    std::unique_ptr<SceneObject> Detach();
    void Attach(std::unique_ptr<SceneObject> self, SceneObject* parent);
    void UpdateActivity();

    int m_Id;
    int m_Layer = 0;
    bool m_Active = true;
    bool m_ActiveInScene = false;
    bool m_IsSceneRoot = false;
    bool m_KeptAcrossScenes = false;
    bool m_Doomed = false;
    bool m_Dying = false; // its last hooks are running, and nothing can wake it again
    std::vector<std::unique_ptr<Component>> m_Components;
    std::vector<std::unique_ptr<SceneObject>> m_Children;
    std::unique_ptr<RectTransform> m_Rect;
    std::string m_Name, m_Tag;
    Lifetime m_Existence, m_Life; // last, so references go missing before any destructor above runs
};

/// An empty, active object under `parent`, or at the top of the scene.
SceneObject& CreateObject(std::string name, SceneObject* parent = nullptr);

/// Takes effect, for all below it too, at the end of the frame.
void Destroy(SceneObject& object);

/// Logs the exception that is being handled, with the object's path.
void LogException(const SceneObject& object) noexcept;

/// Runs game code on behalf of `object`. An exception is logged, and the frame goes on. Answers whether there was none.
template <class Action>
bool Guarded(const SceneObject& object, Action&& action) noexcept
{
    try {
        action();
        return true;
    } catch (...) {
        LogException(object);
        return false;
    }
}

} // namespace Engine
