# ndk-build description of libwellbo.so for the Android app (run from the app's project with
# NDK_PROJECT_PATH pointing at this repository's root; Application.mk sets C++17 and the ABIs).
#
# The engine's third-party libraries come as prebuilt modules of the same names, found on
# NDK_MODULE_PATH: SDL2, SDL2_image, SDL2_mixer, SDL2_ttf, box2d, curl, plist, sqlite3.

LOCAL_PATH := $(call my-dir)
WELLBO_ROOT := $(LOCAL_PATH)/..

include $(CLEAR_VARS)

LOCAL_MODULE := wellbo

# Every .cpp of the game and of the engine (the engine's test harness and the game's test
# doubles in Classes/testing excluded), and this folder's JNI glue. engine/render brings the
# OpenGL ES 2 backend (engine/render/gles2) the library draws with; its EGL offscreen context
# (gles2/egl) is for the desktop tests only. The sound goes through the app's Java class
# com.quillet.frondel.lib.GameSound (JNI calls in JniSound.cpp, driven by
# engine/audio/PlatformAudioPlayer): nothing to link for it; SDL2_mixer stays for the desktop
# player's code.
wellbo_find_cpp = $(shell find $(1) -name '*.cpp' -not -path '*/gles2/egl/*' -not -path '*/testing/*' 2>/dev/null)
WELLBO_SOURCES := \
    $(call wellbo_find_cpp,$(WELLBO_ROOT)/Classes) \
    $(call wellbo_find_cpp,$(WELLBO_ROOT)/engine/core) \
    $(call wellbo_find_cpp,$(WELLBO_ROOT)/engine/actions) \
    $(call wellbo_find_cpp,$(WELLBO_ROOT)/engine/input) \
    $(call wellbo_find_cpp,$(WELLBO_ROOT)/engine/ui) \
    $(call wellbo_find_cpp,$(WELLBO_ROOT)/engine/platform) \
    $(call wellbo_find_cpp,$(WELLBO_ROOT)/engine/services) \
    $(call wellbo_find_cpp,$(WELLBO_ROOT)/engine/audio) \
    $(call wellbo_find_cpp,$(WELLBO_ROOT)/engine/render) \
    $(wildcard $(LOCAL_PATH)/*.cpp)
LOCAL_SRC_FILES := $(WELLBO_SOURCES:$(LOCAL_PATH)/%=%)

LOCAL_C_INCLUDES := $(WELLBO_ROOT) $(WELLBO_ROOT)/Classes $(LOCAL_PATH)
LOCAL_CPPFLAGS := -std=c++17 -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor \
    -DWELLBO_ASSET_DIR=\"\"
LOCAL_CPP_FEATURES := rtti exceptions
# GLESv2: the renderer draws into the GL context the app's GLSurfaceView makes current.
LOCAL_LDLIBS := -llog -landroid -lGLESv2
LOCAL_STATIC_LIBRARIES := box2d plist curl sqlite3
LOCAL_SHARED_LIBRARIES := SDL2 SDL2_image SDL2_mixer SDL2_ttf

include $(BUILD_SHARED_LIBRARY)

$(call import-module,SDL2)
$(call import-module,SDL2_image)
$(call import-module,SDL2_mixer)
$(call import-module,SDL2_ttf)
$(call import-module,box2d)
$(call import-module,curl)
$(call import-module,plist)
$(call import-module,sqlite3)
