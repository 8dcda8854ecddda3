// Running host commands from code with their answers.
#pragma once

#include "host/rx/resbuf.h"

// As an RTSTR argument: this answer comes from the user (the input below the arguments).
#define PAUSE L"\\"

// Runs commands with the answers of an argument list, as if typed: the first text names the
// command, the rest answer its prompts: RTSTR texts ("" is Enter, PAUSE asks the user), RTPOINT
// and RT3DPOINT points, RTREAL, RTSHORT and RTLONG numbers, RTANG and RTORINT angles (radians),
// RTENAME entities and RTPICKS sets (each member, without ending the selection). Answers left
// when the command ends start the next command. A command still asking when the answers run out
// stays active: the next call goes on answering it, and it is cancelled when the command that
// started it ends (or by pxaCancelWaitingCommand). With CMDECHO at 0 the command prints
// nothing but the prompts of its pauses and their answers. The list ends with RTNONE or 0.
// RTNORM; RTCAN when the user cancelled at a PAUSE; RTERROR for an unknown command, a command
// that failed, or an argument of another type.
int acedCommand(int rtype, ...);
// The same with a result-buffer list.
int acedCmd(const resbuf* rb);

// True when the answer a command's prompt took last was an entity name of the caller's list
// (RTENAME alone): it names the object without a pick point, and no point is asked after it.
bool pxaLastAnswerNamedEntity();

// True when a command that acedCommand started from here is waiting for answers.
bool pxaCommandIsWaiting();
// Cancels the command that acedCommand left waiting here (nothing when there is none).
void pxaCancelWaitingCommand();
