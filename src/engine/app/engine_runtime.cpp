#include "engine/app/engine_runtime.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <set>
#include <thread>

#include "engine/animation/animation_step.h"
#include "engine/app/frame_pace.h"
#include "engine/assets/scene_manager.h"
#include "engine/assets/template_library.h"
#include "engine/audio/audio.h"
#include "engine/core/content_root.h"
#include "base/logging/error_sink.h"
#include "engine/input/input_collector.h"
#include "engine/particles/effect_random.h"
#include "engine/platform/http_client.h"
#include "engine/platform/platform_services.h"
#include "engine/platform/preferences.h"
#include "engine/platform/screen_policy.h"
#include "engine/render/atlas_loader.h"
#include "engine/render/display.h"
#include "engine/render/sprite_library.h"
#include "engine/scene/frame_clock.h"
#include "engine/scene/world.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/text_resources.h"
#include "engine/tween/tween_clock.h"
#include "engine/ui/ui_system.h"

namespace vh {
namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;
/// How often a resting screen looks again while an answer is on its way: nothing says when it comes.
constexpr double kAwaitingAnswerSeconds = 0.1;

/// Seconds to the next whole second of the wall clock, where every clock and countdown on screen changes.
double SecondsToNextWallSecond() {
    using namespace std::chrono;
    const auto sinceEpoch = system_clock::now().time_since_epoch();
    const auto intoSecond = sinceEpoch - duration_cast<seconds>(sinceEpoch);
    // A hair past the turn, so that the look finds the new second rather than the end of the old one.
    return 1.0 - duration<double>(intoSecond).count() + 0.001;
}

/// Starts decoding the pictures of some atlas pages on worker threads; the first frame that draws them waits only
/// for what is not done by then.
void PrefetchPages(const std::vector<std::string>& pages) {
    if (pages.empty()) {
        return;
    }
    const SpriteLibrary& library = SpriteLibrary::Instance();
    std::set<const Texture*> started;
    for (const std::string& name : library.Names()) {
        const SpriteHandle sprite = library.Find(name);
        if (!sprite || std::find(pages.begin(), pages.end(), sprite->page) == pages.end()) {
            continue;
        }
        const TextureHandle& texture = sprite->Texture();
        if (texture && started.insert(texture.get()).second) {
            texture->Prefetch();
        }
    }
}

}  // namespace

struct EngineRuntime::Impl {
    RuntimeOptions options;
    // The sink first and gone last: everything after it may log while it starts or ends.
    ErrorSink errors;
    OutsideCalls calls;
    std::unique_ptr<Preferences> prefs;
    WallClock clock = WallClock::System();
    // The world outlives the systems that hooked into it only in the order of these members' destruction, which
    // runs bottom to top: the display and the other attached facilities go before the world.
    World world;
    FrameClock frameClock = FrameClock::Real();
    InputCollector input;
    std::unique_ptr<Audio> audio;
    std::unique_ptr<Display> display;
    std::unique_ptr<TemplateLibrary> templates;
    std::unique_ptr<SceneManager> scenes;
    std::unique_ptr<HttpClient> http;
    std::unique_ptr<LocalStore> store;
    std::unique_ptr<LocalRewardedVideo> video;
    std::unique_ptr<LocalShareSheet> share;
    std::unique_ptr<LocalLinkOpener> links;
    glm::ivec2 size{1280, 720};
    float dpi = 96.0f;
    glm::vec2 safeOrigin{0.0f};
    glm::vec2 safeSize{-1.0f};  // negative: the whole screen
    int uiBridge = 0;
    FramePace pace;

    explicit Impl(const RuntimeOptions& opts) : options(opts), errors(opts.echoErrors) {}

    ~Impl() {
        world.RemoveSystem(uiBridge);
        world.Clear();  // Components end while the facilities they use are still here.
        scenes.reset();
        display.reset();
    }

    void FeedUi() {
        for (UiSystem* ui : *world.ObjectsOfType<UiSystem>()) {
            ui->SetScreenSize(glm::vec2(size));
            ui->SetSafeArea(UiRect{safeOrigin, safeSize.x < 0 ? glm::vec2(size) : safeOrigin + safeSize});
            ui->SetInputSource(&input.State());
        }
    }
};

EngineRuntime::EngineRuntime(std::unique_ptr<Impl> impl) : _impl(std::move(impl)) {}

EngineRuntime::~EngineRuntime() = default;

