/*
 * Writes small XML templates to a temporary folder, instantiates them under a canvas through
 * TemplateLibrary, and checks how rect attributes on an Object become a RectTransform. The first
 * test compares screen rectangles for valid attributes, alone or combined with a RectTransform
 * element or a used template. The second checks the logged errors for malformed values, and that
 * loading carries on past them.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/assets/template_library.h"
#include "support/engine/log_capture.h"
#include "ui_fixture.h"

namespace vh {
namespace {

using test::ExpectRect;

using Files = std::vector<std::pair<std::string, std::string>>;

/// A folder of template files that lives as long as the test.
struct TemplateFolder {
    // The process id keeps test processes running at once apart. Within one process the path is
    // the same for each instance, so two must not be alive together.
    std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("vh-rect-attributes-" + std::to_string(::getpid()));

    explicit TemplateFolder(const Files& files) {
        std::filesystem::create_directories(root);
        for (const auto& [name, text] : files) {
            // The temporary stream closes at the end of this statement, so the text is on disk
            // before a library reads it.
            std::ofstream(root / (name + ".xml")) << text;
        }
    }
    ~TemplateFolder() { std::filesystem::remove_all(root); }
};

TEST(RectAttributes, ObjectAttributesPlaceRectsAsTheElementDoes) {
    // Declared first and so destroyed last: the files outlast the world and the library.
    TemplateFolder folder(Files{{"panel", R"(<Object name="Panel" anchors="fill">
  <Object name="Badge" anchors="1 1" pivot="1 1" sizeDelta="160 160" anchoredPosition="-10 -10"/>
  <Object name="Bar" anchors="0 0 1 0" pivot="0.5 0" offsetMin="20 0" offsetMax="-20 80"/>
  <Object name="Inset" anchors="fill"><RectTransform sizeDelta="-100, -200"/></Object>
  <Object name="Badged" use="badge" anchorMin="0 0" anchorMax="0 0" pivot="0 0"/>
</Object>)"},
                                {"badge", R"(<Object name="Used"><RectTransform sizeDelta="60, 40"/></Object>)"}});
    test::LogCapture log;
    test::UiWorld ui;  // 1280x720: canvas units are half a pixel
    TemplateLibrary library(folder.root.string());
    Node* panel = library.Instantiate(ui.world, "panel", ui.canvasNode);
    ASSERT_NE(panel, nullptr);
    // The message is evaluated only on failure, when there is a first line to read.
    EXPECT_TRUE(log.lines.empty()) << log.lines.front();

    ExpectRect(panel->GetComponent<RectTransform>()->ScreenRect(), 0, 0, 1280, 720, "fill");
    // The right edge is (2560 - 10) / 2 = 1275, less 80 pixels of width gives 1195; the top is
    // (1440 - 10) / 2 = 715, less 80 gives 635.
    ExpectRect(panel->FindChild("Badge")->GetComponent<RectTransform>()->ScreenRect(), 1195, 635, 80, 80, "corner");
    ExpectRect(panel->FindChild("Bar")->GetComponent<RectTransform>()->ScreenRect(), 10, 0, 1260, 40, "offsets");
    // The element of the same object changes the rect the attribute made, rather than adding a second one.
    Node* inset = panel->FindChild("Inset");
    EXPECT_EQ(inset->GetComponentsInChildren<RectTransform>().size(), 1u);
    // 2560 - 100 by 1440 - 200 units is 1230x620 pixels, centred with margins of 25 and 50.
    ExpectRect(inset->GetComponent<RectTransform>()->ScreenRect(), 25, 50, 1230, 620, "element after attribute");
    // On a used template, the attributes change the template's rect and keep its size.
    Node* badged = panel->FindChild("Badged");
    EXPECT_EQ(badged->GetComponentsInChildren<RectTransform>().size(), 1u);
    ExpectRect(badged->GetComponent<RectTransform>()->ScreenRect(), 0, 0, 30, 20, "used template");
}

TEST(RectAttributes, ABadValueIsOneErrorWithFileAndLine) {
    TemplateFolder folder(Files{{"bad", R"(<Object name="Bad">
  <Object name="A" anchors="1 2 3"/>
  <Object name="B" pivot="middle"/>
  <Object name="C" anchors="stretch"/>
</Object>)"}});
    test::LogCapture log;
    test::UiWorld ui;
    TemplateLibrary library(folder.root.string());
    Node* bad = library.Instantiate(ui.world, "bad", ui.canvasNode);
    ASSERT_NE(bad, nullptr);
    const std::string file = (folder.root / "bad.xml").string();
    const std::vector<std::string> expected = {
        file + ":2: bad value '1 2 3' for 'anchors' of Object",
        file + ":3: bad value 'middle' for 'pivot' of Object",
        file + ":4: bad value 'stretch' for 'anchors' of Object",
    };
    // Comparing the whole list also fails on an extra, repeated or reordered message.
    EXPECT_EQ(log.lines, expected);
    EXPECT_NE(bad->FindChild("C"), nullptr);  // the rest loads
}

}  // namespace
}  // namespace vh
