# The host tests run a real Java VM, with the small host in java/ on its class path.
find_package(Java REQUIRED COMPONENTS Development)
find_library(JVM_LIBRARY jvm HINTS "${JNI_INCLUDE_DIR}/../lib/server" REQUIRED)

file(GLOB_RECURSE host_sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_LIST_DIR}/java/*.java")
set(host_classes "${CMAKE_CURRENT_BINARY_DIR}/java")
add_custom_command(OUTPUT "${host_classes}/org/kestrix/engine/CallLog.class"
    COMMAND "${Java_JAVAC_EXECUTABLE}" --release 11 -Xlint:all -Werror -d "${host_classes}" ${host_sources}
    DEPENDS ${host_sources}
    COMMENT "Compiling the test host"
    VERBATIM)

target_sources(host_tests PRIVATE "${host_classes}/org/kestrix/engine/CallLog.class")
target_link_libraries(host_tests PRIVATE "${JVM_LIBRARY}")
target_compile_definitions(host_tests PRIVATE KESTRIX_HOST_CLASSES="${host_classes}")
