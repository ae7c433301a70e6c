/* Resource ids of the icons drawn by res/icons/draw_icons.py; shared by the
   resource scripts and the code that loads the icons. */
#pragma once

#define MV_ICON_PROGRAM 1
#define MV_ICON_TRAY_NORMAL 10
#define MV_ICON_TRAY_PAUSED 11
/* The tray animation: frames MV_ICON_TRAY_FRAME_FIRST + 0 ... + MV_TRAY_FRAME_COUNT - 1. */
#define MV_ICON_TRAY_FRAME_FIRST 20
#define MV_TRAY_FRAME_COUNT 8
#define MV_ICON_JOB_ONE_WAY 30
#define MV_ICON_JOB_TWO_WAY 31
#define MV_ICON_RESULT_SUCCESS 40
#define MV_ICON_RESULT_WARNINGS 41
#define MV_ICON_RESULT_CANCELLED 42
