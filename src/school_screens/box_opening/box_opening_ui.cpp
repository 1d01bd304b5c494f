/*
 * Plays the opening of a box as a chain of steps: the closed box shakes, it opens while the
 * rewards canvas fades in, the rewards pop in, then the info and the one-more button appear.
 * Open() resets what the last run left and starts the chain; each step ends by calling
 * GoToNextStep(), from a tween, from the rewards panel or at once when it has nothing to show.
 * UpdateMe() handles what runs on frame time, the flash and the swap to the opened picture.
 * Close() during a run fast-forwards the chain and shuts the window only when no run is left.
 */
#include "school_screens/box_opening/box_opening_ui.h"

#include <fmt/format.h>

#include "balance/items/item_configs.h"
#include "balance/localization/localization.h"
#include "balance/localization/text_color_type.h"
#include "base/logging/debug.h"
#include "base/static_reset.h"
#include "engine/scene/component_registry.h"
#include "engine/tween/node_tweens.h"
#include "engine/tween/tween_hooks.h"
#include "engine/ui/rect_transform.h"
#include "presentation/catalogue/art_lookup.h"
#include "presentation/gui/base_button.h"
#include "presentation/text/text_presets.h"
#include "school_screens/box_opening/congratulations_lights.h"
#include "school_screens/rewards/level_rewards.h"

