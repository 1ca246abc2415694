# ndk-build settings for libwellbo.so.
APP_ABI := arm64-v8a armeabi-v7a x86_64
# android-21: OpenGL ES 2 (and 3) headers and libGLESv2 are in every platform from here.
APP_PLATFORM := android-21
APP_STL := c++_shared
APP_CPPFLAGS := -std=c++17 -frtti -fexceptions
APP_BUILD_SCRIPT := $(call my-dir)/Android.mk
