/*
 * Defines a component with many kinds of fields and a template that uses it, then checks how
 * content becomes objects. Copies, templates built on other templates, and events must each
 * resolve their references within the right tree, and broken content must fail with a message that
 * names the file, the object and the field. The last tests cover when an asynchronous load answers
 * and when loaded resources are let go. The component has to be registered before a template that
 * uses it is loaded.
 */
#include "Engine/Animation/Animator.h"
#include "Engine/Content/Event.h"
#include "Engine/Content/Instantiate.h"
#include "Engine/Content/Library.h"
#include "Engine/Content/Registry.h"
#include "Engine/Drawing/SpriteRenderer.h"
#include "Support/Stage.h"

namespace Engine {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Content writes these by name. The gap before 5 would show up if a position in the list were
// mistaken for the value.
enum class Ammo { Pea, Rocket = 5 };

// A plain struct with a Bind of its own can be the element of a list field; errors then name the
// path to it, as in "barrels[1].ammo".
struct Barrel {
    void Bind(Fields& fields)
    {
        fields("ammo", ammo);
        fields("muzzle", muzzle);
    }

    Ammo ammo = Ammo::Pea;
    Ref<SpriteRenderer> muzzle;
};

class Turret final : public Component {
public:
    // The names given here are the ones content may use, and others are refused as unknown.
    // `shots` is left out and so cannot be authored.
    void Bind(Fields& fields) override
    {
        fields("range", range);
        fields("color", color);
        fields("barrels", barrels);
        fields("target", target);
        fields("shell", shell);
        fields("onAlarm", onAlarm);
        // The operation holds `this`, so each copy must register its own; otherwise a copy's alarm
        // would fire the original.
        fields.Operation("Fire", [this] { ++shots; });
    }

    int range = 1, shots = 0;
    Color color;
    std::vector<Barrel> barrels;
    Ref<SceneObject> target;
    Template shell;
    Event onAlarm;
};

class Authored : public Testing::Stage {
protected:
    Authored()
    {
        RegisterComponents<Turret>();
        // "Flash" names an object deeper in the same template and "." the turret's own object, so
        // both have to be resolved anew for each use.
        Library::Get().Define(Library::kTemplates, "Guns/Turret", R"({ // comments are allowed
            "tag": "Gun", "position": [1, 2],
            "components": [{"type": "Turret", "range": 7, "color": "#ff000080",
                            "barrels": [{"ammo": "Rocket", "muzzle": "Flash"}],
                            "onAlarm": [{"target": ".", "call": "Fire"}]}],
            "children": [
                {"name": "Head", "children": [
                    {"name": "Flash", "components": [{"type": "SpriteRenderer", "sprite": "Engine/Glow"}]}]},
                {"name": "Flag"}]})");
    }
};

TEST_F(Authored, ACopyOfALiveTreeKeepsItsFieldsAndItsInnerReferencesFollowIt)
{
    SceneObject& outsider = CreateObject("Outsider");
    Turret& first = Instantiate(Resources::LoadTemplate("Guns/Turret")).Get<Turret>();
    first.target = outsider;
    // Differs from the template's 7, so the copy below shows that live values are taken and not
    // the authored ones.
    first.range = 9;

    Turret& second = Instantiate(first.Object(), outsider).Get<Turret>();
    EXPECT_EQ(second.Object().Path(), "Outsider/Turret");
    EXPECT_EQ(second.Object().Tag(), "Gun");
    EXPECT_EQ(second.range, 9);
    // The last two digits are the alpha: hex 80 is 128 of 255.
    EXPECT_EQ(second.color, Color::Hex(0xff0000, 128 / 255.0f));
    // The target lies outside the copied tree and stays the same object, whereas the muzzle inside
    // it moves on to the copy's own Flash.
    EXPECT_EQ(second.target, &outsider);
    EXPECT_EQ(second.barrels.at(0).ammo, Ammo::Rocket);
    EXPECT_EQ(&second.barrels.at(0).muzzle->Object(), &second.Object().Child("Head/Flash"));

    second.onAlarm();
    // The copied event calls the copy's Fire, so the original has not shot.
    EXPECT_EQ(std::pair(first.shots, second.shots), std::pair(0, 1));
}

