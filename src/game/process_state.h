#pragma once

namespace fivezones {

// Puts every static class of the game back to the state of a fresh process. Tests only: the game
// keeps its static state for the life of the process and never calls this.
void ResetProcessStateForTests();

}  // namespace fivezones
