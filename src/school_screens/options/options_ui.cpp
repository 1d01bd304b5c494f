/*
 * Runs the options window: it loads the stored settings into the controls, passes the player's
 * changes on, edits the player's name and switches the language. Init connects the controls, while
 * Open and Close bracket each showing, suspending and releasing the shortcuts and keeping a shared
 * record of the open window for CloseIfOpened. The name is read from the player's data whenever it
 * is drawn, so the field is only a view of it. HiddenPressed, HiddenPressesReset and
 * SuspendShortcuts are static hooks that may be empty, so they are tested before each call.
 */
#include "school_screens/options/options_ui.h"

#include "balance/localization/localization.h"
#include "base/static_reset.h"
#include "core/framework/models.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "engine/scene/node_copy.h"
#include "presentation/gui/game_gui.h"
#include "presentation/settings/player_settings.h"
#include "school_client/model/meta_model.h"
#include "school_model/meta/game_data.h"
#include "school_screens/hud/meta_hud.h"

namespace vh {

VH_REGISTER_COMPONENT(OptionsUI);

// Carries over the references to controls; the listeners are attached in Init. A new control has
// to be added to this list, or it stays empty in a copy.
OptionsUI::OptionsUI(const OptionsUI& other)
    : ComponentOf<OptionsUI, BaseWindow>(other),
      _sliderMusic(other._sliderMusic),
      _sliderSound(other._sliderSound),
      _toggleMusicMute(other._toggleMusicMute),
      _toggleSoundMute(other._toggleSoundMute),
      _toggleRu(other._toggleRu),
      _toggleEng(other._toggleEng),
      _tickRu(other._tickRu),
      _tickEng(other._tickEng),
      _title(other._title),
      _musicCaption(other._musicCaption),
      _soundCaption(other._soundCaption),
      _musicMuteCaption(other._musicMuteCaption),
      _soundMuteCaption(other._soundMuteCaption),
      _languageCaption(other._languageCaption),
      _appVersion(other._appVersion),
      _devButtonsContainer(other._devButtonsContainer),
      _devButton(other._devButton),
      _hiddenSendLog(other._hiddenSendLog),
      _nameInputField(other._nameInputField),
      _nameMenuLocal(other._nameMenuLocal) {}

namespace {

/// The options window on screen, if any.
Ref<OptionsUI>& Opened() {
    // Being local to the function, the reference is created on first use and doesn't depend on the
    // order in which other statics are set up.
    static Ref<OptionsUI> opened;
    return opened;
}

/// The player's data of the school in play; none before the school starts.
GameData* PlayerData() {
    // The pointer is not owned. Callers here ask for it each time and don't store it, so they
    // follow a change of model.
    const auto meta = Models::Get<MetaModel>();
    return meta ? &meta->Data() : nullptr;
}

std::string StoredName() {
    const GameData* data = PlayerData();
    return data ? data->Name : std::string();
}

/// The byte length of the first `count` characters of UTF-8 text, or the whole length when it has no more.
std::size_t PrefixBytes(std::string_view text, std::size_t count) {
    std::size_t seen = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Bytes of the form 10xxxxxx continue a UTF-8 character, so only the others are counted
        // and the cut never lands inside a character. For the bytes D0 AF 6E 61 and a count of 1,
        // D0 is counted, AF is skipped, and 6E finds the count reached, giving 2.
        if ((static_cast<unsigned char>(text[i]) & 0xC0u) != 0x80u) {
            if (seen == count) {
                return i;
            }
            ++seen;
        }
    }
    return text.size();
}

}  // namespace

