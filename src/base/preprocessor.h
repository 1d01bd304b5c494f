#pragma once

// A for-each over macro arguments, good for a few hundred arguments: enumerations here run past one hundred values.
#define VH_PP_PARENS ()
#define VH_PP_EXPAND(...) VH_PP_EXPAND4(VH_PP_EXPAND4(VH_PP_EXPAND4(VH_PP_EXPAND4(__VA_ARGS__))))
#define VH_PP_EXPAND4(...) VH_PP_EXPAND3(VH_PP_EXPAND3(VH_PP_EXPAND3(VH_PP_EXPAND3(__VA_ARGS__))))
#define VH_PP_EXPAND3(...) VH_PP_EXPAND2(VH_PP_EXPAND2(VH_PP_EXPAND2(VH_PP_EXPAND2(__VA_ARGS__))))
#define VH_PP_EXPAND2(...) VH_PP_EXPAND1(VH_PP_EXPAND1(VH_PP_EXPAND1(VH_PP_EXPAND1(__VA_ARGS__))))
#define VH_PP_EXPAND1(...) __VA_ARGS__

/// Calls macro(context, item) for each item.
#define VH_PP_FOR_EACH(macro, context, ...) \
    __VA_OPT__(VH_PP_EXPAND(VH_PP_FOR_EACH_HELPER(macro, context, __VA_ARGS__)))
#define VH_PP_FOR_EACH_HELPER(macro, context, a1, ...) \
    macro(context, a1) __VA_OPT__(VH_PP_FOR_EACH_AGAIN VH_PP_PARENS(macro, context, __VA_ARGS__))
#define VH_PP_FOR_EACH_AGAIN() VH_PP_FOR_EACH_HELPER
