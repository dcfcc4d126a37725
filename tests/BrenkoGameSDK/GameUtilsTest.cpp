#include "BrenkoGameSDK/GameUtils.h"

#include "Engine/Core/Log.h"
#include "Engine/UI/Image.h"
#include "Server/GameServer.h"
#include "Support/Stage.h"

using namespace BrenkoGameSDK;
using namespace Engine;
using namespace testing;

namespace {

class ImageDownload : public Testing::Stage {
protected:
    Image& HiddenImage() { return Spawn(R"({"active": false, "components": [{"type": "Image"}]})").Get<Image>(); }
    Component& Runner() { return Spawn(R"({"components": [{"type": "Image"}]})").Get<Image>(); }
    bool AwaitDownloads()
    {
        return WaitUntil([&] { return runtime.Stats().routines == 0; });
    }

    Server::GameServer server{{.port = 0}};
    std::string icon = server.IconUrl("FLITWING"), missing = server.IconUrl("NOTHING");
};

TEST_F(ImageDownload, ShowsAHiddenImageOnlyWhenItsPictureArrives)
{
    Log::Recorder warnings(Log::Level::Warning);
    std::vector<SpritePtr> delivered;
    Image &good = HiddenImage(), &bad = HiddenImage();
    for (const std::string& url : {icon, missing, std::string(), std::string("file:///etc/hostname")})
        GameUtils::SetSprite(Runner(), url == icon ? good : bad, url, [&](auto& each) { delivered.push_back(each); });
    ASSERT_TRUE(AwaitDownloads());

    ASSERT_THAT(delivered, ElementsAre(good.sprite));
    EXPECT_TRUE(good.IsLive());
    EXPECT_EQ(good.sprite->Pivot(), Vec2(0));
    EXPECT_FALSE(bad.IsLive() || bad.sprite);
    EXPECT_THAT(warnings.Take(), AllOf(SizeIs(3), Contains("图片请求链接为空!")));
}

TEST_F(ImageDownload, CallsNothingOnceItsPanelOrImageIsGone)
{
    const auto fail = [](const SpritePtr&) { ADD_FAILURE(); };
    Component& gonePanel = Runner();
    Image& goneImage = HiddenImage();
    GameUtils::SetSprite(gonePanel, HiddenImage(), icon, fail);
    GameUtils::SetSprite(Runner(), goneImage, icon, fail);
    Destroy(gonePanel.Object());
    Destroy(goneImage.Object());
    runtime.Frame(0);
    ASSERT_TRUE(AwaitDownloads());
}

TEST_F(ImageDownload, HandsOverTheFileWhichDecodesToThePicture)
{
    std::vector<std::string> files;
    for (const std::string& url : {icon, missing})
        Runner().StartRoutine(GameUtils::GetTextureRequest(url, [&](const auto& bytes) { files.push_back(bytes); }));
    ASSERT_TRUE(AwaitDownloads());
    EXPECT_THAT(Testing::TakeErrors(), ElementsAre(HasSubstr("404")));

    ASSERT_THAT(files, ElementsAre(StartsWith("\x89PNG")));
    EXPECT_GT(GameUtils::GetTexture2D(files[0]).width, 10);
    EXPECT_EQ(GameUtils::GetTexture2D("no picture").width, 10);
}

TEST(Md5, IsInLowerCaseHexadecimal)
{
    EXPECT_EQ(GameUtils::GetMD5String(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(GameUtils::GetMD5String("abc"), "900150983cd24fb0d6963f7d28e17f72");
}

} // namespace
