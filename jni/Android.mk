# ndk-build description of libwellbo.so for the Android app (run from the app's project with
# NDK_PROJECT_PATH pointing at this repository's root; Application.mk sets C++17, the ABIs and
# the NDK release).
#
# The engine's third-party libraries come as prebuilt or static modules of the same names,
# found on NDK_MODULE_PATH: box2d, curl, plist, sqlite3, png (libpng), deflate (libdeflate),
# freetype and harfbuzz;
# zlib, the log, the asset manager and OpenGL ES 2 are the NDK's own.
#
# The library is built from exactly the sources CMake's wellbo_jni links (the check
# android.mk_matches_the_library compares the two lists, and the libraries each links).

LOCAL_PATH := $(call my-dir)
WELLBO_ROOT := $(LOCAL_PATH)/..

include $(CLEAR_VARS)

LOCAL_MODULE := wellbo

# Every .cpp under the folders $(1) of the repository, recursively, less those under any of
# the subfolders $(2).
wellbo_tree = $(filter-out $(foreach skip,$(2),$(WELLBO_ROOT)/$(skip)/%),\
    $(foreach dir,$(1),$(call wellbo_walk,$(WELLBO_ROOT)/$(dir))))
wellbo_walk = $(filter %.cpp,$(wildcard $(1)/*)) \
    $(foreach sub,$(filter-out %.cpp %.h,$(wildcard $(1)/*)),$(call wellbo_walk,$(sub)))

# The game (its test doubles in Classes/testing excluded), the engine without its desktop
# pieces (the test harness in engine/testing, the SDL window and software renderers in
# engine/render/sdl, the SDL_mixer player in engine/audio/sdl_mixer), the OpenGL ES 2 backend
# the library draws with (its EGL offscreen context, gles2/egl, is for the desktop tests), and
# this folder's JNI glue. The sound goes through the app's Java class
# com.quillet.frondel.lib.GameSound (JniSound.cpp, driven by engine/audio/PlatformAudioPlayer).
WELLBO_SOURCES := \
    $(call wellbo_tree,Classes/frame Classes/ui Classes/kit Classes/hub Classes/treatments \
        Classes/minigames Classes/coins Classes/app) \
    $(call wellbo_tree,engine/core engine/actions engine/input engine/ui engine/platform) \
    $(call wellbo_tree,engine/services) \
    $(call wellbo_tree,engine/audio,engine/audio/sdl_mixer) \
    $(call wellbo_tree,engine/render,engine/render/gles2 engine/render/sdl) \
    $(wildcard $(WELLBO_ROOT)/engine/render/gles2/*.cpp) \
    $(wildcard $(LOCAL_PATH)/*.cpp)
LOCAL_SRC_FILES := $(WELLBO_SOURCES:$(LOCAL_PATH)/%=%)

LOCAL_C_INCLUDES := $(WELLBO_ROOT) $(WELLBO_ROOT)/Classes $(LOCAL_PATH)
# No built-in asset folder: the app passes its own to nativeConfigure, the double-size
# pictures ("Name@2x.png") packed inside it. libdeflate inflates the game's own picture
# layouts, libpng decodes any other.
LOCAL_CPPFLAGS := -std=c++17 -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor \
    -DWELLBO_ASSET_DIR=\"\" -DWELLBO_PICTURES_2X_DIR=\"\" -DWELLBO_HAVE_LIBPNG=1 -DWELLBO_HAVE_LIBDEFLATE=1
LOCAL_CPP_FEATURES := rtti exceptions
# zlib inflates the pictures embedded in particle files; the log goes to logcat; GLESv2 draws
# into the GL context the app's GLSurfaceView makes current (which also owns the EGL side).
LOCAL_LDLIBS := -lz -llog -landroid -lGLESv2
LOCAL_STATIC_LIBRARIES := box2d plist curl sqlite3 png deflate
# FreeType draws and HarfBuzz shapes the labels' text (no SDL: the library needs none).
LOCAL_STATIC_LIBRARIES += freetype harfbuzz

include $(BUILD_SHARED_LIBRARY)

$(call import-module,box2d)
$(call import-module,curl)
$(call import-module,plist)
$(call import-module,sqlite3)
$(call import-module,png)
$(call import-module,deflate)
$(call import-module,freetype)
$(call import-module,harfbuzz)
