#pragma once

#include <cstdint>
#include <vector>

#include "balance/data/balance_enums.h"
#include "balance/dormant/legacy_battle_rows.h"
#include "core/framework/model_base.h"
#include "core/serialization/serializable_data.h"
#include "core/enums/unit_enums.h"

// Items and skills of an older design. The player data keeps an empty list of consumables and nothing else uses
// these; using one reports that it does nothing.

namespace vh {

class IConsumable {
public:
    virtual ~IConsumable() = default;
    virtual bool Use() = 0;
};

template <typename T>
class BaseItem : public ModelBase {
public:
    BaseItem(T type, RarityType rarity) : Type(type), Rarity(rarity) {}
    T Type;
    RarityType Rarity;
};

/// A consumable of the old battle: the row of its kind in the battle section.
class Consumable final : public BaseItem<ConsumableItemTypeOLD>, public IConsumable {
public:
    Consumable(ConsumableItemTypeOLD type, RarityType rarity);
    /// Not implemented in any design; it reports so and changes nothing.
    bool Use() override;

private:
    const ConsumableItemData* _data = nullptr;
};

class Resource final : public IConsumable {
public:
    bool Use() override;
};

class Personal final {};

/// An entry of the old item list: three bytes, after an int count.
struct ItemDataOLD final {
    ::vh::ItemType ItemType = ::vh::ItemType::None;
    ::vh::RarityType RarityType = ::vh::RarityType::Common;
    ItemClassOLD ItemClass = ItemClassOLD::None;
};

/// A skill of the old battle.
class BaseSkill : public ModelBase {
public:
    BaseSkill(SkillDirection direction, SkillActivation activation) : _direction(direction), _activation(activation) {}
    [[nodiscard]] SkillDirection Direction() const { return _direction; }
    [[nodiscard]] SkillActivation Activation() const { return _activation; }

private:
    SkillDirection _direction;
    SkillActivation _activation;
};

}  // namespace vh
