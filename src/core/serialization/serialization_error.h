#pragma once

#include <stdexcept>

namespace vh {

/// A byte record that cannot be read or written: a read past the end of the input, a broken value, or a record too
/// large for its format. It ends the whole read or write; the save store treats it as a broken save.
class SerializationError final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace vh
