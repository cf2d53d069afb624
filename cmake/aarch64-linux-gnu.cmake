# Cross build for 64-bit ARM with Debian's g++-aarch64-linux-gnu, linked
# statically so that qemu-aarch64-static runs the programs without an ARM
# root. The arm64 MPFR and GMP come from Debian's multiarch packages
# (libmpfr-dev:arm64, libgmp-dev:arm64) in /usr/lib/aarch64-linux-gnu.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
