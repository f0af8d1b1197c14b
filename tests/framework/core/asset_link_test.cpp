/*
 * Follows asset links from a GUID through the table to a resource path, and from there to a loaded
 * asset or a fresh copy of it. The fixture starts an application whose streaming folder is
 * temporary, so each test supplies its own table before the first lookup. Links written in content
 * are tested in an ordinary test world instead, where they name a path and need no table entry.
 */
#include "framework/core/links/asset_link.h"

#include <fstream>

#include <gtest/gtest.h>

#include "framework/core/links/guid_mapper.h"
#include "support/log_watch.h"
#include "support/temporary_folder.h"
#include "support/test_world.h"

namespace knockabout {
namespace {

// A table line is such a GUID with the path straight after it, without a separator, so the length
// must match the mapper's exactly.
std::string Guid(char digit) {
    return std::string(GuidMapper::GuidLength, digit);
}

/// An application with a GUID table of the test's own.
struct AssetLinks : testing::Test {
    // The stream is a temporary, so the file is flushed and closed when the statement ends and a
    // lookup that follows sees the whole text.
    void WriteTable(const std::string& text) { std::ofstream(Folder.Path() / "guids") << text; }

    // The world exists just long enough to tell its assets folder. The path is returned by value,
    // and the world is gone before Game is constructed.
    static std::filesystem::path AssetsFolder() {
        const TestWorld world;
        return App().Setup().AssetsFolder;
    }

    // The order of these members matters: Game is built from the folder's path and is destroyed
    // before the folder. The log watch also outlives it.
    TemporaryFolder Folder;
    LogWatch Logged;
    Application Game{{.AssetsFolder = AssetsFolder(), .StreamingFolder = Folder.Path(), .DataFolder = Folder.Path()}};
};

TEST_F(AssetLinks, LoadsOnDemandHandsOutCopiesAndLoadsAgain) {
    WriteTable(Guid('a') + "assets/Resources/Fixtures/Probe.template\n");
    App().Assets().AddFile("Resources/Fixtures/Probe.template", "children: [{name: Part}]");
    const AssetLink link(Guid('a'));
    EXPECT_EQ(link.ResourcePath(), "Fixtures/Probe");
    EXPECT_EQ(link.Name(), "Probe");
    EXPECT_FALSE(link.IsLoaded());

    const auto* copy = dynamic_cast<SceneObject*>(link.GetInstance());
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->Name(), "Probe(Clone)");
    // Each call makes another copy, whereas the asynchronous request below hands out the shared
    // asset itself, and not before a frame has run.
    EXPECT_NE(link.GetInstance(), copy);
    EXPECT_TRUE(link.IsLoaded());

    link.Unload();
    EXPECT_FALSE(link.IsLoaded());
    Object* loaded = nullptr;
    link.GetAssetAsync([&](Object* asset) { loaded = asset; });
    EXPECT_FALSE(loaded);
    Game.RunFrame(0.02f);
    EXPECT_EQ(loaded, App().Assets().Load<SceneObject>("Fixtures/Probe"));
}

TEST_F(AssetLinks, ALinkThatLeadsNowhereYieldsNothing) {
    WriteTable(Guid('a') + "assets/Scenes/start.scene\n" + Guid('b') + "assets/Resources/NoExtension\n" + Guid('c') +
               "assets/Resources/Gone.template\n");
    for (const char digit : {'a', 'b', 'c', 'd'}) {
        const AssetLink link(Guid(digit));
        // The four links fail differently: a lies outside Resources, b has no extension, c has a
        // proper path but no file behind it, and d is not in the table. Only c therefore counts as
        // a resource.
        EXPECT_EQ(link.IsResource(), digit == 'c') << digit;
        EXPECT_FALSE(link.GetInstance()) << digit;
        EXPECT_FALSE(link.IsLoaded()) << digit;
    }
}

/// A component with a link, as content spells it.
struct Linker final : Component {
    static void Describe(Fields<Linker>& fields) { fields.Add("link", &Linker::Link); }
    AssetLink Link;
};

TEST(AssetLinksFromContent, KnowFilesThatTheBuildsTableLacks) {
    TestWorld world([](TypeRegistry& types) { types.Add<Linker>(); });
    world.AddFile("Fixtures/Newcomer.template", "children: [{name: Part}]");
    const AssetLink& link = world.Spawn<Linker>("Linker: {link: Fixtures/Newcomer}").Link;
    EXPECT_EQ(link.Name(), "Newcomer");
    EXPECT_EQ(link.ResourcePath(), "Fixtures/Newcomer");
    const auto* copy = dynamic_cast<SceneObject*>(link.GetInstance());
    ASSERT_TRUE(copy);
    EXPECT_TRUE(copy->Find("Part"));
}

TEST_F(AssetLinks, MalformedLinesAreReportedAndSkipped) {
    // For a GUID that occurs twice the first line wins, and the last line is read although no line
    // break ends it. The five lines give exactly two errors.
    WriteTable("short\n\n" + Guid('a') + "first\n" + Guid('a') + "second\n" + Guid('b') + "last");
    EXPECT_EQ(GuidMapper::GuidToAssetPath(Guid('a')), "first");
    EXPECT_EQ(GuidMapper::GuidToAssetPath(Guid('b')), "last");
    EXPECT_EQ(Logged.TakeErrors().size(), 2u);
}

TEST_F(AssetLinks, AMissingTableIsReportedOnce) {
    EXPECT_FALSE(GuidMapper::GuidToAssetPath(Guid('a')));
    // The second lookup fails silently, so the mapper must remember that the table could not be
    // read.
    EXPECT_FALSE(GuidMapper::GuidToAssetPath(Guid('b')));
    EXPECT_EQ(Logged.TakeErrors(),
              std::vector{"GuidMapper.Error can't find file : " + (Folder.Path() / "guids").string()});
}

}  // namespace
}  // namespace knockabout
