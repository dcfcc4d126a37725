/*
 * Tests a number that is shown as a row of images, one for each character. The fixture spawns the
 * row from JSON with pictures for 0, 1, the dot and the minus sign only. The tests set values and
 * compare the names of the sprites on show, and a character without a picture must end the row and
 * log errors.
 */
#include "TovaldSDK/UINumber.h"

#include "Engine/UI/Image.h"
#include "Support/Stage.h"
#include "TovaldSDK/Components.h"

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

struct SpriteNumber : Testing::Stage {
    SpriteNumber()
    {
        // Has to come before Spawn, whose JSON names UINumber as a component type.
        TovaldSDK::RegisterComponents();
        number = Spawn(R"({"rect": {"size": [10, 80]}, "components": [
            {"type": "HorizontalLayout"}, {"type": "SizeFitter", "horizontal": false},
            {"type": "UINumber", "S_0": "Engine/Ring", "S_1": "Engine/Spark", "S_Dot": "Engine/Disc",
             "S_Minus": "Engine/White"}]})")
                     .Get<TovaldSDK::UINumber>();
    }

    std::vector<std::string_view> Shown() const
    {
        std::vector<std::string_view> names;
        // Hidden children do not turn up here: after the value 11 the row has four children but
        // gives two names.
        for (const Image* image : Scenes::FindAll<Image>())
            names.push_back(image->sprite->Name());
        return names;
    }

    Ref<TovaldSDK::UINumber> number;
};

TEST_F(SpriteNumber, ReusesItsChildrenAndFitsAroundThoseInUse)
{
    number->SetValue(-0.1f);
    EXPECT_THAT(Shown(), ElementsAre("White", "Ring", "Disc", "Spark"));
    number->SetValue(11);
    EXPECT_THAT(Shown(), ElementsAre("Spark", "Spark"));

    Step(2);
    SceneObject& row = number->Object();
    EXPECT_EQ(row.ChildCount(), 4);
    // The four children made for "-0.1" remain, but only the two in use count towards the width.
    // The height keeps the 80 of the JSON.
    EXPECT_EQ(row.Rect().Size(), Vec2(2 * number->GetSprite('1')->Size().x, 80));

    number->SetValue("");
    EXPECT_THAT(Shown(), ElementsAre());
}

TEST_F(SpriteNumber, EndsTheRowAtACharacterWithoutAPicture)
{
    number->SetValue("1,0");
    EXPECT_THAT(Shown(), ElementsAre("Spark"));
    // The comma has the code 44. The "1" before it stays on show, and the "0" after it is not
    // reached.
    EXPECT_THAT(Testing::TakeErrors(), ElementsAre("意料之外的字符：‘44’", HasSubstr("‘,’ ASCII：44")));

    // Fails at its first character, so the "1" of the previous value must be hidden too.
    number->SetValue(70);
    EXPECT_THAT(Shown(), ElementsAre());
    EXPECT_THAT(Testing::TakeErrors(), ElementsAre(HasSubstr("‘7’ ASCII：55")));
}

} // namespace
