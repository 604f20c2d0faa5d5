#pragma once

namespace mc {
// The laboratory corridor's components (and, later, the laboratory's).
void registerLaboratoryComponents();
}  // namespace mc
