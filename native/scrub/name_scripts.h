// A name written in Latin letters in one place and in Devanagari in another (Vijay / विजय): the
// words of the other script that spell a found name, compared by their consonants.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "scrub/labelled_values.h"

namespace vantrel::scrub {

// The consonants of a Latin (ASCII) or Devanagari word as both scripts spell Indian names: vowels,
// aspiration and nasal signs folded (Sunita and सुनीता give "snt"); empty for any other word.
std::string consonant_key(std::string_view word);

// The words of `text` that spell a word of `names` in the other script: Devanagari words for Latin
// name words, capitalised Latin words for Devanagari ones; keys of fewer than three consonants are
// too common to match. Each is returned once, as a name of one word.
std::vector<FoundName> other_script_names(std::string_view text, const std::vector<const FoundName*>& names);

}  // namespace vantrel::scrub
