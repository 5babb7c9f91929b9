#pragma once

// Registers every file of the asset manifest with the platform's embedded-file registry
// under its manifest name, so the loaders open "../../Images/Hand.png" (or
// "Images/Hand.png") like a file. Called once at start; calling again is harmless.
// Programs that call it must link wimsels_assets, which carries the bytes.
void RegisterEmbeddedAssets();
