/*
 * Builds an object tree from JSON in three passes: first the objects, with their own fields, and
 * their components; then the components' fields; then the checks that those fields asked for. A
 * reference may point anywhere in the tree, so its target has to exist before any component's
 * fields are read. `Override` works earlier, on JSON alone, and lays one authored object over
 * another.
 */
#include "Engine/Content/TreeBuilder.h"

#include "Engine/Content/JsonFields.h"
#include "Engine/Content/Registry.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace Engine {
namespace {

enum class Anchor {
    Center,
    Top,
    Bottom,
    Left,
    Right,
    TopLeft,
    TopRight,
    BottomLeft,
    BottomRight,
    Fill,
    FillTop,
    FillBottom,
    FillWidth
};

// The lower and upper anchor for each `Anchor`, in the order of the enum, which is the index; a
// new value needs its row at the same place. `FillTop` runs from (0, 1) to (1, 1), the full width
// along the top.
constexpr Box kAnchors[] = {
    {{0.5f, 0.5f}, {0.5f, 0.5f}},
    {{0.5f, 1}, {0.5f, 1}},
    {{0.5f, 0}, {0.5f, 0}},
    {{0, 0.5f}, {0, 0.5f}},
    {{1, 0.5f}, {1, 0.5f}},
    {{0, 1}, {0, 1}},
    {{1, 1}, {1, 1}},
    {{0, 0}, {0, 0}},
    {{1, 0}, {1, 0}},
    {{0, 0}, {1, 1}},
    {{0, 1}, {1, 1}},
    {{0, 0}, {1, 0}},
    {{0, 0.5f}, {1, 0.5f}},
};

struct AuthoredRect {
    void Bind(Fields& fields)
    {
        fields("anchor", anchor);
        // Comes between the fields so that `anchorMin` and `anchorMax` can change one corner of
        // the preset: `Fill` with an `anchorMin` of [0, 0.5] covers the upper half.
        anchors = kAnchors[static_cast<int>(anchor)];
        fields("anchorMin", anchors.min);
        fields("anchorMax", anchors.max);
        fields("pivot", pivot);
        fields("position", position);
        fields("size", sizeDelta);
    }

    Anchor anchor = Anchor::Center;
    Box anchors;
    Vec2 pivot{0.5f}, position{0}, sizeDelta{0};
};

struct AuthoredObject {
    void Bind(Fields& fields)
    {
        fields("tag", tag);
        fields("layer", layer);
        fields("active", active);
        fields("position", position);
        fields("rotation", euler);
        // A short form for the z of `rotation`. It is read later, so it wins if both are given.
        fields("angle", euler.z);
        fields("scale", scale);
        fields("rect", rect);
    }

    void ApplyTo(SceneObject& object) const
    {
        object.SetTag(tag);
        object.SetLayer(layer);
        object.SetActive(active);
        object.SetLocalPosition(position);
        object.SetLocalEuler(euler);
        object.SetLocalScale(scale);
        if (rect) {
            object.Rect().SetAnchors(rect->anchors.min, rect->anchors.max);
            object.Rect().SetPivot(rect->pivot);
            object.Rect().SetSizeDelta(rect->sizeDelta);
            // Both positions count: [10, 5] on the object and [0, 3] in its rect make (10, 8).
            object.Rect().SetAnchoredPosition(rect->position + Vec2(position));
        }
    }

