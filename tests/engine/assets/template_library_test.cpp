/*
 * Builds node trees from XML template fixtures and checks the result node by node. The first tests
 * cover a template that uses and overrides another, and the options given at instantiation. The
 * next goes through faulty files, where each fault must give one log line and leave the rest of
 * the tree standing. The last copies a built tree and checks which references move to the copy.
 * The small components declared first exist to carry the fields and references that the fixtures
 * fill in.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/template_library.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node_copy.h"
#include "engine/scene/world.h"
#include "support/engine/log_capture.h"

namespace {

class Caption final : public vh::ComponentOf<Caption> {
public:
    std::string _token;
    VH_FIELDS(Caption, _token);
};
class Frame final : public vh::ComponentOf<Frame> {
public:
    vh::Ref<vh::Node> _title;
    glm::vec4 _tint{1.0f};
    std::vector<vh::Ref<vh::Node>> _marks;
    VH_FIELDS(Frame, _title, _tint, _marks);
};
// Holds references of several kinds: two that the shop template binds inside its own tree, and two
// that the copy test fills by hand, one of them a list, to reach outside the tree as well.
class ShopUI final : public vh::ComponentOf<ShopUI> {
public:
    vh::Ref<vh::Node> _itemTemplate;
    vh::Ref<vh::Node> _itemsParent;
    vh::Ref<Caption> _outside;
    std::vector<vh::Ref<vh::Node>> _extra;
    VH_FIELDS(ShopUI, _itemTemplate, _itemsParent, _outside, _extra);
};
class Shelving final : public vh::ComponentOf<Shelving> {
public:
    float _spacing = 0.0f;
    VH_FIELDS(Shelving, _spacing);
};
VH_REGISTER_COMPONENT(Caption);
VH_REGISTER_COMPONENT(Frame);
VH_REGISTER_COMPONENT(ShopUI);
VH_REGISTER_COMPONENT(Shelving);

// An empty name gives the folder above the good and bad sets, so template names there start with
// "bad/".
std::string Fixture(std::string_view folder) {
    std::string root = std::string(VH_SOURCE_DIR) + "/tests/engine/fixtures/templates";
    return folder.empty() ? root : root + "/" + std::string(folder);
}

TEST(Templates, IncludeAndOverrideBuildOneTree) {
    vh::test::LogCapture log;
    vh::World world;
    vh::TemplateLibrary library(Fixture("good"));
    vh::Node* shop = library.Instantiate(world, "shop", nullptr);
    ASSERT_NE(shop, nullptr);
    // The streamed front() is evaluated only when the check fails, and then there is at least one
    // line to show.
    EXPECT_TRUE(log.lines.empty()) << log.lines.front();
    EXPECT_EQ(shop->Name(), "Shop");
    EXPECT_EQ(shop->LocalPosition(), glm::vec3(0, 0, 1));  // from the used template

    // The used template's component is changed, not doubled; its own reference still binds in its own tree.
    ASSERT_EQ(shop->GetComponentsInChildren<Frame>(true).size(), 1u);
    const Frame& frame = *shop->GetComponent<Frame>();
    EXPECT_EQ(frame._tint, glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(frame._title.Get(), shop->FindChild("Title"));
    // The using file's list replaces the used template's, whose references are dropped, not bound.
    ASSERT_EQ(frame._marks.size(), 1u);
    EXPECT_EQ(frame._marks[0].Get(), shop->FindPath("Body/Shelf"));

    vh::Node* title = shop->FindChild("Title");
    ASSERT_EQ(title->GetComponentsInChildren<Caption>().size(), 1u);
    EXPECT_EQ(title->GetComponent<Caption>()->_token, "shop");

    vh::Node* shelf = shop->FindPath("Body/Shelf");
    ASSERT_NE(shelf, nullptr);
    EXPECT_EQ(shelf->LocalPosition(), glm::vec3(1, 2, 0));
    EXPECT_FLOAT_EQ(shelf->GetComponent<Shelving>()->_spacing, 32.0f);
    EXPECT_FALSE(shelf->GetComponent<Shelving>()->Enabled());
    vh::Node* offer = shelf->FindChild("Offer");
    ASSERT_NE(offer, nullptr);
    EXPECT_FALSE(offer->ActiveSelf());
    EXPECT_EQ(offer->LocalScale(), glm::vec3(2.0f));
    EXPECT_EQ(offer->GetComponent<Caption>()->_token, "price");
    EXPECT_NEAR(offer->FindChild("Price")->LocalEulerAngles().z, 90.0f, 1e-3f);
    EXPECT_EQ(shop->FindChild("Close")->Tag(), "Button");
    EXPECT_EQ(shop->FindChild("Close")->Layer(), 5);

    const ShopUI& ui = *shop->GetComponent<ShopUI>();
    // The offer is inactive, yet the reference to it binds all the same.
    EXPECT_EQ(ui._itemTemplate.Get(), offer);
    EXPECT_EQ(ui._itemsParent.Get(), shelf);

    // Names are paths below the library's root without the extension, in sorted order.
    EXPECT_EQ(library.Names(), (std::vector<std::string>{"kit/window", "shop", "shop/item"}));
    EXPECT_TRUE(library.CheckAll(world).empty());
}

TEST(Templates, InstantiateUnderAParentWithANameAndActiveFlag) {
    vh::World world;
    vh::TemplateLibrary library(Fixture("good"));
    vh::Node& canvas = world.CreateRoot("Canvas");
    // The options replace just the root's name and active flag; the scale of 2 checked below still
    // comes from the template.
    vh::Node* item = library.Instantiate(world, "shop/item", &canvas, {.name = "Gift", .active = false});
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->Parent(), &canvas);
    EXPECT_EQ(canvas.FindChild("Gift"), item);
    EXPECT_FALSE(item->ActiveSelf());
    EXPECT_EQ(item->LocalScale(), glm::vec3(2.0f));
}

TEST(Templates, FaultsAreOneErrorEachWithFileAndLineAndTheRestLoads) {
    vh::test::LogCapture log;
    vh::World world;
    const std::string root = Fixture("");
    vh::TemplateLibrary library(root);
    vh::Node* user = library.Instantiate(world, "bad/user", nullptr);
    ASSERT_NE(user, nullptr);
    const std::string file = root + "/bad/user.xml";
    const std::vector<std::string> expected = {
        file + ":1: unknown attribute 'wobble' on Object",
        file + ":2: unknown template 'bad/missing'",
        root + "/bad/damaged.xml:3: damaged XML: Start-end tags mismatch",
        file + ":4: unknown template '../escape'",
        file + ":5: nothing named 'Nobody' to override",
        file + ":6: no node 'Nowhere' to place 'D' in",
    };
    EXPECT_EQ(log.lines, expected);
    // Each node is kept even where the template it uses could not be built.
    for (const char* name : {"A", "B", "C", "D"}) {
        EXPECT_NE(user->FindChild(name), nullptr) << name;
    }
    // D named a place that does not exist, so it ends up directly under the root, with its
    // component intact.
    EXPECT_EQ(user->FindChild("D")->GetComponent<Caption>()->_token, "kept");
    EXPECT_EQ(user->GetComponent<Caption>()->_token, "still loads");

    // A damaged file is reported when first read, not again on every use.
    log.lines.clear();
    // The same library met this file while building 'bad/user', so the result is still null but
    // nothing more is logged.
    EXPECT_EQ(library.Instantiate(world, "bad/damaged", nullptr), nullptr);
    EXPECT_TRUE(log.lines.empty());
    // The inner use is refused instead of followed, which ends the recursion: the outer tree is
    // built and keeps one child.
    EXPECT_EQ(library.Instantiate(world, "bad/loop", nullptr)->ChildCount(), 1u);
    EXPECT_EQ(log.lines, (std::vector<std::string>{root + "/bad/loop.xml:2: template 'bad/loop' uses itself"}));
}

TEST(DeepCopy, InnerReferencesPointAtTheCopyAndOuterOnesStay) {
    vh::World world;
    vh::TemplateLibrary library(Fixture("good"));
    vh::Node& outside = world.CreateRoot("Outside");
    Caption& outsideLabel = outside.AddComponent<Caption>();
    vh::Node* shop = library.Instantiate(world, "shop", nullptr);
    ASSERT_NE(shop, nullptr);
    ShopUI& original = *shop->GetComponent<ShopUI>();
    original._outside = &outsideLabel;
    // One list mixes an inner and an outer reference, so the copy has to decide for each element
    // and not for the list as a whole.
    original._extra = {shop->FindChild("Close"), &outside};
    shop->SetLocalPosition({5, 6, 7});

    // The new parent is also the target of the outer references. It lies outside the copied tree,
    // so they must still point to it afterwards.
    vh::Node& copy = vh::Instantiate(*shop, &outside, "ShopCopy");
    EXPECT_EQ(copy.Name(), "ShopCopy");
    EXPECT_EQ(copy.Parent(), &outside);
    EXPECT_EQ(copy.LocalPosition(), glm::vec3(5, 6, 7));  // local placement kept under the new parent
    EXPECT_FALSE(copy.FindPath("Body/Shelf/Offer")->ActiveSelf());

    const ShopUI& copied = *copy.GetComponent<ShopUI>();
    EXPECT_EQ(copied._itemTemplate.Get(), copy.FindPath("Body/Shelf/Offer"));
    EXPECT_EQ(copied._itemsParent.Get(), copy.FindPath("Body/Shelf"));
    EXPECT_EQ(copied._outside.Get(), &outsideLabel);
    ASSERT_EQ(copied._extra.size(), 2u);
    EXPECT_EQ(copied._extra[0].Get(), copy.FindChild("Close"));
    EXPECT_EQ(copied._extra[1].Get(), &outside);
    EXPECT_EQ(copy.GetComponent<Frame>()->_title.Get(), copy.FindChild("Title"));
    // Guards against a copy that rebinds the source's references along with its own.
    EXPECT_EQ(original._itemTemplate.Get(), shop->FindPath("Body/Shelf/Offer"));  // the original is untouched
    EXPECT_EQ(copy.FindPath("Body/Shelf/Offer")->GetComponent<Caption>()->_token, "price");
}

}  // namespace
