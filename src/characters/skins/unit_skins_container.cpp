/*
 * Reads skins from XML into a player and an enemy list and keeps one shared container for the
 * static accessors. Load and ParseText hand a DataFile to Read, which calls ReadSkin on each Skin
 * node and keeps those that parse. Skins, EnemySkins and AddUpdateSkin all go through Instance,
 * which loads from the default path while no container is set.
 */
#include "characters/skins/unit_skins_container.h"

#include <algorithm>

#include "engine/animation/data_file.h"
#include "base/logging/log.h"

namespace vh::characters {
namespace {

// A static inside the function is built on first call, so static initialisers elsewhere can use it
// in any order. The reference lets Instance and SetInstance assign to it.
std::shared_ptr<UnitSkinsContainer>& Current() {
    static std::shared_ptr<UnitSkinsContainer> instance;
    return instance;
}

std::string& DefaultPath() {
    static std::string path = "assets/figures/skins.xml";
    return path;
}

// Empty items are dropped and spaces are kept: "a;;b" gives "a" and "b". With no further
// separator, min turns npos into the text's size, which makes the rest the last item.
std::vector<std::string> SplitList(std::string_view text) {
    std::vector<std::string> items;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = std::min(text.find(';', start), text.size());
        if (end > start) {
            items.emplace_back(text.substr(start, end - start));
        }
        start = end + 1;
    }
    return items;
}

// Returns null, which drops the whole skin, for a missing name or a gender, class or type that is
// not recognised. The key and child checks do not stop the reading.
std::shared_ptr<UnitSkin> ReadSkin(DataFile& file, const pugi::xml_node& node) {
    file.CheckKeys(node, {"name", "gender", "class", "type", "body", "hair", "nose", "mouth", "brows", "eyes",
                          "clothes", "skins", "face", "suit", "special", "unittype", "mask", "decor"});
    file.CheckChildren(node, {"Attachment"});
    auto skin = std::make_shared<UnitSkin>();
    const auto name = file.Required(node, "name");
    if (!name) {
        return nullptr;
    }
    skin->Name = *name;
    const std::string_view gender = node.attribute("gender").value();
    if (gender == "Boy") {
        skin->Gender = UnitSkin::gender_m;
    } else if (gender == "Girl") {
        skin->Gender = UnitSkin::gender_f;
    } else {
        file.Errorf(node, "skin \"{}\": gender must be Boy or Girl, not \"{}\"", *name, gender);
        return nullptr;
    }
    // A missing class means Kid, and a missing type below means None; only a value that is present
    // but unknown is an error.
    if (const auto unitClass = EnumParse<UnitClass>(node.attribute("class").as_string("Kid"))) {
        skin->UnitClass = *unitClass;
    } else {
        file.Errorf(node, "skin \"{}\": unknown class \"{}\"", *name, node.attribute("class").value());
        return nullptr;
    }
    if (const auto type = EnumParse<UnitType>(node.attribute("type").as_string("None"))) {
        skin->MainUnitType = *type;
    } else {
        file.Errorf(node, "skin \"{}\": unknown type \"{}\"", *name, node.attribute("type").value());
        return nullptr;
    }
    // A part attribute that is absent reads as an empty string, so its field is simply left empty.
    const std::pair<const char*, std::string*> parts[] = {
        {"body", &skin->Body},   {"hair", &skin->Hair}, {"nose", &skin->Nose},       {"mouth", &skin->Mouth},
        {"brows", &skin->Brows}, {"eyes", &skin->Eyes}, {"clothes", &skin->Clothes}, {"skins", &skin->Skins},
        {"face", &skin->Face},   {"suit", &skin->Suit}, {"special", &skin->Special}, {"unittype", &skin->UnitType},
    };
    for (const auto& [attribute, field] : parts) {
        *field = node.attribute(attribute).value();
    }
    skin->Decor = SplitList(node.attribute("decor").value());
    // The test is for presence, so mask="" keeps the mask empty instead of deriving it. SetMask
    // reads the gender and type, which must be set by now.
    if (node.attribute("mask")) {
        skin->Mask = node.attribute("mask").value();
    } else {
        skin->SetMask();
    }
    for (const pugi::xml_node attachment : node.children("Attachment")) {
        file.CheckKeys(attachment, {"slot", "name"});
        const auto slot = file.Required(attachment, "slot");
        const auto value = file.Required(attachment, "name");
        // An incomplete attachment is skipped, but the skin is still kept.
        if (slot && value) {
            skin->Attachments.push_back(std::make_shared<AttachmentKVP>(*slot, *value));
        }
    }
    return skin;
}

std::shared_ptr<UnitSkinsContainer> Read(DataFile& file) {
    const pugi::xml_node root = file.Root();
    if (std::string_view(root.name()) != "UnitSkins") {
        file.Error(root, "expected <UnitSkins>");
        return nullptr;
    }
    file.CheckChildren(root, {"Player", "Enemy"});
    auto container = std::make_shared<UnitSkinsContainer>();
    for (const pugi::xml_node list : root.children()) {
        // Several Player or Enemy elements add to the same list, and skins with equal names are
        // all kept.
        SkinList& skins = std::string_view(list.name()) == "Enemy" ? container->_enemySkins : container->_skins;
        file.CheckChildren(list, {"Skin"});
        for (const pugi::xml_node node : list.children("Skin")) {
            if (auto skin = ReadSkin(file, node)) {
                skins.push_back(std::move(skin));
            }
        }
    }
    return container;
}

}  // namespace

