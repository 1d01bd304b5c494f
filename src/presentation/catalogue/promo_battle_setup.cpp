/*
 * Turns the child elements of an XML root into units, appended to Units in document order; an
 * element with any other name is reported with its line and skipped, so the rows after it still
 * load.
 */
#include "presentation/catalogue/promo_battle_setup.h"

#include <pugixml.hpp>

namespace vh {

void PromoBattleSetup::LoadRows(const XmlSource& source, const pugi::xml_node& root, LoadContext& context) {
    for (const pugi::xml_node element : root.children()) {
        // Text and other non-element nodes are children too, and hold no row.
        if (element.type() != pugi::node_element) {
            continue;
        }
        if (std::string_view(element.name()) != "Unit") {
            context.Error(source.LineOf(element),
                          fmt::format("unknown element <{}> in PromoBattleSetup", element.name()));
            continue;
        }
        PVEUnit unit;
        LoadFields(unit, source.Attributes(element), context, "Unit");
        Units.push_back(unit);
    }
}

}  // namespace vh
