# Writes the software-centre metadata from its template (zarquel.metainfo.xml.in). Software
# centres take screenshots only from the web, so the pictures of the windows in docs/ are
# listed only when the web address under which docs/ is published is known; without it the
# metadata has no screenshots rather than addresses that lead nowhere.
#
#   zarquel_write_metainfo(<template> <output> <id> <docs-url or empty>)

# Each picture as "file|Portuguese caption|English caption"; the first is the default one.
set(ZARQUEL_SCREENSHOTS
  "window-game.png|Uma partida em andamento|A game in progress"
  "window-start.png|O tabuleiro no início da partida|The board at the start of a game"
  "window-mate.png|Xeque-mate: o fim da partida|Checkmate: the end of a game"
  "window-about.png|A janela Sobre o Produto|The about window")

function(zarquel_write_metainfo template output id docs_url)
  set(ZARQUEL_APPSTREAM_ID "${id}")
  set(ZARQUEL_METAINFO_SCREENSHOTS "")
  if(docs_url)
    string(REGEX REPLACE "/+$" "" docs_url "${docs_url}")
    set(shots "  <screenshots>\n")
    set(type " type=\"default\"")
    foreach(entry IN LISTS ZARQUEL_SCREENSHOTS)
      string(REPLACE "|" ";" fields "${entry}")
      list(GET fields 0 file)
      list(GET fields 1 caption)
      list(GET fields 2 caption_en)
      string(APPEND shots
        "    <screenshot${type}>\n"
        "      <caption>${caption}</caption>\n"
        "      <caption xml:lang=\"en\">${caption_en}</caption>\n"
        "      <image>${docs_url}/${file}</image>\n"
        "    </screenshot>\n")
      set(type "")
    endforeach()
    string(APPEND shots "  </screenshots>\n")
    set(ZARQUEL_METAINFO_SCREENSHOTS "${shots}")
  endif()
  configure_file("${template}" "${output}" @ONLY)
endfunction()
