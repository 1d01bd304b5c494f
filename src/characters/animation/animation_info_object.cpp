/*
 * Reads the animation table from XML and answers questions about it: which state and clips belong
 * to an animation type, and which figure belongs to a unit. Load derives the folder for figures
 * and controllers and passes on to ParseText, which fills one list per kind of row in file order.
 * Lookups scan those lists and take the first match, so the order of rows in the file decides
 * between rivals. An unusable row is reported and skipped, while a file that cannot be read or has
 * another root gives null. GetAnimationDuration joins both halves, seeking a type's clips in the
 * unit's figure.
 */
#include "characters/animation/animation_info_object.h"

#include <algorithm>
#include <stdexcept>

#include "engine/animation/animator_controller.h"
#include "engine/animation/data_file.h"
#include "engine/animation/state_hash.h"
#include "base/logging/log.h"
#include "engine/figures/figure_data.h"

namespace vh::characters {
namespace {

// Splits at semicolons without trimming and keeps empty parts: "a;b" gives two names, "a;" gives
// "a" and an empty one. As `start` may equal the length, even an empty text yields one entry, so
// the result is never an empty list.
std::vector<std::string> SplitNames(std::string_view text) {
    std::vector<std::string> names;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find(';', start), text.size());
        names.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return names;
}

// Both a missing attribute and an unknown value are reported against the node and give nullopt, so
// callers can drop the row without a message of their own.
template <typename E>
std::optional<E> ReadEnum(DataFile& file, const pugi::xml_node& node, const char* attribute) {
    const pugi::xml_attribute value = node.attribute(attribute);
    if (!value) {
        file.Errorf(node, "missing {}", attribute);
        return std::nullopt;
    }
    const auto parsed = EnumParse<E>(value.value());
    if (!parsed) {
        file.Errorf(node, "unknown {} \"{}\"", EnumTypeName<E>(), value.value());
    }
    return parsed;
}

// Reads the gender, class and figure that every skeleton row has; false when the row cannot be used.
bool ReadPair(DataFile& file, const pugi::xml_node& node, const std::string& folder, GenderSkeletonDataPair& pair,
              bool needsGender, bool needsClass) {
    // Gender and class are read when required or simply present, so an optional one with an
    // unknown value still rejects the row. When absent, the value the caller put in `pair` stays,
    // which is how teachers, bosses and monsters get their class.
    if (node.attribute("gender") || needsGender) {
        const auto gender = ReadEnum<UnitGender>(file, node, "gender");
        if (!gender) {
            return false;
        }
        pair.UnitGender = *gender;
    }
    if (node.attribute("class") || needsClass) {
        const auto unitClass = ReadEnum<UnitClass>(file, node, "class");
        if (!unitClass) {
            return false;
        }
        pair.UnitClass = *unitClass;
    }
    const auto figure = file.Required(node, "figure");
    if (!figure) {
        return false;
    }
    pair.DataAsset = FigureData::Load(folder + "/" + *figure);
    // A figure that does not load is reported, but the row is kept with a null DataAsset and
    // counts as usable.
    if (!pair.DataAsset) {
        file.Errorf(node, "figure \"{}\" does not load", *figure);
    }
    pair.Scale = file.Float(node, "scale", 1.0f);
    return true;
}

/// The figure of the first pair that matches, or none.
template <typename Pairs, typename Matches>
std::shared_ptr<const FigureData> FirstFigure(const Pairs& pairs, Matches&& matches) {
    // The first match settles it: if its figure is null, later matching rows are not tried.
    const auto it = std::ranges::find_if(pairs, matches);
    return it == pairs.end() ? nullptr : it->DataAsset;
}

}  // namespace

// Figures and controllers are looked up beside the table: "data/units/info.xml" gives the folder
// "data/units", and a bare file name gives ".".
std::shared_ptr<AnimationInfoObject> AnimationInfoObject::Load(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash);
    return ParseText(std::string_view{}, path, folder);  // empty text: read the file itself
}

