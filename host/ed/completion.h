// Completing what is typed, for the terminal's Tab and any other front end: command names at the
// command prompt, the options of a prompt ("[Mark/Back/BEgin/End]"), and file names.
#pragma once

#include <string>
#include <vector>

struct PxaCompletion {
  std::size_t start = 0;            // where the word being completed starts in the line
  std::vector<std::wstring> words;  // the whole words it may become, alphabetically
};

// The completions of the word that ends the typed text, given the prompt that waits for it
// (its options are the words in brackets, separated by '/') and whether it is the command prompt.
// Where the answer takes blanks (a file name), the word is the whole answer after an opening
// quote, so that a folder whose name holds a blank completes too.
PxaCompletion pxaComplete(const std::wstring& typed, const std::wstring& prompt,
                          bool atCommandPrompt, bool answerTakesBlanks = false);
// The longest text all the words begin with (case ignored; the first word's letters).
std::wstring pxaCommonPrefix(const std::vector<std::wstring>& words);
