/*
 * Builds each scene and looks up each template that the library lists after the client is
 * registered, so content that cannot be loaded fails here.
 */
#include "Client/Client.h"
#include "Engine/Content/Library.h"
#include "Support/Stage.h"

namespace {

using Engine::Library;

class Content : public Testing::Stage {
protected:
    Content() { Client::Register(); }
};

TEST_F(Content, EverySceneAndTemplateLoads)
{
    Library& library = Library::Get();
    // With an empty list the loop below would pass without checking a scene.
    ASSERT_THAT(library.Paths(Library::kScenes), testing::Not(testing::IsEmpty()));

    for (const std::string& path : library.Paths(Library::kScenes))
        EXPECT_NO_THROW(library.BuildScene(path));
    for (const std::string& path : library.Paths(Library::kTemplates))
        EXPECT_NO_THROW(library.FindTemplate(path));
}

} // namespace