std::unique_ptr<EngineRuntime> EngineRuntime::Create(const RuntimeOptions& options, std::string* failure) {
    InputCollector::ConfigureSdlHints();
    auto impl = std::make_unique<Impl>(options);
    Impl& r = *impl;
    r.size = options.size;

    const Folders folders = Folders::FromSystem(options.contentRoot, options.appName, options.appName, options.dataDir);
    std::string refusal;
    r.prefs = Preferences::Open(folders.persistent, &refusal);
    if (!r.prefs) {
        if (failure) {
            *failure = refusal.empty() ? "the data folder cannot be used: " + folders.persistent : refusal;
        }
        return nullptr;
    }
    if (!options.clock.empty()) {
        auto injected = WallClock::Injected(options.clock);
        if (!injected) {
            if (failure) {
                *failure = "the clock '" + options.clock + "' is not a local time of the form 2027-01-31T12:00:00";
            }
            return nullptr;
        }
        r.clock = *injected;
    }
    r.frameClock = options.driven ? FrameClock::Driven() : FrameClock::Real();

    // The effects' own random streams start from the injected seed, so the same seed draws the same sparks.
    EffectRandom::Reseed(static_cast<uint32_t>(options.seed));
    TweenClock::ResetAll(static_cast<uint32_t>(options.seed));
    r.input.AttachTo(r.world);
    TweenClock::Install(r.world);
    AnimationStep::Install(r.world);
    r.audio = std::make_unique<Audio>();
    r.audio->AttachTo(r.world);
    r.http = std::make_unique<HttpClient>(&r.calls);
    r.http->AttachTo(r.world);
    r.store = std::make_unique<LocalStore>(r.calls, std::vector<Product>{});
    r.video = std::make_unique<LocalRewardedVideo>(r.calls);
    r.share = std::make_unique<LocalShareSheet>(r.calls, folders.persistent);
    r.links = std::make_unique<LocalLinkOpener>(r.calls, !options.driven);

    // The atlas manifests are read while the GL driver starts, on a second thread: nothing else touches the sprite
    // library until both are done. The density is guessed from what is known before the window opens and checked
    // after; a window that turns out larger or denser reads them again. The first pages' pictures start decoding
    // from that thread too, so they are ready by the time the first frame draws them.
    const int guessedDensity = AtlasLoader::ChooseDensity(options.size, options.dpi.value_or(96.0f));
    std::thread atlases;
    std::thread beside;
    auto startAtlases = [&] {
        if (options.besideDisplayStart) {
            beside = std::thread(options.besideDisplayStart);
        }
        if (!options.atlasRoot.empty()) {
            atlases = std::thread([root = options.atlasRoot, guessedDensity, pages = options.prefetchPages] {
                AtlasLoader::LoadAll(SpriteLibrary::Instance(), root, guessedDensity);
                PrefetchPages(pages);
                // The typeface and the first glyph page are made here too, before any label needs them.
                if (GlyphAtlas* glyphs = TextResources::Shared().Atlas()) {
                    glyphs->MakeFirstPage();
                }
            });
        }
    };
    if (!options.display) {
        startAtlases();
    } else {
        DisplayOptions display;
        display.title = options.appName;
        display.size = options.size;
        display.visible = !options.driven;
        display.fullscreen = options.fullscreen;
        r.display = Display::Open(display, startAtlases);
        if (r.display) {
            r.display->Attach(r.world);
            r.size = r.display->Size();
        }
    }
    r.dpi = options.dpi.value_or(r.display && !options.driven ? r.display->Dpi() : 96.0f);
    r.input.SetDpi(r.dpi);

    if (beside.joinable()) {
        beside.join();
    }
    if (atlases.joinable()) {
        atlases.join();
        const int density = AtlasLoader::ChooseDensity(r.size, r.dpi);
        if (density != guessedDensity) {
            // Each sprite is replaced by its namesake of the same page at the right density.
            AtlasLoader::LoadAll(SpriteLibrary::Instance(), options.atlasRoot, density);
            PrefetchPages(options.prefetchPages);
        }
    }
    ContentRoot::Set(options.contentRoot);
    r.templates = std::make_unique<TemplateLibrary>(
        options.templatesRoot.empty() ? options.contentRoot + "/templates" : options.templatesRoot);
    r.scenes = std::make_unique<SceneManager>(
        r.world, *r.templates, options.scenesRoot.empty() ? options.contentRoot + "/scenes" : options.scenesRoot);

    // After the input state is built and before the UI dispatches it, every UI system gets the frame's screen.
    Impl* raw = &r;
    r.uiBridge = r.world.AddSystem(FrameStep::Input, [raw](const FrameTime&) { raw->FeedUi(); }, -500);
    // A tween running while the picture stays the same moves what cannot be seen: what it may change is due at
    // the end of its delay, of a loop or of itself.
    r.pace.AddSource([] { return TweenClock::SecondsUntilDue(); });
    r.pace.AddSource([raw]() -> std::optional<double> {
        return raw->http->InFlight() > 0 ? std::optional<double>(kAwaitingAnswerSeconds) : std::nullopt;
    });
    return std::unique_ptr<EngineRuntime>(new EngineRuntime(std::move(impl)));
}

