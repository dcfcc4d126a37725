/*
 * Describes the active objects of the scene as JSON. DescribeScene walks down from each root and
 * calls Describe, which gathers an object's identity, its box in the window and the sprite and
 * text it shows. To find what a component refers to, it binds the component to a visitor that
 * notes object ids and changes nothing.
 */
#include "Inspection.h"

#include "Engine/Os/Device.h"
#include "Engine/Scene/World.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Text.h"

#include <nlohmann/json.hpp>

using namespace Engine;
using nlohmann::json;

namespace Drive {
namespace {

/// Notes the ids of the objects that each field refers to. Those inside a list or record are flattened into one list.
class ReferenceLister final : public Fields {
public:
    json references = json::object();

private:
    bool Enter(std::string_view name) override
    {
        // Only the name at the outermost level is kept, so references at any depth are listed
        // under the component's own field.
        if (m_Depth++ == 0)
            m_Field = name;
        return true;
    }
    void EnterItem(size_t) override { ++m_Depth; }
    void Leave() override { --m_Depth; }

    Link Reference(Link link, ComponentPicker) override
    {
        const json id = link.object ? json(link.object->Id()) : json();
        // Inside a list or record each reference is appended, an empty one as null: objects 5,
        // none and 7 give [5,null,7]. A field that is itself a reference holds a plain id and is
        // left out when empty.
        if (m_Depth > 1)
            references[m_Field].push_back(id);
        else if (link.object)
            references[m_Field] = id;
        // Handed back unchanged, so that the binding leaves the component as it was.
        return link;
    }

    std::string m_Field;
    int m_Depth = 0;
};

json Describe(const SceneObject& object)
{
    const Box box = ScreenBounds(object);
    // The upper edge is max.y, since y grows upwards in the scene's box.
    const Vec2 topLeft = Screen::ToWindow({box.min.x, box.max.y});
    // Rounds to two decimals, so 12.3456 becomes 12.35.
    const auto tidy = [](double pixels) { return std::round(pixels * 100) / 100; };
    json description = {{"id", object.Id()},
                        {"parent", object.Parent() ? json(object.Parent()->Id()) : json()},
                        {"name", object.Name()},
                        {"box", {tidy(topLeft.x), tidy(topLeft.y), tidy(box.Size().x), tidy(box.Size().y)}},
                        {"components", json::object()}};

    for (Component& component : object.Components()) {
        // A new lister for each component, because its result is moved out below.
        ReferenceLister lister;
        component.Bind(lister);
        description["components"].emplace(component.Type().name, std::move(lister.references));
    }
    for (const Graphic* graphic : object.FindAll<Graphic>()) {
        // Each live graphic with a sprite overwrites the one before, so the last one found is
        // reported.
        if (const Sprite* sprite = graphic->ShownSprite(); sprite && graphic->IsLive())
            description["sprite"] = sprite->Path();
    }
    if (const Text* text = object.Find<Text>(); text && text->IsLive())
        description["text"] = text->text;
    return description;
}

} // namespace

json DescribeScene()
{
    json objects = json::array();
    for (SceneObject& root : World::Get().Roots()) {
        root.Walk([&](const SceneObject& object) {
            if (object.IsActiveInScene())
                objects.push_back(Describe(object));
        });
    }
    return objects;
}

} // namespace Drive
