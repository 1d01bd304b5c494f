#pragma once

// The game's outside, as interfaces with local providers. Nothing here charges money, shows a real advert or needs
// a network: the local store and video ads hold each request until the game's own sheet or placard answers it, the
// share sheet saves the file and says where, and links open only when the provider is told it may.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/ref.h"
#include "engine/platform/outside_calls.h"

namespace vh {

// --- Store ----------------------------------------------------------------------------------------------------------

struct Product {
    std::string id;
    std::string priceText;  ///< as the store shows it, currency included ("$4.99")
    double price = 0.0;     ///< the decimal amount
};

enum class PurchaseOutcome : uint8_t { Bought, Cancelled, Failed };

class Store {
public:
    using Done = std::function<void(PurchaseOutcome)>;
    virtual ~Store() = default;
    [[nodiscard]] virtual std::optional<Product> FindProduct(std::string_view id) const = 0;
    /// Asks to buy; `done` is called once with the outcome, unless its owner is gone by then.
    virtual void Purchase(std::string_view id, const Owned& owner, Done done) = 0;
};

/// A store that says what it is: every purchase is recorded and waits for the game's sheet ("Test purchase,
/// nothing is charged", Buy or Cancel) to answer it.
class LocalStore final : public Store {
public:
    LocalStore(OutsideCalls& calls, std::vector<Product> products) : _calls(calls), _products(std::move(products)) {}

    [[nodiscard]] std::optional<Product> FindProduct(std::string_view id) const override;
    void Purchase(std::string_view id, const Owned& owner, Done done) override;

    /// The product of the purchase waiting for an answer, if any.
    [[nodiscard]] std::optional<std::string> Waiting() const;
    /// The sheet's answer to the oldest waiting purchase.
    void Answer(bool buy);
    /// Called when a purchase starts waiting, so the game can show its sheet.
    std::function<void(const Product&)> onAsk;

private:
    struct Request {
        std::string id;
        std::weak_ptr<const void> owner;
        Done done;
    };
    OutsideCalls& _calls;
    std::vector<Product> _products;
    std::vector<Request> _waiting;
};

// --- Rewarded video -------------------------------------------------------------------------------------------------

enum class VideoOutcome : uint8_t { Watched, ClosedEarly, Failed };

class RewardedVideo {
public:
    using Done = std::function<void(VideoOutcome)>;
    virtual ~RewardedVideo() = default;
    [[nodiscard]] virtual bool Ready() const = 0;
    virtual void Show(std::string_view placement, const Owned& owner, Done done) = 0;
};

/// Video ads that say what they are: each showing is recorded and waits for the game's placard, which may be closed
/// early, to finish it.
class LocalRewardedVideo final : public RewardedVideo {
public:
    explicit LocalRewardedVideo(OutsideCalls& calls) : _calls(calls) {}
    [[nodiscard]] bool Ready() const override { return true; }
    void Show(std::string_view placement, const Owned& owner, Done done) override;

    [[nodiscard]] bool Showing() const { return !_waiting.empty(); }
    /// The placard ends: watched to the end, or closed early.
    void Finish(bool watched);
    std::function<void(std::string_view placement)> onShow;

private:
    struct Request {
        std::weak_ptr<const void> owner;
        Done done;
    };
    OutsideCalls& _calls;
    std::vector<Request> _waiting;
};

// --- Share sheet, links, clipboard ----------------------------------------------------------------------------------

class ShareSheet {
public:
    virtual ~ShareSheet() = default;
    /// Shares a file's bytes (a screenshot); answers where it went, or nothing when it failed.
    virtual std::optional<std::string> Share(std::string_view fileName, std::span<const uint8_t> bytes) = 0;
};

/// Saves what is shared into a folder and says where it is.
class LocalShareSheet final : public ShareSheet {
public:
    LocalShareSheet(OutsideCalls& calls, std::string folder) : _calls(calls), _folder(std::move(folder)) {}
    std::optional<std::string> Share(std::string_view fileName, std::span<const uint8_t> bytes) override;

private:
    OutsideCalls& _calls;
    std::string _folder;
};

class LinkOpener {
public:
    virtual ~LinkOpener() = default;
    virtual void Open(std::string_view url) = 0;
};

/// Records every link; hands it to the system's browser only when `openForReal` (the game, not a test run).
class LocalLinkOpener final : public LinkOpener {
public:
    LocalLinkOpener(OutsideCalls& calls, bool openForReal) : _calls(calls), _openForReal(openForReal) {}
    void Open(std::string_view url) override;

private:
    OutsideCalls& _calls;
    bool _openForReal;
};

class Clipboard {
public:
    virtual ~Clipboard() = default;
    [[nodiscard]] virtual std::string Text() const = 0;
    virtual void SetText(std::string_view text) = 0;
};

/// The system clipboard through SDL (it needs the video subsystem).
class SdlClipboard final : public Clipboard {
public:
    [[nodiscard]] std::string Text() const override;
    void SetText(std::string_view text) override;
};

/// A clipboard of its own, for runs without a window.
class MemoryClipboard final : public Clipboard {
public:
    [[nodiscard]] std::string Text() const override { return _text; }
    void SetText(std::string_view text) override { _text = std::string(text); }

private:
    std::string _text;
};

// --- Device and folders ---------------------------------------------------------------------------------------------

/// Facts about the device, injected so that a test run is the same on every machine.
struct DeviceFacts {
    std::string deviceId;
    std::string model;
    std::string name;
    std::string systemLanguage = "en";  ///< two letters
    std::string appVersion;
    bool reachable = false;  ///< whether a network is there at all
    float dpi = 96.0f;

    /// The facts of this machine: host name, the first preferred language, a device id kept in `idFile`.
    static DeviceFacts FromSystem(std::string appVersion, const std::string& idFile);
};

/// Where the game reads and writes.
struct Folders {
    std::string data;        ///< the installed, read-only content
    std::string persistent;  ///< saves and preferences
    std::string temp;        ///< may vanish between runs

    /// The usual places: SDL's preference path of the organisation and application for saves, unless
    /// `persistentOverride` is given.
    static Folders FromSystem(std::string dataFolder, const std::string& organisation, const std::string& application,
                              const std::string& persistentOverride = {});
};

}  // namespace vh
