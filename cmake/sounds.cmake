# The game's sounds: synthesised at build time by tools/sound-gen and bundled into the QML
# module's resources as qrc:/HumbleCrown/sounds/<name>.wav.

# Every clip sound-gen writes; keep in step with tools/sound-gen/Clips.cpp.
set(CROWN_SOUND_CLIPS
    click menu arrow win lose newday afterwork bow_loose bow_drawn hit_body hit_head music)

function(crown_add_sounds target)
  if(NOT TARGET sound-gen)
    message(FATAL_ERROR "crown_add_sounds: the sound-gen tool (tools/sound-gen) is missing")
  endif()
  set(out_dir "${CMAKE_CURRENT_BINARY_DIR}/sounds")
  set(outputs "")
  foreach(clip IN LISTS CROWN_SOUND_CLIPS)
    list(APPEND outputs "${out_dir}/${clip}.wav")
  endforeach()
  add_custom_command(
    OUTPUT ${outputs}
    COMMAND sound-gen "${out_dir}"
    DEPENDS sound-gen
    COMMENT "Synthesising the game's sounds"
    VERBATIM)
  qt_add_resources(${target} "crown_sounds" PREFIX "/HumbleCrown/sounds" BASE "${out_dir}"
                   FILES ${outputs})
endfunction()
