#pragma once
#include <string>
#include <string_view>
#include <vector>

// One reading of a balance run.
struct BalanceSample {
  double seconds = 0;  // scene time since the run started
  long long money = 0;
  long long reputation = 0;
  int contracts = 0;
  int organizations = 0;  // of the catalogue, signed or not
  int stock = 0;          // liquids and vapes in stock
  int games = 0;          // mini-games played by the run
  float clickerBest = 0;  // the record's fastest jar, seconds (0 while none was won)
  float dodgeBest = 0;    // the record's longest dodging game, seconds
};

// The progress line of a sample:
// "balance 0:30:00 money 1234 reputation 56 contracts 2/8 stock 9 games 10".
std::string BalanceLine(const BalanceSample& sample);

// A page of its own (no outside scripts or styles): money and reputation over time as an inline
// SVG, each on its own scale, with the contracts' signings marked, and the mini-games' time
// records at the end in the pattern "#.##" with the given decimal separator.
std::string BalancePlotHtml(const std::vector<BalanceSample>& samples,
                            std::string_view separator = ".");
