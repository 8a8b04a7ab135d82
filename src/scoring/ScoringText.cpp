/*
 * Returns each key as its own text in a new string.
 */
#include "scoring/ScoringText.h"

namespace quorb {

std::string ScoringText::Tr(std::string_view key) { return std::string(key); }

}  // namespace quorb
