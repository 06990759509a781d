#include "app/SetTargetFPS.h"

#include "engine/Time.h"

void SetTargetFPS::OnCreate() { engine::Time::SetTargetFrameRate(SMOOTH_FPS); }
