// Running host commands from code with their answers.
#pragma once

#include "host/rx/resbuf.h"

// Runs a command with the answers of a list: the first RTSTR names the command; then RTSTR
// texts ("" is Enter), RTPOINT/RT3DPOINT points, RTREAL/RTSHORT/RTLONG numbers, RTANG angles
// (radians, given in degrees), RTENAME entities and RTPICKS sets (each entity, then Enter).
// RTNORM when the command ran and used every answer; RTERROR otherwise.
int acedCmd(const resbuf* rb);
