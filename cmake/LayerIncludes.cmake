# Gives a layer's target an include directory that shows only that layer: a folder in the build
# tree holding one symlink, named after the layer, to the layer's source folder. Include lines
# keep their "engine/Log.h" form, yet a target reaches another layer's headers only by linking
# that layer's target, so an upward or sideways include fails to compile. The symlink lets the
# sources stay where they are; pointing at their common parent (platform/) would show every
# layer to every target.
function(glint_layer_includes target layer source_dir)
  set(view ${CMAKE_BINARY_DIR}/layers/${layer})
  file(MAKE_DIRECTORY ${view})
  file(CREATE_LINK ${source_dir} ${view}/${layer} SYMBOLIC)
  target_include_directories(${target} PUBLIC ${view})
endfunction()
