#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "characters/animation/animation_model_base.h"

namespace vh {
class Figure;
class Node;
struct FigureTrack;
}  // namespace vh

namespace vh::characters {

class RigAnimationView;

/// An animation model on a skeletal figure: an entered state puts its first clip that the figure has on track 0
/// and listens for that clip's completion.
class RigAnimationModel : public AnimationModelBase {
public:
    using AnimationModelBase::AnimationModelBase;

    /// Adds a RigAnimationView to the node and keeps it; the owner then binds and initialises it.
    RigAnimationView& InitView(Node& parent);
    [[nodiscard]] RigAnimationView* RigView() const;
    [[nodiscard]] Figure* Skeleton() const;
    float DefaultTimeScale = 1.0f;

    void OnViewInit() override;
    void DestroyView() override;
    /// Figures are drawn facing left: any other direction mirrors them.
    void UpdateDirection() override;
    void OnStateEnter(int32_t nameHash) override;

    virtual void SetTimeScale(float scale);
    [[nodiscard]] virtual std::vector<std::string> GetAllBones() const;
    /// A bone's index in the figure, or none.
    [[nodiscard]] virtual std::optional<int> GetBone(std::string_view name) const;
    /// Takes back one completion subscription; subclasses do their work first.
    virtual void OnAnimationCompleted(const FigureTrack& entry);
    /// A state was entered whose clip the figure lacks (told once per figure and clip); nothing plays.
    virtual void OnClipMissing(int32_t nameHash) { (void)nameHash; }

    [[nodiscard]] bool TryGetAnimation(int32_t hash, std::string& name) const;
    [[nodiscard]] bool CheckForExisting(const std::string& name, int32_t hash) const;
    [[nodiscard]] bool IsAnimationLooped(int32_t hash) const;

    /// Completion subscriptions now held: one per entry with a clip, one fewer per handled completion.
    [[nodiscard]] std::size_t CompletionSubscriptions() const { return _completions.size(); }

protected:
    BaseAnimationView& AddView(Node& parent) override;

private:
    /// Enters the state that waited for the figure's rig, once the figure has one.
    void EnterStateWaitingForRig();

    std::vector<Connection> _completions;
    // A state entered while the figure had no rig yet, and the wait for the rig to come.
    std::optional<int32_t> _stateWaitingForRig;
    Connection _rigWait;
};

}  // namespace vh::characters