// Empty text means that `name` is a file to read; otherwise the text itself is parsed. A bad row
// costs only itself, so the result may hold fewer rows than the file.
std::shared_ptr<AnimationInfoObject> AnimationInfoObject::ParseText(std::string_view text, std::string name,
                                                                    const std::string& folder) {
    DataFile file;
    if (text.empty() ? !file.LoadFile(name) : !file.LoadText(text, name)) {
        return nullptr;
    }
    auto info = std::make_shared<AnimationInfoObject>();
    const pugi::xml_node root = file.Root();
    if (std::string_view(root.name()) != "AnimationInfo") {
        file.Error(root, "expected <AnimationInfo>");
        return nullptr;
    }
    // This list has to match the branches below; a node of another kind falls through them all and
    // adds nothing.
    file.CheckChildren(root, {"State", "Kid", "Teacher", "Staff", "Boss", "Monster", "Visual"});
    for (const pugi::xml_node node : root.children()) {
        const std::string_view kind = node.name();
        if (kind == "State") {
            file.CheckKeys(node, {"type", "state", "names"});
            const auto type = ReadEnum<characters::AnimationType>(file, node, "type");
            if (!type) {
                continue;
            }
            characters::AnimationStateData row;
            row.AnimationType = *type;
            // The state's name defaults to the name of the animation type, so a row needs `state`
            // only where the two differ.
            const std::string state =
                node.attribute("state") ? node.attribute("state").value() : std::string(EnumName(*type));
            row.AnimationNameHash = StateHash(state);
            // pugixml returns an empty text for a missing attribute, so a row without `names`
            // still gets one, empty, name.
            row.AnimationNames = SplitNames(node.attribute("names").value());
            info->AnimationStateData.push_back(std::move(row));
        } else if (kind == "Kid" || kind == "Staff") {
            file.CheckKeys(node, {"gender", "class", "figure", "scale"});
            GenderSkeletonDataPair pair;
            // Staff rows must give a class because that is the key they are found by. Kid rows may
            // leave out both keys: plain kids are found by gender, the classes from Torch to
            // Wanderer by class.
            if (ReadPair(file, node, folder, pair, false, kind == "Staff")) {
                (kind == "Kid" ? info->KidSkeletonDataPairs : info->StaffSkeletonDataPairs).push_back(pair);
            }
        } else if (kind == "Teacher") {
            file.CheckKeys(node, {"param", "gender", "class", "figure", "scale"});
            TypedSkeletonDataPair pair;
            pair.UnitClass = UnitClass::Teacher;
            const auto param = ReadEnum<UnitParam>(file, node, "param");
            // The parameter is the key teachers are found by, so without a valid one the figure is
            // not even loaded.
            if (param && ReadPair(file, node, folder, pair, false, false)) {
                pair.UnitParam = *param;
                info->TeachersSkeletonDataPairs.push_back(pair);
            }
        } else if (kind == "Boss" || kind == "Monster") {
            file.CheckKeys(node, {"name", "gender", "class", "figure", "scale"});
            NamedSkeletonDataPair pair;
            // The class is set before ReadPair, so a `class` attribute in the row would override
            // it. For monsters this matters: the lookup without a name selects them by class.
            pair.UnitClass = kind == "Boss" ? UnitClass::Boss : UnitClass::Monster;
            const auto pairName = file.Required(node, "name");
            if (pairName && ReadPair(file, node, folder, pair, false, false)) {
                pair.Name = *pairName;
                (kind == "Boss" ? info->BossesSkeletonDataPairs : info->MonstersSkeletonDataPairs).push_back(pair);
            }
        } else if (kind == "Visual") {
            file.CheckKeys(node, {"visual", "controller"});
            const auto visual = file.Required(node, "visual");
            const auto controller = file.Required(node, "controller");
            if (!visual || !controller) {
                continue;
            }
            const auto battleVisual = EnumParse<BattleVisual>(*visual, true);
            if (!battleVisual) {
                file.Errorf(node, "unknown BattleVisual \"{}\"", *visual);
                continue;
            }
            AnimationVisualPair pair{*battleVisual, AnimatorController::Load(folder + "/" + *controller)};
            // Unlike a figure, a controller that does not load drops its row, so each stored pair
            // has one.
            if (!pair.AnimatorController) {
                file.Errorf(node, "controller \"{}\" does not load", *controller);
                continue;
            }
            info->VisualAnimationDataPairs.push_back(std::move(pair));
        }
    }
    return info;
}

