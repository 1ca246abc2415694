# Reads an Android.mk the way ndk-build does and prints what each module is built from, one
# item a line: "module NAME", then "source ABSOLUTE_PATH", "ldlib FLAG", "static NAME",
# "shared NAME", "define NAME", and "import NAME" for every imported module.
# Usage: make -s -f Expand.mk ANDROID_MK=path/to/Android.mk

WELLBO_STUBS := $(patsubst %/,%,$(dir $(lastword $(MAKEFILE_LIST))))

# ndk-build's own names, with only what the description itself needs.
my-dir = $(patsubst %/,%,$(dir $(lastword $(MAKEFILE_LIST))))
import-module = $(info import $(1))
CLEAR_VARS := $(WELLBO_STUBS)/ClearVars.mk
BUILD_SHARED_LIBRARY := $(WELLBO_STUBS)/PrintModule.mk
BUILD_STATIC_LIBRARY := $(WELLBO_STUBS)/PrintModule.mk
PREBUILT_SHARED_LIBRARY := $(WELLBO_STUBS)/PrintModule.mk
PREBUILT_STATIC_LIBRARY := $(WELLBO_STUBS)/PrintModule.mk

ifeq ($(ANDROID_MK),)
$(error ANDROID_MK is not set)
endif
include $(ANDROID_MK)

all: ; @:
