#pragma once

#include <string>
#include <string_view>

#include "base/ref.h"
#include "presentation/framework/base_behaviour.h"

namespace vh {

class NodeModel;

/// A node's marker in the node editor: it stands where its node is, and moving it moves the node.
class NodeView final : public ComponentOf<NodeView, BaseBehaviour> {
public:
    static constexpr std::string_view kTypeName = "NodeView";

    /// Binds the node, stands at its position and takes its name.
    void SetNode(NodeModel& node);
    /// The marker's object takes the marker's name.
    void UpdateName();
    /// "Node" without a node, "QueuePlace 2" for a queue place, else the node's type.
    [[nodiscard]] std::string ToString() const;
    [[nodiscard]] NodeModel* Model() const { return _model.Get(); }

    /// Writes the marker's position back into its node.
    void Update(const FrameTime& time) override;

private:
    Ref<NodeModel> _model;
};

}  // namespace vh
