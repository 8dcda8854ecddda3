/*
 * Replaces a string in single-line and multiline texts. replaceInEntity opens the entity and picks
 * the way: a single-line string goes straight through replaceAll, multiline contents through
 * replaceInContents. The latter cuts the contents into pieces that know which character they show,
 * matches against those characters and copies the format codes around a hit. If the pieces do not
 * add up to the host's plain text, it replaces in the plain text instead and the format codes are
 * lost.
 */
#include "text/tools/font_repairs/replace_texts.h"

#include <cwchar>
#include <vector>

#include "host/db/mtext.h"
#include "host/db/opened.h"
#include "host/db/symbolrecords.h"
#include "host/db/text.h"
#include "plandb/helpers/text_styles.h"
#include "text/common/text_selection.h"

namespace text {
namespace {

// A stretch of the contents and what it shows: one character, or nothing for a format code.
struct Piece {
  // Offsets into the contents, end exclusive. The pieces follow each other without gaps, so
  // copying each one's range gives the contents back unchanged.
  std::size_t begin, end;
  std::wstring shown;
};

// The argument of these codes runs up to a semicolon, as in "\H2;".
bool takesArgument(wchar_t code) { return std::wcschr(L"fFHWQTACcpS", code) != nullptr; }

// The contents cut into pieces; false when a piece shows more than a character that a
// replacement could split (stacks, unicode codes), then the caller works on the plain text.
bool piecesOf(const std::wstring& contents, std::vector<Piece>& pieces) {
  const std::size_t n = contents.size();
  for (std::size_t i = 0; i < n; ++i) {
    const wchar_t c = contents[i];
    if (c == L'{' || c == L'}') {
      pieces.push_back({i, i + 1, L""});
    } else if (c == L'\r') {
      // A CR LF pair is one piece showing one line break; a lone CR shows the same.
      const std::size_t end = i + 1 < n && contents[i + 1] == L'\n' ? i + 2 : i + 1;
      pieces.push_back({i, end, L"\n"});
      // One short of the end, because the loop's own increment takes the last step.
      i = end - 1;
    } else if (c != L'\\') {
      pieces.push_back({i, i + 1, std::wstring(1, c)});
    } else if (i + 1 >= n) {
      pieces.push_back({i, n, L""});
    } else {
      const wchar_t code = contents[i + 1];
      if (code == L'U' || code == L'S') return false;
      std::size_t end = i + 2;
      std::wstring shown;
      if (code == L'P' || code == L'N')
        shown = L"\n";
      else if (code == L'~')
        shown = L" ";
      else if (code == L'\\' || code == L'{' || code == L'}')
        shown = std::wstring(1, code);
      else if (takesArgument(code)) {
        const std::size_t semicolon = contents.find(L';', i + 2);
        // Without a closing semicolon the argument takes the rest of the contents.
        end = semicolon == std::wstring::npos ? n : semicolon + 1;
      } else if (!std::wcschr(L"LlOoKk", code)) {
        shown = std::wstring(1, code);
      }
      pieces.push_back({i, end, shown});
      i = end - 1;
    }
  }
  return true;
}

// Text written into multiline contents: its code characters escaped.
std::wstring escaped(const std::wstring& text) {
  std::wstring out;
  for (wchar_t c : text) {
    // "{\}" becomes "\{\\\}", so the characters show as typed and do not act as codes.
    if (c == L'\\' || c == L'{' || c == L'}') out += L'\\';
    if (c == L'\n')
      out += L"\\P";
    else
      out += c;
  }
  return out;
}

bool onLockedLayer(const AcDbEntity& entity) {
  Opened<AcDbLayerTableRecord> layer(entity.layerId(), AcDb::kForRead);
  return layer && layer->isLocked();
}

}  // namespace

std::wstring replaceAll(const std::wstring& text, const std::wstring& from,
                        const std::wstring& to) {
  if (from.empty()) return text;
  std::wstring out;
  std::size_t at = 0;
  // The search resumes after the hit in the source, never in the new text, so replacing "A" by
  // "AA" ends.
  for (std::size_t hit; (hit = text.find(from, at)) != std::wstring::npos; at = hit + from.size())
    out += text.substr(at, hit - at) + to;
  return out + text.substr(at);
}

std::wstring replaceInContents(const std::wstring& contents, const std::wstring& from,
                               const std::wstring& to) {
  const std::wstring plain = AcDbMText::plainText(contents);
  // Handing back the same contents lets replaceInEntity see that there is nothing to write.
  if (from.empty() || plain.find(from) == std::wstring::npos) return contents;
  std::vector<Piece> pieces;
  std::wstring shown;
  if (piecesOf(contents, pieces))
    for (const Piece& piece : pieces) shown += piece.shown;
  // Also taken when piecesOf gives up: shown is then empty, while plain holds at least `from`.
  if (shown != plain) return escaped(replaceAll(plain, from, to));

  // Walk the pieces, matching `from` against the characters they show.
  std::wstring out;
  std::size_t p = 0;
  while (p < pieces.size()) {
    // Codes ahead of a possible hit are copied before matching starts, so they survive it.
    if (pieces[p].shown.empty()) {
      out += contents.substr(pieces[p].begin, pieces[p].end - pieces[p].begin);
      ++p;
      continue;
    }
    // The characters shown from this piece on, with the pieces they come from.
    std::size_t q = p, matched = 0;
    // Pieces that show nothing are passed over without counting: for "道路" in "道\H2;路" the walk
    // goes over the height code, and the hit covers all three pieces. It stops at the last matched
    // character, so codes after the hit are kept.
    while (q < pieces.size() && matched < from.size()) {
      if (!pieces[q].shown.empty()) {
        if (pieces[q].shown[0] != from[matched]) break;
        ++matched;
      }
      ++q;
    }
    if (matched == from.size()) {
      out += escaped(to);
      p = q;
    } else {
      out += contents.substr(pieces[p].begin, pieces[p].end - pieces[p].begin);
      // Only one piece is given up after a failed match, so a hit may begin at the very next
      // character: "AB" is found in "AAB" at the second "A".
      ++p;
    }
  }
  return out;
}

bool replaceInEntity(AcDbObjectId id, const std::wstring& from, const std::wstring& to) {
  if (from.empty()) return false;
  Opened<AcDbEntity> entity(id, AcDb::kForWrite);
  if (!entity || onLockedLayer(*entity.get())) return false;
  if (isClassNamed(entity.get(), L"AcDbText")) {
    auto* text = static_cast<AcDbText*>(entity.get());
    const std::wstring before = M_GetEntTextStr(text).GetString();
    // A single-line string is written back even without a hit, so true does not prove a change
    // here; multiline contents are written only when they differ.
    return text->setTextString(replaceAll(before, from, to).c_str()) == Acad::eOk;
  }
  if (isClassNamed(entity.get(), L"AcDbMText")) {
    auto* mtext = static_cast<AcDbMText*>(entity.get());
    const std::wstring before = mtext->contentsConst();
    const std::wstring after = replaceInContents(before, from, to);
    return after != before && mtext->setContents(after.c_str()) == Acad::eOk;
  }
  return false;
}

}  // namespace text
