#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/reflection.h"
#include "engine/animation/animation_clip.h"

namespace vh {

class DataFile;

enum class ParameterType : uint8_t { Bool, Int, Float, Trigger };
VH_ENUM(ParameterType, Bool, Int, Float, Trigger);

struct AnimatorParameter {
    std::string name;
    int32_t hash = 0;
    ParameterType type = ParameterType::Bool;
    float defaultValue = 0.0f;  // bools and triggers as 0 or 1
};

enum class ConditionMode : uint8_t { If, IfNot, Greater, Less, Equals, NotEqual };
VH_ENUM(ConditionMode, If, IfNot, Greater, Less, Equals, NotEqual);

struct AnimatorCondition {
    int parameter = 0;  // index into the controller's parameters
    ConditionMode mode = ConditionMode::If;
    float threshold = 0.0f;
};

struct AnimatorTransition {
    int target = 0;  // index into the controller's states
    /// Normalised state time from which the transition may fire; none: at any time.
    std::optional<float> exitTime;
    std::vector<AnimatorCondition> conditions;
};

struct AnimatorState {
    std::string name;
    int32_t hash = 0;
    float length = 1.0f;  ///< seconds of one pass; the clip's length when the state has a clip
    float speed = 1.0f;
    int clip = -1;  // index into the controller's clips
    std::vector<AnimatorTransition> transitions;
};

/// A state machine authored as XML: parameters, states (each with an optional clip) and transitions on
/// conditions and exit time.
///
///     <Animator default="Idle">
///       <Parameter name="GoNext" type="Bool"/>
///       <State name="Idle" length="1"><Transition to="Walk" exitTime="1"><If param="GoNext"/></Transition></State>
///       <State name="Walk" clip="Walk"/>
///       <AnyState><Transition to="Idle"><If param="Reset"/></Transition></AnyState>
///       <Clip name="Walk" length="0.5" loop="true">
///         <Track path="Icon" property="Scale"><Key t="0" v="1 1 1"/><Key t="0.5" v="2 2 1"/></Track>
///         <Event t="0.5" call="OnStep" int="1"/>
///       </Clip>
///     </Animator>
class AnimatorController final {
public:
    /// Reads a controller; problems are logged with file and line, and what could be read is kept. Null only when
    /// the text is not XML or has no states.
    [[nodiscard]] static std::shared_ptr<const AnimatorController> Parse(DataFile& source);
    [[nodiscard]] static std::shared_ptr<const AnimatorController> ParseText(std::string_view text, std::string name);
    /// Loads and keeps a controller file; later calls with the same path share it.
    [[nodiscard]] static std::shared_ptr<const AnimatorController> Load(const std::string& path);

    [[nodiscard]] const std::string& Name() const { return _name; }
    [[nodiscard]] const std::vector<AnimatorParameter>& Parameters() const { return _parameters; }
    [[nodiscard]] const std::vector<AnimatorState>& States() const { return _states; }
    [[nodiscard]] const std::vector<AnimatorTransition>& AnyStateTransitions() const { return _anyState; }
    [[nodiscard]] const std::vector<AnimationClip>& Clips() const { return _clips; }
    [[nodiscard]] int DefaultState() const { return _defaultState; }

    /// The index of a state by its hash, or -1.
    [[nodiscard]] int FindState(int32_t hash) const;
    /// The index of a parameter by its hash, or -1.
    [[nodiscard]] int FindParameter(int32_t hash) const;

private:
    std::string _name;
    std::vector<AnimatorParameter> _parameters;
    std::vector<AnimatorState> _states;
    std::vector<AnimatorTransition> _anyState;
    std::vector<AnimationClip> _clips;
    int _defaultState = 0;
};

}  // namespace vh