// Returns a pointer into the list, or null when the type has no row. It holds only as long as the
// list is not changed.
const AnimationStateData* AnimationInfoObject::GetAnimationData(characters::AnimationType type) const {
    const auto it = std::ranges::find(AnimationStateData, type, &AnimationStateData::AnimationType);
    return it == AnimationStateData.end() ? nullptr : &*it;
}

const AnimationStateData* AnimationInfoObject::GetAnimationData(int32_t nameHash) const {
    const auto it = std::ranges::find(AnimationStateData, nameHash, &AnimationStateData::AnimationNameHash);
    return it == AnimationStateData.end() ? nullptr : &*it;
}

int32_t AnimationInfoObject::GetNameHash(characters::AnimationType type) const {
    const auto* row = GetAnimationData(type);
    // A stored hash of -1 counts as no hash at all. Both cases are logged and return -1, so
    // callers can test for that one value.
    if (row == nullptr || row->AnimationNameHash == -1) {
        Log::Error("Animation hash don't found: {}", EnumName(type));
        return -1;
    }
    return row->AnimationNameHash;
}

// Never returns an empty list: a type without a row or names gives a single empty name.
// GetFirstName depends on this when it calls front() unchecked.
std::vector<std::string> AnimationInfoObject::GetNames(characters::AnimationType type) const {
    const auto* row = GetAnimationData(type);
    return row == nullptr || row->AnimationNames.empty() ? std::vector<std::string>{""} : row->AnimationNames;
}

std::vector<std::string> AnimationInfoObject::GetNames(int32_t nameHash) const {
    const auto* row = GetAnimationData(nameHash);
    return row == nullptr || row->AnimationNames.empty() ? std::vector<std::string>{""} : row->AnimationNames;
}

std::string AnimationInfoObject::GetFirstName(characters::AnimationType type) const {
    return GetNames(type).front();
}
std::string AnimationInfoObject::GetFirstName(int32_t nameHash) const {
    return GetNames(nameHash).front();
}

// With the names "a;b", index 0 gives "a" and 1 gives "b"; an index of -1 or 2, or an unknown
// hash, gives an empty string.
std::string AnimationInfoObject::GetNameByInx(int32_t nameHash, int inx) const {
    const auto* row = GetAnimationData(nameHash);
    if (row == nullptr || inx < 0 || static_cast<std::size_t>(inx) >= row->AnimationNames.size()) {
        return {};
    }
    return row->AnimationNames[static_cast<std::size_t>(inx)];
}

characters::AnimationType AnimationInfoObject::GetAnimationType(int32_t hash) const {
    const auto* row = GetAnimationData(hash);
    return row == nullptr ? characters::AnimationType::None : row->AnimationType;
}

// Searches by clip name, not state name. A clip shared by several types gives the type whose row
// comes first.
characters::AnimationType AnimationInfoObject::GetAnimationType(std::string_view name) const {
    for (const auto& row : AnimationStateData) {
        if (std::ranges::find(row.AnimationNames, name) != row.AnimationNames.end()) {
            return row.AnimationType;
        }
    }
    return characters::AnimationType::None;
}

