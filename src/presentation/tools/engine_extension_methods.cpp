/*
 * Gathers stateless helpers for vectors, rectangles, scene nodes, components and textures.
 * Activation passes over a null node in silence, while copying and destroying log an error and
 * return. DestroyGO hands its component's node to Destroy, and DestroyComponent takes away the
 * component alone. The texture helpers work on pixel bytes in memory and build a new texture,
 * leaving their source as it was; ToTexture2D cuts a sprite out of its page and passes the result
 * through Resize when a size is given.
 */
#include "presentation/tools/engine_extension_methods.h"

#include <algorithm>
#include <cmath>

#include "base/logging/debug.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/particles/effect_random.h"
#include "engine/scene/node_copy.h"
#include "engine/tween/tween.h"
#include "presentation/framework/base_behaviour.h"
#include "presentation/tools/rect_clamp.h"

namespace vh {

namespace {

// Bytes per texel, in the order red, green, blue, alpha. Every pixel index below is a texel index
// times this.
constexpr int kChannels = 4;

// Unlike std::clamp, this has a defined result when `min` exceeds `max`: Clamp(5, 10, 0) gives 10
// and Clamp(12, 10, 0) gives 0. A NaN fails both comparisons and comes back unchanged.
float Clamp(float value, float min, float max) {
    if (value < min) {
        return min;
    }
    return value > max ? max : value;
}

}  // namespace

// Rounds each axis by itself: (2.5, 3.5) becomes (2, 4).
glm::vec2 EngineExtensionMethods::Round(glm::vec2 vector) {
    // nearbyint follows the default rounding mode, which sends halves to the even neighbour.
    return {std::nearbyint(vector.x), std::nearbyint(vector.y)};
}

glm::vec2 EngineExtensionMethods::Ceil(glm::vec2 vector) {
    return {std::ceil(vector.x), std::ceil(vector.y)};
}

// One NaN axis is enough to make the whole vector count as NaN.
bool EngineExtensionMethods::IsNaN(glm::vec2 vector) {
    return std::isnan(vector.x) || std::isnan(vector.y);
}

// Limits x and y to the rectangle, edges included, and leaves z alone, so depth survives the
// clamp.
glm::vec3 EngineExtensionMethods::ClampRect(glm::vec3 position, const Rect& rect) {
    position.x = Clamp(position.x, rect.x, rect.Right());
    position.y = Clamp(position.y, rect.y, rect.Top());
    return position;
}

// The `vh::` qualifier is needed: a plain ClampRect would find this member first and call itself
// without end.
glm::vec3 EngineExtensionMethods::ClampRect(glm::vec3 position, const SRect& rect) {
    return vh::ClampRect(position, rect);
}

// The colour passed in is the fallback, returned when the string does not parse as a hex colour.
Color EngineExtensionMethods::HtmlToColor(Color colour, std::string_view htmlColor) {
    return Color::FromHex(htmlColor).value_or(colour);
}

int32_t EngineExtensionMethods::GetRandom(vh::Vector2Int range) {
    return EffectRandom::Range(range.x(), range.y());
}

void EngineExtensionMethods::Activate(Node* node) {
    if (node) {
        node->SetActive(true);
    }
}

void EngineExtensionMethods::Deactivate(Node* node) {
    if (node) {
        node->SetActive(false);
    }
}

// A null parent puts the copy beside its source, under the source's own parent. An empty name
// leaves the name that CopySubtree gave.
Node* EngineExtensionMethods::Copy(const Node* source, Node* parent, std::string_view name, bool activate) {
    if (!source) {
        LogNullPrefab();
        return nullptr;
    }
    // The flag is set before the copy enters the tree, so an inactive copy never wakes.
    std::unique_ptr<Node> copy = CopySubtree(*source);
    copy->SetActive(activate);
    if (!name.empty()) {
        copy->SetName(std::string(name));
    }
    // Ownership of the copy moves into the tree here, so the returned pointer is only a view and
    // the caller must not delete it.
    return &PlaceDetached(std::move(copy), parent ? parent : source->Parent());
}

// Returns the same behaviour, so that calls can be chained.
BaseBehaviour& EngineExtensionMethods::SetParent(BaseBehaviour& behaviour, Node* parent, bool worldPositionStays) {
    behaviour.transform()->SetParent(parent, worldPositionStays);
    return behaviour;
}

void EngineExtensionMethods::Destroy(Node* node, float delay) {
    if (!node) {
        LogNullObject();
        return;
    }
    // A zero or negative delay takes the overload without a wait.
    if (delay > 0.0f) {
        node->Destroy(delay);
    } else {
        node->Destroy();
    }
}

// Removes just this component; its node and the node's other components stay. Without a positive
// delay the removal happens inside this call, so the caller's pointer must not be used afterwards.
void EngineExtensionMethods::DestroyComponent(Component* component, float delay) {
    if (!component) {
        LogNullObject();
        return;
    }
    if (delay <= 0.0f) {
        component->GetNode().RemoveComponent(*component);
        return;
    }
    // The wait is owned by the component, so destroying it some other way first drops the call.
    Tween::Delay(*component, delay, [target = Ref<Component>(component)] {
        // The lambda holds a Ref instead of a raw pointer, and looks again before the removal
        // because the component may have gone during the wait.
        if (target) {
            target->GetNode().RemoveComponent(*target.Get());
        }
    });
}

// Destroys the whole node that holds the component, not the component alone. The null check has to
// come first, since GetNode is called on the component.
void EngineExtensionMethods::DestroyGO(Component* component, float delay) {
    if (!component) {
        Debug::LogError("Can't destroy null component");
        return;
    }
    Destroy(&component->GetNode(), delay);
}

// Gives null both when the animator has no controller and when no clip bears the name. The
// comparison is exact, and of several clips with the same name the first one wins.
const AnimationClip* EngineExtensionMethods::GetAnimation(const Animator& animator, std::string_view animationName) {
    const AnimatorController* controller = animator.Controller();
    if (!controller) {
        return nullptr;
    }
    const auto& clips = controller->Clips();
    const auto found = std::ranges::find(clips, animationName, &AnimationClip::name);
    return found == clips.end() ? nullptr : &*found;
}

// Takes only the name and dimensions from the source. Every texel gets the one fill colour, alpha
// included, so nothing of the old picture or its transparency remains.
TextureHandle EngineExtensionMethods::CopyAndColorize(const Texture& texture, Color colour) {
    const Color32 fill = Color32::From(colour);
    std::vector<uint8_t> pixels(static_cast<std::size_t>(texture.Width()) * texture.Height() * kChannels);
    for (std::size_t i = 0; i < pixels.size(); i += kChannels) {
        pixels[i] = fill.r;
        pixels[i + 1] = fill.g;
        pixels[i + 2] = fill.b;
        pixels[i + 3] = fill.a;
    }
    return std::make_shared<Texture>(texture.Name() + "_colorized", texture.Width(), texture.Height(),
                                     std::move(pixels));
}

// Turns the picture a quarter counter-clockwise, with rows counted from the top: the right column
// becomes the top row. In a 3 by 2 source, i = 0 and j = 1 copy the texel at (2, 1), byte 20, to
// (1, 0), byte 4. The source must hold four bytes for each texel, as the loop reads them all.
TextureHandle EngineExtensionMethods::CopyAndRotate(const Texture& texture) {
    const int width = texture.Width();
    const int height = texture.Height();
    const std::vector<uint8_t>& source = texture.Pixels();
    // The turned picture is height wide and width high; its pixel (j, i) is the source's (width - 1 - i, j).
    std::vector<uint8_t> pixels(source.size());
    for (int i = 0; i < width; ++i) {
        for (int j = 0; j < height; ++j) {
            const std::size_t from = (static_cast<std::size_t>(j) * width + (width - 1 - i)) * kChannels;
            const std::size_t to = (static_cast<std::size_t>(i) * height + j) * kChannels;
            std::copy_n(source.begin() + static_cast<std::ptrdiff_t>(from), kChannels,
                        pixels.begin() + static_cast<std::ptrdiff_t>(to));
        }
    }
    // Height and width swap places here, matching the row stride of `height` used for `to`.
    return std::make_shared<Texture>(texture.Name() + "_rotated", height, width, std::move(pixels));
}

// Resamples with bilinear filtering. Fractions of the requested size are cut off, so 10.9 gives
// 10, and negative sizes become 0. A source without pixels still yields a texture of the requested
// size, filled with zero bytes.
TextureHandle EngineExtensionMethods::Resize(const Texture& source, float width, float height) {
    const int targetWidth = std::max(0, static_cast<int>(width));
    const int targetHeight = std::max(0, static_cast<int>(height));
    const int sourceWidth = source.Width();
    const int sourceHeight = source.Height();
    const std::vector<uint8_t>& from = source.Pixels();
    std::vector<uint8_t> pixels(static_cast<std::size_t>(targetWidth) * targetHeight * kChannels);
    if (sourceWidth > 0 && sourceHeight > 0 && !from.empty()) {
        // Coordinates outside the source repeat its edge texel. The sampling below relies on this,
        // as it asks for neighbours at -1 and at the source's width or height.
        const auto texel = [&](int x, int y, int channel) {
            x = std::clamp(x, 0, sourceWidth - 1);
            y = std::clamp(y, 0, sourceHeight - 1);
            return static_cast<float>(from[(static_cast<std::size_t>(y) * sourceWidth + x) * kChannels + channel]);
        };
        for (int y = 0; y < targetHeight; ++y) {
            // Pixel centres map onto pixel centres, as a bilinear draw into a target of that size samples them.
            const float sy = (static_cast<float>(y) + 0.5f) * sourceHeight / targetHeight - 0.5f;
            // Floor, not a plain cast, because the position can be negative. Going from 2 rows to
            // 4, row 0 maps to -0.25: floor gives -1 and a fraction of 0.75, while a cast would
            // give 0 and a fraction of -0.25.
            const int y0 = static_cast<int>(std::floor(sy));
            const float fy = sy - y0;
            for (int x = 0; x < targetWidth; ++x) {
                // Going from 4 columns to 2, column 0 maps to 0.5 and blends texels 0 and 1
                // equally. Going from 8 to 2 it maps to 1.5 and reads texels 1 and 2 only, so
                // strong shrinking skips texels.
                const float sx = (static_cast<float>(x) + 0.5f) * sourceWidth / targetWidth - 0.5f;
                const int x0 = static_cast<int>(std::floor(sx));
                const float fx = sx - x0;
                // Alpha is blended like the colours and does not weight them, so the hidden colour
                // of a transparent texel still mixes into its neighbours.
                for (int c = 0; c < kChannels; ++c) {
                    const float top = texel(x0, y0, c) * (1.0f - fx) + texel(x0 + 1, y0, c) * fx;
                    const float bottom = texel(x0, y0 + 1, c) * (1.0f - fx) + texel(x0 + 1, y0 + 1, c) * fx;
                    const float value = top * (1.0f - fy) + bottom * fy;
                    pixels[(static_cast<std::size_t>(y) * targetWidth + x) * kChannels + c] =
                        static_cast<uint8_t>(std::clamp(std::lround(value), 0L, 255L));
                }
            }
        }
    }
    return std::make_shared<Texture>(source.Name() + "_resized", targetWidth, targetHeight, std::move(pixels));
}

// Rebuilds the sprite at its full, untrimmed size. The result is null when there is no sprite or
// it has no texture.
TextureHandle EngineExtensionMethods::ToTexture2D(const SpriteHandle& sprite, std::optional<glm::vec2> size) {
    if (!sprite || !sprite->Texture()) {
        return nullptr;
    }
    const Texture& page = *sprite->Texture();
    const std::vector<uint8_t>& from = page.Pixels();
    // The sprite's full rectangle in texels; a trimmed sprite's sheet part sits inside it at its content offset.
    const int width = std::max(0, static_cast<int>(std::lround(sprite->size.x * sprite->density)));
    const int height = std::max(0, static_cast<int>(std::lround(sprite->size.y * sprite->density)));
    // The uv rectangle is in fractions of the page: an x of 0.25 on a page 512 wide starts at
    // texel 128. Rounding, rather than cutting off, keeps a tiny float error from shifting the
    // part by one texel.
    const int partX = static_cast<int>(std::lround(sprite->uv.x * page.Width()));
    const int partY = static_cast<int>(std::lround(sprite->uv.y * page.Height()));
    const int partWidth = static_cast<int>(std::lround(sprite->uv.width * page.Width()));
    const int partHeight = static_cast<int>(std::lround(sprite->uv.height * page.Height()));
    // Content runs from the bottom left; rows here run from the top.
    const int offsetX = static_cast<int>(std::lround(sprite->content.x * width));
    // The content's top edge sets the empty rows above it: with a height of 10 and a top of 0.8,
    // the part starts at row 2.
    const int offsetY = height - static_cast<int>(std::lround(sprite->content.Top() * height));
    // The buffer starts as zeros, so the trimmed margin that the loop never writes stays fully
    // transparent.
    std::vector<uint8_t> pixels(static_cast<std::size_t>(width) * height * kChannels);
    for (int y = 0; y < partHeight; ++y) {
        for (int x = 0; x < partWidth; ++x) {
            const int toX = offsetX + x;
            const int toY = offsetY + y;
            const int fromX = partX + x;
            const int fromY = partY + y;
            // Each edge was rounded separately, so the part may reach a texel past the sprite or
            // the page. Such texels are skipped, which keeps both copies within their buffers.
            if (toX < 0 || toY < 0 || toX >= width || toY >= height || fromX < 0 || fromY < 0 ||
                fromX >= page.Width() || fromY >= page.Height() || from.empty()) {
                continue;
            }
            std::copy_n(from.begin() + static_cast<std::ptrdiff_t>(
                                           (static_cast<std::size_t>(fromY) * page.Width() + fromX) * kChannels),
                        kChannels,
                        pixels.begin() +
                            static_cast<std::ptrdiff_t>((static_cast<std::size_t>(toY) * width + toX) * kChannels));
        }
    }
    auto texture = std::make_shared<Texture>(sprite->name, width, height, std::move(pixels));
    // The resize comes after the margins are restored, so the requested size covers the whole
    // sprite and not just its trimmed part.
    if (size) {
        return Resize(*texture, size->x, size->y);
    }
    return texture;
}

void EngineExtensionMethods::LogNullPrefab() {
    Debug::LogError("Null prefab");
}

void EngineExtensionMethods::LogNullObject() {
    Debug::LogError("Can't destroy null obj");
}

}  // namespace vh
