/*
 * Keeps the tree of scene objects, in which each parent's list, or the World's list of roots, owns
 * the objects in it. Moving an object takes its owning pointer out with Detach and hands it to
 * Attach, which also marks cached matrices stale and lays out its rectangle anew. Activity is
 * settled last through UpdateActivity, which leaves the work to the World.
 */
#include "Engine/Scene/SceneObject.h"

#include "Engine/Core/Log.h"
#include "Engine/Scene/World.h"

#include <algorithm>

namespace Engine {

SceneObject::SceneObject(std::string name) : m_Name(std::move(name))
{
    static int lastId = 0;
    m_Id = ++lastId;
}

std::string SceneObject::Path() const
{
    // An unnamed parent ends the path, and names above it are left out.
    return Parent() && !Parent()->m_Name.empty() ? Parent()->Path() + '/' + m_Name : m_Name;
}

void SceneObject::SetLayer(int layer)
{
    if (layer < 0 || layer > 31)
        throw std::out_of_range(fmt::format("there is no layer {}", layer));
    m_Layer = layer;
}

void SceneObject::SetActive(bool active)
{
    m_Active = active;
    UpdateActivity();
}

void SceneObject::UpdateActivity()
{
    if (m_ActiveInScene != World::ShouldBeActive(*this))
        World::Get().UpdateActivity(*this);
}

bool SceneObject::IsDoomed() const
{
    return m_Doomed || (Parent() && Parent()->IsDoomed());
}

void SceneObject::EndLife()
{
    // m_Existence is left alone, since the objects go on existing.
    Walk([](SceneObject& object) { object.m_Life.Renew(); });
}

void SceneObject::SetParent(SceneObject* parent, Keep keep)
{
    if (parent == Parent() || m_Dying)
        return;
    // IsWithin is true of the object itself too, so this also refuses an object as its own parent.
    if (parent && parent->IsWithin(*this))
        throw std::logic_error(fmt::format("{} cannot become its own descendant", Path()));

    // World values depend on the present parent, so they are read before Detach clears it.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    Vec3 scale = Scale();
    const Vec2 size = m_Rect ? m_Rect->Size() : Vec2();
    Attach(Detach(), parent);

    if (keep == Keep::World) {
        const Vec3 parentScale = parent ? parent->Scale() : Vec3(1);
        // A world scale of 2 under a parent scaled by 4 becomes a local 0.5. An axis on which the
        // parent's scale is zero can't be divided, so it keeps its local scale.
        for (int axis = 0; axis < 3; ++axis)
            scale[axis] = parentScale[axis] == 0 ? m_Scale[axis] : scale[axis] / parentScale[axis];
        // Resizing goes through FollowAnchors, which moves the object, so the position is set
        // after it.
        if (m_Rect)
            m_Rect->SetSize(size);
        SetPosition(position);
        SetRotation(rotation);
        SetLocalScale(scale);
    }
    UpdateActivity();
}

SceneObject& SceneObject::Adopt(std::unique_ptr<SceneObject> child)
{
    SceneObject& adopted = *child;
    adopted.Attach(std::move(child), this);
    adopted.UpdateActivity();
    return adopted;
}

std::vector<std::unique_ptr<SceneObject>>& SceneObject::Siblings() const
{
    if (!Parent() && !m_IsSceneRoot)
        throw std::logic_error(fmt::format("{} is a template, not an object of the scene", m_Name));
    return Parent() ? Parent()->m_Children : World::Get().m_Roots;
}

std::unique_ptr<SceneObject> SceneObject::Detach()
{
    auto& siblings = Siblings();
    const auto place = siblings.begin() + SiblingIndex();
    std::unique_ptr<SceneObject> self = std::move(*place);
    siblings.erase(place);
    m_Parent = nullptr;
    m_IsSceneRoot = false;
    return self;
}

void SceneObject::Attach(std::unique_ptr<SceneObject> self, SceneObject* parent)
{
    // Siblings picks the list by these two fields, so they must be set before the push.
    m_Parent = parent;
    m_IsSceneRoot = !parent;
    Siblings().push_back(std::move(self));
    MarkStale();
    if (m_Rect)
        m_Rect->FollowAnchors();
}

bool SceneObject::IsWithin(const SceneObject& other) const
{
    return this == &other || (Parent() && Parent()->IsWithin(other));
}

SceneObject& SceneObject::Child(int index) const
{
    if (index < 0 || index >= ChildCount())
        ThrowLacking(fmt::format("child {}", index));
    return *m_Children[index];
}

SceneObject& SceneObject::Child(std::string_view path) const
{
    SceneObject* child = FindChild(path);
    if (!child)
        ThrowLacking(fmt::format("child \"{}\"", path));
    return *child;
}

SceneObject* SceneObject::FindChild(std::string_view path) const
{
    const size_t slash = path.find('/');
    for (SceneObject& child : Children()) {
        if (child.m_Name != path.substr(0, slash))
            continue;
        // For "Body/Icon", if the first "Body" has no "Icon" below it, the next sibling named
        // "Body" is tried.
        if (SceneObject* found = slash == path.npos ? &child : child.FindChild(path.substr(slash + 1)))
            return found;
    }
    return nullptr;
}

int SceneObject::SiblingIndex() const
{
    const auto& siblings = Siblings();
    const auto place =
        std::find_if(siblings.begin(), siblings.end(), [this](auto& each) { return each.get() == this; });
    return static_cast<int>(place - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index)
{
    auto& siblings = Siblings();
    const auto from = siblings.begin() + SiblingIndex();
    const auto to = siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    // In A B C D, moving A to 2 gives B C A D, and moving D to 1 gives A D B C.
    if (from < to)
        std::rotate(from, from + 1, to + 1);
    else
        std::rotate(to, from, from + 1);
}

RectTransform& SceneObject::Rect()
{
    if (!m_Rect) {
        m_Rect = std::make_unique<RectTransform>(*this);
        // Children with rectangles now have a parent's to follow. They find it through HasRect, so
        // m_Rect must be set first.
        m_Rect->FollowAnchors();
    }
    return *m_Rect;
}

Component& SceneObject::Add(const ComponentType& type)
{
    Component& component = *m_Components.emplace_back(type.create());
    component.m_Object = this;
    component.m_Type = &type;
    if (m_ActiveInScene) {
        World::Get().Create(component);
        World::Get().UpdateLiveness(component);
    }
    return component;
}

void SceneObject::ThrowLacking(std::string_view what) const
{
    throw std::logic_error(fmt::format("{} has no {}", Path(), what));
}

SceneObject& CreateObject(std::string name, SceneObject* parent)
{
    return World::Get().Add(std::make_unique<SceneObject>(std::move(name)), parent);
}

void Destroy(SceneObject& object)
{
    World::Get().Doom(object);
}

void LogException(const SceneObject& object) noexcept
{
    try {
        // Rethrows the exception in flight to learn its type; without one, this would end the
        // program.
        throw;
    } catch (const std::exception& exception) {
        Log::Error("{}: {}", object.Path(), exception.what());
    } catch (...) {
        Log::Error("{}: unknown exception", object.Path());
    }
}

} // namespace Engine
