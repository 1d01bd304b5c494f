# Warnings are errors, and rule arithmetic stays in single precision in the written order.
add_compile_options(-Wall -Wextra -Werror -ffp-contract=off -fno-fast-math -funsigned-char)
if(VH_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    add_link_options(-fsanitize=address,undefined)
endif()
find_program(VH_MOLD mold)
if(VH_MOLD)
    add_link_options(-fuse-ld=mold)
endif()
# Programs record only the libraries they call into, with optimised, GNU-hashed symbol tables: every needless
# library is one more the loader opens and relocates before the first frame.
add_link_options(-Wl,--as-needed -Wl,-O1 -Wl,--hash-style=gnu)
