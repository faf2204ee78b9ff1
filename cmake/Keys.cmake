# The cipher keys, shared by the game and the content builder. Linking `cipher_keys` defines both as string literals.
set(KESTRIX_SAVE_KEY "vexil-drumanto" CACHE STRING "Key of the save file; saves written with another key are lost")
set(KESTRIX_RESOURCE_KEY "pirzo-tuvek" CACHE STRING "Key of the enciphered resources")

add_library(cipher_keys INTERFACE)
target_compile_definitions(cipher_keys INTERFACE
    KESTRIX_SAVE_KEY="${KESTRIX_SAVE_KEY}"
    KESTRIX_RESOURCE_KEY="${KESTRIX_RESOURCE_KEY}")
