#pragma once

#include "engine/scene/component.h"

namespace vh {

class RectTransform;

/// Trims a scroll list's viewport to the rows of its content that fit whole, so that a list at rest never cuts
/// a row through its text; the rest come in by scrolling. Put it on the viewport (the node with the mask, a child
/// of the list's rectangle that holds the content): it hangs from the top of its parent and is as tall as the
/// first rows that fit, or as its parent when all of them fit or not even one does. The content is a column.
class WholeRowsViewport final : public ComponentOf<WholeRowsViewport> {
public:
    void SetContent(RectTransform* content) { _content = content; }
    /// Fits the viewport to the rows now.
    void Refresh();

    void Update(const FrameTime&) override { Refresh(); }

private:
    Ref<RectTransform> _content;
    VH_FIELDS(WholeRowsViewport, _content);
};

}  // namespace vh
