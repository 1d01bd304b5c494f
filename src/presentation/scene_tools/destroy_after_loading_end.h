#pragma once

#include <string_view>

#include "base/signal.h"
#include "presentation/framework/base_behaviour.h"

namespace vh {

/// Removes what covers the school while it loads (a placeholder, a curtain) once the loading has finished.
class DestroyAfterLoadingEnd final : public ComponentOf<DestroyAfterLoadingEnd, BaseBehaviour> {
public:
    static constexpr std::string_view kTypeName = "DestroyAfterLoadingEnd";

    DestroyAfterLoadingEnd() = default;
    /// A copy waits for the loading on its own, once it starts.
    DestroyAfterLoadingEnd(const DestroyAfterLoadingEnd& other) : ComponentOf(other) {}

    void Start() override;

private:
    void OnLoadingFinished();

    ScopedConnection _loadingFinished;
};

/// Remembers the scene's avatar container, so that the avatar shots can find it.
class CharAvatarContainer final : public ComponentOf<CharAvatarContainer> {
public:
    static constexpr std::string_view kTypeName = "CharAvatarContainer";

    /// The container that started last; null once it is gone.
    static inline Ref<CharAvatarContainer> Instance;

    void Start() override { Instance = Ref<CharAvatarContainer>(this); }
};

}  // namespace vh
