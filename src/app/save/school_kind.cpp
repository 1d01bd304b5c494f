#include "app/save/school_root.h"
#include "core/framework/models.h"
#include "school_client/model/meta_model.h"

namespace vh {

SchoolKind& SchoolKind::Current() {
    static SchoolKind kind{
        .create = [] { return Models::Add<MetaModel>(std::make_shared<MetaModel>()); },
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
