find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(CLI11 REQUIRED)
find_package(ZLIB REQUIRED)

pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf SDL2_mixer)
pkg_check_modules(GLES REQUIRED IMPORTED_TARGET glesv2)
pkg_check_modules(TINYXML2 REQUIRED IMPORTED_TARGET tinyxml2)

find_path(RAPIDJSON_INCLUDE_DIR rapidjson/document.h REQUIRED)
find_path(JNI_INCLUDE_DIR jni.h HINTS "$ENV{JAVA_HOME}/include" /usr/lib/jvm/default-java/include REQUIRED)
add_library(jni_headers INTERFACE)
target_include_directories(jni_headers SYSTEM INTERFACE "${JNI_INCLUDE_DIR}" "${JNI_INCLUDE_DIR}/linux")

find_file(KESTRIX_FONT wqy-microhei.ttc PATHS /usr/share/fonts/truetype/wqy REQUIRED)
