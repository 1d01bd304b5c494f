/*
 * Finds the character of a location, shows the portrait and types out the localized story, hiding
 * whichever part has nothing to show. Show keeps the typing tween in _tween, and ForceAnims uses
 * it to finish the text before handing over to the base class.
 */
#include "school_screens/room_windows/congratulations_new_location_ui.h"

#include "balance/localization/localization.h"
#include "core/tools/text_case.h"
#include "engine/scene/component_registry.h"
#include "presentation/catalogue/game_resources.h"
#include "presentation/text/typewriter.h"

namespace vh {

VH_REGISTER_COMPONENT(CongratulationsNewLocationUI);

void CongratulationsNewLocationUI::Show(int location) {
    SetTitle("congratulations_new_location");
    const auto& characters = GameResources::LocationToNPC();
    const auto found = characters.find(location);
    if (UiImage* image = _npcImage.Get()) {
        image->GetNode().SetActive(found != characters.end());
        if (found != characters.end()) {
            image->SetSpriteName(TextCase::ToLower(EnumName(found->second)));  // portraits are named in lower case
        }
    }
    Label* story = _npcStory.Get();
    if (story == nullptr) {
        return;
    }
    const std::string token =
        found != characters.end() ? "npc_" + TextCase::ToLower(EnumName(found->second)) + "_story" : std::string();
    const std::string text = token.empty() ? std::string() : Localization::Localized(token);
    // The lookup giving the token back is taken as a missing translation, and a location without a
    // character has an empty token. Either way the story is hidden and no typing starts.
    if (text.empty() || text == token) {
        story->GetNode().SetActive(false);
        return;
    }
    story->GetNode().SetActive(true);
    story->SetText(text);
    _tween = Typewriter::Play(*story);
}

void CongratulationsNewLocationUI::ForceAnims() {
    if (!IsPlayingAnim()) {
        return;
    }
    if (Label* story = _npcStory.Get()) {
        Typewriter::Complete(*story, _tween);
    }
    CongratulationsWidget::ForceAnims();
}

}  // namespace vh
