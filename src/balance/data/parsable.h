#pragma once

namespace vh {

/// A balance object with a pass that runs once, right after the importer filled it.
class IParsable {
public:
    virtual ~IParsable() = default;
    virtual void OnParsed() = 0;
};

}  // namespace vh
