# One module's description, printed (see Expand.mk).
$(info module $(LOCAL_MODULE))
$(foreach file,$(LOCAL_SRC_FILES),$(info source $(abspath $(if $(filter /%,$(file)),$(file),$(LOCAL_PATH)/$(file)))))
$(foreach flag,$(LOCAL_LDLIBS),$(info ldlib $(flag)))
$(foreach name,$(LOCAL_STATIC_LIBRARIES) $(LOCAL_WHOLE_STATIC_LIBRARIES),$(info static $(name)))
$(foreach name,$(LOCAL_SHARED_LIBRARIES),$(info shared $(name)))
$(foreach flag,$(filter -D%,$(LOCAL_CFLAGS) $(LOCAL_CPPFLAGS)),$(info define $(firstword $(subst =, ,$(flag:-D%=%)))))
