#pragma once
// The designer's controls on Qt widgets, one file pair per kind of control. Each keeps the
// designer values that the program reads back (colours as 0x00BBGGRR, texts exactly as set,
// CR LF included).
#include "forms/buttons.h"
#include "forms/caption.h"
#include "forms/frame.h"
#include "forms/itemboxes.h"
#include "forms/label.h"
#include "forms/line.h"
#include "forms/textboxes.h"
#include "forms/timer.h"