TEST_F(Authored, AnEventMayCallAnAuthoredOperationThatStandsLaterInTheTree)
{
    // Siren and its Animator come after the turret that names them, so the call can be resolved
    // only once the whole tree stands. The operation "Wail" is the animator's state of that name.
    SceneObject& gun = Spawn(R"({"components": [{"type": "Turret", "onAlarm": [{"target": "Siren", "call": "Wail"}]}],
        "children": [{"name": "Siren",
                      "components": [{"type": "Animator", "states": [{"name": "Idle"}, {"name": "Wail"}]}]}]})");
    gun.Get<Turret>().onAlarm();
    EXPECT_EQ(gun.Child("Siren").Get<Animator>().StateName(), "Wail");
}

TEST_F(Authored, FromOverridesAddsAndRemovesAndEachUseFindsItsOwnParts)
{
    // The first use gets its name, Turret, from the template. Big changes what it lists and keeps
    // the rest, such as the position [1, 2]. Its target points into its sibling, so the search for
    // a name has to reach beyond its own tree.
    SceneObject& fort = Spawn(R"({"children": [
        {"from": "Guns/Turret"},
        {"from": "Guns/Turret", "name": "Big", "scale": 2,
         "components": [{"type": "Turret", "range": 20, "target": "Turret/Flag"}],
         "children": [{"name": "Flag", "remove": true}, {"name": "Head", "angle": 90}, {"name": "Shield"}]}]})");

    SceneObject& big = fort.Child("Big");
    EXPECT_EQ(big.LocalPosition(), Vec3(1, 2, 0));
    EXPECT_EQ(big.Get<Turret>().range, 20);
    EXPECT_EQ(big.Get<Turret>().target, &fort.Child("Turret/Flag"));
    // Both turrets contain a Head/Flash, and each must find its own.
    EXPECT_EQ(&big.Get<Turret>().barrels.at(0).muzzle->Object(), &big.Child("Head/Flash"));
    EXPECT_NEAR(big.Child("Head").Angle(), 90, 1e-3);
    // Removing Flag leaves Head at index 0, and the added Shield follows at 1.
    EXPECT_EQ(big.Child(1).Name(), "Shield");
    EXPECT_EQ(fort.Child("Turret").Get<Turret>().range, 7);
}

TEST_F(Authored, BrokenContentNamesFileObjectAndField)
{
    // The snippets become the component of Part in the tree built below. Twin stands under both
    // Left and Right, so its bare name is ambiguous, and Left exists but lacks the component that
    // a muzzle needs.
    const struct {
        const char *component, *complaint;
    } cases[] = {
        {R"("type": "Turet")", R"(unknown component type "Turet")"},
        {R"("type": "Turret", "rnage": 1)", R"(unknown field "rnage")"},
        {R"("type": "Turret", "range": 1.5)", R"(field "range": expected a whole number)"},
        {R"("type": "Turret", "color": "#12zz56")", R"(field "color")"},
        {R"("type": "Turret", "target": "Nobody")", R"(field "target": there is no object "Nobody")"},
        {R"("type": "Turret", "target": "Twin")", "could be Broken/Left/Twin or Broken/Right/Twin"},
        {R"("type": "Turret", "barrels": [{}, {"ammo": "Bean"}])", R"("barrels[1].ammo": expected one of Pea Rocket)"},
        {R"("type": "Turret", "barrels": [{"muzzle": "Left"}])", "Broken/Left has no SpriteRenderer"},
        {R"("type": "Turret", "onAlarm": [{"target": ".", "call": "Flee"}])",
         R"("onAlarm[0]": Broken/Part offers no operation "Flee")"},
        {R"("type": "Turret", "shell": "Broken")", "contains itself"},
        {R"("type": "SpriteRenderer", "sprite": "Art/None")", R"(there is no picture "Art/None")"},
    };
    for (const auto& c : cases) {
        // Replaces the definition of the round before, so a load has to read the current one and
        // may not answer from an earlier failure.
        Library::Get().Define(Library::kTemplates, "Broken",
                              std::string(R"({"children": [{"name": "Part", "components": [{)") + c.component + R"(}]},
                              {"name": "Left", "children": [{"name": "Twin"}]},
                              {"name": "Right", "children": [{"name": "Twin"}]}]})");
        EXPECT_THAT([] { Resources::LoadTemplate("Broken"); },
                    ThrowsMessage<ContentError>(AllOf(HasSubstr("Broken: Broken/Part"), HasSubstr(c.complaint))));
    }
}

