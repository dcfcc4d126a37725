/*
 * Draws small scenes and checks the pixels that come out, along with the number of draw calls and
 * textures they took. The fixture's constructor gives the stage a camera, the tests spawn sprites
 * and canvases from JSON, and HueAt() and Ink() boil a capture down to a letter or a box. Both
 * capture anew when called, so a change to the scene shows in the next check without a step
 * between. The counts are read after such a capture.
 */
#include "Engine/Content/Library.h"
#include "Engine/Drawing/Display.h"
#include "Engine/Drawing/SpriteRenderer.h"
#include "Engine/Os/Device.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Support/Stage.h"

#include <SDL_hints.h>
#include <fmt/core.h>

namespace Engine {
namespace {

class Drawing : public Testing::Stage {
protected:
    Drawing()
    {
        Spawn(
            R"({"name": "Eye", "position": [0, 0, -10], "components": [{"type": "Camera", "background": "#000000"}]})");
    }

    static std::string Square(std::string_view color, std::string_view extra = "")
    {
        // Doubled braces are fmt's escape for literal ones. The extra fields go in right behind
        // the color, so they must bring their own leading comma.
        return fmt::format(R"({{"type": "SpriteRenderer", "sprite": "Engine/White", "color": "{}"{}}})", color, extra);
    }

    /// 'r', 'g' or 'b' for the strongest channel at a screen pixel, or ' ' where it is dark.
    static char HueAt(Vec2 pixel)
    {
        const glm::ivec2 at = Screen::ToWindow(pixel);
        const Rgba color = Display::Get().Capture().At(at.x, at.y);
        // Ties go to red before green before blue, so white reads as 'r'.
        const uint8_t most = std::max({color.r, color.g, color.b});
        return most < 100 ? ' ' : most == color.r ? 'r' : most == color.g ? 'g' : 'b';
    }

    /// The box on the screen around all that is not dark.
    static Box Ink(int magnification = 1)
    {
        const Pixels pixels = Display::Get().Capture(magnification);
        // Starts inside out so that the first lit pixel sets both corners. If nothing is lit it
        // stays so, and its width is negative.
        Box ink{Vec2(1e6f), Vec2(-1)};
        for (int y = 0; y < pixels.height; ++y) {
            for (int x = 0; x < pixels.width; ++x) {
                // Rows of a capture count from the top, while y on the screen grows upwards.
                const Vec2 at(x, pixels.height - 1 - y);
                // Only the red channel is looked at, so whatever is measured has to be red or
                // white.
                if (pixels.At(x, y).r > 127)
                    ink = {glm::min(ink.min, at), glm::max(ink.max, at + 1.0f)};
            }
        }
        return ink;
    }

    const Vec2 center{270, 480};
};

TEST_F(Drawing, SortsByOrderThenDepthAndKeepsGroupsWhole)
{
    // At z = -1 the red square is 9 units from the camera and the green one 10, so red wins
    // although it was spawned first.
    Spawn(R"({"position": [0, 0, -1], "components": [)" + Square("#ff0000") + "]}");
    Spawn(R"({"components": [)" + Square("#00ff00") + "]}");
    EXPECT_EQ(HueAt(center), 'r');

    // Order 9 counts only inside the group; the group as a whole sorts at -1, behind the red
    // square.
    SceneObject& group = Spawn(R"({"components": [)" + Square("#0000ff", R"(, "order": 9)") +
                               R"(, {"type": "SortingGroup", "order": -1}]})");
    EXPECT_EQ(HueAt(center), 'r');
    // The last component is the SortingGroup. Without it the sprite's own order of 9 applies, and
    // blue comes to the front.
    group.FindAll<Component>().back()->SetEnabled(false);
    EXPECT_EQ(HueAt(center), 'b');

    // A canvas covers the world's sprites even at order -5.
    Spawn(R"({"components": [{"type": "Canvas", "order": -5}, {"type": "Image", "color": "#00ff00"}]})");
    EXPECT_EQ(HueAt(center), 'g');
    EXPECT_EQ(runtime.Stats().drawCalls, 1);
}

TEST_F(Drawing, TheSoftwareRendererShowsALargePictureOverTheWholeScreen)
{
    Pixels picture(2000, 2000, {0, 0, 255, 255});
    std::fill_n(picture.data.begin(), picture.data.size() / 2, Rgba{255, 0, 0, 255});
    Spawn(R"({"components": [{"type": "Canvas"}, {"type": "Image"}]})").Get<Image>().sprite =
        Sprite::FromPixels("", picture);

    // SDL reads this hint when it creates a renderer, so it must be set before the capture, and
    // reset for the tests that follow.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    const Pixels drawn = Display::Get().Capture(2);
    SDL_ResetHint(SDL_HINT_RENDER_DRIVER);

    int wrong = 0;
    for (int y = 0; y < drawn.height; ++y) {
        // The five rows around the middle are left out, as scaling may blend red and blue there.
        for (int x = 0; x < drawn.width && std::abs(y - drawn.height / 2) > 2; ++x)
            wrong += (y < drawn.height / 2 ? drawn.At(x, y).r : drawn.At(x, y).b) < 250;
    }
    EXPECT_EQ(wrong, 0);
}

TEST_F(Drawing, ATiltedCameraDrawsWhereItsConversionsSay)
{
    Object("Eye").SetEuler({50, 0, 0});
    const Vec3 point = Camera::Main().ScreenToWorld({100, 700}, 12);
    Spawn(R"({"rotation": [90, 0, 0], "components": [)" + Square("#ff0000") + "]}").SetPosition(point);

    EXPECT_LT(glm::distance(Camera::Main().WorldToScreen(point), Vec3(100, 700, 12)), 1e-2);
    EXPECT_LT(glm::distance(Ink().Center(), Vec2(100, 700)), 1.5);
    // The square lies flat and is seen at 50 degrees, so its 50 pixels shrink to 50 * sin(50°),
    // about 38. Its width is not foreshortened and doubles to 100 in a capture at twice the size.
    EXPECT_NEAR(Ink().Size().y, 50 * std::sin(glm::radians(50.0)), 1.5);
    EXPECT_NEAR(Ink(2).Size().x, 100, 1.5);
}

TEST_F(Drawing, FillsAndGroupAlphaHideWhatTheyShould)
{
    const struct {
        const char *outer, *image;
        const char* quadrants; // upper left, upper right, lower left, lower right
    } cases[] = {
        {"", R"("fill": 0.5)", "r r "},
        {"", R"("fill": 0.5, "fillDirection": "Down")", "rr  "},
        {"", R"("fill": 0.75, "fillDirection": "Clockwise")", " rrr"},
        {R"({"type": "CanvasGroup", "alpha": 0.2})", R"("fill": 1)", "    "},
    };
    for (const auto& c : cases) {
        // The outer rectangle has its lower left corner at the middle of the screen, and the image
        // is centered on that corner. So the image reaches into all four quadrants and sticks out
        // of its parent.
        SceneObject& canvas = Spawn(fmt::format(R"({{"components": [{{"type": "Canvas"}}], "children": [
            {{"rect": {{"pivot": 0, "size": 200}}, "components": [{}], "children": [
                {{"rect": {{"anchor": "BottomLeft", "size": 400}}, "components": [{{"type": "Image", "color": "#ff0000", {}}}]}}]}}]}})",
                                                c.outer, c.image));
        std::string seen;
        for (const Vec2& offset : {Vec2(-60, 40), Vec2(60, 40), Vec2(-60, -40), Vec2(60, -40)})
            seen += HueAt(center + offset);
        EXPECT_EQ(seen, c.quadrants) << c.outer << c.image;
        // Otherwise this image would still be on the screen in the next case, and the last one,
        // dimmed from 255 to about 51, could not read as dark.
        canvas.SetActive(false);
    }
}

