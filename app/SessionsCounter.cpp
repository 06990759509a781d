#include "app/SessionsCounter.h"

#include "engine/PrefStore.h"

int SessionsCounter::Count() { return engine::PrefStore::GetInt(SESSION, 0); }
void SessionsCounter::SetCount(int count) { engine::PrefStore::SetInt(SESSION, count); }
void SessionsCounter::OnCreate() { SetCount(Count() + 1); }