void OptionsUI::Init() {
    // TODO(SocialLinks): the social network buttons, once the game has pages to link to.
    if (InputField* name = _nameInputField.Get()) {
        name->onEndEdit.Connect(*this, [this](const std::string& text) { EndEdit(text); });
        name->onSelect.Connect(*this, [this] { OnSelectInput(_nameInputField ? _nameInputField->Text() : ""); });
        // Both calls are needed: NameFormat returns early for an empty name, so SetText is what
        // clears the field in that case.
        name->SetText(StoredName());
        NameFormat();
    }
    const PlayerSettings& options = PlayerSettings::Instance();
    if (Slider* music = _sliderMusic.Get()) {
        // The stored value goes in before the handler is connected, so loading it can't be taken
        // for a change by the player. The other three sound controls follow the same order.
        music->SetValue(options.VolumeMusic(), false);
        music->onValueChanged.Connect(*this, [](float value) { MusicVolumeChanged(value); });
    }
    if (Slider* sound = _sliderSound.Get()) {
        sound->SetValue(options.VolumeSound(), false);
        sound->onValueChanged.Connect(*this, [](float value) { SoundVolumeChanged(value); });
    }
    if (Toggle* mute = _toggleMusicMute.Get()) {
        mute->SetOn(options.IsMuteMusic(), false);
        mute->onValueChanged.Connect(*this, [](bool on) { MusicMuteChanged(on); });
    }
    if (Toggle* mute = _toggleSoundMute.Get()) {
        mute->SetOn(options.IsMuteSound(), false);
        mute->onValueChanged.Connect(*this, [](bool on) { SoundMuteChanged(on); });
    }
    if (BaseButton* ru = _toggleRu.Get()) {
        ru->SetListener([this] { SetToggle("ru"); });
    }
    if (BaseButton* en = _toggleEng.Get()) {
        en->SetListener([this] { SetToggle("en"); });
    }
    // Only two languages have a tick, so anything other than English is shown as Russian.
    SetTick(Localization::CurrentLanguage() == Language::En ? Language::En : Language::Ru);
    // The developer row stays hidden until AddDevBtn puts a button in it; the model button is
    // never shown itself.
    if (Node* container = _devButtonsContainer.Get()) {
        container->SetActive(false);
    }
    if (BaseButton* button = _devButton.Get()) {
        button->GetNode().SetActive(false);
    }
    BaseWindow::Init();
    if (BaseButton* hidden = _hiddenSendLog.Get()) {
        // The hook is read at the moment of the press, so it can be set or replaced after Init.
        hidden->SetListener([] {
            if (HiddenPressed) {
                HiddenPressed();
            }
        });
    }
    UpdateLocalization();
    // Raised last, once the controls, the base window and the texts are ready for whoever listens.
    InitializedEvent();
}

OptionsUI& OptionsUI::Open() {
    if (HiddenPressesReset) {
        HiddenPressesReset();
    }
    if (SuspendShortcuts) {
        SuspendShortcuts(true);
    }
    // Text left in the field from an earlier showing is replaced by the stored name.
    if (InputField* name = _nameInputField.Get()) {
        name->SetText(StoredName());
    }
    NameFormat();
    BaseWindow::Open();
    Opened() = Ref<OptionsUI>(this);
    return *this;
}

void OptionsUI::Close() {
    if (SuspendShortcuts) {
        SuspendShortcuts(false);
    }
    // Only the window on record clears the record, so closing another instance doesn't lose track
    // of the one that is open.
    if (Opened().Get() == this) {
        Opened() = Ref<OptionsUI>();
    }
    BaseWindow::Close();
}

void OptionsUI::CloseIfOpened() {
    if (OptionsUI* opened = Opened().Get(); opened != nullptr && opened->IsOpened()) {
        opened->Close();
    }
}

void OptionsUI::UpdateLocalization() {
    Show(_title, "options_title");
    Show(_musicCaption, "options_music");
    Show(_soundCaption, "options_sound");
    Show(_musicMuteCaption, "options_mute");
    Show(_soundMuteCaption, "options_mute");
    Show(_languageCaption, "options_language");
    Show(_nameMenuLocal, "options_name");
    if (Label* version = _appVersion.Get()) {
        version->SetText(Localization::Localized("app_version") + ": " + AppVersion);
    }
    BaseWindow::UpdateLocalization();
}

void OptionsUI::Show(const Ref<Label>& label, std::string_view token) const {
    if (Label* shown = label.Get()) {
        shown->SetText(Localization::Localized(token));
    }
}

