// Today's date as the host takes it: the local calendar day, or the day tests fix.
#pragma once

// The Julian day number of a calendar date (day 2451545 is 1 January 2000).
int pxaJulianDay(int year, int month, int day);
// Today's local date as a Julian day number.
int pxaToday();
// Makes pxaToday answer that day (0: the system clock again).
void pxaFixToday(int julianDay);
