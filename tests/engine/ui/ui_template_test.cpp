/*
 * Loads a small window from XML text, runs one frame and checks where its controls land, what a
 * tap changes and what drawing logs. Build turns elements into nodes and components, while the
 * LoadContext gathers errors and the references left to resolve. The order matters: parse, set the
 * scope, build, resolve, then tick, because the rectangles are read from a laid-out tree. The log
 * capture lives through the whole test, so it can explain a failed load and later count the sprite
 * reports.
 */
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <algorithm>

#include "engine/render/draw_list.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/xml_source.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/controls/selectable.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/ui_look.h"
#include "support/engine/log_capture.h"
#include "ui_fixture.h"

namespace vh {
namespace {

// The element passed in gets no node of its own: its children land on `node`, so the template's
// outer Node stands for the canvas node. Components attach in document order.
void Build(const XmlSource& source, const pugi::xml_node& element, Node& node, LoadContext& context) {
    for (const pugi::xml_node& child : element.children()) {
        if (std::string_view(child.name()) == "Node") {
            Build(source, child, node.CreateChild(child.attribute("name").value()), context);
            continue;
        }
        // A null result is skipped here; the test relies on the context's error count to notice a
        // component that was not made.
        if (auto component =
                ComponentRegistry::Create(child.name(), source.Attributes(child), context, source.LineOf(child))) {
            node.AttachComponent(std::move(component));
        }
    }
}

// Every UI component by its authored name, as a template writes it.
TEST(UiTemplates, AUiTreeLoadsFromItsAuthoredFieldsAndWorks) {
    test::UiWorld ui;
    test::LogCapture log;
    LoadContext context("window.xml");
    auto source = XmlSource::Parse(R"(<Node>
  <Node name="Window">
    <RectTransform anchorMin="0, 0" anchorMax="1, 1" sizeDelta="-200, -200"/>
    <UiImage color="#00000000" takesInput="true"/>
    <AlphaGroup alpha="0.5"/>
    <Node name="Tabs">
      <RectTransform anchorMin="0, 1" anchorMax="1, 1" pivot="0.5, 1" sizeDelta="0, 100"/>
      <Row spacing="20" padding="10, 10, 0, 0" alignment="MiddleLeft" controlChildWidth="false"/>
      <ToggleGroup allowSwitchOff="false"/>
      <Node name="First"><RectTransform sizeDelta="300, 100"/><UiImage/><Toggle group="#Tabs" isOn="true"/></Node>
      <Node name="Second"><RectTransform sizeDelta="300, 100"/><UiImage/><Toggle group="#Tabs"/></Node>
    </Node>
    <Node name="List">
      <RectTransform anchorMin="0, 0" anchorMax="1, 0" pivot="0.5, 0" sizeDelta="0, 600"/>
      <UiImage color="#00000000"/><RectMask/><ScrollView content="#Content" vertical="true" inertia="false"/>
      <Node name="Content">
        <RectTransform anchorMin="0, 1" anchorMax="1, 1" pivot="0.5, 1" sizeDelta="0, 0"/>
        <Column spacing="10" controlChildWidth="true" controlChildHeight="false" forceExpandWidth="true"/>
        <ContentSizeFitter vertical="PreferredSize"/>
        <Node name="Buy"><RectTransform sizeDelta="0, 200"/><UiImage sprite="button_green"/><Button/></Node>
        <Node name="Sell"><RectTransform sizeDelta="0, 200"/><UiImage/><Button interactable="false"/></Node>
      </Node>
    </Node>
  </Node>
</Node>)",
                                   context);
    ASSERT_TRUE(source.Ok());
    context.SetScope(ui.canvasNode);
    Build(source, source.Root(), *ui.canvasNode, context);
    // Must follow the whole build: ScrollView names #Content before that node has been created.
    context.ResolveReferences();
    ASSERT_EQ(context.ErrorCount(), 0) << (log.lines.empty() ? "" : log.lines[0]);
    ui.world.Tick(1.0 / 60.0);

    // The window is the screen less 100 units a side; the list is its lower 600 units; rows fill the list's width.
    const auto buttons = ReachableControls(*ui.system);
    ASSERT_EQ(buttons.size(), 3u);  // both tabs and Buy; Sell is not interactable
    EXPECT_EQ(buttons[0].path, "Canvas/Window/Tabs/First");
    // Rectangles come out at half the authored units: 100 of inset gives 50, plus 10 of padding
    // gives x = 55.
    test::ExpectRect(buttons[0].rect, 55, 620, 150, 50);
    // 55 + 150 wide + 10 for the spacing of 20 = 215.
    test::ExpectRect(buttons[1].rect, 215, 620, 150, 50);
    EXPECT_EQ(buttons[2].path, "Canvas/Window/List/Content/Buy");
    // The list spans 50 to 350 in height, and Buy hangs from its top: 350 - 100 = 250.
    test::ExpectRect(buttons[2].rect, 50, 250, 1180, 100);

    auto* second = ui.world.Find("Canvas/Window/Tabs/Second")->GetComponent<Toggle>();
    // The middle of Second: 215 + 75 and 620 + 25.
    ui.Tap({290, 645});
    EXPECT_TRUE(second->IsOn());
    EXPECT_FALSE(ui.world.Find("Canvas/Window/Tabs/First")->GetComponent<Toggle>()->IsOn());
    // Still in authored units: 200 + 10 + 200, fitted to the column.
    EXPECT_EQ(ui.world.Find("Canvas/Window/List/Content")->GetComponent<RectTransform>()->Size().y, 410);
    // A missing sprite draws the placeholder and is reported once, however often it is drawn.
    DrawList list;
    ui.canvas->Draw(list);
    ui.canvas->Draw(list);
    const auto misses = std::count_if(log.lines.begin(), log.lines.end(), [](const std::string& line) {
        return line.find("button_green") != std::string::npos;
    });
    EXPECT_EQ(misses, 1);
}

}  // namespace
}  // namespace vh
