# ndk-build settings for libwellbo.so.
APP_ABI := arm64-v8a armeabi-v7a x86_64
# android-21: OpenGL ES 2 (and 3) headers and libGLESv2 are in every platform from here, and it
# is the oldest platform the NDK releases below build for.
APP_PLATFORM := android-21
APP_STL := c++_shared
APP_CPPFLAGS := -std=c++17 -frtti -fexceptions
APP_BUILD_SCRIPT := $(call my-dir)/Android.mk

# The NDK release the code needs: r26 or later. The game formats floating-point numbers with
# std::to_chars and walks folders with std::filesystem; older NDKs' libc++ lacks the one or the
# other on some ABIs. An older NDK stops here instead of failing somewhere in the compile.
WELLBO_MIN_NDK_MAJOR := 26
WELLBO_NDK_MAJOR := $(shell sed -n 's/^Pkg\.Revision *= *\([0-9][0-9]*\).*/\1/p' '$(NDK_ROOT)/source.properties' 2>/dev/null)
ifeq ($(WELLBO_NDK_MAJOR),)
$(warning the NDK release could not be read from $(NDK_ROOT)/source.properties; r$(WELLBO_MIN_NDK_MAJOR) or later is needed)
else ifeq ($(shell test '$(WELLBO_NDK_MAJOR)' -ge $(WELLBO_MIN_NDK_MAJOR) && echo yes),)
$(error NDK r$(WELLBO_NDK_MAJOR) is too old for libwellbo.so: r$(WELLBO_MIN_NDK_MAJOR) or later is needed)
endif
