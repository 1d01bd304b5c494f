#pragma once

// Handles that read as null once their object is gone.
//
// An object that others may point at owns a Lifetime. Everyone else keeps a Ref<T>, which checks the lifetime on
// every use: a Ref to a destroyed object compares equal to nullptr, and using it throws NullHandleError, which the
// frame loop catches round each hook. No raw pointer is kept across frames.

#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace vh {

/// Thrown when a null or lapsed handle is used, or a required key is missing.
class NullHandleError final : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

/// The token that marks an object alive. Handles and owned callbacks watch it; it ends when the object ends or when
/// End is called, whichever comes first.
class Lifetime final {
public:
    Lifetime() : _token(std::make_shared<char>(0)) {}
    Lifetime(const Lifetime&) = delete;  // A copy of an object is a new object with a life of its own.
    Lifetime& operator=(const Lifetime&) = delete;
    Lifetime(Lifetime&&) = delete;
    Lifetime& operator=(Lifetime&&) = delete;
    ~Lifetime() = default;

    /// Ends the life early: every handle and owned callback lapses now, although the memory stays until later.
    void End() { _token.reset(); }
    [[nodiscard]] bool Alive() const { return _token != nullptr; }

    /// A watcher that reads as expired once the life ends.
    [[nodiscard]] std::weak_ptr<const void> Watch() const { return _token; }

private:
    std::shared_ptr<char> _token;
};

/// Anything with a Lifetime can be the target of a Ref and the owner of callbacks.
class Owned {
public:
    Owned() = default;
    Owned(const Owned&) {}  // The copy gets a new life.
    Owned& operator=(const Owned&) { return *this; }
    virtual ~Owned() = default;

    [[nodiscard]] const Lifetime& GetLifetime() const { return _lifetime; }
    [[nodiscard]] bool Alive() const { return _lifetime.Alive(); }

protected:
    /// Lets every handle and callback lapse at once, before the memory goes.
    void EndLifetime() { _lifetime.End(); }

private:
    Lifetime _lifetime;
};

/// A checked handle to an Owned object.
template <typename T>
class Ref final {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) { Reset(object); }
    Ref(T& object) { Reset(&object); }

    template <typename U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : _object(other.GetUnchecked()), _watch(other.Watcher()) {}

    void Reset(T* object = nullptr) {
        _object = object;
        _watch = object ? static_cast<const Owned*>(object)->GetLifetime().Watch() : std::weak_ptr<const void>{};
    }

    /// The object, or nullptr when it is gone or was never set.
    [[nodiscard]] T* Get() const { return (_object && !_watch.expired()) ? _object : nullptr; }

    /// The object; throws when it is gone.
    [[nodiscard]] T& operator*() const { return Checked(); }
    [[nodiscard]] T* operator->() const { return &Checked(); }

    explicit operator bool() const { return Get() != nullptr; }
    friend bool operator==(const Ref& ref, std::nullptr_t) { return ref.Get() == nullptr; }
    template <typename U>
    friend bool operator==(const Ref& a, const Ref<U>& b) {
        return a.Get() == b.Get();
    }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

    /// Casts to a derived class; null when the object is not one.
    template <typename U>
    [[nodiscard]] Ref<U> As() const {
        return Ref<U>(dynamic_cast<U*>(Get()));
    }

    // For conversions between handle types only.
    [[nodiscard]] T* GetUnchecked() const { return _object; }
    [[nodiscard]] const std::weak_ptr<const void>& Watcher() const { return _watch; }

private:
    T& Checked() const {
        T* object = Get();
        if (!object) {
            throw NullHandleError(_object ? "use of a destroyed object" : "use of a null handle");
        }
        return *object;
    }

    T* _object = nullptr;
    std::weak_ptr<const void> _watch;
};

}  // namespace vh