World& EngineRuntime::GetWorld() { return _impl->world; }
InputCollector& EngineRuntime::Input() { return _impl->input; }
Display* EngineRuntime::GetDisplay() { return _impl->display.get(); }
Audio& EngineRuntime::GetAudio() { return *_impl->audio; }
TemplateLibrary& EngineRuntime::Templates() { return *_impl->templates; }
SceneManager& EngineRuntime::Scenes() { return *_impl->scenes; }
ErrorSink& EngineRuntime::Errors() { return _impl->errors; }
Preferences& EngineRuntime::Prefs() { return *_impl->prefs; }
HttpClient& EngineRuntime::Http() { return *_impl->http; }
LocalStore& EngineRuntime::Store() { return *_impl->store; }
LocalRewardedVideo& EngineRuntime::Video() { return *_impl->video; }
LocalShareSheet& EngineRuntime::Share() { return *_impl->share; }
LocalLinkOpener& EngineRuntime::Links() { return *_impl->links; }
OutsideCalls& EngineRuntime::Calls() { return _impl->calls; }
WallClock& EngineRuntime::Clock() { return _impl->clock; }
const RuntimeOptions& EngineRuntime::Options() const { return _impl->options; }
glm::ivec2 EngineRuntime::ScreenSize() const { return _impl->size; }
float EngineRuntime::Dpi() const { return _impl->dpi; }

void EngineRuntime::Resize(glm::ivec2 size) {
    _impl->size = size;
    if (_impl->display) {
        _impl->display->Resize(size);
    }
    BindUi();
}

void EngineRuntime::SetSafeArea(glm::vec2 origin, glm::vec2 size) {
    _impl->safeOrigin = origin;
    _impl->safeSize = size;
    BindUi();
}

void EngineRuntime::BindUi() { _impl->FeedUi(); }

void EngineRuntime::RunFrames(uint64_t frames) {
    for (uint64_t i = 0; i < frames && !_impl->world.QuitRequested(); ++i) {
        _impl->world.Tick(kFrameSeconds);
    }
}

void EngineRuntime::Away(double seconds) {
    _impl->world.PostFocus(false);
    RunFrames(1);
    _impl->clock.Skip(seconds);
    _impl->world.PostFocus(true);
    RunFrames(1);
}

void EngineRuntime::Quit() { _impl->world.PostQuit(); }

void EngineRuntime::AddDueSource(std::function<std::optional<double>()> secondsUntilDue) {
    _impl->pace.AddSource(std::move(secondsUntilDue));
}

int EngineRuntime::RunWindowed() {
    Impl& r = *_impl;
    using Clock = std::chrono::steady_clock;
    auto nextFrame = Clock::now();
    // The longest frame the clock may report: after a rest, the rest itself counts, so that time on screen and
    // the game's timers keep up with the wall clock.
    double longestFrame = FrameClock::kLongestFrame;
    while (!r.world.QuitRequested()) {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            if (r.input.HandleSdlEvent(event, glm::vec2(r.size))) {
                continue;
            }
            if (event.type == SDL_QUIT) {
                r.world.PostQuit();
            } else if (event.type == SDL_WINDOWEVENT) {
                switch (event.window.event) {
                    case SDL_WINDOWEVENT_SIZE_CHANGED:
                        if (r.display) {
                            // The layout follows the window's pixels, which the event's size need not be.
                            r.display->FollowWindow();
                            r.size = r.display->Size();
                            BindUi();
                        } else {
                            Resize({event.window.data1, event.window.data2});
                        }
                        break;
                    case SDL_WINDOWEVENT_EXPOSED:
                    case SDL_WINDOWEVENT_SHOWN:
                    case SDL_WINDOWEVENT_RESTORED:
                        // The window system may have dropped what the window showed: draw the next frame anew.
                        if (r.display) {
                            r.display->Invalidate();
                        }
                        break;
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                        r.world.PostFocus(false);
                        break;
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                        r.world.PostFocus(true);
                        break;
                    default:
                        break;
                }
            }
        }
        const uint64_t keptBefore = r.display ? r.display->FramesKept() : 0;
        r.world.Tick(r.frameClock.NextDelta(longestFrame));
        longestFrame = FrameClock::kLongestFrame;
        // A screen that has shown the same picture for a while rests: rather than gather frame after frame only to
        // find them unchanged, it waits for input until the first thing due to change the picture on its own (a
        // timer's end, the next second of a countdown). The first changed frame brings the full frame rate back.
        r.pace.Frame(r.display && r.display->FramesKept() > keptBefore);
        if (r.pace.Resting()) {
            const double rest = r.pace.RestSeconds(SecondsToNextWallSecond());
            SDL_WaitEventTimeout(nullptr, static_cast<int>(std::ceil(rest * 1000.0)));
            longestFrame = rest + FrameClock::kLongestFrame;
            nextFrame = Clock::now();
            continue;
        }
        // The asked frame rate without busy waiting; a slow frame is not made up for.
        nextFrame += std::chrono::microseconds(1'000'000 / ScreenPolicy::TargetFrameRate());
        const auto now = Clock::now();
        if (nextFrame > now) {
            std::this_thread::sleep_until(nextFrame);
        } else {
            nextFrame = now;
        }
    }
    r.prefs->Flush();
    return 0;
}

}  // namespace vh
