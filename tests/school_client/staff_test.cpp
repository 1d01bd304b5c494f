/*
 * Checks how a room gets its teacher from a TeacherView and how that teacher switches between
 * idling and teaching as students take and leave places. The fixture builds one room by hand,
 * without a school around it, and points the content root, settings and catalogue at the source
 * assets. Spot makes a view from a template, UpdateRoomStaff gives it to the room, and Playing
 * reads the animation started last.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../characters/log_capture.h"
#include "characters/animation/rig_animation_meta_model.h"
#include "engine/animation/animation_step.h"
#include "engine/assets/template_library.h"
#include "engine/core/content_root.h"
#include "engine/figures/figure.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "presentation/catalogue/game_resources.h"
#include "presentation/settings/game_settings.h"
#include "school_client/rooms/node_model.h"
#include "school_client/rooms/room_model.h"
#include "school_client/staff/staff_model.h"
#include "school_client/units/meta_unit_model.h"
#include "support/rules/log_capture.h"

namespace vh {
namespace {

using characters::AnimationType;

/// A fighting training room with two places and a teacher's spot from a small room template.
class Staff : public ::testing::Test {
protected:
    void SetUp() override {
        // The content root is shared by the whole program, so the old one is kept here and put
        // back in TearDown.
        _root = ContentRoot::Get();
        ContentRoot::Set(std::string(VH_SOURCE_DIR) + "/assets");
        GameSettings::SetFolder(std::string(VH_SOURCE_DIR) + "/assets/settings");
        GameResources::Configure(std::string(VH_SOURCE_DIR) + "/assets/catalogue", nullptr);
        GameResources::Init();
        AnimationStep::Install(world);
        room = std::make_shared<RoomModel>(RoomType::BattleTraining, 0, 2, RoomSize::Small, 1);
        // The places stand side by side: id 0 at x = 0, id 1 at x = 0.4. The array holds plain
        // pointers, which are good only as long as the room keeps its nodes.
        for (uint8_t id : {0, 1}) {
            places[id] = room->InnerNodes->Add(std::make_shared<NodeModel>(id, glm::vec3(0.4f * id, 0.0f, 0.0f),
                                                                           RoomObjectType::Environment, Direction::None,
                                                                           AnimationType::None, id));
        }
        // Runs once both nodes are in the room, so neither is left out.
        room->InnerNodes->UpdateConnections();
        first = std::make_shared<MetaUnitModel>(UnitType::Bully, UnitClass::Kid);
        second = std::make_shared<MetaUnitModel>(UnitType::Geek, UnitClass::Kid);
    }
    void TearDown() override {
        GameResources::Reset();
        // The empty folder takes back the path set in SetUp, so a later test does not load this
        // catalogue by accident.
        GameResources::Configure({}, nullptr);
        GameSettings::Reset();
        ContentRoot::Set(_root);
    }
    // The view belongs to a node of the world; the reference ends when that node is destroyed, as
    // the last test does on purpose.
    TeacherView& Spot(const char* name) {
        Node* node = templates.Instantiate(world, name, nullptr);
        EXPECT_NE(node, nullptr) << name;
        return *node->GetComponent<TeacherView>();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            world.Tick(1.0 / 60.0);
        }
    }
    // Needs a teacher in the room: call it only after UpdateRoomStaff was given a view.
    [[nodiscard]] AnimationType Playing() const { return room->Teacher->AnimationModel->LastPlayed; }

    characters::testing::LogCapture log;
    // Both captures are declared before the world and the templates, so they exist before these
    // are built and until after they are gone.
    test::LogCapture lines;
    World world;
    TemplateLibrary templates{std::string(VH_SOURCE_DIR) + "/tests/school_client/fixtures"};
    std::shared_ptr<RoomModel> room;
    NodeModel* places[2] = {};
    std::shared_ptr<MetaUnitModel> first;
    std::shared_ptr<MetaUnitModel> second;

private:
    std::string _root;
};

TEST_F(Staff, ATeacherIdlesUntilAStudentTakesAPlaceAndTeachesUntilTheLastOneLeaves) {
    TeacherView& spot = Spot("teacher_spot");
    room->UpdateRoomStaff(&spot);
    ASSERT_NE(room->Teacher, nullptr);
    EXPECT_EQ(room->Teacher->View(), &spot);
    EXPECT_EQ(room->Teacher->ThisRoom.Get(), room.get());
    EXPECT_EQ(spot.Model(), room->Teacher) << "the spot shows its teacher";
    const Figure* figure = room->Teacher->AnimationModel->Skeleton();
    ASSERT_NE(figure, nullptr);
    ASSERT_NE(figure->Data(), nullptr);
    EXPECT_TRUE(figure->Data()->Name().ends_with("/teacher_fighterskill.figure.xml"))
        << figure->Data()->Name() << ": dressed as the teacher of the room's skill";
    // Only the first idle is read after a frame. The checks below run without a tick, so AddUnit
    // and RemoveUnit must switch the animation within the call.
    Frames(1);
    EXPECT_EQ(Playing(), AnimationType::Idle);

    places[0]->AddUnit(*first);
    EXPECT_EQ(Playing(), AnimationType::Teaching);
    places[1]->AddUnit(*second);
    // The room goes from two students to one here, and the teacher may idle only at none.
    places[0]->RemoveUnit(*first);
    EXPECT_EQ(Playing(), AnimationType::Teaching) << "one student is still taught";
    places[1]->RemoveUnit(*second);
    EXPECT_EQ(Playing(), AnimationType::Idle);
    // The message is put together only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();
    EXPECT_TRUE(log.warnings.empty()) << log.warnings.front();
    EXPECT_TRUE(lines.Lines().empty()) << lines.Lines().front();
}

TEST_F(Staff, ATeacherFacesAsTheTemplateSaysAndTeachesAtOnceInARoomAlreadyAtWork) {
    // The student comes before the teacher, so no later arrival can start the teaching:
    // UpdateRoomStaff has to look at who is already there.
    places[1]->AddUnit(*first);
    TeacherView& spot = Spot("teacher_spot");
    spot.GetNode().SetLocalPosition({-30.0f, 4.0f, 0.0f});  // a room at the far left of the building
    room->UpdateRoomStaff(&spot);
    EXPECT_EQ(spot.GetNode().LocalScale().x, -1.0f) << "figures are drawn facing left; right mirrors them";
    EXPECT_EQ(Playing(), AnimationType::Teaching);
}

TEST_F(Staff, RoomsWithoutAStaffFigureOrWithAnUnknownSkillStillPlay) {
    room->UpdateRoomStaff(nullptr);
    EXPECT_EQ(room->Teacher, nullptr);

    TeacherView& spot = Spot("nameless_teacher_spot");
    room->UpdateRoomStaff(&spot);
    ASSERT_NE(room->Teacher, nullptr);
    // The capture covers the whole test, so exactly one line also means that the call with no view
    // logged nothing.
    ASSERT_EQ(lines.Lines().size(), 1u);
    EXPECT_NE(lines.Lines().front().find("No data on Teacher None"), std::string::npos) << lines.Lines().front();
    places[0]->AddUnit(*first);
    EXPECT_EQ(Playing(), AnimationType::Teaching) << "the figure keeps teaching in its setup look";

    // The teacher goes with the figure of the room's view.
    spot.GetNode().DestroyImmediate();
    EXPECT_EQ(room->Teacher, nullptr);
    // A student can still leave when there is no teacher to send back to idling.
    places[0]->RemoveUnit(*first);
}

}  // namespace
}  // namespace vh
