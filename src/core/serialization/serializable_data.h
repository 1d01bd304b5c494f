#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <vector>

#include "base/reflection.h"

namespace vh {

using Bytes = std::vector<uint8_t>;
using ByteView = std::span<const uint8_t>;

/// The type byte with which a container record begins.
enum class DataContainerType : uint8_t { None = 0, Commands = 1, Building = 2, Units = 3 };
VH_ENUM(DataContainerType, None, Commands, Building, Units);

/// A binary record that can stand in a container; containers are records too.
class ISerializableData {
public:
    virtual ~ISerializableData() = default;

    /// The record's type byte.
    [[nodiscard]] virtual uint8_t SerializedDataType() const = 0;
    virtual Bytes Serialize() = 0;
    /// Reads the record that starts at `pointer` (at its own type byte) and returns the position just after it.
    /// `dataVersion` is the format version of the enclosing save, passed through unchanged.
    virtual int Deserialize(ByteView bytes, int pointer, int dataVersion) = 0;
    virtual void PrepareForSerialization() {}
    virtual void OnDeserialized() {}
};

/// A typed list of records that is saved as one container record.
template <typename T>
class ISerializedDataContainer : public ISerializableData {
public:
    using Factory = std::function<std::shared_ptr<T>()>;

    /// Which record kind to create for each item type byte.
    [[nodiscard]] virtual const std::map<uint8_t, Factory>& DataTypes() const = 0;

    /// The items in list order; an empty container has an empty list.
    std::vector<std::shared_ptr<T>> Deserialized;
};

/// A record read in place rather than created by a container. Returns false when it could not read itself.
class IDeserializable {
public:
    virtual ~IDeserializable() = default;
    virtual bool Deserialize(ByteView bytes, int& pointer) = 0;
};

}  // namespace vh
