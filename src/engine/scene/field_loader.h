#pragma once

// Loads the authored fields of a reflected class from XML attributes. An attribute names a field without its
// leading underscore (`_itemTemplate` is written itemTemplate="..."). Values take the forms of field_text.h;
// `Ref<Node>` and `Ref<SomeComponent>` are written "#Name" (a node of the same template) and bound once the tree is
// built; an empty value leaves the reference null.

#include <fmt/format.h>

#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "base/reflection.h"
#include "engine/scene/field_text.h"
#include "engine/scene/load_context.h"
#include "engine/scene/node.h"

namespace vh {

/// The attribute name of a field: its declared name without a leading underscore.
constexpr std::string_view AuthoredName(std::string_view fieldName) {
    return (!fieldName.empty() && fieldName.front() == '_') ? fieldName.substr(1) : fieldName;
}

namespace detail {

template <typename T>
std::string_view WantedName() {
    if constexpr (std::is_same_v<T, Node>) {
        return "Node";
    } else if constexpr (requires { T::kTypeName; }) {
        return T::kTypeName;
    } else if constexpr (Reflected<T>) {
        return TypeNameOf<T>();
    } else {
        return "component of the wanted class";
    }
}

template <typename T>
bool BindReference(Ref<T>& ref, Node& node) {
    if constexpr (std::is_same_v<T, Node>) {
        ref.Reset(&node);
        return true;
    } else {
        static_assert(std::is_base_of_v<Component, T>, "a Ref field points at a node or a component");
        T* component = node.GetComponent<T>();
        ref.Reset(component);
        return component != nullptr;
    }
}

/// Defers one "#Name" reference; false when the text is not of that form. `member` is the field as a whole and
/// `serial` its load, so that a reference of an overridden load is dropped instead of written into a field that has
/// changed since.
template <typename T>
bool DeferReference(std::string_view text, Ref<T>& ref, std::string_view field, int line, LoadContext& context,
                    const void* member, int serial) {
    text = TrimText(text);
    if (text.size() < 2 || text.front() != '#') {
        return false;
    }
    context.Defer({.target = std::string(text.substr(1)),
                   .field = std::string(field),
                   .wanted = std::string(WantedName<T>()),
                   .file = {},
                   .line = line,
                   .scope = nullptr,
                   .bind = [&ref](Node& node) { return BindReference(ref, node); },
                   .member = member,
                   .serial = serial});
    return true;
}

template <typename Member>
bool LoadMember(Member& member, const XmlAttribute& attribute, LoadContext& context) {
    if constexpr (IsRef<Member>::value) {
        member.Reset();
        const int serial = context.MarkLoad(&member);
        return TrimText(attribute.value).empty() ||
               DeferReference(attribute.value, member, attribute.name, attribute.line, context, &member, serial);
    } else if constexpr (IsRefVector<Member>::value) {
        const auto parts = SplitList(attribute.value, ListSeparator::Words);
        const int serial = context.MarkLoad(&member);
        member.clear();
        member.resize(parts.size());  // Sized first: the deferred binds keep pointers into it.
        for (std::size_t i = 0; i < parts.size(); ++i) {
            if (!DeferReference(parts[i], member[i], attribute.name, attribute.line, context, &member, serial)) {
                member.clear();
                return false;
            }
        }
        return true;
    } else {
        return ParseFieldValue(attribute.value, member);
    }
}

template <typename Member>
std::string ExpectedFormOf() {
    if constexpr (IsRef<Member>::value) {
        return "a reference #Name";
    } else if constexpr (IsRefVector<Member>::value) {
        return "references #Name separated by commas";
    } else {
        return ExpectedForm<Member>();
    }
}

}  // namespace detail

/// Loads one attribute into the field of that name. Returns false when T has no such field; a value that does not
/// fit is reported (with file and line) and leaves the field as it was.
template <Reflected T>
bool LoadField(T& object, const XmlAttribute& attribute, LoadContext& context, std::string_view typeName) {
    bool found = false;
    ForEachMember(object, [&](const auto& field, auto& member) {
        if (found || AuthoredName(field.name) != attribute.name) {
            return;
        }
        found = true;
        using Member = std::remove_cvref_t<decltype(member)>;
        if (!detail::LoadMember(member, attribute, context)) {
            context.Error(attribute.line, fmt::format("bad value '{}' for '{}' of {}: expected {}", attribute.value,
                                                      attribute.name, typeName, detail::ExpectedFormOf<Member>()));
        }
    });
    return found;
}

/// Loads every attribute into the fields of the same names; an attribute that names no field is an error.
template <typename T>
void LoadFields(T& object, std::span<const XmlAttribute> attributes, LoadContext& context, std::string_view typeName) {
    for (const XmlAttribute& attribute : attributes) {
        bool found = false;
        if constexpr (Reflected<T>) {
            found = LoadField(object, attribute, context, typeName);
        }
        if (!found) {
            context.Error(attribute.line, fmt::format("unknown attribute '{}' on {}", attribute.name, typeName));
        }
    }
}

}  // namespace vh
