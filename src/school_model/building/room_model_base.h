#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "base/signal.h"
#include "core/framework/model_base.h"
#include "core/serialization/serializable_data.h"
#include "school_model/building/cached_room_balance.h"
#include "school_model/building/room_position.h"
#include "core/enums/currency_enums.h"
#include "core/enums/room_enums.h"
#include "school_model/navigation/graph_node.h"

namespace vh {

class GameData;

/// One room of the school, free of any view: its kind, place and width, its level, the countdown of a running build
/// or upgrade, the resource it accumulates and its node in the navigation graph. The building owns its rooms; the
/// client derives its room from this one and calls the base first in every hook it overrides.
class RoomModelBase : public ModelBase,
                      public IModelWithNavigation,
                      public ISerializableData,
                      public std::enable_shared_from_this<RoomModelBase> {
public:
    /// Tags of the room record.
    enum class DataType : uint8_t {
        Type = 1,
        Floor = 2,
        FirstCell = 3,
        LastCell = 4,
        Level = 5,
        LeftProgress = 6,
        CustomValue = 7,
        CustomValueDelay = 8,
        Flags = 9,
    };
    /// Entries every room record carries.
    static constexpr int DATA_NUM = 5;

    /// Raised when a flag bit really changes.
    Signal<RoomFlag, bool> FlagChanged;
    /// Raised for every room whose build or upgrade state changes.
    static Signal<RoomModelBase&>& StateChanged();

    RoomModelBase() = default;
    RoomModelBase(RoomType type, int8_t floor, uint8_t cell, RoomSize size, uint8_t level);

    /// Places the room; its width is fitted into the type's sizes.
    void Init(RoomType type, int8_t floor, uint8_t cell, RoomSize size, uint8_t level);

    [[nodiscard]] RoomType Type() const { return _type; }
    [[nodiscard]] int8_t Floor() const { return _floor; }
    [[nodiscard]] uint8_t FirstCell() const { return _firstCell; }
    [[nodiscard]] uint8_t LastCell() const { return _lastCell; }
    [[nodiscard]] int32_t Size() const { return _lastCell - _firstCell + 1; }
    [[nodiscard]] RoomSize SizeType() const;
    [[nodiscard]] RoomPosition PositionInfo() const { return RoomPosition{_floor, _firstCell, SizeType()}; }
    /// The level, a room being built counting as level 1.
    [[nodiscard]] uint8_t Level() const { return _level == 0 ? 1 : _level; }
    [[nodiscard]] uint8_t StoredLevel() const { return _level; }
    [[nodiscard]] RoomFlag Flags() const { return _flags; }
    [[nodiscard]] bool IsJustBuilt() const { return _level == 0; }
    [[nodiscard]] bool IsReady() const { return _upgradeTimeLeft < 0.0f; }
    [[nodiscard]] bool IsInProgress() const { return _upgradeTimeLeft > 0.0f; }
    [[nodiscard]] bool IsWaitingForUpgradeAccept() const;
    [[nodiscard]] float UpgradeLeftTime() const { return _upgradeTimeLeft; }
    [[nodiscard]] float UpgradeTime() const { return _upgradeTime; }
    [[nodiscard]] float UpgradeProgress() const;
    [[nodiscard]] float CustomValue() const { return _customValue; }
    [[nodiscard]] float CustomValueTimer() const { return _customValueTimer; }
    [[nodiscard]] float MaxCustomValue() const { return static_cast<float>(CachedBalance.MaxCustomValue); }
    [[nodiscard]] const RoomPurpose* Purpose() const { return CachedBalance.Purpose; }
    [[nodiscard]] RoomPurposeType PurposeType() const { return CachedBalance.PurposeType; }
    [[nodiscard]] UnitParam PurposeParam() const { return CachedBalance.PurposeParam; }
    [[nodiscard]] bool CustomValueIsReady() const;
    [[nodiscard]] bool IsNeedsRoom() const;
    [[nodiscard]] bool IsJobRoom() const;
    [[nodiscard]] bool IsEmptyJobRoom() const;
    [[nodiscard]] bool IsFullJobRoom() const;
    [[nodiscard]] uint8_t SerializedDataType() const override { return static_cast<uint8_t>(MetaDataType::Room); }

    [[nodiscard]] CurrencyType ResourceType() const;
    void UpdateCachedData();
    /// Speeds a running build or upgrade up by the factor k; 0 finishes it at once.
    void SpeedUpUpgrade(float k);
    void TogglePauseState();
    /// Developer tool: the room jumps to its type's top level.
    void DevLevelUpToTop();
    [[nodiscard]] bool CanBeUpgradedAtAll() const;
    void OnAllUnitsUnAssigned();
    void OnResourcePickuped(float count);
    void UpdateCustomValueTimer(float deltaTime);
    void ResetCustomValue();
    void CalculateTickets(float deltaTime);
    [[nodiscard]] int32_t GetMaxPopulation() const;
    /// Where the other room lies from this one.
    [[nodiscard]] Direction GetDirectionTo(const RoomModelBase* other) const;

    [[nodiscard]] bool HasFlag(RoomFlag flag) const;
    [[nodiscard]] bool DoesntHaveFlag(RoomFlag flag) const { return !HasFlag(flag); }
    [[nodiscard]] bool HasAnyFlag(RoomFlag flag) const;
    void SetFlag(RoomFlag flag);
    void ClearFlag(RoomFlag flag);
    void UpdateName();
    [[nodiscard]] const std::string& Name() const { return _name; }
    /// "Bank(1,4)" for a bank on floor 1 from cell 4.
    [[nodiscard]] std::string ToString() const override;

    /// The cost of a step between two rooms; 0 when they are not neighbours.
    static int32_t GetNavigationCost(const RoomModelBase* from, const RoomModelBase* to);

    // Overridable slots, in their order.
    void Update(float deltaTime) override;
    [[nodiscard]] const std::shared_ptr<GraphNode>& Node() const override { return _node; }
    const std::shared_ptr<GraphNode>& CreateNode() override;
    Bytes Serialize() override;
    int Deserialize(ByteView bytes, int pointer, int dataVersion) override;
    void PrepareForSerialization() override {}
    void OnDeserialized() override { UpdateCachedData(); }
    virtual void CustomInit() {}
    virtual void SetStairsLevel(bool isTop, bool isBottom);
    virtual void WaitDuration(std::optional<float> leftTime, std::optional<float> duration);
    virtual bool UpgradeRoom(std::optional<float> duration);
    virtual bool AcceptUpgrade();
    virtual void CancelUpgrade();
    virtual void RunCustomValueTimer();
    virtual void StopCustomValueTimer() {}
    virtual void OnFirstUnitAssigned();
    virtual void ChangeCustomValue(float delta);
    virtual void OnProgressStateChanged();
    virtual void OnCustomTimerStateChanged() {}
    /// Whether a unit may still be placed here (or in its queue, when asked); the client's room counts its nodes.
    virtual bool HasFreePlaces(bool inQueueToo) {
        (void)inQueueToo;
        return true;
    }
    virtual void OnFlagChanged(RoomFlag flag, bool active) {
        (void)flag;
        (void)active;
    }

    /// Whether the running timer of the resource came from the room's record (then putting units back keeps it).
    [[nodiscard]] bool CustomValueTimerFromRecord() const { return _customValueTimerFromRecord; }
    void ForgetRecordTimer() { _customValueTimerFromRecord = false; }

    CachedRoomBalance CachedBalance;
    bool UpgradeIsPaused = false;

protected:
    std::string _name;
    RoomType _type = RoomType::None;
    int8_t _floor = 0;
    uint8_t _firstCell = 0;
    uint8_t _lastCell = 0;
    uint8_t _level = 1;
    RoomFlag _flags = RoomFlag::None;
    float _upgradeTime = 0.0f;
    float _upgradeTimeLeft = -1.0f;
    float _customValue = 0.0f;
    float _customValueTimer = 0.0f;
    std::shared_ptr<GameData> _gameData;
    std::shared_ptr<GraphNode> _node;

private:
    bool _customValueTimerFromRecord = false;
};

}  // namespace vh
