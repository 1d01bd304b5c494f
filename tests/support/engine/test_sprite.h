#pragma once

#include <memory>
#include <string>

#include <glm/vec2.hpp>

#include "engine/render/sprite.h"

namespace vh::test {

/// A 64-pixel sprite of the given name on no page, for code that only looks sprites up and hands them on.
inline SpriteHandle Picture(const std::string& name) {
    auto sprite = std::make_shared<Sprite>();
    sprite->name = name;
    sprite->size = glm::vec2(64.0f);
    return sprite;
}

}  // namespace vh::test
