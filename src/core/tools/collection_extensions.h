#pragma once

#include <algorithm>
#include <cstddef>
#include <ranges>
#include <stdexcept>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace vh {

/// Helpers over lists and sequences. Empty inputs give the element type's default value rather than failing, except
/// where a helper needs an element to work on.
class CollectionExtensions {
public:
    CollectionExtensions() = delete;

    /// A missing array is an empty one; a sequence is empty when a walk of it finds no first element. Texts are
    /// told by the text helpers, so that a literal's closing zero is no element.
    template <std::ranges::range Sequence>
    requires(!std::is_convertible_v<const Sequence&, std::string_view>)
    static bool IsNullOrEmpty(const Sequence& sequence) {
        return std::ranges::begin(sequence) == std::ranges::end(sequence);
    }
    template <typename T>
    static bool IsNullOrEmpty(const std::vector<T>* list) {
        return list == nullptr || list->empty();
    }
    template <typename T>
    static T FirstValue(const std::vector<T>& list) {
        return list.empty() ? T{} : list.front();
    }
    template <typename T>
    static T LastValue(const std::vector<T>& list) {
        return list.empty() ? T{} : list.back();
    }
    template <typename T>
    static T PopFirst(std::vector<T>& list) {
        if (list.empty()) {
            return T{};
        }
        T first = std::move(list.front());
        list.erase(list.begin());
        return first;
    }
    /// A new list of the same elements; elements that are shared pointers stay shared.
    template <typename T>
    static std::vector<T> Copy(const std::vector<T>& list) {
        return list;
    }
    template <typename T>
    static std::vector<T> Copy(const std::vector<T>& list, std::size_t sourceIndex, std::size_t length) {
        return std::vector<T>(list.begin() + static_cast<std::ptrdiff_t>(sourceIndex),
                              list.begin() + static_cast<std::ptrdiff_t>(sourceIndex + length));
    }
    template <typename T>
    static std::vector<T> Inverted(const std::vector<T>& list) {
        return std::vector<T>(list.rbegin(), list.rend());
    }
    template <typename T>
    static std::vector<T> Combine(const std::vector<T>& first, const std::vector<T>& second) {
        std::vector<T> combined = first;
        combined.insert(combined.end(), second.begin(), second.end());
        return combined;
    }
    template <typename T>
    static int IndexOf(const std::vector<T>& list, const T& element) {
        const auto found = std::ranges::find(list, element);
        return found == list.end() ? -1 : static_cast<int>(found - list.begin());
    }
    /// Both items must be in the list.
    template <typename T>
    static void Swap(std::vector<T>& list, const T& item0, const T& item1) {
        const int index0 = IndexOf(list, item0);
        const int index1 = IndexOf(list, item1);
        if (index0 < 0 || index1 < 0) {
            throw std::invalid_argument("Swap of an item that is not in the list");
        }
        T first = item0;
        T second = item1;
        list[static_cast<std::size_t>(index0)] = std::move(second);
        list[static_cast<std::size_t>(index1)] = std::move(first);
    }
    template <std::ranges::range Sequence, typename Action>
    static void ForEach(Sequence&& sequence, Action&& action) {
        for (auto&& element : sequence) {
            action(element);
        }
    }
    /// The element with the greatest key; the earlier wins a tie. An empty sequence throws.
    template <typename T, typename Selector>
    static const T& MaxObject(const std::vector<T>& source, Selector selector) {
        if (source.empty()) {
            throw std::logic_error("Sequence is empty.");
        }
        const T* best = &source.front();
        auto bestKey = selector(*best);
        for (const T& element : source) {
            auto key = selector(element);
            if (key > bestKey) {
                best = &element;
                bestKey = key;
            }
        }
        return *best;
    }
};

}  // namespace vh
