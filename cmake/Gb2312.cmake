# Writes the table behind game/data/Gb2312Literal.h. This happens while configuring, so that tools which read the
# sources without building them find it too.
set(table "${CMAKE_BINARY_DIR}/include/generated/Gb2312Table.h")
set(generator "${CMAKE_CURRENT_LIST_DIR}/Gb2312Table.cpp")
if("${generator}" IS_NEWER_THAN "${table}")
    try_run(status compiled SOURCES "${generator}" NO_CACHE RUN_OUTPUT_VARIABLE text)
    if(NOT compiled OR NOT status EQUAL 0)
        message(FATAL_ERROR "Could not make the GB2312 table; iconv must know that encoding")
    endif()
    file(WRITE "${table}" "${text}")
endif()

add_library(gb2312_table INTERFACE)
target_include_directories(gb2312_table INTERFACE "${CMAKE_BINARY_DIR}/include")
