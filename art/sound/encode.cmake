# Encodes every WAV file of the folder FROM as an MP3 file in the folder TO, with the program LAME.
file(MAKE_DIRECTORY ${TO})
file(GLOB recordings ${FROM}/*.wav)
foreach(recording ${recordings})
  get_filename_component(name ${recording} NAME_WE)
  execute_process(COMMAND ${LAME} --quiet -m m -b 96 ${recording} ${TO}/${name}.mp3 COMMAND_ERROR_IS_FATAL ANY)
endforeach()
