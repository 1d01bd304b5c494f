/*
 * Sets out the whole cast as a grid of posed figures in the caller's world. Populate first gathers
 * one flat list of entries, then works out the height of each row from what stands in it, and only
 * then builds the nodes, as a row's place depends on all its entries. The models, the dressers and
 * their owner stay in `_keep` after Populate returns, so the gallery object should live as long as
 * its figures are ticked and drawn. Ticking, framing and the shot are left to the caller.
 */
#include "skin_gallery.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "characters/animation/animation_info_object.h"
#include "characters/animation/rig_animation_meta_model.h"
#include "characters/animation/rig_animation_view.h"
#include "characters/visual/unit_visualization_component.h"
#include "engine/animation/animation_step.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/figures/figure.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"

namespace vh::characters::tools {
namespace {

class GalleryOwner final : public ModelBase {};

// One of three kinds, checked in this order when the figure is built: a boss leader when
// `bossLeader` is set, a teacher when `teacher` is not None, otherwise a unit dressed from `unit`.
struct Entry {
    std::string label;
    VisualUnit unit;
    std::string bossLeader;  // a leader figure: the boss figure, undressed
    UnitParam teacher = UnitParam::None;
};

}  // namespace

const float SkinGallery::kCell = 1.9f;
// A factor on kCell, not a height: a tall row takes 1.3 * 1.9 = 2.47 units.
const float SkinGallery::kTallRow = 1.3f;

SkinGallery::SkinGallery(std::shared_ptr<const AnimationInfoObject> info, std::string figuresFolder)
    : _info(std::move(info)), _figures(std::move(figuresFolder)) {}

// `columns` must be above zero, since it is a divisor and the step of the row loop. Returns the
// height used, from `top` down to one cell below the feet of the last row, for the caller to
// frame.
float SkinGallery::Populate(World& world, float top, int columns, AnimationType type) {
    std::vector<Entry> entries;
    for (const auto& skin : UnitSkinsContainer::Skins()) {
        Entry e{skin->Name, {}, {}, UnitParam::None};
        e.unit.SkinHash = skin->Hash();
        e.unit.UnitClass = skin->UnitClass;
        e.unit.UnitGender = skin->GetSkinGender();
        e.unit.UnitType = skin->MainUnitType;
        entries.push_back(e);
    }
    bool monsterShown = false;
    for (const auto& skin : UnitSkinsContainer::EnemySkins()) {
        // Only the first monster skin is shown; the flag stays set from then on and the later ones
        // are passed over.
        if (skin->UnitClass == UnitClass::Monster && monsterShown) {
            continue;
        }
        monsterShown = monsterShown || skin->UnitClass == UnitClass::Monster;
        if (skin->UnitClass != UnitClass::Kid && skin->UnitClass != UnitClass::Monster) {
            continue;  // the enemy copies of heroes come in their own row below
        }
        if (skin->UnitClass == UnitClass::Kid && skin->Name.find("_melee_") == std::string::npos) {
            continue;  // one foe per location and gender is enough to judge them
        }
        Entry e{skin->Name, {}, {}, UnitParam::None};
        e.unit.SkinHash = skin->Hash();
        e.unit.UnitClass = skin->UnitClass;
        e.unit.UnitGender = skin->GetSkinGender();
        entries.push_back(e);
    }
    // A boss shown as a unit still needs a skin hash, so it borrows that of the first enemy skin,
    // or -1 when there are none.
    const auto foe = UnitSkinsContainer::EnemySkins().empty() ? nullptr : UnitSkinsContainer::EnemySkins().front();
    // Each boss appears twice: as a unit, dressed and with its SpecialVisual, and as a leader on
    // the bare boss figure. These six entries are added whatever the containers hold, so the list
    // is never empty.
    for (const char* boss : {"Boss_1", "Boss_2", "Boss_3"}) {
        Entry asUnit{boss, {}, {}, UnitParam::None};
        asUnit.unit.SkinHash = foe ? foe->Hash() : -1;
        asUnit.unit.UnitGender = UnitGender::Boy;
        asUnit.unit.SpecialVisual = boss;
        entries.push_back(asUnit);
        entries.push_back(Entry{std::string(boss) + " leader", {}, boss, UnitParam::None});
    }
    // The enemy copies of the heroes: each hero in every campaign location's colours.
    for (const auto& skin : UnitSkinsContainer::EnemySkins()) {
        if (skin->UnitClass == UnitClass::Kid || skin->UnitClass == UnitClass::Monster) {
            continue;
        }
        Entry e{skin->Name, {}, {}, UnitParam::None};
        e.unit.SkinHash = skin->Hash();
        e.unit.UnitClass = skin->UnitClass;
        e.unit.UnitGender = skin->GetSkinGender();
        entries.push_back(e);
    }
    for (const auto& pair : _info->TeachersSkeletonDataPairs) {
        entries.push_back(Entry{std::string(EnumName(pair.UnitParam)), {}, {}, pair.UnitParam});
    }

    const auto school = AnimatorController::Load(_figures + "/school_unit.animator.xml");
    auto owner = std::make_shared<GalleryOwner>();
    // The dressers are built on a reference to the owner, so it is kept along with them.
    _keep.push_back(owner);
    // A row is as tall as its tallest figure: the grown-ups and the bosses standing as leaders need more than a
    // student's cell, or their heads reach into the feet of the row above.
    std::vector<float> feet;
    float below = top;
    for (std::size_t first = 0; first < entries.size(); first += static_cast<std::size_t>(columns)) {
        const auto last = std::min(entries.size(), first + static_cast<std::size_t>(columns));
        // `last` is capped at the number of entries, so a short final row is checked without
        // running past the end.
        const bool tall = std::any_of(entries.begin() + static_cast<std::ptrdiff_t>(first),
                                      entries.begin() + static_cast<std::ptrdiff_t>(last), [](const Entry& e) {
                                          return e.teacher != UnitParam::None || !e.bossLeader.empty();
                                      });
        // The first row stands at `top` itself. From 0, an ordinary second row has its feet at
        // -1.9 and a tall third row at -1.9 - 2.47 = -4.37. The extra height goes above the tall
        // row, where its heads need it.
        below -= first == 0 ? 0.0f : (tall ? kTallRow : 1.0f) * kCell;
        feet.push_back(below);
    }
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const Entry& entry = entries[i];
        Node& unitNode = world.CreateRoot(entry.label);
        // With seven columns, entry 9 stands in column 2 of row 1, both counted from 0. The row
        // loop above steps by the same `columns`, so `row` always has its place in `feet`.
        const int column = static_cast<int>(i) % columns;
        const auto row = i / static_cast<std::size_t>(columns);
        unitNode.SetLocalPosition({column * kCell, feet[row], 0.0f});
        Animator& animator = unitNode.AddComponent<Animator>();
        animator.SetController(school);
        Node& figureNode = unitNode.CreateChild("Figure");
        Figure& figure = figureNode.AddComponent<Figure>();
        auto model = std::make_shared<LeaderRigAnimationModel>(_info);
        RigAnimationView& view = model->InitView(unitNode);
        view.SetModel(model);
        view.Init();
        // Picks the visual whose scale UpdateScale applies below: the boss's name for a leader,
        // otherwise the unit's SpecialVisual, which this function sets only for bosses.
        const std::string visual = entry.bossLeader.empty() ? entry.unit.SpecialVisual : entry.bossLeader;
        if (!entry.bossLeader.empty()) {
            figure.SetData(_info->GetBossSkeletonDataAsset(entry.bossLeader));
        } else if (entry.teacher != UnitParam::None) {
            figure.SetData(_info->GetSkeletonDataAsset(UnitClass::Teacher, UnitGender::None, entry.teacher, ""));
        } else {
            auto dress = std::make_shared<UnitVisualizationComponent>(*owner, _info);
            dress->Init(entry.unit, figure, false, true);
            _keep.push_back(dress);
        }
        view.UpdateScale(1.0f, visual);
        model->SetCurrentDirection(Direction::Left);
        // Only starts the clip; the figures move on when the caller ticks the world.
        model->PlayAnimation(type);
        _keep.push_back(model);
    }
    // With rows at 0, -1.9 and -4.37 this gives 4.37 + 1.9 = 6.27. The six boss entries make sure
    // that there is a last row to read.
    return top - feet.back() + kCell;
}

}  // namespace vh::characters::tools