// Shortens only what is shown, never the stored name. With a limit of 3, "Nadia" becomes "Nad...",
// while a name of exactly three characters is left whole, because PrefixBytes then returns its
// full length.
void OptionsUI::NameFormat() {
    InputField* field = _nameInputField.Get();
    const std::string name = StoredName();
    if (field == nullptr || name.empty()) {
        return;
    }
    const std::size_t cut = PrefixBytes(name, kShownNameLength);
    field->SetText(cut < name.size() ? name.substr(0, cut) + "..." : name);
}

// Without this swap, finishing an edit of a long name would store the shortened form, dots
// included, as the player's name.
void OptionsUI::OnSelectInput(const std::string& /*text*/) {
    // The field showed the cut form; the player edits the whole name.
    if (InputField* field = _nameInputField.Get()) {
        field->SetText(StoredName());
        field->MoveCaretToEnd();
    }
    if (SuspendShortcuts) {
        SuspendShortcuts(true);
    }
}

// The input is stored before EndEditName runs, because NameFormat reads the name back from the
// player's data to redraw the field. Before the school starts there is nowhere to store it, and
// only the HUD, if there is one, receives it.
void OptionsUI::EndEdit(const std::string& input) {
    if (GameData* data = PlayerData()) {
        data->Name = input;
    }
    if (MetaHUD* hud = GameGUI::Get<MetaHUD>()) {
        hud->RedrawPlayerName(input);
    }
    EndEditName();
}

void OptionsUI::EndEditName() {
    NameFormat();
    if (SuspendShortcuts) {
        SuspendShortcuts(false);
    }
}

// Codes other than these two are ignored.
void OptionsUI::SetToggle(const std::string& code) {
    if (code == "en") {
        SetLanguage(Language::En);
    } else if (code == "ru") {
        SetLanguage(Language::Ru);
    }
}

void OptionsUI::SetLanguage(Language language) {
    // The method ends by calling Open, so without this check a call on a closed window would bring
    // it up.
    if (!IsOpened()) {
        return;
    }
    // The change has to be announced before the window reopens, or the texts would be drawn in the
    // old language.
    LanguageChanged(language);
    SetTick(language);
    // Closed and opened again at once, so that every text is drawn in the new language.
    Close();
    Open();
}

// Both ticks are set on each call, so the one for the previous language goes out as the new one
// lights up.
void OptionsUI::SetTick(Language language) {
    if (Node* tick = _tickEng.Get()) {
        tick->SetActive(language == Language::En);
    }
    if (Node* tick = _tickRu.Get()) {
        tick->SetActive(language == Language::Ru);
    }
}

// Returns the window so that calls can be chained. Without a container or a model button nothing
// is added, and the callback is dropped.
OptionsUI& OptionsUI::AddDevBtn(const std::string& text, std::function<void()> callback) {
    Node* container = _devButtonsContainer.Get();
    BaseButton* model = _devButton.Get();
    if (!container || !model) {
        return *this;
    }
    container->SetActive(true);
    Node& copy = Instantiate(model->GetNode(), container);
    copy.SetActive(true);
    if (auto* button = copy.GetComponent<BaseButton>()) {
        if (auto* caption = copy.GetComponentInChildren<Label>(true)) {
            caption->SetText(text);
        }
        button->SetListener([this, callback = std::move(callback)] {
            // The window closes before the callback runs, so the callback starts with the
            // shortcuts released and may open a window of its own.
            Close();
            if (callback) {
                callback();
            }
        });
        AddButton(*button);
    }
    return *this;
}

namespace {

// The flag exists only so that its initialiser registers the reset at load time. The hooks and the
// record are static and outlive any single window, so a reset has to empty them, or they would
// still refer to objects from before it.
[[maybe_unused]] const bool kResetRegistered = StaticReset::Register([] {
    OptionsUI::HiddenPressed = nullptr;
    OptionsUI::HiddenPressesReset = nullptr;
    OptionsUI::SuspendShortcuts = nullptr;
    Opened() = Ref<OptionsUI>();
});

}  // namespace

}  // namespace vh
