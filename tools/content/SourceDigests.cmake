# Writes to OUTPUT one initialiser for each of FILES: its path below ROOT and its SHA-1.
set(rows "")
foreach(file IN LISTS FILES)
    file(SHA1 "${file}" digest)
    file(RELATIVE_PATH name "${ROOT}" "${file}")
    string(APPEND rows "{\"${name}\", \"${digest}\"},\n")
endforeach()
file(WRITE "${OUTPUT}" "${rows}")
