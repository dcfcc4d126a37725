/*
 * Builds small interfaces from JSON scenes, drives them with taps, drags, keys and typed text, and
 * checks where boxes land and which handlers run. The fixture wraps children in a canvas and turns
 * an object's bounds into whole pixels. Canvas units scale with the window: at 540x960 one unit is
 * half a pixel, so a size of 200 covers 100 pixels. A changed window or layout, like posted input,
 * is stepped before it is checked.
 */
#include "Engine/Os/Device.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/Slider.h"
#include "Support/Stage.h"

namespace Engine {
namespace {

using testing::ElementsAre;

class Ui : public Testing::Stage {
protected:
    // The children are a comma-separated run of JSON objects, without the enclosing brackets.
    void SpawnCanvas(const std::string& children)
    {
        Spawn(R"({"components": [{"type": "Canvas"}], "children": [)" + children + "]}");
    }

    /// Left, bottom, width and height on the screen.
    static std::array<long, 4> BoxOf(std::string_view path)
    {
        const Box box = ScreenBounds(Object(path));
        return {std::lround(box.min.x), std::lround(box.min.y), std::lround(box.Size().x), std::lround(box.Size().y)};
    }
};

TEST_F(Ui, AnchorsFollowTheWindowAndAWideOneKeepsTheScreenCentred)
{
    Spawn(R"({"name": "Eye", "position": [3, 4, -10], "rotation": [30, 0, 0], "components": [{"type": "Camera"}]})");
    for (const std::string mode : {"Screen", "Camera"}) {
        SCOPED_TRACE(mode);
        Screen::Get().windowSize = {540, 960};
        SceneObject& canvas = Spawn(R"({"components": [{"type": "Canvas", "mode": ")" + mode + R"("}], "children": [
            {"name": "Bar", "rect": {"anchor": "FillTop", "pivot": [0.5, 1], "size": [-80, 200]}, "children": [
                {"name": "Knob", "rect": {"anchor": "Right", "position": [-50, 0], "size": 100}}]}]})");
        // The bar spans 20 to 520 across and 860 to 960 upwards. The knob's centre lies 25 pixels
        // inside its right end, at (495, 910), so its 50-pixel box starts at (470, 885).
        EXPECT_THAT(BoxOf("Knob"), ElementsAre(470, 885, 50, 50));

        Screen::Get().windowSize = {540, 1170};
        Step();
        EXPECT_THAT(BoxOf("Knob"), ElementsAre(470, 1095, 50, 50));

        Screen::Get().windowSize = {2000, 480};
        Step();
        // A unit is now a quarter of a pixel and the screen 270 wide, which leaves the bar 270 -
        // 80 / 4 = 250. The window's middle column, 1000, maps to 135, and its top edge to 480,
        // since screen y counts upwards.
        EXPECT_THAT(BoxOf("Bar"), ElementsAre(10, 430, 250, 50));
        EXPECT_EQ(Screen::FromWindow({1000, 0}), Vec2(135, 480));
        // The next mode spawns objects of the same names, so these are put away first.
        canvas.SetActive(false);
    }
}

TEST_F(Ui, TheFrontmostUiTakesTheClick)
{
    SpawnCanvas(R"(
        {"name": "Back", "rect": {"size": 800}, "components": [{"type": "Button"}]},
        {"name": "Front", "rect": {"size": 200}, "components": [{"type": "Button"}]},
        {"name": "Decoration", "rect": {"anchor": "Fill"}, "components": [{"type": "Image"}]})");
    std::string clicks;
    Object("Back").Get<Button>().onClick.Connect(Object("Back"), [&] { clicks += 'B'; });
    Object("Front").Get<Button>().onClick.Connect(Object("Front"), [&] { clicks += 'F'; });
    // Back covers x from 70 to 470 and Front from 220 to 320, so `aside` lies on Back alone.
    const Vec2 center(270, 480), aside(120, 480);

    Tap(center);
    Tap(aside);
    // A press on Front that is let go over Back clicks neither.
    Drag(center, aside);
    // A disabled Front still keeps the tap from reaching Back.
    Object("Front").Get<Button>().interactable = false;
    Tap(center);
    Spawn(
        R"({"name": "Dialog", "components": [{"type": "Canvas", "order": 1}, {"type": "Image", "blocksPointer": true}]})")
        .SetAsFirstSibling();
    // The dialog's order puts it in front although it is the first sibling, and its image swallows
    // the tap.
    Tap(aside);
    EXPECT_EQ(clicks, "FB");

    // A whole tap between two frames is not lost.
    Object("Dialog").SetActive(false);
    runtime.Post(PointerEvent{TouchPhase::Began, aside});
    runtime.Post(PointerEvent{TouchPhase::Ended, aside});
    runtime.Post(PointerEvent{TouchPhase::Moved, {0, 0}});
    Step(3);
    EXPECT_EQ(clicks, "FBB");
}

