// The yes/no questions of the layer commands.
#pragma once

namespace layer {

// "[是(Y)/否(N)]" confirmations on the keywords Yes and No: true only for Yes.
bool confirmed(const wchar_t* prompt);

enum class RestoreAnswer { kRestore, kStartAfresh, kCancelled };
// "[是(Y)/否(N)]<Y>" questions on the keywords Y and N: Enter or Y restores, N starts afresh.
RestoreAnswer askRestore(const wchar_t* prompt);

}  // namespace layer