std::shared_ptr<UnitSkinsContainer> UnitSkinsContainer::Load(const std::string& path) {
    DataFile file;
    return file.LoadFile(path) ? Read(file) : nullptr;
}

std::shared_ptr<UnitSkinsContainer> UnitSkinsContainer::ParseText(std::string_view text, std::string name) {
    DataFile file;
    return file.LoadText(text, std::move(name)) ? Read(file) : nullptr;
}

// A failed load leaves the container null, so the next call tries the file again.
std::shared_ptr<UnitSkinsContainer> UnitSkinsContainer::Instance() {
    if (!Current()) {
        Current() = Load(DefaultPath());
    }
    return Current();
}

void UnitSkinsContainer::SetInstance(std::shared_ptr<UnitSkinsContainer> container) {
    Current() = std::move(container);
}

// Takes effect at the next load; a container already loaded stays in use until SetInstance clears
// it.
void UnitSkinsContainer::SetDefaultPath(std::string path) {
    DefaultPath() = std::move(path);
}

// The reference points into the current container: don't hold it across SetInstance, which may
// destroy that container, nor iterate over it while AddUpdateSkin may append. The static empty
// list gives callers something to refer to when nothing could be loaded.
const SkinList& UnitSkinsContainer::Skins() {
    static const SkinList empty;
    const auto instance = Instance();
    return instance ? instance->_skins : empty;
}

const SkinList& UnitSkinsContainer::EnemySkins() {
    static const SkinList empty;
    const auto instance = Instance();
    return instance ? instance->_enemySkins : empty;
}

// Changes the list in memory only. Names must match exactly, and just the first match is replaced;
// holders of the old pointer keep the old skin.
void UnitSkinsContainer::AddUpdateSkin(std::shared_ptr<UnitSkin> skin, bool isEnemy) {
    const auto instance = Instance();
    if (!instance || !skin) {
        return;
    }
    SkinList& list = isEnemy ? instance->_enemySkins : instance->_skins;
    const auto it = std::ranges::find_if(list, [&](const auto& other) { return other->Name == skin->Name; });
    if (it != list.end()) {
        Log::Info("[SkinEditor] Skin updated: {}", skin->Name);
        *it = std::move(skin);
    } else {
        // Logged before the move, which leaves skin null.
        Log::Info("[SkinEditor] Skin added: {}", skin->Name);
        list.push_back(std::move(skin));
    }
}

}  // namespace vh::characters