TEST_F(Authored, BrokenStructureNamesFileObjectAndField)
{
    // These fail in the frame of an object and not within a component. A case that gives its own
    // "name" overrides the one written before it; with 5 as its name the object cannot be named,
    // so the complaint goes to its parent, Broken.
    const struct {
        const char *part, *complaint;
    } cases[] = {
        {R"("from": "Guns/Turet")", R"(Broken/Part: field "from": "Guns/Turet" is not among the templates)"},
        {R"("from": 5)", R"(Broken/Part: field "from")"},
        {R"("from": "Broken")", R"(Broken/Part: field "from": "Broken" contains itself)"},
        {R"("name": 5)", R"(Broken: field "name")"},
        {R"("children": {"name": "Kid"})", R"(Broken/Part: field "children": expected a list of objects)"},
        {R"("children": ["Kid"])", R"(Broken/Part: field "children": expected a list of objects)"},
        {R"("components": {})", R"(Broken/Part: field "components": expected a list)"},
        {R"("components": [{"range": 5}])", R"(Broken/Part: field "components": each one needs a "type")"},
        {R"("components": [{"type": 5}])", R"(Broken/Part: field "components": each one needs a "type")"},
        {R"("name": "Part", "children": [{"name": "Kid", "from": "Guns/Turet"}])",
         R"(Broken/Part/Kid: field "from": "Guns/Turet" is not among the templates)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.part);
        Library::Get().Define(Library::kTemplates, "Broken",
                              std::string(R"({"children": [{"name": "Part", )") + c.part + "}]}");
        EXPECT_THAT([] { Resources::LoadTemplate("Broken"); },
                    ThrowsMessage<ContentError>(AllOf(HasSubstr("Broken: "), HasSubstr(c.complaint))));
    }
}

TEST_F(Authored, AnAsynchronousLoadAnswersNextFrameUnlessItsOwnerIsGone)
{
    std::vector<std::string> answers;
    // A template that does not exist is answered with an empty one, noted as "none", and does not
    // throw.
    const auto note = [&](const Template& loaded) { answers.push_back(loaded ? loaded->Name() : "none"); };
    Resources::LoadTemplateAsync(CreateObject("Patient"), "Guns/Turret", note);
    Resources::LoadTemplateAsync(Object("Patient"), "Guns/None", note);
    // Its owner is already gone, so this request is never answered.
    Resources::LoadTemplateAsync(Lifetime(), "Guns/Turret", note);
    // Even a template that is ready at hand must not be answered inside the call, so callers can
    // rely on one order of events.
    EXPECT_THAT(answers, testing::IsEmpty());
    Step();
    EXPECT_THAT(answers, testing::ElementsAre("Turret", "none"));
}

TEST_F(Authored, ResourcesAreReleasedWithTheScene)
{
    Library::Get().Define(Library::kScenes, "Assets/Bare", "[]");
    Instantiate(Resources::LoadTemplate("Guns/Turret"));
    // A weak pointer does not keep the sprite alive itself, so it shows whether something else
    // still does after the change of scene.
    const std::weak_ptr glow = Resources::LoadSprite("Engine/Glow");
    LoadScene("Assets/Bare");
    EXPECT_TRUE(glow.expired());
}

} // namespace
} // namespace Engine
