# Every LOCAL_ variable but LOCAL_PATH emptied, as ndk-build's CLEAR_VARS does.
$(foreach variable,$(filter-out LOCAL_PATH,$(filter LOCAL_%,$(.VARIABLES))),$(eval $(variable) :=))
