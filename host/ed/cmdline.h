// The command line: reading answers for prompts and the command loop.
#pragma once

#include <string>
#include <vector>

// Reads one answer for a prompt: prints the prompt, reads the next line of the current input
// (echoed after the prompt when it is not typed on screen) and runs transparent commands
// ('name) in between. RTNORM with the line; RTCAN for *cancel* or Escape, and when the input ran
// out or is damaged.
int pxaReadAnswer(const wchar_t* prompt, std::wstring& answer);
// The same, leaving the echo of the answer to the caller (which may hide a password):
// echoOwed is true when the answer was not typed on screen and so is due an echo.
int pxaReadAnswerUnechoed(const wchar_t* prompt, std::wstring& answer, bool& echoOwed);

// True for an answer that cancels: "*cancel*" or a line that starts with Escape.
bool pxaIsCancelAnswer(const std::wstring& line);

// True for a line of cursor motion: '>' and a point (">12,5").
bool pxaIsMotionAnswer(const std::wstring& line);

// Takes the next line when it is cursor motion and gives its point (current UCS); a motion line
// whose point cannot be read is reported and passed over. False, leaving the input as it is,
// when the next line is no motion or cannot be known without waiting (the terminal).
bool pxaTakeMotion(double point[3]);

// Takes the next answer when it is a cancel (posted text first, then the current input) and
// answers true; otherwise leaves the input as it is.
bool pxaTakeWaitingCancel();

// Posts text to the command line as if typed, one entry per line: it runs before the input goes
// on, its later lines answering the prompts of its first (modeless windows send work this way).
// Escape characters at its start cancel nothing at the command prompt.
void pxaPostCommandText(const std::wstring& text);

// Takes the posted lines that wait to run (what a menu sent, for tests and the transcript).
std::vector<std::wstring> pxaTakePostedLines();

// Puts text back as the very next line to read (what follows the blank that ended an answer).
void pxaUnreadLine(const std::wstring& text);

// True once a prompt found no more input or damaged input since the last clear.
bool pxaInputFailed();
void pxaClearInputFailed();

// Stops a script at the answer just read, one that no prompt may guess past: the prompts that
// follow in the running entry are cancelled without taking a line, and the entry fails, so a
// script stops there and says the answer's line.
void pxaStopScriptAtAnswer();
// True when a person types the answers (the terminal, the window's command line), not a script.
bool pxaAnswersAreTyped();

// Runs one command line entry: a command name (with the "_" and "." prefixes, "'" for
// transparent ones), a "c:" LISP command, "(name args...)", or a system variable's name.
// true when it ran without error.
bool pxaRunCommandLine(const std::wstring& line);
// True when the entry names something pxaRunCommandLine would run: a command (or an alias or
// "-NAME" of one), a "c:" LISP command, a system variable, or "(name args...)" of a defined LISP
// function. Nothing is run, not even the calls inside a LISP call's arguments.
bool pxaCommandLineKnows(const std::wstring& line);

// Shows a system variable and asks its new value ("Enter new value for NAME <value>: "); a
// read-only one is shown only. false when the value was refused.
bool pxaAskSysVar(const std::wstring& name);

// How the command loop ended.
enum class PxaLoopEnd { kInputEnded, kQuit, kError };
struct PxaLoopResult {
  PxaLoopEnd end;
  int errors;  // entries that failed
};
// Runs commands from the current input until it ends or QUIT. With stopOnError the loop ends at
// the first failed entry (scripts); the terminal goes on.
PxaLoopResult pxaRunCommandLoop(bool stopOnError);
// A command marks itself failed (a module that did not load, a file that did not open): the
// entry counts as an error, which stops a script.
void pxaFailCommand();
// Asks the command loop to end after the running command (QUIT, EXIT).
void pxaRequestQuit();
// The name of the command running, or empty.
std::wstring pxaActiveCommand();
