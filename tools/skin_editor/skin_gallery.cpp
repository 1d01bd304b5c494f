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

struct Entry {
    std::string label;
    VisualUnit unit;
    std::string bossLeader;  // a leader figure: the boss figure, undressed
    UnitParam teacher = UnitParam::None;
};

}  // namespace

const float SkinGallery::kCell = 1.9f;

namespace {}  // namespace

SkinGallery::SkinGallery(std::shared_ptr<const AnimationInfoObject> info, std::string figuresFolder)
    : _info(std::move(info)), _figures(std::move(figuresFolder)) {}

int SkinGallery::Populate(World& world, float top, int columns, AnimationType type) {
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
        if (skin->UnitClass == UnitClass::Monster && monsterShown) {
            continue;
        }
        monsterShown = monsterShown || skin->UnitClass == UnitClass::Monster;
        if (skin->UnitClass == UnitClass::Kid && skin->Name.find("_melee_") == std::string::npos) {
            continue;  // one foe per location and gender is enough to judge them
        }
        Entry e{skin->Name, {}, {}, UnitParam::None};
        e.unit.SkinHash = skin->Hash();
        e.unit.UnitClass = skin->UnitClass;
        e.unit.UnitGender = skin->GetSkinGender();
        entries.push_back(e);
    }
    const auto foe = UnitSkinsContainer::EnemySkins().empty() ? nullptr : UnitSkinsContainer::EnemySkins().front();
    for (const char* boss : {"Boss_1", "Boss_2", "Boss_3"}) {
        Entry asUnit{boss, {}, {}, UnitParam::None};
        asUnit.unit.SkinHash = foe ? foe->Hash() : -1;
        asUnit.unit.UnitGender = UnitGender::Boy;
        asUnit.unit.SpecialVisual = boss;
        entries.push_back(asUnit);
        entries.push_back(Entry{std::string(boss) + " leader", {}, boss, UnitParam::None});
    }
    // Campaign enemies drawn as heroes: each hero's figure in a different location's foe skin.
    std::vector<std::shared_ptr<UnitSkin>> kidFoes;
    for (const auto& skin : UnitSkinsContainer::EnemySkins()) {
        if (skin->UnitClass == UnitClass::Kid) {
            kidFoes.push_back(skin);
        }
    }
    const UnitClass enemyHeroes[] = {UnitClass::Torch, UnitClass::Flora,  UnitClass::Static, UnitClass::Glitch,
                                     UnitClass::Lucky, UnitClass::Archer, UnitClass::Saurus};
    for (std::size_t i = 0; i < std::size(enemyHeroes) && !kidFoes.empty(); ++i) {
        // Three roles per location and gender: stepping by four walks through locations and genders.
        const auto& skin = kidFoes[(i * 4) % kidFoes.size()];
        Entry e{"Enemy" + std::string(EnumName(enemyHeroes[i])), {}, {}, UnitParam::None};
        e.unit.SkinHash = skin->Hash();
        e.unit.UnitClass = enemyHeroes[i];
        e.unit.UnitGender = skin->GetSkinGender();
        entries.push_back(e);
    }
    for (const auto& pair : _info->TeachersSkeletonDataPairs) {
        entries.push_back(Entry{std::string(EnumName(pair.UnitParam)), {}, {}, pair.UnitParam});
    }

    const auto school = AnimatorController::Load(_figures + "/school_unit.animator.xml");
    auto owner = std::make_shared<GalleryOwner>();
    _keep.push_back(owner);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const Entry& entry = entries[i];
        Node& unitNode = world.CreateRoot(entry.label);
        const int column = static_cast<int>(i) % columns;
        const int row = static_cast<int>(i) / columns;
        unitNode.SetLocalPosition({column * kCell, top - row * kCell, 0.0f});
        Animator& animator = unitNode.AddComponent<Animator>();
        animator.SetController(school);
        Node& figureNode = unitNode.CreateChild("Figure");
        Figure& figure = figureNode.AddComponent<Figure>();
        auto model = std::make_shared<LeaderRigAnimationModel>(_info);
        RigAnimationView& view = model->InitView(unitNode);
        view.SetModel(model);
        view.Init();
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
        model->PlayAnimation(type);
        _keep.push_back(model);
    }
    return static_cast<int>((entries.size() + columns - 1) / columns);
}

}  // namespace vh::characters::tools