    std::string tag;
    int layer = 0;
    bool active = true;
    Vec3 position{0}, euler{0}, scale{1};
    std::optional<AuthoredRect> rect;
};

const Json& ListIn(const Json& object, const char* key)
{
    // Static because a reference to it is returned when the key is missing.
    static const Json kNone = Json::array();
    if (object.contains(key) && !object[key].is_array())
        throw ContentError(fmt::format("field \"{}\": expected a list", key));
    return object.contains(key) ? object[key] : kNone;
}

template <class Action>
void Blaming(const SceneObject& object, std::string_view part, Action action)
{
    try {
        action();
    } catch (const std::exception& exception) {
        throw ContentError(fmt::format("{}{}{}: {}", object.Path(), part.empty() ? "" : ", ", part, exception.what()));
    }
}

template <class Action>
void Blaming(const Component& component, Action action)
{
    Blaming(component.Object(), component.Type().name, action);
}

// Refers to a component that the tree owns and to JSON that the caller owns; both must last until
// the checks have run.
struct Pending {
    Component& component;
    JsonFields fields;
};
using Unlinked = std::vector<Pending>;

void Build(SceneObject& object, const Json& json, Unlinked& unlinked)
{
    Blaming(object, "", [&] {
        AuthoredObject authored;
        // The ignored keys are read by `Build` itself. Without an object, none of these fields
        // could be a reference.
        JsonFields(json, nullptr)
            .ReadRecord([&](Fields& fields) { authored.Bind(fields); }, {"name", "components", "children"});
        authored.ApplyTo(object);
        for (const Json& each : ListIn(json, "components")) {
            if (!each.is_object() || !each.contains("type") || !each.at("type").is_string())
                throw ContentError(R"(field "components": each one needs a "type" that names it)");
            Component& component = object.Add(ComponentTypeNamed(each.at("type").get<std::string>()));
            component.SetEnabled(each.value("enabled", true));
            unlinked.push_back({component, JsonFields(each, &object)});
        }
    });
    // Outside `Blaming`, so that a child's error carries its own path and not those of its
    // ancestors as well.
    for (const Json& child : ListIn(json, "children"))
        Build(object.Adopt(std::make_unique<SceneObject>(child.value("name", "Object"))), child, unlinked);
}

/// The n-th change that has a key meets the n-th entry that has it.
template <class Merger>
void OverrideList(Json& list, Json changes, const char* key, Merger merge)
{
    // Fixed before anything is appended, so a change can only meet inherited entries. Two
    // inherited "Coin" children and three changes named "Coin" give two merges, in order, and one
    // addition.
    const size_t inherited = list.size();
    std::vector<bool> met(inherited);
    for (Json& change : changes) {
        size_t i = 0;
        while (i < inherited && (met[i] || list[i].value(key, "") != change.value(key, "")))
            ++i;
        if (i == inherited) {
            list.push_back(std::move(change));
            continue;
        }
        met[i] = true;
        merge(list[i], std::move(change));
    }
    // Removal waits until all changes have met their entries, and runs backwards because erasing
    // shifts the entries behind.
    for (size_t i = inherited; i-- > 0;) {
        if (list[i].value("remove", false))
            list.erase(i);
    }
}

void OverrideFields(Json& record, const Json& changes)
{
    // Nested records merge key by key, but a list is replaced whole: a new "size" in "rect" leaves
    // its "anchor" alone.
    record.update(changes, /*merge_objects=*/true);
}

} // namespace

std::unique_ptr<SceneObject> BuildTree(const Json& object)
{
    auto root = std::make_unique<SceneObject>(object.at("name").get<std::string>());
    Unlinked unlinked;
    Build(*root, object, unlinked);
    for (Pending& each : unlinked) {
        Blaming(each.component, [&] {
            each.fields.ReadRecord([&](Fields& fields) { each.component.Bind(fields); }, {"type", "enabled"});
        });
    }
    // A loop of its own, since a check may look at components whose fields are read late in the
    // loop above.
    for (Pending& each : unlinked)
        Blaming(each.component, [&] { each.fields.RunChecks(); });
    return root;
}

void Override(Json& object, Json changes)
{
    if (changes.contains("from")) { // a child that names a template of its own replaces the inherited one
        object = std::move(changes);
        return;
    }
    // If the object has no such list, `[]` makes a null of size 0, and the changes are all
    // appended to it.
    if (changes.contains("components"))
        OverrideList(object["components"], std::move(changes["components"]), "type", OverrideFields);
    if (changes.contains("children"))
        OverrideList(object["children"], std::move(changes["children"]), "name", Override);
    // These lists have been merged and moved from. Left in, they would overwrite the merged ones
    // below.
    changes.erase("components");
    changes.erase("children");
    OverrideFields(object, changes);
}

} // namespace Engine
