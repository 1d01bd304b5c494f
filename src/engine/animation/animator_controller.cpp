/*
 * Turns an XML description into a controller whose names are resolved to indices, and samples clip
 * tracks. Parse reads parameters and clips first, then gathers the state names, and only then
 * reads the states with their transitions, because conditions and targets are looked up in what
 * was gathered before. Most mistakes are reported through the DataFile and cost only the element
 * they stand in. ParseText and Load both end in Parse, and Load also keeps its result by path. The
 * finished controller is handed out as const and can be shared by many animators, which keep their
 * own values and state.
 */
#include "engine/animation/animator_controller.h"

#include <algorithm>
#include <map>

#include "engine/core/content_root.h"
#include "engine/animation/data_file.h"
#include "engine/animation/state_hash.h"

namespace vh {
namespace {

AnimationClip ParseClip(DataFile& source, const pugi::xml_node& node) {
    source.CheckKeys(node, {"name", "length", "loop"});
    source.CheckChildren(node, {"Track", "Event"});
    AnimationClip clip;
    clip.name = source.Required(node, "name").value_or("");
    // A negative length becomes 0, and a clip of length 0 is sampled at time 0 only.
    clip.length = std::max(0.0f, source.Float(node, "length", 1.0f));
    clip.loop = source.Bool(node, "loop", false);
    for (const pugi::xml_node& trackNode : node.children("Track")) {
        source.CheckKeys(trackNode, {"path", "property", "component", "field", "stepped"});
        source.CheckChildren(trackNode, {"Key"});
        ClipTrack track;
        track.path = trackNode.attribute("path").value();
        const auto propertyName = source.Required(trackNode, "property");
        const auto property = propertyName ? EnumParse<ClipProperty>(*propertyName, true) : std::nullopt;
        if (!property) {
            if (propertyName) {
                source.Errorf(trackNode, "unknown clip property '{}'", *propertyName);
            }
            // Only this track is dropped; the rest of the clip is still read.
            continue;
        }
        track.property = *property;
        if (track.property == ClipProperty::Field) {
            track.component = source.Required(trackNode, "component").value_or("");
            track.field = source.Required(trackNode, "field").value_or("");
        }
        // Active is stepped whatever the file says. Blended from 0 at t 0 to 1 at t 1, it would
        // switch the node on just after the middle instead of at the key.
        track.stepped = track.property == ClipProperty::Active || source.Bool(trackNode, "stepped", false);
        for (const pugi::xml_node& keyNode : trackNode.children("Key")) {
            source.CheckKeys(keyNode, {"t", "v"});
            if (!source.Required(keyNode, "t") || !source.Required(keyNode, "v")) {
                continue;
            }
            track.keys.push_back({source.Float(keyNode, "t", 0.0f), source.Vector(keyNode, "v", glm::vec4(0.0f))});
        }
        // Keys may be written in any order, but Sample searches them as a sorted list. The stable
        // sort keeps keys of equal time in file order, so two keys at one time make a jump from
        // the first value to the second.
        std::stable_sort(track.keys.begin(), track.keys.end(),
                         [](const ClipKey& a, const ClipKey& b) { return a.time < b.time; });
        if (track.keys.empty()) {
            source.Error(trackNode, "a track needs at least one key");
            // Leaving the track out here means that every track of a parsed clip has at least one
            // key.
            continue;
        }
        clip.tracks.push_back(std::move(track));
    }
    for (const pugi::xml_node& eventNode : node.children("Event")) {
        source.CheckKeys(eventNode, {"t", "call", "int"});
        ClipEvent event;
        event.time = source.Float(eventNode, "t", 0.0f);
        event.method = source.Required(eventNode, "call").value_or("");
        // Without the attribute the argument keeps its default, so an event without a number is
        // not turned into one with 0.
        if (eventNode.attribute("int")) {
            event.argument = source.Int(eventNode, "int", 0);
        }
        // An event that names no method could reach nothing, so it is not kept.
        if (!event.method.empty()) {
            clip.events.push_back(std::move(event));
        }
    }
    // Sorted so that the animator, which walks the list in order, calls the events of one pass by
    // time.
    std::stable_sort(clip.events.begin(), clip.events.end(),
                     [](const ClipEvent& a, const ClipEvent& b) { return a.time < b.time; });
    return clip;
}

}  // namespace

// Blends linearly between the two keys around the time. Keys of 1 at t 0 and 2 at t 0.5, sampled
// at 0.125, give s = 0.25 and a value of 1.25. Outside the keyed range the nearest end value is
// held, and a track without keys gives zeros.
glm::vec4 ClipTrack::Sample(float time) const {
    if (keys.empty()) {
        return glm::vec4(0.0f);
    }
    if (time <= keys.front().time) {
        return keys.front().value;
    }
    // Finds the first key that lies strictly after the time, so a time exactly on a key starts
    // from that key.
    const auto next =
        std::upper_bound(keys.begin(), keys.end(), time, [](float t, const ClipKey& key) { return t < key.time; });
    if (next == keys.end()) {
        return keys.back().value;
    }
    // There is a key before this one, because times up to the first key have already returned
    // above.
    const ClipKey& a = *(next - 1);
    if (stepped) {
        return a.value;
    }
    const float span = next->time - a.time;
    const float s = span > 0.0f ? (time - a.time) / span : 1.0f;
    return a.value + (next->value - a.value) * s;
}

std::shared_ptr<const AnimatorController> AnimatorController::Parse(DataFile& source) {
    const pugi::xml_node root = source.Root();
    if (!root) {
        return nullptr;
    }
    auto controller = std::make_shared<AnimatorController>();
    controller->_name = source.Name();
    if (std::string_view(root.name()) != "Animator") {
        source.Errorf(root, "expected <Animator>, found <{}>", root.name());
        return nullptr;
    }
    source.CheckKeys(root, {"default"});
    source.CheckChildren(root, {"Parameter", "State", "AnyState", "Clip"});

    for (const pugi::xml_node& node : root.children("Parameter")) {
        source.CheckKeys(node, {"name", "type", "default"});
        AnimatorParameter parameter;
        parameter.name = source.Required(node, "name").value_or("");
        // Lookups go by hash, and the name is kept beside it. A script's name and the file's name
        // meet only through StateHash, so both sides must use the same function.
        parameter.hash = StateHash(parameter.name);
        // A parameter without a type is a bool; an unknown type is reported and then also treated
        // as one.
        const std::string typeName = node.attribute("type").as_string("Bool");
        const auto type = EnumParse<ParameterType>(typeName, true);
        if (!type) {
            source.Errorf(node, "unknown parameter type '{}'", typeName);
        }
        parameter.type = type.value_or(ParameterType::Bool);
        // Bools and triggers are read as a boolean and stored as 1 or 0, numbers are read as a
        // float, so all defaults fit the animator's one array of floats.
        parameter.defaultValue = parameter.type == ParameterType::Bool || parameter.type == ParameterType::Trigger
                                     ? (source.Bool(node, "default", false) ? 1.0f : 0.0f)
                                     : source.Float(node, "default", 0.0f);
        // Skipped parameters take no index, so an index always means a position in the kept list.
        if (!parameter.name.empty()) {
            controller->_parameters.push_back(std::move(parameter));
        }
    }

    std::map<std::string, int, std::less<>> clipIndex;
    for (const pugi::xml_node& node : root.children("Clip")) {
        AnimationClip clip = ParseClip(source, node);
        // The index is taken before the clip is added, so it is the place the clip is about to
        // get. If a name comes twice, states refer to the later clip.
        clipIndex[clip.name] = static_cast<int>(controller->_clips.size());
        controller->_clips.push_back(std::move(clip));
    }

    std::map<std::string, int, std::less<>> stateIndex;
    for (const pugi::xml_node& node : root.children("State")) {
        const auto name = source.Required(node, "name");
        if (name && stateIndex.contains(*name)) {
            source.Errorf(node, "a second state named '{}'", *name);
        }
        if (name) {
            stateIndex.emplace(*name, static_cast<int>(stateIndex.size()));
        }
    }

    // Transitions name states and parameters that may come later in the file, so they are read last.
    const auto readTransitions = [&](const pugi::xml_node& owner, std::vector<AnimatorTransition>& into) {
        for (const pugi::xml_node& node : owner.children("Transition")) {
            source.CheckKeys(node, {"to", "exitTime"});
            source.CheckChildren(node, {"If", "IfNot", "Greater", "Less", "Equals", "NotEqual"});
            const auto to = source.Required(node, "to");
            const auto target = to ? stateIndex.find(*to) : stateIndex.end();
            if (to && target == stateIndex.end()) {
                source.Errorf(node, "transition to an unknown state '{}'", *to);
            }
            AnimatorTransition transition;
            // Without a known target this is -1, which must never reach the animator, as it uses
            // the target directly as an index. The check below drops such a transition.
            transition.target = target == stateIndex.end() ? -1 : target->second;
            if (node.attribute("exitTime")) {
                transition.exitTime = source.Float(node, "exitTime", 1.0f);
            }
            // One bad condition drops the whole transition. Dropping just the condition would
            // leave a transition that fires more easily than its author asked for. The loop still
            // reads the remaining conditions, so their problems are reported in the same run.
            bool ok = transition.target >= 0;
            for (const pugi::xml_node& conditionNode : node.children()) {
                // The children can also be text or comments, which are not conditions.
                if (conditionNode.type() != pugi::node_element) {
                    continue;
                }
                source.CheckKeys(conditionNode, {"param", "value"});
                const auto mode = EnumParse<ConditionMode>(conditionNode.name());
                const auto param = source.Required(conditionNode, "param");
                if (!mode || !param) {
                    ok = false;
                    continue;
                }
                // Stored as an index, so the animator reads the value without a search at each
                // step. This needs the parameters to be complete, and they were read above.
                const int index = controller->FindParameter(StateHash(*param));
                if (index < 0) {
                    source.Errorf(conditionNode, "condition on an unknown parameter '{}'", *param);
                    ok = false;
                    continue;
                }
                // If and IfNot compare with zero and take no value; the other modes compare with
                // the threshold.
                const bool needsValue = *mode != ConditionMode::If && *mode != ConditionMode::IfNot;
                if (needsValue && !conditionNode.attribute("value")) {
                    source.Errorf(conditionNode, "<{}> is missing 'value'", conditionNode.name());
                }
                transition.conditions.push_back({index, *mode, source.Float(conditionNode, "value", 0.0f)});
            }
            if (ok) {
                into.push_back(std::move(transition));
            }
        }
    };

    for (const pugi::xml_node& node : root.children("State")) {
        source.CheckKeys(node, {"name", "length", "speed", "clip"});
        source.CheckChildren(node, {"Transition"});
        AnimatorState state;
        state.name = node.attribute("name").value();
        // A state without a name cannot be played or targeted, so it is left out.
        if (state.name.empty()) {
            continue;
        }
        state.hash = StateHash(state.name);
        state.length = std::max(0.0f, source.Float(node, "length", 1.0f));
        state.speed = source.Float(node, "speed", 1.0f);
        // An unknown clip is reported but the state stays, with clip -1: it runs its time, takes
        // transitions and keys nothing.
        if (const pugi::xml_attribute clip = node.attribute("clip")) {
            const auto found = clipIndex.find(std::string_view(clip.value()));
            if (found == clipIndex.end()) {
                source.Errorf(node, "state '{}' plays an unknown clip '{}'", state.name, clip.value());
            } else {
                state.clip = found->second;
                // A length written on the state wins over the clip's. Without one, a state that
                // plays a clip of 0.5 s takes 0.5 as its length, so an exit time of 1 is reached
                // after 0.5 s at normal speed.
                if (!node.attribute("length")) {
                    state.length = controller->_clips[found->second].length;
                }
            }
        }
        readTransitions(node, state.transitions);
        controller->_states.push_back(std::move(state));
    }
    // Several AnyState elements add to one list in file order, which is also the order in which
    // the animator tries them.
    for (const pugi::xml_node& node : root.children("AnyState")) {
        source.CheckKeys(node, {});
        source.CheckChildren(node, {"Transition"});
        readTransitions(node, controller->_anyState);
    }

    // The default index and the animator's first step both rely on there being a state, so an
    // empty machine is refused.
    if (controller->_states.empty()) {
        source.Error(root, "an animator needs at least one state");
        return nullptr;
    }
    if (const pugi::xml_attribute initial = root.attribute("default")) {
        const int index = controller->FindState(StateHash(initial.value()));
        if (index < 0) {
            source.Errorf(root, "the default state '{}' is not a state", initial.value());
        }
        // An unknown default gives -1, which is raised to 0, the first state. That is also the
        // default when the attribute is absent.
        controller->_defaultState = std::max(0, index);
    }
    return controller;
}

// Parses anew on each call and does not touch the cache that Load uses.
std::shared_ptr<const AnimatorController> AnimatorController::ParseText(std::string_view text, std::string name) {
    DataFile source;
    if (!source.LoadText(text, std::move(name))) {
        return nullptr;
    }
    return Parse(source);
}

std::shared_ptr<const AnimatorController> AnimatorController::Load(const std::string& path) {
    // The cache holds its controllers for the life of the process, so a file changed on disk is
    // not read again. The key is the path as passed in, before it is resolved: two spellings of
    // one path are loaded separately.
    static std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>> cache;
    if (const auto found = cache.find(path); found != cache.end()) {
        return found->second;
    }
    DataFile source;
    std::shared_ptr<const AnimatorController> controller = source.LoadFile(ContentRoot::Resolve(path)) ? Parse(source) : nullptr;
    // A failed load is kept too, as null, so later calls with this path return null without
    // opening the file again.
    cache.emplace(path, controller);
    return controller;
}

// A linear search in which the first match wins, should two names have the same hash. The result
// is a position in States().
int AnimatorController::FindState(int32_t hash) const {
    for (std::size_t i = 0; i < _states.size(); ++i) {
        if (_states[i].hash == hash) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Used while parsing, to resolve conditions, and by the animator, whose array of values has the
// same order as this list.
int AnimatorController::FindParameter(int32_t hash) const {
    for (std::size_t i = 0; i < _parameters.size(); ++i) {
        if (_parameters[i].hash == hash) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

}  // namespace vh
