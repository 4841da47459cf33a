# The tests' pseudo-language: the English catalogue with every translation
# wrapped in ⟦ and ⟧, so that a window in it shows at a glance each text that
# came from a catalogue, and the mark's absence shows each that did not.
#   cmake -DFROM=zorvik_en.ts -DTO=zorvik_pseudo.ts -P pseudo_catalogue.cmake
file(READ ${FROM} catalogue)
string(REGEX REPLACE "<translation>([^<]*)</translation>" "<translation>⟦\\1⟧</translation>"
       catalogue "${catalogue}")
string(REGEX REPLACE "<numerusform>([^<]*)</numerusform>" "<numerusform>⟦\\1⟧</numerusform>"
       catalogue "${catalogue}")
file(WRITE ${TO} "${catalogue}")
