#include "globe/SampleRotation.h"

#include "engine/SceneObject.h"
#include "engine/Time.h"

namespace Earth::Rotation {

void SampleRotation::OnUpdate() { GetTransform().Rotate(vectorRotation * engine::Time::FrameTime()); }

}  // namespace Earth::Rotation