TEST_F(Drawing, AnyTextStaysInsideItsRectangle)
{
    Text& label = *Spawn(R"({"components": [{"type": "Canvas"}], "children": [
        {"rect": {"size": [400, 160]}, "components": [{"type": "Text", "size": 60}]}]})")
                       .FindBelow<Text>();
    const Box room = ScreenBounds(label.Object());

    for (const TextOverflow overflow : {TextOverflow::Shrink, TextOverflow::Wrap}) {
        // Besides words there are texts without a space to break at, and bytes that are not UTF-8:
        // a character cut short and a stray 0xff, followed by a valid emoji.
        for (const std::string& text :
             {std::string("Quite a long name, and then some more words than will ever fit in here, by far"),
              std::string(200, 'W'), std::string("一个名字非常非常非常非常非常非常长的玩家"),
              std::string("cut \xe6\x96 off \xff\xf0\x9f\x98\x80 and broken bytes")}) {
            SCOPED_TRACE(text);
            label.text = text;
            label.overflow = overflow;
            const Box ink = Ink();
            EXPECT_TRUE(room.Contains(ink.min + 1.0f) && room.Contains(ink.max - 1.0f));
            // Text that vanished or shrank to almost nothing would stay inside too, so it must
            // also fill half the width.
            EXPECT_GT(ink.Size().x, room.Size().x / 2);
        }
    }
}

TEST_F(Drawing, PicturesThatOutgrowTheirPageAreGatheredOnALargerOne)
{
    // As glyphs and downloads do, these come one by one, and take turns with a picture that was there first.
    for (int i = 0; i < 24; ++i) {
        Spawn(R"({"components": [)" + Square("#ff0000") + "]}");
        // White squares and late pictures alternate in drawing order, so a single draw call is
        // possible only if they share one texture.
        Spawn(R"({"components": [)" + Square("#ffffff") + "]}").Get<SpriteRenderer>().sprite =
            Sprite::FromPixels("Late", Pixels(300, 300, {0, 255, 0, 255}));
        Display::Get().Present();
    }
    EXPECT_EQ(HueAt(center), 'g');
    EXPECT_EQ(runtime.Stats().drawCalls, 1);
    EXPECT_EQ(runtime.Stats().textures, 1);
}

TEST_F(Drawing, PicturesLeaveTheGpuWithTheirScene)
{
    Library::Get().Define(Library::kScenes, "Assets/Bare", "[]");
    Spawn(R"({"components": [)" + Square("#ffffff") + "]}").Get<SpriteRenderer>().sprite =
        Sprite::FromPixels("Huge", Pixels(1000, 1000, {0, 255, 0, 255}));
    EXPECT_EQ(HueAt(center), 'g');
    // The big picture takes a second texture, which has to be gone once the scene is replaced.
    EXPECT_EQ(runtime.Stats().textures, 2);

    LoadScene("Assets/Bare");
    EXPECT_EQ(HueAt(center), ' ');
    EXPECT_EQ(runtime.Stats().textures, 1);
}

} // namespace
} // namespace Engine
