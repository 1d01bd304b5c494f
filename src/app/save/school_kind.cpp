/*
 * Sets the school in use to MetaModel, registered on creation and given the Meta scene's root,
 * which must be registered before then or ViewRoot is null.
 */
#include "app/managers/game_scenes_manager.h"
#include "app/save/school_root.h"
#include "core/framework/models.h"
#include "school_client/model/meta_model.h"

namespace vh {

SchoolKind& SchoolKind::Current() {
    // Built on first use and handed out by reference, so a replaced member stays in force
    // afterwards.
    static SchoolKind kind{
        .create =
            [] {
                auto meta = Models::Add<MetaModel>(std::make_shared<MetaModel>());
                meta->ViewRoot = GameScenesManager::GetRoot(SceneType::Meta);  // all school views stand under it
                return meta;
            },
        .isCleanTutorialSave = &MetaModel::IsCleanTutorialSave,
    };
    return kind;
}

std::shared_ptr<ISchoolRoot> SchoolKind::RegisteredOrNew() {
    if (auto registered = Models::Get<ISchoolRoot>()) {
        return registered;
    }
    return Current().create();
}

}  // namespace vh
