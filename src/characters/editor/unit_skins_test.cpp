/*
 * Lays out one idling figure per skin in rows under a root node. For each skin SpawnUnit makes a
 * child node with a dressed Figure, and Next turns the position it returns into the place of the
 * following one. They share _spawnedInRow: SpawnUnit raises it, Next clears it when a row is full,
 * and Start clears it before each list.
 */
#include "characters/editor/unit_skins_test.h"

#include "characters/animation/animation_info_object.h"
#include "characters/editor/skin_composition.h"
#include "characters/skins/unit_skins_container.h"
#include "engine/figures/figure.h"
#include "engine/scene/node.h"

namespace vh::characters {

UnitSkinsTest::UnitSkinsTest(Node& root, std::shared_ptr<const AnimationInfoObject> info, glm::vec2 offset,
                             int maxUnitsInRow)
    : _root(root), _info(std::move(info)), _offset(offset), _maxUnitsInRow(maxUnitsInRow) {}

glm::vec3 UnitSkinsTest::Next(glm::vec3 spawned) {
    glm::vec3 next{spawned.x + _offset.x, spawned.y, 0.0f};
    // The row is counted before the test, so a row holds one figure more than the maximum.
    if (_spawnedInRow > _maxUnitsInRow) {
        // With the default maximum of 6, the seventh spawn brings the count to 7, so the next
        // figure starts at x 0, one row offset further.
        _spawnedInRow = 0;
        next = {0.0f, spawned.y + _offset.y, 0.0f};
    }
    return next;
}

float UnitSkinsTest::Start() {
    glm::vec3 position{0.0f};
    _spawnedInRow = 0;
    for (const auto& skin : UnitSkinsContainer::Skins()) {
        position = Next(SpawnUnit(*skin, position));
    }
    // A count of 0 means Next has already moved to a new row; otherwise that step is made here.
    // The second offset leaves one row empty between the lists.
    position = {0.0f, (_spawnedInRow == 0 ? position.y : position.y + _offset.y) + _offset.y, 0.0f};
    _spawnedInRow = 0;
    for (const auto& skin : UnitSkinsContainer::EnemySkins()) {
        position = Next(SpawnUnit(*skin, position));
    }
    // With a count of 0 the position is that of a row not yet used, so one offset is taken back.
    return _spawnedInRow == 0 ? position.y - _offset.y : position.y;
}

glm::vec3 UnitSkinsTest::SpawnUnit(const UnitSkin& skin, glm::vec3 position) {
    ++_spawnedInRow;
    ++_spawned;
    Node& node = _root.CreateChild(skin.Name);
    node.SetLocalPosition(position);
    node.SetLocalScale({6.0f, 6.0f, 0.0f});
    Figure& rig = node.AddComponent<Figure>();
    const UnitGender gender = skin.GetSkinGender() == UnitGender::Boy ? UnitGender::Boy : UnitGender::Girl;
    rig.SetData(_info->GetSkeletonDataAsset(UnitClass::Kid, gender));
    if (const FigureData* data = rig.Data()) {
        std::vector<std::string> names{skin.Body, skin.Nose, skin.Mouth, skin.Brows, skin.Eyes, skin.Clothes};
        names.insert(names.end(), skin.Decor.begin(), skin.Decor.end());
        names.push_back(skin.Hair);
        // This scene swaps the first and the last slot of the draw order.
        const auto order = rig.Pose().DrawOrder();
        // Both slots are read before the first move, because moving a slot changes the order.
        if (order.size() > 1) {
            const int first = order.front();
            const int last = order.back();
            rig.Pose().MoveSlot(last, 0);
            rig.Pose().MoveSlot(first, order.size());
        }
        rig.Pose().SetSkin(SkinComposition::Compose(*data, names, skin.Name));
        const std::string idle = _info->GetFirstName(AnimationType::Idle);
        if (data->FindAnimation(idle) != nullptr) {
            rig.SetAnimation(0, idle, true);
        }
    }
    return glm::vec3(node.WorldPosition());
}

}  // namespace vh::characters
