#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "core/framework/model_base.h"
#include "core/serialization/serializable_data.h"
#include "balance/units/unit_prototype.h"
#include "school_model/building/building_model_base.h"
#include "school_model/units/base_callbacks.h"
#include "school_model/units/meta_unit_model_base.h"

namespace vh {

class UnitPrototype;

/// What adding shards for a prototype did.
struct AddShardsResult final {
    enum class ResultType : int32_t { NotEnough = 0, EnoughForSpawn = 1, EnoughForUpgrade = 2, MaxLevelReached = 3 };
    ResultType Result = ResultType::NotEnough;
    ShardsProgressResult ProgressBefore{0, 0};
    ShardsProgressResult ProgressAfter{0, 0};
    std::shared_ptr<MetaUnitModelBase> Unit;
    const UnitPrototype* Prototype = nullptr;
    [[nodiscard]] int AddedShardsCount() const { return ProgressAfter.Current - ProgressBefore.Current; }
};

/// Every unit of the school, in order of arrival: spawning with fresh ids, removal with their places, the units'
/// step and their saved container.
class UnitsContainerModelBase : public ModelBase,
                                public ISerializedDataContainer<MetaUnitModelBase>,
                                public IOwnerSteppedModel {
public:
    using UnitPtr = std::shared_ptr<MetaUnitModelBase>;
    /// Ids are drawn below this, so a school holds at most 249 units.
    static constexpr uint8_t MAX_UNITS_RANGE = 250;
    static constexpr ::vh::UnitClass UnitsClassInSchool[] = {::vh::UnitClass::Kid, ::vh::UnitClass::Flora,
                                                             ::vh::UnitClass::Static, ::vh::UnitClass::Torch};

    UnitsContainerModelBase();

    void Start() override;
    void End() override;
    /// Every unit's step, by index: the count is read again before each unit.
    void Update(float deltaTime) override;
    [[nodiscard]] virtual const BaseCallbacks& Callbacks() const { return _callbacks; }
    virtual void SetCallbacks(BaseCallbacks callbacks) { _callbacks = std::move(callbacks); }
    [[nodiscard]] const std::map<uint8_t, Factory>& DataTypes() const override { return _dataTypes; }
    [[nodiscard]] uint8_t SerializedDataType() const override;
    Bytes Serialize() override;
    /// Reads the units; a unit record that runs past the data is not added and ends the read.
    int Deserialize(ByteView bytes, int pointer, int dataVersion) override;
    void PrepareForSerialization() override;
    void OnDeserialized() override;
    /// Kept for an older way of creating units; nothing calls it.
    virtual UnitPtr SpawnUnitOld(::vh::UnitType type, ::vh::UnitClass unitClass, UnitGender gender, int32_t skinHash);
    /// A new unit of the prototype with a fresh id; none when every id is taken.
    virtual UnitPtr SpawnUnit(const UnitPrototype& prototype);
    virtual bool RemoveUnit(const MetaUnitModelBase& unit);
    [[nodiscard]] virtual UnitPtr GetUnit(uint8_t id) const;

    /// A new unit of the container's own kind: empty for reading a record, or built from a prototype.
    [[nodiscard]] virtual UnitPtr NewUnit() const { return std::make_shared<MetaUnitModelBase>(); }
    [[nodiscard]] virtual UnitPtr NewUnit(const UnitPrototype& prototype) const;

    [[nodiscard]] const std::vector<UnitPtr>& All() const { return Deserialized; }
    [[nodiscard]] int Count(::vh::UnitClass unitClass) const;
    [[nodiscard]] int InSchoolCount() const;
    static UnitGender GetRandomGender();
    /// A free id from 1 to 249; none, with an error line, when all are taken.
    [[nodiscard]] std::optional<uint8_t> GetNewUnitId() const;
    /// Whether the school's own unit of the prototype has all its stars.
    [[nodiscard]] bool MaxStarsLevelReached(std::string_view prototypeName) const;
    /// Shards go to the school's own unit of the prototype, or wait in the player's items until it is recruited.
    AddShardsResult AddUnitShards(const UnitPrototype& prototype, int shardsCount);

private:
    std::map<uint8_t, Factory> _dataTypes;
    BaseCallbacks _callbacks;
};

}  // namespace vh