TEST_F(Ui, ACanvasThatHasLostItsCameraIsLoggedAndThePressGoesOn)
{
    SceneObject& eye = Spawn(R"({"components": [{"type": "Camera"}]})");
    Spawn(R"({"name": "Orphan", "components": [{"type": "Canvas", "mode": "Camera"}]})");
    SpawnCanvas(R"({"name": "Button", "rect": {"size": 200}, "components": [{"type": "Button"}]})");
    bool clicked = false;
    Object("Button").Get<Button>().onClick.Connect(eye, [&] { clicked = true; });

    eye.SetActive(false);
    Click("Button");
    EXPECT_TRUE(clicked);
    EXPECT_THAT(Testing::TakeErrors(), testing::Each(testing::StartsWith("Orphan: ")));
}

TEST_F(Ui, ASliderFollowsTheDragAndAFieldTakesTypingWhileItHasTheKeyboard)
{
    SpawnCanvas(R"(
        {"name": "Slider", "rect": {"position": [0, 400], "size": [800, 100]},
         "components": [{"type": "Image"}, {"type": "Slider", "interactable": true, "fill": "."}]},
        {"name": "Field", "rect": {"size": [800, 100]},
         "components": [{"type": "Text"}, {"type": "InputField", "label": ".", "text": "a"}]})");
    Click("Field");
    runtime.Post(TextEvent{"b方块"});
    Step();
    // One press removes a whole character, here three bytes of UTF-8.
    PressKey(Key::Backspace);

    // The slider runs from x 70 to 470, so 370 gives (370 - 70) / 400 = 0.75, however far below it
    // the pointer ends. Pressing it also takes the keyboard from the field.
    Drag(CenterOf(Object("Slider")), {370, 0});
    runtime.Post(TextEvent{"unheard"});
    Step();
    EXPECT_EQ(TextOf("Field"), "ab方");
    EXPECT_FLOAT_EQ(Object("Slider").Get<Image>().fill, 0.75f);
}

TEST_F(Ui, LayoutsPlaceTheActiveChildren)
{
    SpawnCanvas(R"(
        {"name": "Row", "rect": {"size": [0, 100]},
         "components": [{"type": "HorizontalLayout", "spacing": 20, "controlChildSize": true}, {"type": "SizeFitter"}],
         "children": [{"name": "First", "components": [{"type": "Image", "sprite": "Engine/Ring"}]},
                      {"name": "Second", "components": [{"type": "Image", "sprite": "Engine/Disc"}]}]},
        {"rect": {"size": 400}, "components": [{"type": "GridLayout", "columns": 2, "spacing": 40}],
         "children": [{}, {"active": false}, {}, {"name": "Third"}]})");
    Step();
    EXPECT_THAT(BoxOf("Row"), ElementsAre(190, 455, 160, 50));
    EXPECT_THAT(BoxOf("Second"), ElementsAre(300, 455, 50, 50));
    // The inactive child takes no cell, so Third opens the second row. Two 50-pixel cells and a
    // 20-pixel gap make 120, centred on 270, hence the left edge at 210.
    EXPECT_THAT(BoxOf("Third"), ElementsAre(210, 420, 50, 50));

    Destroy(Object("First"));
    Step();
    EXPECT_THAT(BoxOf("Second"), ElementsAre(245, 455, 50, 50));
}

} // namespace
} // namespace Engine
