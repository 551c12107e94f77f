// The two managed states the long commands share.
#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <shared_mutex>
#include <string>

#include "core/cancel.h"

namespace vantrel {

// The sender of the newest streamed request. Locked only for one take, store or swap.
struct AnalysisCancel {
  std::mutex mutex;
  std::optional<CancelSender> sender;
};

// The current interaction id. The generation advances with every analysis, so a
// late answer belonging to an earlier analysis cannot replace a newer state.
struct InteractionState {
  std::shared_mutex mutex;
  std::optional<std::string> id;
  std::uint64_t generation = 0;
};

}  // namespace vantrel
