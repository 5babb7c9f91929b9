#pragma once
#include <string>

// The numbers and names that set one level mode apart from another. Classic and
// Arcade share one screen and differ only by this table and their board variant; Relax
// reads the values it shares with them. Tests shrink targets and delays through it.
struct ModeRules {
  // Bonus-item thresholds: group size for TNT, groups at once for a bomb, cascade step
  // for a star.
  int tntThreshold = 5;
  int bombThreshold = 4;
  int starThreshold = 5;
  // Pops that fill the level bar.
  int target = 250;
  // Countdown milliseconds won per popped piece (Speed only; Normal keeps no timer).
  int timeBonusMs = 100;
  // Bar drain per frame while the next level starts.
  float levelBarDrain = 4.0f;
  float bonusBarDrain = 1.0f;
  // The mode label picture and where it sits.
  std::string modeLabel = "Images/Texts/Text_Large_Classic.png";
  int modeLabelY = 3;
  // Depths of the No Moves Left, Times Up and Game Over titles.
  int noMovesDepth = 580;
  int timesUpDepth = 590;
  int gameOverDepth = 600;
  // The in-game menu's game kind (its how-to-play page) and the tutorial page.
  int menuGameKind = 2;
  int tutorialPage = 1;
  // High-score table and results title.
  int highScoreMode = 2;
  std::string resultsTitle = "Classic";
  // Opening clean-up passes on a fresh board and after a scramble.
  int freshStartPasses = 2;
  int scramblePasses = 2;
  int comboLimit = 10;

  // Values the Classic and Arcade screens share.
  int speedStartMs = 30000;
  int warningMs = 6000;
  int autoHintMs = 30000;
  int autoHintBelowLevel = 10;
  int hintPops = 10;
  int hintPointsPerLevel = 1000;
  int hintFadeDelayMs = 3500;
  int bonusEvery = 5;
  int tallySpacingMs = 200;
  int recolourSpacingMs = 100;
  int recolourCount = 31;
  int gameOverFlyMs = 3000;
  int gameOverResultsMs = 2000;

  static ModeRules Classic() { return ModeRules{}; }
  static ModeRules Arcade() {
    ModeRules rules;
    rules.tntThreshold = 4;
    rules.bombThreshold = 4;
    rules.starThreshold = 4;
    rules.target = 200;
    rules.timeBonusMs = 200;
    rules.levelBarDrain = 2.0f;
    rules.modeLabel = "Images/Texts/Text_Large_Arcade.png";
    rules.modeLabelY = 8;
    rules.noMovesDepth = 570;
    rules.timesUpDepth = 580;
    rules.gameOverDepth = 590;
    rules.menuGameKind = 1;
    rules.tutorialPage = 2;
    rules.highScoreMode = 1;
    rules.resultsTitle = "Arcade";
    rules.freshStartPasses = 1;
    return rules;
  }
  // Relax: the Classic thresholds and target, the award drain of 4.0 per frame.
  static ModeRules Relax() { return ModeRules{}; }
};