// Each class has its own key and ignores the other arguments: kids use gender, teachers the
// parameter, assistants and secretaries the class, bosses and monsters the name. None gives null.
std::shared_ptr<const FigureData> AnimationInfoObject::GetSkeletonDataAsset(UnitClass unitClass, UnitGender unitGender,
                                                                            UnitParam unitParam,
                                                                            std::string_view unitName) const {
    switch (unitClass) {
        case UnitClass::None:
            return nullptr;
        case UnitClass::Kid:
            return FirstFigure(KidSkeletonDataPairs, [&](const auto& pair) { return pair.UnitGender == unitGender; });
        case UnitClass::Teacher:
            return FirstFigure(TeachersSkeletonDataPairs,
                               [&](const auto& pair) { return pair.UnitParam == unitParam; });
        case UnitClass::Assistant:
        case UnitClass::Secretary:
            return FirstFigure(StaffSkeletonDataPairs, [&](const auto& pair) { return pair.UnitClass == unitClass; });
        case UnitClass::Boss:
            return FirstFigure(BossesSkeletonDataPairs, [&](const auto& pair) { return pair.Name == unitName; });
        case UnitClass::Monster:
            return FirstFigure(MonstersSkeletonDataPairs, [&](const auto& pair) { return pair.Name == unitName; });
        default:
            break;
    }
    // This test relies on the order of the enumeration: a class placed between Torch and Wanderer
    // would be sought among the kid rows. Any class still left over throws, whereas a known class
    // without a row just gives null.
    if (unitClass >= UnitClass::Torch && unitClass <= UnitClass::Wanderer) {
        return FirstFigure(KidSkeletonDataPairs, [&](const auto& pair) { return pair.UnitClass == unitClass; });
    }
    throw std::out_of_range("unitClass");
}

// The lookup for callers that have neither parameter nor name. Monsters get the first row of class
// Monster, whatever its name. Teachers, staff and bosses fall to the default, which searches the
// kid rows by class and not their own lists. Nothing here throws for an unexpected class.
std::shared_ptr<const FigureData> AnimationInfoObject::GetSkeletonDataAsset(UnitClass unitClass,
                                                                            UnitGender unitGender) const {
    switch (unitClass) {
        case UnitClass::None:
            return nullptr;
        case UnitClass::Monster:
            return FirstFigure(MonstersSkeletonDataPairs,
                               [](const auto& pair) { return pair.UnitClass == UnitClass::Monster; });
        case UnitClass::Kid:
            return FirstFigure(KidSkeletonDataPairs, [&](const auto& pair) { return pair.UnitGender == unitGender; });
        default:
            return FirstFigure(KidSkeletonDataPairs, [&](const auto& pair) { return pair.UnitClass == unitClass; });
    }
}

std::shared_ptr<const FigureData> AnimationInfoObject::GetBossSkeletonDataAsset(std::string_view bossName) const {
    // Bosses are found by name alone, so the gender and parameter passed here have no effect.
    return GetSkeletonDataAsset(UnitClass::Boss, UnitGender::None, UnitParam::None, bossName);
}

float AnimationInfoObject::GetAnimationDuration(UnitClass unitClass, UnitGender unitGender,
                                                characters::AnimationType type) const {
    const auto data = GetSkeletonDataAsset(unitClass, unitGender);
    if (!data) {
        return kUnknownDuration;
    }
    // The names are tried in the order of the row, and the first one the figure has decides. With
    // "a;b" and a figure that has only "b", the result is the length of "b". Without a figure or a
    // matching clip it is kUnknownDuration.
    for (const std::string& name : GetNames(type)) {
        if (const FigureAnimation* animation = data->FindAnimation(name)) {
            return animation->duration;
        }
    }
    return kUnknownDuration;
}

// True the first time a pair of figure and clip is passed in and false from then on, so a caller
// can report it once. It does not check that the clip is missing. Though const, it adds to
// `_missingClips`, so calls from several threads would need a lock.
bool AnimationInfoObject::FirstMissingClip(std::string_view figure, std::string_view clip) const {
    std::string key = fmt::format("{}/{}", figure, clip);
    return _missingClips.insert(std::move(key)).second;
}

}  // namespace vh::characters
