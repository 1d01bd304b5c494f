/*
 * Loads small XML texts into a live node tree and checks the resulting field values and the
 * messages logged for bad input. The fixture parses the text, builds nodes and components, then
 * resolves references, while a log capture gathers what is reported. A bad attribute or component
 * does not stop the load, so one text can hold many faults, but XML that fails to parse is not
 * built. One test calls the registry directly instead.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/component_registry.h"
#include "engine/scene/world.h"
#include "engine/scene/xml_source.h"
#include "support/engine/log_capture.h"

namespace {

enum class Facing : uint8_t { Left, Right, Up };
// These names are the accepted attribute text, and the message for a refused value lists them in
// this order.
VH_ENUM(Facing, Left, Right, Up);

class ProbeTarget final : public vh::ComponentOf<ProbeTarget> {
public:
    static constexpr std::string_view kTypeName = "ProbeTarget";
};

// Holds a field for each kind of value the tests load. An attribute drops the underscore, so speed
// fills _speed, and an initial value remains when its attribute is refused.
class ProbeAuthored final : public vh::ComponentOf<ProbeAuthored> {
public:
    float _speed = 1.0f;
    int _count = 0;
    // The range is checked before narrowing: 200 loads, while 300 is refused instead of wrapping
    // to 44.
    uint8_t _small = 0;
    bool _loop = false;
    std::string _title;
    glm::vec2 _size{0.0f};
    glm::vec3 _offset{0.0f};
    glm::vec4 _tint{1.0f};
    Facing _facing = Facing::Left;
    std::vector<int> _steps;
    std::vector<glm::vec2> _path;
    std::vector<std::string> _names;
    std::vector<Facing> _turns;
    vh::Ref<vh::Node> _anchor;
    vh::Ref<ProbeTarget> _target;
    std::vector<vh::Ref<vh::Node>> _stops;
    VH_FIELDS(ProbeAuthored, _speed, _count, _small, _loop, _title, _size, _offset, _tint, _facing, _steps, _path,
              _names, _turns, _anchor, _target, _stops);
};

VH_REGISTER_COMPONENT(ProbeAuthored);
VH_REGISTER_COMPONENT(ProbeTarget);

// Builds one node per element: <Node name="..."> children, component elements otherwise.
void Build(const vh::XmlSource& source, const pugi::xml_node& element, vh::Node& node, vh::LoadContext& context) {
    for (const pugi::xml_node& child : element.children()) {
        if (std::string_view(child.name()) == "Node") {
            Build(source, child, node.CreateChild(child.attribute("name").value()), context);
            continue;
        }
        auto component =
            vh::ComponentRegistry::Create(child.name(), source.Attributes(child), context, source.LineOf(child));
        // An unknown component name gives null and a logged error; skipping it lets its siblings
        // load.
        if (component) {
            node.AttachComponent(std::move(component));
        }
    }
}

// Keeps the world and the captured log alive for the test. The log is a member, so it exists
// before the constructor body starts to load.
struct Loaded {
    vh::World world;
    vh::test::LogCapture log;
    vh::Node* root = nullptr;
    int errors = 0;

    explicit Loaded(std::string text) {
        vh::LoadContext context("fixture.xml");
        auto source = vh::XmlSource::Parse(std::move(text), context);
        // Made before the parse result is checked, so root is set even for damaged text. The outer
        // element stands for this node, and only its children are built.
        root = &world.CreateRoot("Root");
        if (source.Ok()) {
            context.SetScope(root);
            Build(source, source.Root(), *root, context);
            // Must follow the whole build, since a reference may name a node further down: anchor
            // asks for Goal before Goal is created. The errors are counted afterwards so that
            // dangling references are included.
            context.ResolveReferences();
        }
        errors = context.ErrorCount();
    }
};

TEST(FieldLoader, EveryAuthoredFormLoadsByName) {
    Loaded loaded(R"(<Node>
  <ProbeAuthored speed="2.5" count="-3" small="200" loop="true" title="Hello there" size="3, 4" offset="1 2 3"
            tint="#FF800040" facing="Up" steps="1, 2 3" path="1,2; 3,4" names="Play, Stop" turns="Right Up"
            anchor="#Goal" target="#Goal" stops="#Goal, #Root"/>
  <Node name="Goal"><ProbeTarget/></Node>
</Node>)");
    ASSERT_EQ(loaded.errors, 0) << (loaded.log.lines.empty() ? "" : loaded.log.lines[0]);
    auto* authored = loaded.root->GetComponent<ProbeAuthored>();
    ASSERT_NE(authored, nullptr);
    EXPECT_FLOAT_EQ(authored->_speed, 2.5f);
    EXPECT_EQ(authored->_count, -3);
    EXPECT_EQ(authored->_small, 200);
    EXPECT_TRUE(authored->_loop);
    EXPECT_EQ(authored->_title, "Hello there");
    EXPECT_EQ(authored->_size, glm::vec2(3, 4));
    EXPECT_EQ(authored->_offset, glm::vec3(1, 2, 3));
    EXPECT_FLOAT_EQ(authored->_tint.r, 1.0f);
    // Each pair of hex digits is a byte divided by 255: 80 is 128, about 0.502, and 40 is 64,
    // about 0.251.
    EXPECT_FLOAT_EQ(authored->_tint.g, 128.0f / 255);
    EXPECT_FLOAT_EQ(authored->_tint.b, 0.0f);
    EXPECT_FLOAT_EQ(authored->_tint.a, 64.0f / 255);
    EXPECT_EQ(authored->_facing, Facing::Up);
    EXPECT_EQ(authored->_steps, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(authored->_path, (std::vector<glm::vec2>{{1, 2}, {3, 4}}));
    EXPECT_EQ(authored->_names, (std::vector<std::string>{"Play", "Stop"}));
    EXPECT_EQ(authored->_turns, (std::vector<Facing>{Facing::Right, Facing::Up}));
    vh::Node* goal = loaded.root->FindChild("Goal");
    EXPECT_EQ(authored->_anchor.Get(), goal);
    EXPECT_EQ(authored->_target.Get(), goal->GetComponent<ProbeTarget>());
    ASSERT_EQ(authored->_stops.size(), 2u);
    EXPECT_EQ(authored->_stops[0].Get(), goal);
    EXPECT_EQ(authored->_stops[1].Get(), loaded.root);
}

TEST(FieldLoader, EveryFaultNamesFileAndLineAndTheRestLoads) {
    Loaded loaded(R"(<Node>
  <ProbeAuthored speed="fast"
            count="3x" small="300" facing="Down"
            colour="#FF0000" tint="#GG0000"/>
  <ProbeAuthored anchor="#Nowhere" target="#Plain" size="1" loop="yes" title="ok"/>
  <Missing a="1"/>
  <Node name="Plain"/>
</Node>)");
    const std::vector<std::string> expected = {
        "fixture.xml:2: bad value 'fast' for 'speed' of ProbeAuthored: expected a number",
        "fixture.xml:3: bad value '3x' for 'count' of ProbeAuthored: expected a whole number",
        "fixture.xml:3: bad value '300' for 'small' of ProbeAuthored: expected a whole number",
        "fixture.xml:3: bad value 'Down' for 'facing' of ProbeAuthored: expected one of Left, Right, Up",
        "fixture.xml:4: unknown attribute 'colour' on ProbeAuthored",
        "fixture.xml:4: bad value '#GG0000' for 'tint' of ProbeAuthored: expected 4 numbers or a colour #RRGGBB[AA]",
        "fixture.xml:5: bad value '1' for 'size' of ProbeAuthored: expected 2 numbers",
        "fixture.xml:5: bad value 'yes' for 'loop' of ProbeAuthored: expected true or false",
        "fixture.xml:6: unknown component 'Missing'",
        "fixture.xml:5: dangling reference '#Nowhere' in 'anchor': no such node",
        "fixture.xml:5: dangling reference '#Plain' in 'target': the node has no ProbeTarget",
    };
    EXPECT_EQ(loaded.log.lines, expected);
    EXPECT_EQ(loaded.errors, static_cast<int>(expected.size()));
    auto components = loaded.root->GetComponentsInChildren<ProbeAuthored>();
    ASSERT_EQ(components.size(), 2u);
    EXPECT_FLOAT_EQ(components[0]->_speed, 1.0f);  // a bad value keeps the default
    EXPECT_EQ(components[1]->_title, "ok");        // the good attributes of a faulty element still load
    EXPECT_EQ(components[1]->_target, nullptr);
}

TEST(FieldLoader, DamagedXmlIsOneErrorWithItsLine) {
    // The closing Node on the third line meets a ProbeAuthored that is still open. Nothing is
    // built from the text, so no further error follows.
    Loaded loaded("<Node>\n  <ProbeAuthored speed=\"1\">\n</Node>\n");
    ASSERT_EQ(loaded.log.lines.size(), 1u);
    EXPECT_EQ(loaded.errors, 1);
    EXPECT_TRUE(loaded.log.lines[0].starts_with("fixture.xml:3: damaged XML")) << loaded.log.lines[0];
}

TEST(FieldLoader, RegistryCreatesByNameAndReadsEnabled) {
    vh::LoadContext context("inline");
    // Each entry is a name, a value and a line. The probe's field list has no enabled, yet Create
    // applies it to the component.
    const std::vector<vh::XmlAttribute> attributes = {{"enabled", "false", 1}, {"count", "7", 1}};
    auto component = vh::ComponentRegistry::Create("ProbeAuthored", attributes, context, 1);
    ASSERT_NE(component, nullptr);
    EXPECT_FALSE(component->Enabled());
    EXPECT_EQ(static_cast<ProbeAuthored&>(*component)._count, 7);
    EXPECT_EQ(component->TypeName(), "ProbeAuthored");
    const auto names = vh::ComponentRegistry::Names();
    EXPECT_NE(std::find(names.begin(), names.end(), "ProbeTarget"), names.end());
}

}  // namespace