namespace vh {

VH_REGISTER_COMPONENT(BoxOpeningUI);

namespace {

constexpr float kFadeSeconds = 1.0f;
// These shape the second shake, played as the box opens. The first one takes its length and range
// from the window's own fields.
constexpr float kShakeSeconds = 0.8f;
constexpr float kShakeStrength = 10.0f;
constexpr float kShakeVibrato = 50.0f;
constexpr float kShakeRandomness = 50.0f;

// A missing picture shows none, never the placeholder.
[[nodiscard]] SpriteHandle BoxSprite(const std::string& name) { return FindArt(name); }

// An unset or dead reference is skipped, so a layout without the node still plays through.
void SetShown(const Ref<Node>& node, bool shown) {
    if (Node* found = node.Get()) {
        found->SetActive(shown);
    }
}

}  // namespace

// One event serves all windows. It is built on first use, so the static reset registration below
// can't meet it unbuilt.
UiEvent<const ItemData&>& BoxOpeningUI::OpenBoxEvent() {
    static UiEvent<const ItemData&> event;
    return event;
}

// The static event outlives every window; each run starts without the last run's listeners.
[[maybe_unused]] const bool kBoxOpeningResetRegistered =
    StaticReset::Register([] { BoxOpeningUI::OpenBoxEvent().DisconnectAll(); });

// Copies the layout references and timings only. Run state, tweens and the opened box start fresh,
// and Init() finds the lights and the box's transform for the copy itself. A new layout field has
// to be added here, or copies will hold its default.
BoxOpeningUI::BoxOpeningUI(const BoxOpeningUI& other)
    : ComponentOf<BoxOpeningUI, BaseWindow>(other),
      _closeDelay(other._closeDelay),
      _boxImage(other._boxImage),
      _rewardsCanvas(other._rewardsCanvas),
      _rewards(other._rewards),
      _vfxs(other._vfxs),
      _fullscreenFlash(other._fullscreenFlash),
      _shackingAnimDuration(other._shackingAnimDuration),
      _shakePosRange(other._shakePosRange),
      _starBoxScale(other._starBoxScale),
      _boxOpeningDelay(other._boxOpeningDelay),
      _infoCanvas(other._infoCanvas),
      _leftBoxes(other._leftBoxes),
      _openOneMoreBtn(other._openOneMoreBtn) {}

void BoxOpeningUI::Init() {
    if (!IsNotInitialized()) {
        return;
    }
    _lights = Ref<CongratulationsLights>(GetNode().GetComponentInChildren<CongratulationsLights>(true));
    if (CongratulationsLights* lights = _lights.Get()) {
        lights->Init();
    }
    if (BaseButton* oneMore = _openOneMoreBtn.Get()) {
        // Reads _openedBox at the press, not at Init(), so the one listener serves whichever box
        // was opened last.
        oneMore->SetListener([this] {
            if (_openedBox) {
                const ItemData box = *_openedBox;  // a copy: the answer opens this window again
                OpenBoxEvent()(box);
            }
        });
    }
    if (UiImage* image = _boxImage.Get()) {
        _boxTransform = Ref<RectTransform>(image->GetNode().GetComponent<RectTransform>());
    }
    if (LevelRewards* rewards = _rewards.Get()) {
        rewards->Init();
    }
    SetUpdatable(true);
    BaseWindow::Init();
}

bool BoxOpeningUI::OneMoreShown() const {
    const BaseButton* oneMore = _openOneMoreBtn.Get();
    return oneMore != nullptr && oneMore->GetNode().ActiveSelf();
}

// May be called while the window is already open, as the one-more button leads to; then the base
// opening is skipped and only the contents restart.
BoxOpeningUI& BoxOpeningUI::Open(const ItemData& box, const std::vector<Reward>& rewards) {
    if (IsNotInitialized()) {
        Init();
    }
    _openedBox = box;
    HoldBackFor(_closeDelay);
    if (!IsOpened()) {
        BaseWindow::Open();
    }
    // A tween left from the last run would otherwise complete later and push the new chain on a
    // step too early.
    _boxAnimTween.Kill();
    if (LevelRewards* panel = _rewards.Get()) {
        // The animations are set up now but paused until the rewards step continues them. The
        // state check drops a report that arrives during any other step.
        panel->DrawRewards(rewards, false).PlayAnims(0.0f, [this] {
            if (_state == State::PlayingRewards) {
                GoToNextStep();
            }
        });
        panel->PauseAnims();
    }
    if (CongratulationsLights* lights = _lights.Get()) {
        lights->Close();
    }
    SetShown(_vfxs, false);
    SetShown(_fullscreenFlash, false);
    for (const Ref<AlphaGroup>* canvas : {&_rewardsCanvas, &_infoCanvas}) {
        if (AlphaGroup* found = canvas->Get()) {
            found->GetNode().SetActive(false);
            found->SetAlpha(0.0f);
        }
    }
    const IItemConfig* config = box.Config();
    const std::string name = config != nullptr ? config->Name() : std::string();
    _closedBoxSprite = BoxSprite(name + std::string(BIG_SUFFIX));
    _openedBoxSprite = BoxSprite(name + std::string(OPENED_SUFFIX));
    if (BaseButton* oneMore = _openOneMoreBtn.Get()) {
        // The count decides both the button and the label: 3 shows the button and a gold 3 after
        // the text, 0 hides the button and empties the label. OneMoreShown() later reads this same
        // flag to decide whether the info step has anything to fade in.
        oneMore->GetNode().SetActive(box.Count != 0);
    }
    if (Label* left = _leftBoxes.Get()) {
        left->SetText(box.Count != 0 ? Localization::Localized("left_boxes") + ": " +
                                           GameGUITools::AddColor(std::to_string(box.Count), TextColorType::Gold)
                                     : std::string());
    }
    // Started only precedes the first step. This comes last because a step runs as soon as it is
    // entered and uses everything prepared above.
    _state = State::Started;
    GoToNextStep();
    return *this;
}

// Adds one to the enum's value, so the order of State's values is the order of the steps. None and
// Played don't advance, which makes a late callback harmless after the end.
void BoxOpeningUI::GoToNextStep() {
    if (_state == State::None || _state == State::Played) {
        return;
    }
    _stateTime = 0.0f;
    _state = static_cast<State>(static_cast<int32_t>(_state) + 1);
    EnterState();
}

// Steps can nest: with no rewards and no one-more button, entering PlayingRewards runs on through
// to Played within a single call.
void BoxOpeningUI::EnterState() {
    switch (_state) {
        case State::ShakingBox:
            PlayBoxShake();
            break;
        case State::PlayingOpening:
            PlayingOpening();
            break;
        case State::PlayingRewards:
            if (LevelRewards* panel = _rewards.Get(); panel != nullptr && panel->RewardsCount() > 0) {
                // The next step comes from the callback given to DrawRewards() in Open().
                panel->ContinueAnims();
            } else {
                GoToNextStep();  // nothing to pop in: no last cell will ever report
            }
            break;
        case State::PlayingInfoAndButtons:
            if (AlphaGroup* info = _infoCanvas.Get(); info != nullptr && OneMoreShown()) {
                info->GetNode().SetActive(true);
                info->SetAlpha(0.0f);
                _boxAnimTween = FadeTo(*info, 1.0f, kFadeSeconds);
                _boxAnimTween.OnComplete([this] { GoToNextStep(); });
            } else {
                GoToNextStep();
            }
            break;
        default:
            break;
    }
}

void BoxOpeningUI::PlayBoxShake() {
    _boxAnimTween.Kill();
    _openedShown = false;
    if (UiImage* image = _boxImage.Get()) {
        image->SetSprite(_closedBoxSprite);
        image->SetEnabled(_closedBoxSprite != nullptr);
    }
    _boxTweenProgress = 0.0f;
    _state = State::ShakingBox;
    _boxAnimTween = Tween::Float(*this, 0.0f, 1.0f, _shackingAnimDuration, [this](float progress) {
        _boxTweenProgress = progress;
        UpdateBox();
    });
    _boxAnimTween.OnComplete([this] { GoToNextStep(); });
    // Applies progress 0 at once, so the box doesn't keep the last run's scale and offset until
    // the tween's first tick.
    UpdateBox();
}

void BoxOpeningUI::UpdateBox() {
    UiImage* image = _boxImage.Get();
    if (image == nullptr) {
        return;
    }
    Node& box = image->GetNode();
    // Grows from the start scale to 1: with a start of 0.6, progress 0.5 gives 0.6 + 0.4 * 0.5 =
    // 0.8. The offset below grows with the same progress, from none to the full range.
    const float grown = _starBoxScale + (1.0f - _starBoxScale) * _boxTweenProgress;
    box.SetLocalScale(glm::vec3(grown, grown, 1.0f));
    if (_boxTweenProgress < 1.0f) {
        // A point in the unit disc; the last one stays once the shake is over.
        glm::vec2 point;
        // Redraws points in the square's corners: (0.9, 0.9) gives 1.62 and is thrown away, (0.6,
        // 0.6) gives 0.72 and is kept. No offset is then longer than the range allows.
        do {
            point = {_random.Range(-1.0f, 1.0f), _random.Range(-1.0f, 1.0f)};
        } while (glm::dot(point, point) > 1.0f);
        _shakeDirection = point;
    }
    if (RectTransform* rect = _boxTransform.Get()) {
        rect->SetAnchoredPosition(_shakeDirection * _shakePosRange * _boxTweenProgress);
    }
}

// The canvas fade alone ends this step; the shake has its own handle and moves nothing on. Without
// a canvas the step ends at once.
void BoxOpeningUI::PlayingOpening() {
    SetShown(_vfxs, true);
    if (CongratulationsLights* lights = _lights.Get()) {
        lights->Open();
    }
    if (UiImage* image = _boxImage.Get()) {
        _boxShake.Kill();
        _boxShake = NodeTweens::ShakePosition(image->GetNode(), kShakeSeconds, kShakeStrength, kShakeVibrato, kShakeRandomness);
    }
    SetShown(_fullscreenFlash, true);
    if (AlphaGroup* canvas = _rewardsCanvas.Get()) {
        canvas->GetNode().SetActive(true);
        canvas->SetAlpha(0.0f);
        _boxAnimTween = FadeTo(*canvas, 1.0f, kFadeSeconds);
        _boxAnimTween.OnComplete([this] { GoToNextStep(); });
    } else {
        GoToNextStep();
    }
}

void BoxOpeningUI::ShowOpenedSprite() {
    _openedShown = true;
    if (UiImage* image = _boxImage.Get()) {
        image->SetSprite(_openedBoxSprite);
        image->SetEnabled(_openedBoxSprite != nullptr);
    }
}

void BoxOpeningUI::UpdateMe(float deltaTime) {
    BaseWindow::UpdateMe(deltaTime);
    if (Node* flash = _fullscreenFlash.Get(); flash != nullptr && flash->ActiveSelf()) {
        flash->SetActive(false);  // the flash is one frame long
    }
    // Time counts only within this step, so the delay must run out before the fade ends. With a
    // delay of 0.3 and frames of 0.2, the second frame reaches 0.4 and swaps the picture; after
    // that the condition fails, so it happens once.
    if (_state == State::PlayingOpening && _stateTime < _boxOpeningDelay) {
        _stateTime += deltaTime;
        if (_stateTime >= _boxOpeningDelay) {
            ShowOpenedSprite();
        }
    }
    if (CongratulationsLights* lights = _lights.Get()) {
        lights->UpdateMe(deltaTime);
    }
}

// From the shake it takes three calls to leave: the first jumps to the opening, the second to the
// finished screen, the third closes.
void BoxOpeningUI::Close() {
    if (_state != State::None && _state != State::Played) {
        ForceBoxAnims();
        return;
    }
    BaseWindow::Close();
}

void BoxOpeningUI::ForceBoxAnims() {
    switch (_state) {
        case State::ShakingBox:
            ForceUntilState(State::PlayingOpening);
            break;
        case State::PlayingOpening:
        case State::PlayingRewards:
        case State::PlayingInfoAndButtons:
            ForceUntilState(State::Played);
            break;
        default:
            break;
    }
}

// Puts each step into its end state, then enters the next, until the target is reached. The
// comparison relies on the enum's order.
void BoxOpeningUI::ForceUntilState(State target) {
    while (_state < target) {
        const State before = _state;
        // The step is moved on by hand below, so its tween must not do so a second time. This also
        // stops the fade that entering a step has just started.
        _boxAnimTween.Kill();
        switch (_state) {
            case State::ShakingBox:
                // At full progress UpdateBox() draws no new point and leaves the box at scale 1.
                _boxTweenProgress = 1.0f;
                UpdateBox();
                GoToNextStep();
                break;
            case State::PlayingOpening:
                _boxShake.Complete();
                if (AlphaGroup* canvas = _rewardsCanvas.Get()) {
                    canvas->SetAlpha(1.0f);
                }
                ShowOpenedSprite();
                _stateTime = _boxOpeningDelay;
                GoToNextStep();
                break;
            case State::PlayingRewards:
                if (LevelRewards* panel = _rewards.Get()) {
                    // The report has to arrive before this call returns; otherwise the check below
                    // finds the state unchanged and ends the run.
                    panel->CompleteAnims();  // the last cell's completion moves the state on
                }
                break;
            case State::PlayingInfoAndButtons:
                if (AlphaGroup* info = _infoCanvas.Get()) {
                    info->SetAlpha(1.0f);
                }
                GoToNextStep();
                break;
            default:
                GoToNextStep();
                break;
        }
        if (_state == before) {
            // Nothing moved the sequence on: stop rather than spin, and say where it stuck.
            Debug::LogError(fmt::format("The box opening stuck in {}", EnumName(_state)));
            _state = State::Played;
        }
    }
}

// Tells that the swap took place, even when the opened picture is missing and the image is
// switched off.
bool BoxOpeningUI::OpenedSpriteShown() const { return _openedShown; }

bool BoxOpeningUI::FlashShown() const {
    const Node* flash = _fullscreenFlash.Get();
    return flash != nullptr && flash->ActiveSelf();
}

}  // namespace vh
