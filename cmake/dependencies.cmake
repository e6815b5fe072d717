find_package(PkgConfig REQUIRED)
find_package(Python3 REQUIRED COMPONENTS Interpreter)

find_package(box2d REQUIRED)
find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(OpenSSL REQUIRED)
pkg_check_modules(stb REQUIRED IMPORTED_TARGET stb)

find_package(CLI11 REQUIRED)
pkg_check_modules(desktop REQUIRED IMPORTED_TARGET sdl2 SDL2_mixer sndfile egl glesv2 pangocairo libcurl)
# Their only flags ask for threads, which the C library always has, and would rule out the precompiled headers.
set_property(TARGET PkgConfig::desktop PROPERTY INTERFACE_COMPILE_OPTIONS "")

find_package(GTest REQUIRED)
pkg_check_modules(httplib REQUIRED IMPORTED_TARGET cpp-httplib)
