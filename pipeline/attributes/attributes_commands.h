// The attribute commands of the four pipe kinds.
#pragma once

namespace pipeline {

// The material of the first selected run, through CChgPipeMatDlg.
void ChgDrainMat();
void ChgRainMat();
void ChgSewgMat();
void ChgSupwtMat();

// The facility at one end of selected runs.
void ChgDrainBlk();
void ChgRainBlk();
void ChgSewgBlk();

// One descriptive attribute of the first picked run.
void ChgDrainName();
void ChgDrainStake();
void ChgDrainLnWid();
void ChgDrainCost();
void ChgRainName();
void ChgRainStake();
void ChgRainLnWid();
void ChgRainCost();
void ChgRainType();
void ChgRainView();
void ChgSewgName();
void ChgSewgStake();
void ChgSewgLnWid();
void ChgSewgCost();
void ChgSewgView();
void ChgSupwtName();
void ChgSupwtStake();
void ChgSupwtLnWid();
void ChgSupwtCost();
void ChgSupwtView();

}  // namespace pipeline
