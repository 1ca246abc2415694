# Reads an Application.mk as ndk-build does (NDK_ROOT given on the command line) and prints
# its settings: "abi NAME" for each ABI, "platform", "stl".
# Usage: make -s -f ExpandApplication.mk APPLICATION_MK=path NDK_ROOT=path
my-dir = $(patsubst %/,%,$(dir $(lastword $(MAKEFILE_LIST))))
include $(APPLICATION_MK)
$(foreach abi,$(APP_ABI),$(info abi $(abi)))
$(info platform $(APP_PLATFORM))
$(info stl $(APP_STL))
all: ; @:
