#pragma once
// How the one who starts a job wants its preview.

namespace mv {

// As the job says, always, never.
enum class PreviewType { AsJobSays = 0, Show = 1, Skip = 2 };

}  // namespace mv
