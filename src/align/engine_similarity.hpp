#pragma once

namespace amplora::align {

// The similarity the alignment engine runs with for `SimilarityPercent`: above 100 or below 20
// it becomes 90. For a caller that keeps its box and says what the engine uses.
float CorrectedSimilarity(float SimilarityPercent);

}  // namespace amplora::align
