# Cross-compiles for the handheld with what build-compiler and build-libraries installed into the
# folders VELMAR_COMPILER and VELMAR_LIBRARIES. scripts/handheld passes both.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES VELMAR_COMPILER VELMAR_LIBRARIES)

set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR mipsel)
set(CMAKE_C_COMPILER ${VELMAR_COMPILER}/bin/mipsel-linux-musl-gcc)
set(CMAKE_CXX_COMPILER ${VELMAR_COMPILER}/bin/mipsel-linux-musl-g++)
set(CMAKE_CXX_FLAGS_INIT "-ffunction-sections -fdata-sections")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -Wl,--gc-sections")

# Programs come from this machine; headers and libraries never do.
set(CMAKE_FIND_ROOT_PATH ${VELMAR_LIBRARIES})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(ENV{PKG_CONFIG_LIBDIR} ${VELMAR_LIBRARIES}/lib/pkgconfig)
set(ENV{PKG_CONFIG_PATH} "")

# Runs the generators and the tests. Like the handheld's processor, the 4Kc has no FPU.
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-mipsel -cpu 4Kc)
