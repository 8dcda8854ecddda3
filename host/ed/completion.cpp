/*
 * Finds the words that the end of a typed line may become. pxaComplete first decides where the
 * last word starts, then picks the source: command names and aliases at the command prompt,
 * otherwise the options in the prompt's brackets, and file names only when no option fits.
 * pxaCommonPrefix works on a finished word list and gives the part that all of them share.
 */
#include "host/ed/completion.h"

#include <algorithm>
#include <cwctype>

#include "host/base/paths.h"
#include "host/ed/aliases.h"
#include "host/ed/command_names.h"
#include "host/rx/nocase.h"

namespace {

bool startsWithNoCase(const std::wstring& word, const std::wstring& prefix) {
  return word.size() >= prefix.size() && rxEqualNoCase(word.substr(0, prefix.size()), prefix);
}

std::vector<std::wstring> matching(const std::vector<std::wstring>& words,
                                   const std::wstring& prefix) {
  std::vector<std::wstring> found;
  for (const std::wstring& word : words)
    if (startsWithNoCase(word, prefix)) found.push_back(word);
  std::sort(found.begin(), found.end());
  found.erase(std::unique(found.begin(), found.end()), found.end());
  return found;
}

// "Enter an option [?/Load/Unload/Classes]: " -> ?, Load, Unload, Classes
std::vector<std::wstring> promptOptions(const std::wstring& prompt) {
  std::vector<std::wstring> options;
  // The last '[' counts, and the first ']' after it, so brackets earlier in the prompt are passed
  // over.
  std::size_t open = prompt.rfind(L'[');
  std::size_t close = prompt.find(L']', open == std::wstring::npos ? 0 : open);
  if (open == std::wstring::npos || close == std::wstring::npos) return options;
  std::wstring inside = prompt.substr(open + 1, close - open - 1);
  std::size_t start = 0;
  while (start <= inside.size()) {
    // Without a further '/' find returns npos, which min turns into the end of the text; start
    // then becomes size + 1 and the loop ends. Empty brackets give one empty option, which is
    // dropped.
    std::size_t end = std::min(inside.find(L'/', start), inside.size());
    std::wstring option = inside.substr(start, end - start);
    // An option is cut at its first blank: "Load all" is offered as "Load".
    if (std::size_t blank = option.find(L' '); blank != std::wstring::npos) option.resize(blank);
    if (!option.empty()) options.push_back(option);
    start = end + 1;
  }
  return options;
}

// Entries of the typed path's folder that its last part begins; folders end with '/'.
std::vector<std::wstring> fileNames(const std::wstring& typed) {
  std::wstring path = normalizePath(typed.c_str()).str();
  if (!path.empty() && path[0] == L'~') path = homeFolder().str() + path.substr(1);
  std::size_t slash = path.rfind(L'/');
  std::wstring folder = slash == std::wstring::npos ? L"" : path.substr(0, slash + 1);
  // The folder part is given back as the user typed it, while the expanded path serves only for
  // the listing: "~/dr" can become "~/drawings/", not the full home path.
  std::wstring shown = slash == std::wstring::npos ? L"" : typed.substr(0, typed.rfind(L'/') + 1);
  std::wstring part = slash == std::wstring::npos ? path : path.substr(slash + 1);
  std::vector<std::wstring> names;
  for (const FolderEntry& entry : listFolder(folder.empty() ? L"." : folder.c_str(), L"*")) {
    std::wstring name = entry.name.str();
    // Names that start with a dot are listed only once some part of a name has been typed.
    if (!startsWithNoCase(name, part) || (part.empty() && name[0] == L'.')) continue;
    names.push_back(shown + name + (entry.isFolder ? L"/" : L""));
  }
  return names;
}

}  // namespace

PxaCompletion pxaComplete(const std::wstring& typed, const std::wstring& prompt,
                          bool atCommandPrompt, bool answerTakesBlanks) {
  PxaCompletion completion;
  if (answerTakesBlanks && !atCommandPrompt) {
    completion.start = typed.starts_with(L'"') ? 1 : 0;
  } else {
    // A quote ends a word just as a blank does, so the text after it is completed alone. In "LOAD
    // dra" the word starts at 5.
    std::size_t blank = typed.find_last_of(L" \t\"");
    completion.start = blank == std::wstring::npos ? 0 : blank + 1;
  }
  const std::wstring word = typed.substr(completion.start);
  if (atCommandPrompt) {
    std::vector<std::wstring> names = pxaAllCommandNames();
    for (const PxaAlias& alias : pxaAliases()) names.push_back(alias.alias);
    completion.words = matching(names, word);
    return completion;
  }
  // An empty word fits every option, so at a prompt with options file names appear only after
  // something that fits none of them was typed.
  completion.words = matching(promptOptions(prompt), word);
  if (completion.words.empty()) completion.words = fileNames(word);
  return completion;
}

// Shortens the first word against each of the others in turn: LINE, LIST and LIMITS leave LI. One
// word alone comes back whole, and no words give an empty text.
std::wstring pxaCommonPrefix(const std::vector<std::wstring>& words) {
  if (words.empty()) return {};
  std::wstring prefix = words.front();
  for (const std::wstring& word : words) {
    std::size_t n = 0;
    while (n < prefix.size() && n < word.size() &&
           std::towupper(prefix[n]) == std::towupper(word[n]))
      ++n;
    prefix.resize(n);
  }
  return prefix;
}
